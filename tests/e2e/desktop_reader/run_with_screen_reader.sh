#!/usr/bin/env bash
# run_with_screen_reader.sh <command…>: runs the command as on a desktop with a screen reader: a virtual X
# display, a session bus and the accessibility bus, Qt's accessibility bridge switched on, and
# screen_reader.py reading the program's whole tree over the bus and answering its events while it runs, as
# Orca does. Fails when the command fails or when the reader never read the program's tree.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

if [[ "${1:-}" != "--inside" ]]; then
    exec xvfb-run -a -s "-screen 0 1280x900x24" dbus-run-session -- "$0" --inside "$@"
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
