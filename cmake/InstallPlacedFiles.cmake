# Run at install time: writes the files that name the folders of this
# installation, whatever prefix it was given, and the compressed documents.
foreach(dir BINDIR DATADIR)
    if(IS_ABSOLUTE "${ZIFFERWERK_INSTALL_${dir}}")
        set(ZIFFERWERK_${dir} "${ZIFFERWERK_INSTALL_${dir}}")
    else()
        set(ZIFFERWERK_${dir} "${CMAKE_INSTALL_PREFIX}/${ZIFFERWERK_INSTALL_${dir}}")
    endif()
endforeach()

set(placed "${ZIFFERWERK_BINARY_DIR}/placed")
configure_file("${ZIFFERWERK_SOURCE_DIR}/res/linux/zifferwerk.desktop.in"
               "${placed}/${ZIFFERWERK_APP_ID}.desktop" @ONLY)
file(INSTALL "${placed}/${ZIFFERWERK_APP_ID}.desktop"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/${ZIFFERWERK_INSTALL_APPLICATIONSDIR}")

configure_file("${ZIFFERWERK_SOURCE_DIR}/res/linux/zifferwerk.1.in"
               "${placed}/man/zifferwerk.1" @ONLY)
configure_file("${ZIFFERWERK_SOURCE_DIR}/res/linux/zifferwerk.de.1.in"
               "${placed}/man/de/zifferwerk.1" @ONLY)

# Compressed as Debian wants them: at the highest level and without a time
# stamp, so that the same sources give the same package.
function(zifferwerk_install_compressed file destination)
    execute_process(COMMAND gzip -9nc "${file}" OUTPUT_FILE "${file}.gz"
                    COMMAND_ERROR_IS_FATAL ANY)
    file(INSTALL "${file}.gz" DESTINATION "${CMAKE_INSTALL_PREFIX}/${destination}")
endfunction()
zifferwerk_install_compressed("${placed}/man/zifferwerk.1" "${ZIFFERWERK_INSTALL_MANDIR}/man1")
zifferwerk_install_compressed("${placed}/man/de/zifferwerk.1"
                              "${ZIFFERWERK_INSTALL_MANDIR}/de/man1")
if(ZIFFERWERK_INSTALL_DEBIAN_DOCUMENTS)
    zifferwerk_install_compressed("${ZIFFERWERK_BINARY_DIR}/changelog" "${ZIFFERWERK_INSTALL_DOCDIR}")
endif()
