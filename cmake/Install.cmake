# Installation as a desktop program, and the packages made from it: a .deb on
# Linux, a zip and an installer on Windows.
include(GNUInstallDirs)

set(ZIFFERWERK_MAINTAINER "The Zifferwerk developers <developers@zifferwerk.example>")

set(CPACK_PACKAGE_NAME zifferwerk)
set(CPACK_PACKAGE_VENDOR "The Zifferwerk developers")
set(CPACK_PACKAGE_CONTACT "${ZIFFERWERK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Kaprekar's routine on numbers of up to four digits")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/ClampFileTimes.cmake)

if(WIN32)
    include(cmake/InstallWindowsFiles.cmake)
else()
    set(ZIFFERWERK_INSTALL_HELPDIR ${CMAKE_INSTALL_DATADIR}/zifferwerk)
    install(TARGETS zifferwerk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${ZIFFERWERK_HELP_PAGE} DESTINATION ${ZIFFERWERK_INSTALL_HELPDIR})
    include(cmake/ReleaseNotes.cmake)
    include(cmake/InstallLinuxFiles.cmake)
endif()

include(CPack)
