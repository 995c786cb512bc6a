#!/usr/bin/env bash
# Installs the built program into folders of WORK_FOLDER and checks what
# lands there, as a desktop and a software centre will read it. DEBIAN_DOCUMENTS
# (ON or OFF) says whether the copyright file and changelog in Debian's forms
# are installed too.
#   install-tree.sh BUILD_FOLDER WORK_FOLDER VERSION APPLICATION_ID DEBIAN_DOCUMENTS "ICON_SIZES"
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build=$1 work=$2 version=$3 id=$4 debian_documents=$5
read -ra icon_sizes <<<"$6"
rm -rf "$work"
mkdir -p "$work"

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

# The licence and changelog in Debian's forms, or neither.
check_debian_documents() { # share folder
    local share=$1
    if [ "$debian_documents" != ON ]; then
        [ ! -e "$share/doc/zifferwerk/copyright" ] && [ ! -e "$share/doc/zifferwerk/changelog.gz" ] ||
            fail "the Debian documents are installed although left out"
        return 0
    fi
    local copyright=$share/doc/zifferwerk/copyright
    grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
        "$copyright" || fail "copyright is not in Debian's format"
    grep -qx "License: Expat" "$copyright" || fail "copyright names no licence"
    grep -qF " copies or substantial portions of the Software." "$copyright" ||
        fail "copyright lacks the licence text"

    compressed_as_debian_wants "$share" doc/zifferwerk/changelog.gz
    # The changelog as Debian's tools read it, and of the same release and day
    # as the AppStream data: both are made from NEWS.
    local changelog=$work/changelog release_date
    zcat "$share/doc/zifferwerk/changelog.gz" >"$changelog"
    [ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$version" ] || fail "changelog version"
    release_date=$(date --utc --date="$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F) ||
        fail "changelog date"
    grep -q "<release type=\"stable\" version=\"$version\" date=\"${release_date}T00:00:00Z\">" \
        "$share/metainfo/$id.metainfo.xml" || fail "metainfo has no release $version of $release_date"
}

# Compressed as Debian wants: gzip's highest level and no time stamp.
compressed_as_debian_wants() { # share folder, files below it
    local share=$1 file
    shift
    for file in "$@"; do
        [ "$(od -An -tu1 -j4 -N5 "$share/$file" | tr -s ' ')" = " 0 0 0 0 2" ] ||
            fail "$file has a time stamp or is not compressed at the highest level"
    done
}

check_documents() { # share folder, prefix the documents must name
    local share=$1 prefix=$2
    check_debian_documents "$share"
    compressed_as_debian_wants "$share" man/man1/zifferwerk.1.gz man/de/man1/zifferwerk.1.gz
    local page warnings
    for page in man/man1/zifferwerk.1.gz man/de/man1/zifferwerk.1.gz; do
        # The pages name the help page's folder, which under a long prefix
        # (a build folder's) is a word wider than the line: their form is
        # checked as the package sets them, under /usr.
        if [ "$prefix" = /usr ]; then
            warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$share/$page" 2>&1 >/dev/null)
            [ -z "$warnings" ] || fail "man --warnings on $page: $warnings"
        fi
        zcat "$share/$page" | grep -qF "$prefix/share/zifferwerk/hilfe.html" ||
            fail "$page does not name the installed help page"
    done
}

check_tree() { # root, prefix the desktop entry must name
    local root=$1 prefix=$2
    for file in bin/zifferwerk share/zifferwerk/hilfe.html \
        share/man/man1/zifferwerk.1.gz share/man/de/man1/zifferwerk.1.gz \
        share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
        share/icons/hicolor/scalable/apps/$id.svg; do
        [ -f "$root/$file" ] || fail "missing $file"
    done
    # Debian's copyright file carries the licence; a second copy is clutter.
    [ ! -e "$root/share/doc/zifferwerk/LICENSE" ] || fail "LICENSE beside copyright"
    [ -x "$root/bin/zifferwerk" ] || fail "bin/zifferwerk is not executable"

    local entry=$root/share/applications/$id.desktop
    grep -qx "Exec=$prefix/bin/zifferwerk" "$entry" || fail "Exec in $entry"
    grep -qx "Path=$prefix/share/zifferwerk" "$entry" || fail "Path in $entry"
    grep -qx "Icon=$id" "$entry" || fail "Icon in $entry"
    # The window's X11 class, which the program takes from its name.
    grep -qx "StartupWMClass=zifferwerk" "$entry" || fail "StartupWMClass in $entry"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
        "$root/share/metainfo/$id.metainfo.xml" || fail "launchable in metainfo"

    # Every icon size the desktop may ask for, each as large as its folder
    # says: the PNG header holds width and height as 32-bit big-endian numbers.
    local size header
    for size in "${icon_sizes[@]}"; do
        header=$(od -An -tu4 --endian=big -j16 -N8 \
            "$root/share/icons/hicolor/${size}x$size/apps/$id.png" | tr -s ' ') ||
            fail "no $size x $size icon"
        [ "$header" = " $size $size" ] || fail "the $size x $size icon is $header"
    done

    check_documents "$root/share" "$prefix"

    validate "$root"
}

# Any prefix, chosen when installing.
cmake --install "$build" --prefix "$work/prefix" >/dev/null
check_tree "$work/prefix" "$work/prefix"

# Staged below DESTDIR, as a package is built: the entry names the final place.
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
check_tree "$work/stage/usr" /usr

echo "install tree: every check passed"
