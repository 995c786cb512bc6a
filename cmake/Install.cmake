# Installation as a desktop program, and the Debian package made from it.
include(GNUInstallDirs)

set(ZIFFERWERK_INSTALL_HELPDIR ${CMAKE_INSTALL_DATADIR}/zifferwerk)
set(ZIFFERWERK_MAINTAINER "The Zifferwerk developers <developers@zifferwerk.example>")

install(TARGETS zifferwerk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES res/hilfe.html DESTINATION ${ZIFFERWERK_INSTALL_HELPDIR})

if(WIN32)
    install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
    include(cmake/ReleaseNotes.cmake)
    include(cmake/InstallLinuxFiles.cmake)
endif()

set(CPACK_PACKAGE_NAME zifferwerk)
set(CPACK_PACKAGE_VENDOR "The Zifferwerk developers")
set(CPACK_PACKAGE_CONTACT "${ZIFFERWERK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Kaprekar's routine on numbers of up to four digits")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
