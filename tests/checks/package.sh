#!/usr/bin/env bash
# The Debian package, checked as Debian and the desktops will check it: the
# one that "cpack --preset deb" made in BUILD_FOLDER, unpacked into FOLDER
# (the fixture "unpack"); the packaged program runs from that copy, and
# nothing is installed.
#   package.sh unpack BUILD_FOLDER FOLDER VERSION
#   package.sh lintian|hardening FOLDER
#   package.sh x11-class|wayland-app-id FOLDER APPLICATION_ID   (on a display)
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

unpack() {
    local build=$1 version=$3
    rm -rf "$folder"
    mkdir -p "$folder"
    local debs=("$build"/zifferwerk_"$version"_*.deb)
    [ -f "${debs[0]}" ] && [ "${#debs[@]}" -eq 1 ] ||
        fail "no single package of $version in $build (cpack --preset deb makes it): ${debs[*]}"
    # A package older than the program it packs is from an earlier build.
    [ ! "$build/ui/zifferwerk" -nt "${debs[0]}" ] ||
        fail "${debs[0]} is older than the program: cpack --preset deb makes it anew"
    ln -s "${debs[0]}" "$folder/zifferwerk.deb"
    dpkg-deb -x "${debs[0]}" "$folder/root"
}

check_lintian() {
    lintian --display-info --pedantic "$folder/zifferwerk.deb" | tee "$folder/lintian.txt" || true
    ! grep -E '^[EW]: ' "$folder/lintian.txt" || fail "lintian reports errors or warnings"
}

check_hardening() {
    hardening-check "$folder/root/usr/bin/zifferwerk" | tee "$folder/hardening.txt" || true
    local feature
    for feature in "Position Independent Executable" "Stack protected" \
        "Read-only relocations" "Immediate binding"; do
        grep -q "$feature: yes" "$folder/hardening.txt" || fail "$feature"
    done
}

# Starts the packaged program in the background, from its help page's folder
# as its desktop entry does, with the further variables given.
start_program() {
    (cd "$folder/root/usr/share/zifferwerk" && exec env "$@" "$folder/root/usr/bin/zifferwerk") &
    program=$!
    trap 'kill "$program" 2>/dev/null || true' EXIT
}

desktop_entry() {
    echo "$folder/root/usr/share/applications/$1.desktop"
}

# The window's class on X11 against the entry's StartupWMClass.
check_x11_class() {
    local entry window wm_class startup_class
    entry=$(desktop_entry "$1")
    start_program QT_QPA_PLATFORM=xcb
    window=$(timeout 20 xdotool search --sync --name '^Zifferwerk$' | head -n 1) ||
        fail "no window titled Zifferwerk within 20 s"
    wm_class=$(xprop -id "$window" WM_CLASS)
    startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
    echo "$wm_class; StartupWMClass=$startup_class"
    [[ $wm_class == *", \"$startup_class\"" ]] || fail "WM_CLASS does not name $startup_class"
}

# The app_id on Wayland against the entry's name.
check_wayland_app_id() {
    local id=$1 log=$folder/wayland-protocol.log app_id
    [ -f "$(desktop_entry "$id")" ] || fail "no desktop entry $id.desktop"
    start_program QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 2>"$log"
    wait_for 100 grep -q set_app_id "$log" || fail "no app_id set within 10 s"
    app_id=$(grep -o 'set_app_id("[^"]*")' "$log" | head -n 1)
    echo "$app_id; desktop entry: $id.desktop"
    [ "$app_id" = "set_app_id(\"$id\")" ] || fail "app_id is not $id"
}

action=${1:?}
case $action in
unpack) folder=$3 && unpack "$2" "$3" "$4" ;;
lintian) folder=$2 && check_lintian ;;
hardening) folder=$2 && check_hardening ;;
x11-class) folder=$2 && check_x11_class "$3" ;;
wayland-app-id) folder=$2 && check_wayland_app_id "$3" ;;
*) fail "unknown check $action" ;;
esac
echo "$action: passed"
