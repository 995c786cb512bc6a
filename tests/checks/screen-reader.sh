#!/usr/bin/env bash
# What Orca, Debian's screen reader, says of Zifferwerk, read off its debug
# log's "SPEECH OUTPUT" lines: each step's result once after Enter in the
# one-step mode, and the box that ends the run; in the desktop window also
# "Programm" after F10; the page in Firefox ESR. On the
# session's X display, with a session bus and an accessibility bus of its
# own, and every setting in FOLDER.
#   screen-reader.sh window PROGRAM FOLDER
#   screen-reader.sh page FIREFOX PAGE_URL FOLDER
# The calculation's messages come from its transcript, ZIFFERWERK_TRANSCRIPT.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
kind=$1
folder=${*: -1}
# Orca is written in Python: where it is installed, so is python3.
end_message=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["messages"]["end"])' \
    "${ZIFFERWERK_TRANSCRIPT:?the transcript of the calculation}") ||
    fail "cannot read the end message from $ZIFFERWERK_TRANSCRIPT"

# Orca runs once for each user: where one runs already (a person's own),
# this check cannot start its own beside it. On a developer's desktop it
# steps aside; under CI, where nothing else may run it, that is a failure.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    [ "${CI:-}" != true ] || fail "Orca runs already for this user, so the check cannot run its own"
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
# Where speech-dispatcher, which Orca starts, puts its socket and its pid.
export XDG_RUNTIME_DIR=$folder/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
# Its speech goes to ALSA's null device: no sound card or sound server is
# needed, where one that it could not open would stall it and Orca with it.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<SETTINGS
AudioOutputMethod "alsa"
AudioALSADevice "null"
LogDir "$folder"
SETTINGS
log=$folder/orca.log
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$folder/at-spi.log" 2>&1 &
# Orca reads a page from its top as it loads ("say all"), which keeps it in
# its browse mode and moves its focus over the page while it speaks; the
# check starts where a user who turned that off would.
mkdir -p "$XDG_DATA_HOME/orca"
cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'SETTINGS'
{
  "general": {"sayAllOnLoad": false},
  "profiles": {"default": {"profile": ["Default", "default"], "sayAllOnLoad": false}},
  "pronunciations": {},
  "keybindings": {}
}
SETTINGS
# Orca writes its log in blocks of 8 KiB, but line by line to a terminal: a
# terminal of script(1)'s, which copies each line to the log at once.
script --quiet --flush --command 'exec orca --debug-file=/dev/tty' "$log" >/dev/null 2>&1 &
reader=$!
# Orca ends first, and script(1) sees it end, so that none is left behind
# for the next check to find; then the speech-dispatcher that Orca started.
# An Orca that is still busy with what it was told may not heed the request
# to end: after five seconds it is made to.
stop_reader() {
    pkill -P "$reader" 2>/dev/null || return 0
    (sleep 5 && pkill -KILL -P "$reader") 2>/dev/null &
    local deadline=$!
    wait "$reader" 2>/dev/null || true
    kill "$deadline" 2>/dev/null || true
}
stop_speech() {
    local pid_file=$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid
    [ -s "$pid_file" ] || return 0
    local speech
    speech=$(cat "$pid_file")
    kill "$speech" 2>/dev/null || return 0
    wait_for 50 eval "! kill -0 $speech 2>/dev/null" || kill -KILL "$speech" 2>/dev/null || true
}
trap 'stop_reader; stop_speech; kill $(jobs -p) 2>/dev/null || true' EXIT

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
# Waits until Orca has said $1, and says so; else fails with what it said.
hear() {
    wait_for 300 has_said "$1" || fail "not said: $1; said last: $(said | tail -n 5 | paste -sd '|')"
    echo "said: $1"
}

# The window of the class $1 on screen, once there is one, with the focus.
focus_window() {
    shown() {
        window=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1)
        [ -n "$window" ]
    }
    wait_for 300 shown "$@" || fail "no window $*"
    xdotool windowfocus --sync "$window"
}

hear 'Screen reader on.'
case $kind in
window)
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
    (cd "$folder" && exec "$2") &
    focus_window --name '^Zifferwerk$'
    hear 'rechnen push button.'
    # The window shows each announcement as a notification.
    said_as='notification '
    ;;
