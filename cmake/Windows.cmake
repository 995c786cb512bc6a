# The Windows program: one static GUI executable, named as Windows programs
# are, with its icon, version and application manifest in its resources. A
# static Qt has no folder of its own on the user's machine, so the toolkit's
# German texts, and where to find them, are built in as well.
set_target_properties(zifferwerk PROPERTIES WIN32_EXECUTABLE ON OUTPUT_NAME Zifferwerk)

set(ZIFFERWERK_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/zifferwerk.manifest)
configure_file(${PROJECT_SOURCE_DIR}/res/windows/zifferwerk.manifest.in ${ZIFFERWERK_MANIFEST} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/res/windows/zifferwerk.rc.in zifferwerk.rc @ONLY)
target_sources(zifferwerk PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/zifferwerk.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/zifferwerk.rc PROPERTIES
    OBJECT_DEPENDS "${PROJECT_SOURCE_DIR}/res/zifferwerk.ico;${ZIFFERWERK_MANIFEST}")

# The .qm files are the same on every platform; the host's Qt has them.
find_file(ZIFFERWERK_QTBASE_DE qtbase_de.qm
          PATHS /usr/share/qt6/translations
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set_source_files_properties(${ZIFFERWERK_QTBASE_DE} PROPERTIES QT_RESOURCE_ALIAS i18n/qtbase_de.qm)
set_source_files_properties(${PROJECT_SOURCE_DIR}/res/windows/qt.conf
                            PROPERTIES QT_RESOURCE_ALIAS qt/etc/qt.conf)
qt_add_resources(zifferwerk windows
    PREFIX /
    OPTIONS ${ZIFFERWERK_RCC_OPTIONS}
    FILES ${ZIFFERWERK_QTBASE_DE} ${PROJECT_SOURCE_DIR}/res/windows/qt.conf
)
