#!/usr/bin/env bash
# The Windows installer under Wine, as a user meets it: a silent installation
# (/S) into Program Files, with its size in the programs list; the program
# started from its Start-menu shortcut finds its help page, the same program
# started from another folder reports the page missing; an installation into
# another folder removes the first, installing again without a folder keeps
# it where it is, and the silent uninstallation leaves nothing behind. Runs
# on the session's X display and in its Wine prefix.
#   windows-installer.sh SETUP_EXE PROGRAM NSIS_TEMPLATE
# SETUP_EXE is the installer that "cpack --preset windows" made of PROGRAM.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
setup=$1 program=$2 nsis_template=$3
[ -f "$setup" ] || fail "no $setup: cpack --preset windows makes it"
[ ! "$program" -nt "$setup" ] || fail "$setup is older than the program: cpack --preset windows makes it anew"
# Wine's server ends with this check's programs, as "wineserver --wait" needs;
# the session's own, kept up for the other tests, would never end.
wineserver --kill
trap 'wineserver --kill 2>/dev/null || true' EXIT

drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Zifferwerk"
other_folder="$drive_c/Other/Zifferwerk"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zifferwerk.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zifferwerk'

# A prefix that never had Zifferwerk, whatever a run before this one left:
# an installation there would be where the installer installs again.
wine reg delete "$key" /f >/dev/null 2>&1 || true
rm -rf "$folder" "$drive_c/Other" "$shortcut"

echo "== the installer starts nothing as administrator"
! grep -q MUI_FINISHPAGE_RUN "$nsis_template" ||
    fail "the finish page offers to start the program elevated"

echo "== silent installation"
wine "$setup" /S
wineserver --wait
for file in Zifferwerk.exe hilfe.html LICENSE.txt Deinstallieren.exe; do
    [ -f "$folder/$file" ] || fail "missing $folder/$file"
done
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
wine reg query "$key" /v DisplayName | grep -q Zifferwerk || fail "not in the programs list"
# In KiB, as Windows shows it: at least the program's own size.
size=$(wine reg query "$key" /v EstimatedSize | tr -d '\r' | awk '/EstimatedSize/ {print $3}')
[ -n "$size" ] && [ $((size)) -ge $(($(stat -c %s "$folder/Zifferwerk.exe") / 1024)) ] ||
    fail "the programs list gives no size: ${size:-none}"
echo "installed: $(ls "$folder" | paste -sd " "), $((size)) KiB"

# "Hilfe" hands the page to the shell, which opens an .html file with the
# web browser, as on every Windows (a Wine prefix without Internet Explorer
# lacks that association); Wine's browser is the one its own setting names:
# here a stand-in that writes down what it was asked to open, the positive
# sign that the page was found and opened.
opened=$WINEPREFIX/opened-by-browser
browser=$WINEPREFIX/browser-stand-in
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s"\n' "$opened" >"$browser"
chmod +x "$browser"
wine reg add 'HKCR\.html' /ve /d htmlfile /f >/dev/null
wine reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$browser" /f >/dev/null

windows_titled_zifferwerk() {
    xdotool search --name '^Zifferwerk$' | wc -l
}

# The first window on screen whose title matches $1, if there is one. A
# search fails where a window goes away while it looks (one of the program
# that was just ended, say); the caller asks again.
shown_window() {
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$window" ]
}

# Chooses "Hilfe" in the window titled Zifferwerk, once it is on screen.
choose_help() {
    local window=
    wait_for 600 shown_window '^Zifferwerk$' || fail "no window titled Zifferwerk within 60 s"
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    # No shortcuts in the menu: Alt to the menu bar, right to "?", down to "Hilfe".
    xdotool key --delay 200 alt Right Down Return
}

echo "== started from the Start-menu shortcut"
rm -f "$opened"
wine start 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Zifferwerk.lnk'
choose_help
wait_for 600 grep -qs 'Zifferwerk/hilfe.html' "$opened" ||
    fail "\"Hilfe\" opened no page: $(cat "$opened" 2>/dev/null)"
[ "$(windows_titled_zifferwerk)" -eq 1 ] || fail "\"Hilfe\" showed a box beside opening the page"
echo "\"Hilfe\" opened $(cat "$opened")"
wineserver --kill

# What Ctrl+C copies where the focus is, from the clipboard that Wine shares
# with the X display: a message box's text, as Windows copies it (the
# toolkit's boxes do so on Windows), or a field's selected text.
copied_text() {
    xdotool key ctrl+c
    xclip -out -selection clipboard 2>/dev/null | tr -d '\r'
}
reports_missing_page() {
    copied_text | grep -q 'hilfe\.html.*nicht gefunden'
}

echo "== started from another folder"
rm -f "$opened"
(cd "$drive_c" && exec wine "$folder/Zifferwerk.exe") &
program=$!
choose_help
wait_for 600 reports_missing_page || fail "\"Hilfe\" did not report the missing page: $(copied_text)"
[ ! -e "$opened" ] || fail "\"Hilfe\" opened a page it should not have found: $(cat "$opened")"
echo "\"Hilfe\" reported: $(copied_text | grep 'hilfe\.html')"
wineserver --kill
wait "$program" 2>/dev/null || true

# The one installation is in C:\Other\Zifferwerk, and the programs list says
# so; $1 says after what.
installed_in_other_folder() {
    [ ! -e "$folder" ] || fail "$1: Program Files still holds $(ls "$folder")"
    [ -f "$other_folder/Zifferwerk.exe" ] || fail "$1: nothing in C:\\Other\\Zifferwerk"
    wine reg query "$key" /v InstallLocation | grep -q 'C:\\Other\\Zifferwerk' ||
        fail "$1: the programs list names another folder: $(wine reg query "$key" /v InstallLocation)"
    echo "$1: in C:\\Other\\Zifferwerk: $(ls "$other_folder" | paste -sd " ")"
}

echo "== installed again, into another folder"
wine "$setup" /S '/D=C:\Other\Zifferwerk'
wineserver --wait
installed_in_other_folder "moved"

echo "== installed again through the installer's pages"
wine "$setup" &
installer=$!
wait_for 600 shown_window '^Installation von Zifferwerk$' || fail "no installer window within 60 s"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
# Past the welcome, the folder page, its folder chosen in its field.
xdotool key --delay 500 Return
proposes_the_installation() {
    [ "$(copied_text)" = 'C:\Other\Zifferwerk\' ]
}
wait_for 100 proposes_the_installation ||
    fail "the folder page proposes $(copied_text), not C:\\Other\\Zifferwerk"
echo "the folder page proposes $(copied_text)"
# "Installieren", then, once it is done, "Weiter" and "Fertigstellen": Enter
# until the installer has ended.
installer_ended() {
    xdotool key Return
    ! kill -0 "$installer" 2>/dev/null
}
wait_for 1200 installer_ended || fail "the installer did not end within 2 minutes"
wait "$installer" || fail "the installer failed"
wineserver --wait
installed_in_other_folder "installed through its pages"

echo "== installed again, silently, where it is"
wine "$setup" /S
wineserver --wait
installed_in_other_folder "updated silently"

echo "== silent uninstallation"
wine "$other_folder/Deinstallieren.exe" /S
wineserver --wait
[ ! -e "$other_folder" ] || fail "left behind: $(ls "$other_folder")"
[ ! -e "$shortcut" ] || fail "Start-menu shortcut left behind"
! wine reg query "$key" >/dev/null 2>&1 || fail "still in the programs list"

echo "windows-installer: every check passed"
