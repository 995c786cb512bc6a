#!/usr/bin/env bash
# The servers some checks run in, as CTest fixtures: a private X display
# (Xvfb), a private Wayland compositor (weston, headless), and a Wine prefix
# (on the X display). Each one started leaves its variables in FOLDER.
#   session.sh start x11|wayland|wine FOLDER
#   session.sh stop x11|wayland|wine FOLDER
#   session.sh run FOLDER COMMAND [ARGS...]   with the variables of all started
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# Writes the variables NAME=VALUE... for the server $1.
write_variables() {
    local server=$1
    shift
    printf 'export %q\n' "$@" >"$folder/$server.env"
}

load_variables() {
    local file
    for file in "$folder"/*.env; do
        [ -e "$file" ] && source "$file"
    done
    return 0
}

start_x11() {
    # Xvfb picks a free display and writes its number once it takes clients.
    # Checks open and close windows one after another: without -noreset the
    # server resets as its last client leaves, and a window opening just
    # then finds no display.
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset \
        3>"$folder/x11.display" </dev/null >"$folder/x11.log" 2>&1 &
    echo $! >"$folder/x11.pid"
    wait_for 100 grep -q '^[0-9]' "$folder/x11.display" || fail "Xvfb did not start: $(cat "$folder/x11.log")"
    write_variables x11 "DISPLAY=:$(head -n 1 "$folder/x11.display")"
}

start_wayland() {
    local runtime=$folder/runtime
    rm -rf "$runtime"
    mkdir -m 700 "$runtime"
    XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=wayland-checks \
        --idle-time=0 </dev/null >"$folder/wayland.log" 2>&1 &
    echo $! >"$folder/wayland.pid"
    wait_for 100 test -S "$runtime/wayland-checks" ||
        fail "weston did not start: $(cat "$folder/wayland.log")"
    write_variables wayland "XDG_RUNTIME_DIR=$runtime" WAYLAND_DISPLAY=wayland-checks
}

# Quiet, and without Wine's .NET and browser stand-ins, which nothing here
# needs and which it would otherwise offer to download, nor its menu
# builder, which would copy every shortcut an installer makes into the
# user's own desktop menu and icons, outside the build folder. Wine's server and
# services stay up between the programs, as on a desktop, writing to a log
# of their own rather than to CTest's output, which they would hold open.
start_wine() {
    load_variables
    export WINEPREFIX=$folder/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    mkdir -p "$WINEPREFIX"
    wineserver --persistent </dev/null >"$folder/wine.log" 2>&1
    wineboot --init </dev/null >>"$folder/wine.log" 2>&1 || fail "wineboot: $(cat "$folder/wine.log")"
    write_variables wine "WINEPREFIX=$WINEPREFIX" "WINEDEBUG=$WINEDEBUG" \
        "WINEDLLOVERRIDES=$WINEDLLOVERRIDES"
}

stop() {
    local server=$1
    if [ "$server" = wine ]; then
        load_variables
        wineserver --kill 2>/dev/null || true
    elif [ -e "$folder/$server.pid" ]; then
        kill "$(cat "$folder/$server.pid")" 2>/dev/null || true
        rm -f "$folder/$server.pid"
    fi
    rm -f "$folder/$server.env"
}

action=${1:?usage: session.sh start|stop|run ...}
case $action in
start)
    folder=${3:?}
    mkdir -p "$folder"
    stop "$2"
    "start_$2"
    ;;
stop)
    folder=${3:?}
    stop "$2"
    ;;
run)
    folder=${2:?}
    shift 2
    load_variables
    exec "$@"
    ;;
*)
    fail "unknown action $action"
    ;;
esac
