# Installation as a desktop program, and the Debian package made from it.
include(GNUInstallDirs)

set(ZIFFERWERK_APP_ID org.zifferwerk.zifferwerk)
set(ZIFFERWERK_INSTALL_HELPDIR ${CMAKE_INSTALL_DATADIR}/zifferwerk)

install(TARGETS zifferwerk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES res/hilfe.html DESTINATION ${ZIFFERWERK_INSTALL_HELPDIR})
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(NOT WIN32)
    install(FILES res/zifferwerk.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
            RENAME ${ZIFFERWERK_APP_ID}.png)
    install(FILES res/zifferwerk.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${ZIFFERWERK_APP_ID}.svg)

    configure_file(res/linux/zifferwerk.metainfo.xml.in
                   ${ZIFFERWERK_APP_ID}.metainfo.xml @ONLY)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${ZIFFERWERK_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    # The desktop entry names the installed folders, which are known only when
    # installing: "cmake --install --prefix" may choose another prefix. Its
    # Path= is the help page's folder, where the program looks for it.
    install(CODE "
        set(ZIFFERWERK_APP_ID \"${ZIFFERWERK_APP_ID}\")
        set(ZIFFERWERK_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
        set(ZIFFERWERK_BINARY_DIR \"${PROJECT_BINARY_DIR}\")
        set(ZIFFERWERK_INSTALL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
        set(ZIFFERWERK_INSTALL_DATADIR \"${ZIFFERWERK_INSTALL_HELPDIR}\")
        set(ZIFFERWERK_INSTALL_APPLICATIONSDIR \"${CMAKE_INSTALL_DATADIR}/applications\")
        include(\"${PROJECT_SOURCE_DIR}/cmake/InstallDesktopFiles.cmake\")
    ")
endif()

set(CPACK_PACKAGE_NAME zifferwerk)
set(CPACK_PACKAGE_VENDOR "The Zifferwerk developers")
set(CPACK_PACKAGE_CONTACT "The Zifferwerk developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Kaprekar's routine on numbers of up to four digits")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A small German-language desktop calculator that lists every step of\nKaprekar's routine until 6174 is reached.")
# Libraries found by dpkg-shlibdeps; the platform plugins, the toolkit's
# German texts and the font are loaded at run time, so no library dependency
# names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation")
# "Hilfe" hands the page to the desktop's opener of files.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