page)
    # A profile that opens no page of its own.
    mkdir -p "$folder/profile"
    cat >"$folder/profile/user.js" <<'PREFERENCES'
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("browser.aboutwelcome.enabled", false);
user_pref("datareporting.policy.dataSubmissionPolicyBypassNotification", true);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("datareporting.policy.firstRunURL", "");
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("app.update.auto", false);
PREFERENCES
    "$2" --no-remote --new-instance --profile "$folder/profile" "$3" >"$folder/firefox.log" 2>&1 &
    hear 'Finished loading Zifferwerk.'
    focus_window --class firefox
    # The page says each announcement in its live region.
    said_as=
    ;;
*)
    fail "usage: screen-reader.sh window PROGRAM FOLDER | page FIREFOX PAGE_URL FOLDER"
    ;;
esac

# Tab goes from "rechnen" to the entry and selects its text; in Firefox,
# whose address bar may have the focus first, as often as it takes. There
# Orca leaves its browse mode, in which digits are its own commands.
# Orca names the entry by its label, then its role: "entry" in Firefox,
# "text" in the toolkit's window.
entry='^Zahl für Berechnung (entry|text)'
entry_reached() {
    said | tail -n +$((heard + 1)) | grep -Eq "$entry"
}
for _ in 1 2 3 4 5; do
    heard=$(said | wc -l)
    xdotool key Tab
    wait_for 50 entry_reached && break
done
entry_reached || fail "Tab did not reach the entry; said last: $(said | tail -n 5 | paste -sd '|')"
echo "said: $(said | grep -E "$entry" | tail -n 1)"
# Orca reads the entry's whole number $1 once the focus is on it, after
# its label and role or on a line of its own.
number_heard() {
    said | tail -n +$((heard + 1)) | grep -Eq "(^|^Zahl für Berechnung (entry|text) )$1( selected)?\.\$"
}
hear_number() {
    wait_for 100 number_heard "$1" ||
        fail "the entry's number $1 was not said whole; said last: $(said | tail -n 5 | paste -sd '|')"
    echo "said the entry's number: $1"
}
hear_number 1
if [ "$kind" = page ]; then
    # Typed digits reach the entry only once Orca has left its browse mode.
    in_focus_mode() {
        said | tail -n +$((heard + 1)) | grep -qx 'Focus mode'
    }
    wait_for 300 in_focus_mode || fail "Orca stayed in browse mode in the entry"
fi
# 2111 takes five steps; in the one-step mode each Enter lists one. The last
# comes with the end message, in a box: the desktop's box is an alert, said
# whole, after the step; the page's box says the step after the message, as
# the description of its "OK".
xdotool type 2111
steps=(
    'Startnummer: 2111. Schritt 1: 2111 minus 1112 gleich 999.'
    'Schritt 2: 9990 minus 999 gleich 8991.'
    'Schritt 3: 9981 minus 1899 gleich 8082.'
    'Schritt 4: 8820 minus 288 gleich 8532.'
)
if [ "$kind" = window ]; then
    steps+=('Schritt 5: 8532 minus 2358 gleich 6174.')
fi
for step in "${steps[@]}"; do
    xdotool key Return
    hear "$said_as$step"
done
if [ "$kind" = window ]; then
    hear "$end_message"
else
    xdotool key Return
    hear 'OK push button.'
    hear "$end_message Zuvor: Schritt 5: 8532 minus 2358 gleich 6174."
fi
for step in "${steps[@]}"; do
    said_once "$said_as$step" || fail "said more than once: $step"
done
xdotool key Return

if [ "$kind" = window ]; then
    # No window manager gives the focus back once the box has gone.
    box_gone() {
        [ "$(xdotool search --onlyvisible --name '^Zifferwerk$' 2>/dev/null | wc -l)" -eq 1 ]
    }
    wait_for 300 box_gone || fail "the box stayed"
    heard=$(said | wc -l)
    xdotool windowfocus --sync "$window"
    # Back in the entry, whose number is said whole; and again when Tab
    # comes back to it from "rechnen".
    hear_number 2111
    heard=$(said | wc -l)
    xdotool key shift+Tab Tab
    hear_number 2111
    xdotool key F10
    hear 'Programm.'
    xdotool key Escape
fi
echo "screen-reader: every check passed"
