# Sourced by the browser edition's scripts: Emscripten, and the build of the
# site in build-web/site.

# What building the site needs. Emscripten's tools run on Node.js and take
# their modules from Debian's folder, also where the machine's node is not
# Debian's own.
WEB_BUILD_PACKAGES=(cmake make emscripten)
# What the browser tests need besides: Debian's Chromium.
WEB_TEST_PACKAGES=(chromium)
export NODE_PATH=/usr/share/nodejs

# Builds the site in build-web, and the further targets named as arguments.
build_web() {
    build_web_in build-web "$@"
}

# Builds the site in the folder $1, and the further targets named after it.
build_web_in() {
    local build="$1"
    shift
    emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" --parallel "$(nproc)"
    if [ "$#" -gt 0 ]; then
        cmake --build "$build" --parallel "$(nproc)" --target "$@"
    fi
}

# Installs the browser tests' own packages from the lock file. npm comes with
# some builds of Node.js and is a package of its own in Debian's.
install_web_test_tools() {
    command -v npm >/dev/null || install_missing_packages npm
    (cd web && npm ci --no-audit --no-fund)
}
