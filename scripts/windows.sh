# Sourced by the Windows scripts: the cross tools, and a static Qt for 64-bit
# Windows built once from Debian's own qt6-base source and reused.
#
# ZIFFERWERK_WINDOWS_QT names the Qt's install prefix (the folder holding
# bin/qt-cmake). A folder without a Qt yet gets one built into it.

# What cross-building needs: the compilers, the host Qt tools of the same
# version as the source, and what Qt's build needs on the host.
WINDOWS_BUILD_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix mingw-w64-tools
                        qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
                        dpkg-dev xz-utils zip nsis)
# What running the Windows programs here needs: Wine, on a private X display.
WINDOWS_TEST_PACKAGES=(wine wine64 fonts-wine xvfb xauth fonts-liberation)

WINDOWS_QT="${ZIFFERWERK_WINDOWS_QT:-${XDG_CACHE_HOME:-$HOME/.cache}/zifferwerk/qt6-windows-x86_64}"
WINDOWS_TOOLCHAIN="$PWD/cmake/mingw-w64-x86_64.cmake"

# Configures the folder $1 for a Windows build against that Qt; further
# arguments go to CMake.
configure_windows_build() {
    local build="$1"
    shift
    "$WINDOWS_QT/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$WINDOWS_TOOLCHAIN" "$@"
}

# Builds the program in the folder $1 and packs its zip and installer there.
build_windows_packages() {
    local build="$1"
    configure_windows_build "$build" -DBUILD_TESTING=OFF
    cmake --build "$build" --parallel "$(nproc)"
    (cd "$build" && cpack)
}

# Points Wine at a prefix of its own in the folder $1, quietly, and without
# downloads of Wine's .NET and browser stand-ins: nothing here needs them.
# The folder is made at once: wineserver, started before anything else of
# Wine, refuses a prefix that does not exist yet.
use_private_wine_prefix() {
    export WINEPREFIX="$PWD/$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    mkdir -p "$WINEPREFIX"
}

# The host Qt's version, which the source package must match.
host_qt_version() {
    dpkg-query -W -f='${Version}' qt6-base-dev
}

# Fetches Debian's qt6-base source of the host Qt's version into $1, through
# a private source list that leaves the system's apt configuration alone.
fetch_qt_source() {
    local into="$1"
    local apt_state="$into/apt"
    mkdir -p "$apt_state/lists/partial" "$apt_state/sources.list.d"
    # The system's own Debian sources, asked for source packages instead.
    local sources
    for sources in /etc/apt/sources.list.d/*.sources; do
        [ -e "$sources" ] || continue
        sed -e 's/^Types:.*/Types: deb-src/' "$sources" >"$apt_state/sources.list.d/$(basename "$sources")"
    done
    : >"$apt_state/sources.list"
    for sources in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$sources" ] || continue
        sed -n -e 's/^deb /deb-src /p' "$sources" >>"$apt_state/sources.list"
    done
    local apt_options=(-o "Dir::Etc::SourceList=$apt_state/sources.list"
                       -o "Dir::Etc::SourceParts=$apt_state/sources.list.d"
                       -o "Dir::State::Lists=$apt_state/lists"
                       -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=")
    apt-get "${apt_options[@]}" update -q
    (cd "$into" && apt-get "${apt_options[@]}" source --only-source -q "qt6-base=$(host_qt_version)")
}

# Builds the static Qt into $WINDOWS_QT unless it is there already.
ensure_windows_qt() {
    if [ -x "$WINDOWS_QT/bin/qt-cmake" ]; then
        return 0
    fi
    local work="$WINDOWS_QT.build"
    rm -rf "$work"
    mkdir -p "$work"
    echo "Building a static Qt for Windows into $WINDOWS_QT (about 40 minutes, once)."
    local started=$SECONDS
    fetch_qt_source "$work"
    local source
    source="$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)"
    [ -n "$source" ] || { echo "The qt6-base source did not unpack." >&2; return 1; }

    # A static release Qt with only what the program and its tests use.
    # Debian's +dfsg source lacks the wintab headers, hence no tablet events.
    mkdir -p "$work/build"
    (cd "$work/build" && "$source/configure" \
        -prefix "$WINDOWS_QT" \
        -xplatform win32-g++ -qt-host-path /usr \
        -release -static -static-runtime \
        -nomake examples -nomake tests -nomake benchmarks \
        -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre \
        -no-opengl -no-dbus -no-icu -no-openssl -no-feature-vulkan \
        -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-xml \
        -no-feature-tabletevent \
        -- -G Ninja \
        "-DCMAKE_TOOLCHAIN_FILE=$WINDOWS_TOOLCHAIN" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
    cmake --build "$work/build" --parallel "$(nproc)"
    cmake --install "$work/build"
    rm -rf "$work"
    echo "Static Qt for Windows built in $(( (SECONDS - started) / 60 )) minutes."
}
