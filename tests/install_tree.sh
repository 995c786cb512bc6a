#!/usr/bin/env bash
# Installs the built program into temporary folders and checks what lands
# there, as a desktop and a software centre will read it.
set -euo pipefail
build=$1
id=org.zifferwerk.zifferwerk
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Validators print nothing but a success line when they find nothing.
validate() {
    local output
    output=$(desktop-file-validate "$1/share/applications/$id.desktop" 2>&1) ||
        fail "desktop-file-validate: $output"
    [ -z "$output" ] || fail "desktop-file-validate: $output"
    output=$(appstreamcli validate --no-net "$1/share/metainfo/$id.metainfo.xml" 2>&1) ||
        fail "appstreamcli: $output"
    ! grep -E '^[EW]:' <<<"$output" || fail "appstreamcli: $output"
}

check_tree() { # root, prefix the desktop entry must name
    local root=$1 prefix=$2
    for file in bin/zifferwerk share/zifferwerk/hilfe.html share/doc/zifferwerk/LICENSE \
        share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
        share/icons/hicolor/32x32/apps/$id.png share/icons/hicolor/scalable/apps/$id.svg; do
        [ -f "$root/$file" ] || fail "missing $file"
    done
    [ -x "$root/bin/zifferwerk" ] || fail "bin/zifferwerk is not executable"

    local entry=$root/share/applications/$id.desktop
    grep -qx "Exec=$prefix/bin/zifferwerk" "$entry" || fail "Exec in $entry"
    grep -qx "Path=$prefix/share/zifferwerk" "$entry" || fail "Path in $entry"
    grep -qx "Icon=$id" "$entry" || fail "Icon in $entry"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
        "$root/share/metainfo/$id.metainfo.xml" || fail "launchable in metainfo"

    # The PNG header holds width and height as 32-bit big-endian numbers.
    local size
    size=$(od -An -tu1 -j16 -N8 "$root/share/icons/hicolor/32x32/apps/$id.png" | tr -s ' ')
    [ "$size" = " 0 0 0 32 0 0 0 32" ] || fail "icon is not 32 x 32: $size"

    validate "$root"
}

# Any prefix, chosen when installing.
cmake --install "$build" --prefix "$work/prefix" >/dev/null
check_tree "$work/prefix" "$work/prefix"

# Staged below DESTDIR, as a package is built: the entry names the final place.
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
check_tree "$work/stage/usr" /usr

echo "install tree: every check passed"
