# Sourced by the project's scripts: installs the Debian packages named as
# arguments that are not installed yet, running apt-get update first.
install_missing_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
            missing+=("$package")
        fi
    done
    [ "${#missing[@]}" -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; return 1; }
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# What building the program needs; appstreamcli makes the AppStream release
# notes from NEWS, and validates them in the tests.
BUILD_PACKAGES=(cmake make g++ qt6-base-dev qt6-translations-l10n fonts-liberation appstream)
# What the tests need besides: the validators of the installed desktop files,
# manual pages and changelog.
TEST_PACKAGES=(desktop-file-utils man-db dpkg-dev)
# What building the Debian package needs besides.
PACKAGE_PACKAGES=(dpkg-dev file)
# What the benchmarks need besides.
BENCHMARK_PACKAGES=(libbenchmark-dev libx11-dev xvfb)

# Builds the program and its tests in the folder $1; further arguments go to
# CMake.
build_program() {
    local build="$1"
    shift
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$build" --parallel "$(nproc)"
}

# Builds the program in the folder $1 and makes its Debian package there.
build_debian_package() {
    build_program "$1"
    (cd "$1" && cpack -G DEB)
}
