# Cross-compiling for 64-bit Windows with Debian's MinGW-w64. The -posix
# compilers use the posix thread model, which the toolkit needs for its
# std::thread and std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZIFFERWERK_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZIFFERWERK_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZIFFERWERK_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZIFFERWERK_MINGW_TRIPLET}-windres)

# Headers and libraries come from the MinGW tree (and from the toolkit's
# prefix, which the toolkit's own toolchain file adds); programs from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${ZIFFERWERK_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
