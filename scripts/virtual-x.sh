#!/usr/bin/env bash
# Runs a command on a virtual X server of its own (Xvfb), in a D-Bus session of its own, as a
# desktop session would run it, then stops both and exits with the command's status. The
# server picks a free display itself and reports it (-displayfd), so that any number of these
# may start at once and no two share a display; only the command holds its cookie. The server
# does not reset when its last client leaves, which a program would meet as a failed
# connection. Without a session bus, Qt's attempts to reach one leave libdbus's and Qt's
# memory behind, which the leak checks would report.
# Usage: virtual-x.sh [WIDTHxHEIGHT] COMMAND [ARGUMENT...]; the screen is 1024x768 unless
# given, at 24 bits.
set -euo pipefail
screen=1024x768
if [[ ${1:-} =~ ^[0-9]+x[0-9]+$ ]]; then
    screen=$1
    shift
fi
[ $# -gt 0 ] || { echo "usage: $0 [WIDTHxHEIGHT] COMMAND [ARGUMENT...]" >&2; exit 2; }

dir=$(mktemp -d "${TMPDIR:-/tmp}/virtual-x.XXXXXX")
server=''
stop() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$dir"
}
trap stop EXIT

# The server takes every cookie in its file, whatever display the entry names; the command's
# file gets it for the display the server chose.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
touch "$dir/server" "$dir/client"
xauth -q -f "$dir/server" add :0 . "$cookie"
Xvfb -displayfd 3 -auth "$dir/server" -nolisten tcp -noreset -screen 0 "${screen}x24" \
    3>"$dir/display" >"$dir/log" 2>&1 &
server=$!
for _ in $(seq 200); do
    [ -s "$dir/display" ] && break
    kill -0 "$server" 2>/dev/null || { cat "$dir/log" >&2; echo "virtual-x: Xvfb ended" >&2; exit 1; }
    sleep 0.05
done
[ -s "$dir/display" ] || { echo "virtual-x: Xvfb chose no display within 10 s" >&2; exit 1; }
DISPLAY=":$(cat "$dir/display")"
export DISPLAY XAUTHORITY=$dir/client
xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"

status=0
dbus-run-session -- "$@" || status=$?
exit "$status"
