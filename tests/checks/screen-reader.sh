#!/usr/bin/env bash
# What Orca, Debian's screen reader, says of the window, read off its debug
# log's "SPEECH OUTPUT" lines: each step's result once after Enter in the
# one-step mode, the end message with the last step, and "Programm" after
# F10. On the session's X display, with a session bus and an accessibility
# bus of its own, and Orca's settings in FOLDER.
#   screen-reader.sh PROGRAM FOLDER
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
program=$1 folder=$2

# Orca runs once for each user: where one runs already (a person's own),
# this check cannot start its own beside it.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "SKIPPED: Orca runs already for this user; the check needs its own"
    exit 77
fi

if [ -z "${ZIFFERWERK_OWN_BUS:-}" ]; then
    rm -rf "$folder"
    mkdir -p "$folder/home"
    ZIFFERWERK_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

# Orca in English, so that its own words (a role's name, say) are known; the
# program's words are its own German.
export HOME=$folder/home XDG_CONFIG_HOME=$folder/home/.config XDG_DATA_HOME=$folder/home/.local/share
export XDG_CACHE_HOME=$folder/home/.cache LANGUAGE=en LC_ALL=C.UTF-8
# Where speech-dispatcher, which Orca starts, puts its socket.
export XDG_RUNTIME_DIR=$folder/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
log=$folder/orca.log
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$folder/at-spi.log" 2>&1 &
# Orca writes its log in blocks of 8 KiB, but line by line to a terminal: a
# terminal of script(1)'s, which copies each line to the log at once.
script --quiet --flush --command 'exec orca --debug-file=/dev/tty' "$log" >/dev/null 2>&1 &
reader=$!
# Orca ends first, and script(1) sees it end, so that none is left behind
# for the next check to find.
trap 'pkill -P $reader; wait $reader; kill $(jobs -p) 2>/dev/null || true' EXIT

# What Orca has said so far.
said() {
    tr -d '\r' <"$log" 2>/dev/null | sed -n "s/.*SPEECH OUTPUT: '\(.*\)' \{0,1\}{'established.*/\1/p"
}
has_said() {
    said | grep -qxF "$1"
}
said_once() {
    [ "$(said | grep -cxF "$1")" -eq 1 ]
}

wait_for 300 has_said 'Screen reader on.' || fail "Orca did not start: $(tail -n 5 "$log")"
(cd "$folder" && exec "$program") &
window_shown() {
    window=$(xdotool search --onlyvisible --name '^Zifferwerk$' 2>/dev/null | head -n 1)
    [ -n "$window" ]
}
wait_for 300 window_shown || fail "no window titled Zifferwerk"
xdotool windowfocus --sync "$window"
wait_for 300 has_said 'rechnen push button.' || fail "Orca did not hear the focus: $(said | tail -n 5)"

# 2111 takes five steps; in the one-step mode each Enter lists one.
xdotool key Tab ctrl+a && xdotool type 2111
steps=(
    'Startnummer: 2111. Schritt 1: 2111 minus 1112 gleich 999.'
    'Schritt 2: 9990 minus 999 gleich 8991.'
    'Schritt 3: 9981 minus 1899 gleich 8082.'
    'Schritt 4: 8820 minus 288 gleich 8532.'
    'Schritt 5: 8532 minus 2358 gleich 6174.'
)
for step in "${steps[@]}"; do
    xdotool key Return
    wait_for 300 has_said "notification $step" || fail "not said: $step; said: $(said | tail -n 5)"
    echo "said: notification $step"
done
wait_for 300 has_said 'Ende des Algorithmus erreicht.' || fail "the end message was not said: $(said | tail -n 5)"
echo "said: Ende des Algorithmus erreicht."
xdotool key Return
for step in "${steps[@]}"; do
    said_once "notification $step" || fail "said more than once: $step"
done

# No window manager gives the focus back once the box has gone.
box_gone() {
    [ "$(xdotool search --onlyvisible --name '^Zifferwerk$' 2>/dev/null | wc -l)" -eq 1 ]
}
wait_for 300 box_gone || fail "the box stayed"
xdotool windowfocus --sync "$window"
xdotool key F10
wait_for 300 has_said 'Programm.' || fail "F10 did not reach the menu: $(said | tail -n 5)"
echo "said: Programm."
xdotool key Escape
echo "screen-reader: every check passed"
