# The toolchain of the Windows builds: the static Qt for Windows that
# scripts/build-windows-qt builds once, over Debian's MinGW-w64.
include(${CMAKE_CURRENT_LIST_DIR}/WindowsQtFolder.cmake)
if(NOT EXISTS "${zifferwerk_windows_qt}/lib/cmake/Qt6/qt.toolchain.cmake")
    message(FATAL_ERROR "No static Qt for Windows in ${zifferwerk_windows_qt}: "
                        "scripts/build-windows-qt builds it (about 40 minutes, once).")
endif()

set(QT_CHAINLOAD_TOOLCHAIN_FILE "${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake")
include("${zifferwerk_windows_qt}/lib/cmake/Qt6/qt.toolchain.cmake")
