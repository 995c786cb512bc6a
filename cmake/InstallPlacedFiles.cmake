# Run at install time: writes the files that name the folders of this
# installation, whatever prefix it was given, and the compressed documents.
foreach(dir BINDIR DATADIR)
    if(IS_ABSOLUTE "${ZIFFERWERK_INSTALL_${dir}}")
        set(ZIFFERWERK_${dir} "${ZIFFERWERK_INSTALL_${dir}}")
    else()
        set(ZIFFERWERK_${dir} "${CMAKE_INSTALL_PREFIX}/${ZIFFERWERK_INSTALL_${dir}}")
    endif()
endforeach()
set(ZIFFERWERK_MAN_HELPDIR "${ZIFFERWERK_DATADIR}")

set(placed "${ZIFFERWERK_BINARY_DIR}/placed")
configure_file("${ZIFFERWERK_SOURCE_DIR}/res/linux/zifferwerk.desktop.in"
               "${placed}/${ZIFFERWERK_APP_ID}.desktop" @ONLY)
file(INSTALL "${placed}/${ZIFFERWERK_APP_ID}.desktop"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/${ZIFFERWERK_INSTALL_APPLICATIONSDIR}")

configure_file("${ZIFFERWERK_SOURCE_DIR}/res/linux/zifferwerk.1.in"
               "${placed}/man/man1/zifferwerk.1" @ONLY)
configure_file("${ZIFFERWERK_SOURCE_DIR}/res/linux/zifferwerk.de.1.in"
               "${placed}/man/de/man1/zifferwerk.1" @ONLY)
file(COPY "${ZIFFERWERK_BINARY_DIR}/changelog" DESTINATION "${placed}/doc")

# Compressed as Debian wants them: at the highest level and without a time
# stamp, so that the same sources give the same package.
foreach(document man/man1/zifferwerk.1 man/de/man1/zifferwerk.1 doc/changelog)
    execute_process(COMMAND gzip -9nc "${placed}/${document}"
                    OUTPUT_FILE "${placed}/${document}.gz"
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(INSTALL "${placed}/man/man1/zifferwerk.1.gz"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/${ZIFFERWERK_INSTALL_MANDIR}/man1")
file(INSTALL "${placed}/man/de/man1/zifferwerk.1.gz"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/${ZIFFERWERK_INSTALL_MANDIR}/de/man1")
file(INSTALL "${placed}/doc/changelog.gz"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/${ZIFFERWERK_INSTALL_DOCDIR}")
