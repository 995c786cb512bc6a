# Where the static Qt for Windows is, or goes: ZIFFERWERK_WINDOWS_QT where
# set, else in the user's cache folder. Sets zifferwerk_windows_qt; run as
# "cmake -P" it prints the folder, for scripts/build-windows-qt.
if(DEFINED ENV{ZIFFERWERK_WINDOWS_QT})
    set(zifferwerk_windows_qt "$ENV{ZIFFERWERK_WINDOWS_QT}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(zifferwerk_windows_qt "$ENV{XDG_CACHE_HOME}/zifferwerk/qt6-windows-x86_64")
else()
    set(zifferwerk_windows_qt "$ENV{HOME}/.cache/zifferwerk/qt6-windows-x86_64")
endif()
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    message("${zifferwerk_windows_qt}")
endif()
