# Run at install time: writes the desktop entry with the folders of this
# installation, whatever prefix it was given.
foreach(dir BINDIR DATADIR)
    if(IS_ABSOLUTE "${ZIFFERWERK_INSTALL_${dir}}")
        set(ZIFFERWERK_${dir} "${ZIFFERWERK_INSTALL_${dir}}")
    else()
        set(ZIFFERWERK_${dir} "${CMAKE_INSTALL_PREFIX}/${ZIFFERWERK_INSTALL_${dir}}")
    endif()
endforeach()

configure_file("${ZIFFERWERK_SOURCE_DIR}/res/linux/zifferwerk.desktop.in"
               "${ZIFFERWERK_BINARY_DIR}/${ZIFFERWERK_APP_ID}.desktop" @ONLY)
file(INSTALL "${ZIFFERWERK_BINARY_DIR}/${ZIFFERWERK_APP_ID}.desktop"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/${ZIFFERWERK_INSTALL_APPLICATIONSDIR}")
