#!/usr/bin/env bash
# run_with_screen_reader.sh <command…>: runs the command as on a desktop with a screen reader: a virtual X
# display, a session bus and the accessibility bus, Qt's accessibility bridge switched on, and
# screen_reader.py reading the program's whole tree over the bus and answering its events while it runs, as
# Orca does. Fails when the command fails or when the reader never read the program's tree.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

if [[ "${1:-}" != "--inside" ]]; then
    # A free display is chosen and its server started under a lock that roads started at the same moment share,
    # so two never pick the same number. A number is free while neither its lock file nor its socket exists:
    # a server on its way out removes its socket first and its lock file last, so a new server never takes a
    # number whose old server could still remove the socket from under it.
    exec 9>"${TMPDIR:-/tmp}/tunzo-reader-displays.lock"
    flock 9
    display=""
    for n in $(seq 100 299); do
        if [[ ! -e "/tmp/.X$n-lock" && ! -e "/tmp/.X11-unix/X$n" ]]; then
            display=$n
            break
        fi
    done
    if [[ -z "$display" ]]; then
        echo "screen reader: no free display" >&2
        exit 1
    fi
    # -noreset: by default the server resets when its last client leaves, and a client that connects during the
    # reset (the program right after the accessibility bus launcher has set up the root window) is refused.
    Xvfb ":$display" -screen 0 1280x900x24 -nolisten tcp -noreset 9>&- 2>/dev/null &
    xserver=$!
    for _ in $(seq 100); do
        [[ -S "/tmp/.X11-unix/X$display" ]] && break
        sleep 0.1
    done
    exec 9>&-
    if [[ ! -S "/tmp/.X11-unix/X$display" ]]; then
        echo "screen reader: the virtual display did not start" >&2
        kill "$xserver" 2>/dev/null
        exit 1
    fi
    DISPLAY=":$display" dbus-run-session -- "$0" --inside "$@"
    status=$?
    kill "$xserver" 2>/dev/null
    wait "$xserver" 2>/dev/null
    exit $status
fi
shift

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
report="$(mktemp)"
# How many whole trees the reader has read so far, for a user under test who waits for it to read a page.
export TUNZO_SCREEN_READER_PROGRESS="$(mktemp)"
/usr/bin/python3 "$here/screen_reader.py" "$report" &
reader=$!

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 TUNZO_DESKTOP_SCREEN_READER=1 "$@"
status=$?

kill -TERM "$reader"
wait "$reader"
kill "$launcher" 2>/dev/null
read -r trees largest events <"$report"
rm -f "$report" "$TUNZO_SCREEN_READER_PROGRESS"
echo "screen reader: read ${trees:-0} trees, the largest of ${largest:-0} nodes, and heard ${events:-0} events"
if [[ $status -eq 0 && ${trees:-0} -lt 1 ]]; then
    echo "screen reader: never read the program's tree" >&2
    status=1
fi
exit $status
