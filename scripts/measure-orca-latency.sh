#!/usr/bin/env bash
# How soon Orca speaks the board's cell after an arrow key, on the largest
# board (16 x 30, a fresh store's first game), in Orca's default settings:
# the median time from the key to the first word sent to speech, for Left and
# Right and for Up and Down (each the one cell landed on, where a board read
# as a table has Orca read the whole row). The programs given are measured
# side by side, round by round, in one run.
#
#   scripts/measure-orca-latency.sh [moves] build/ui/tarnhollow [other/tarnhollow ...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/own_session_bus.sh"
source "$here/../tests/e2e/lib.sh"
source "$here/../tests/e2e/orca_lib.sh"
moves=20
[[ ${1:-} =~ ^[0-9]+$ ]] && { moves=$1; shift; }
[ $# -ge 1 ] || { echo "usage: $0 [moves] program..."; exit 2; }
readers_available || { echo "Orca or speech-dispatcher's espeak-ng module is missing"; exit 1; }

trap 'stop_readers; e2e_cleanup' EXIT
start_x
start_readers
start_orca "$E2E_TMP/orca.log"
for round in 1 2; do
    for binary in "$@"; do
        rm -rf "$E2E_TMP/store" && export XDG_CONFIG_HOME=$E2E_TMP/store
        start_app "$binary"
        id=$(wait_window "[KH]-Tarnhollow")
        xdotool windowfocus --sync "$id"
        /usr/bin/python3 "$here/orca_latency.py" "$E2E_TMP/orca.log" "$moves" "$binary" \
            >>"$E2E_TMP/latency.txt"
        kill "$E2E_APP_PID"; wait "$E2E_APP_PID" 2>/dev/null || true; E2E_APP_PID=
    done
done
/usr/bin/python3 - "$E2E_TMP/latency.txt" <<'PY'
import collections, statistics, sys
runs = collections.defaultdict(lambda: collections.defaultdict(list))
for line in open(sys.argv[1]):
    program, kind, ms = line.split()
    runs[program][kind].append(float(ms))
print("%-40s %14s %14s" % ("program (median ms, key to speech)", "Left/Right", "Up/Down"))
first = None
for program, kinds in runs.items():
    row = [statistics.median(kinds[k]) for k in ("across", "down")]
    first = first or row
    print("%-40s %14.0f %14.0f   (%d and %d moves; %.2fx and %.2fx the first)" % (
        program[-40:], row[0], row[1], len(kinds["across"]), len(kinds["down"]),
        row[0] / first[0], row[1] / first[1]))
PY
