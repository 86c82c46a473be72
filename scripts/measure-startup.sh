#!/usr/bin/env bash
# Start-up time (exec to window mapped) and resident memory of Tarnhollow,
# side by side with an empty Qt 6 main window of the same outer size with a
# menu bar, both started the same way on a private X server; with
# WM=openbox, under that window manager, which asks it for its frame.
# Further programs given (an older tarnhollow, say) join the alternation,
# so that before and after are measured side by side in one run, and so does
# tarnhollow in each language of LANGUAGES (LANGUAGES="de ja", say); the
# plain run is in English.
#
#   [WM=openbox] [LANGUAGES=...] scripts/measure-startup.sh [build-dir] [runs] [other-program...]
set -euo pipefail
build=${1:-build}
runs=${2:-21}
shift $(($# < 2 ? $# : 2))
probe=$build/bench/startup_probe
game=$build/ui/tarnhollow
empty=$build/bench/empty_window
for f in "$probe" "$game" "$empty" "$@"; do [ -x "$f" ] || { echo "missing $f (make build first)"; exit 1; }; done
others=("$@")

tmp=$(mktemp -d)
source "$(dirname "$0")/xvfb.sh"
start_xvfb 1024x768
WM_PID=
trap 'kill $WM_PID $XVFB_PID 2>/dev/null; rm -rf "$tmp"' EXIT
if [ "${WM:-}" = openbox ]; then start_openbox; fi

# Each program keeps a store of its own. Warm the file cache, then
# alternate the programs run by run.
read -r -a languages <<<"${LANGUAGES:-}"
run() { LANGUAGE=${3:-en} XDG_CONFIG_HOME=$tmp/config-$1 "$probe" 500 "$2"; }
run game "$game" >/dev/null 2>&1; run empty "$empty" >/dev/null 2>&1
for n in "${!others[@]}"; do run "other$n" "${others[$n]}" >/dev/null 2>&1; done
for l in "${languages[@]}"; do run "lang-$l" "$game" "$l" >/dev/null 2>&1; done
for i in $(seq "$runs"); do
    run game "$game" >>"$tmp/game.txt" 2>/dev/null
    run empty "$empty" >>"$tmp/empty.txt" 2>/dev/null
    for n in "${!others[@]}"; do run "other$n" "${others[$n]}" >>"$tmp/other$n.txt" 2>/dev/null; done
    for l in "${languages[@]}"; do run "lang-$l" "$game" "$l" >>"$tmp/lang-$l.txt" 2>/dev/null; done
done

median() { sort -n | awk '{a[NR]=$1} END{print (NR%2)? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
field() { sed -n "s/.*$1=\([0-9.-]*\).*/\1/p" "$2"; }
gm=$(field map_ms "$tmp/game.txt" | median);  em=$(field map_ms "$tmp/empty.txt" | median)
gr=$(field rss_kb "$tmp/game.txt" | median);  er=$(field rss_kb "$tmp/empty.txt" | median)
printf 'runs: %s each, alternating, %s\n' "$runs" "${WM:-no window manager}"
printf 'start to window mapped, median: tarnhollow %.1f ms, empty window %.1f ms, ratio %.3f (target <= 1.05)\n' \
    "$gm" "$em" "$(awk -v a="$gm" -v b="$em" 'BEGIN{print a/b}')"
printf 'resident memory, median: tarnhollow %d kB, empty window %d kB, difference %d kB (target <= 4096 kB)\n' \
    "$gr" "$er" "$((gr - er))"
for n in "${!others[@]}"; do
    om=$(field map_ms "$tmp/other$n.txt" | median); or=$(field rss_kb "$tmp/other$n.txt" | median)
    printf '%s: start to window mapped %.1f ms, ratio %.3f; resident memory %d kB, difference %d kB\n' \
        "${others[$n]}" "$om" "$(awk -v a="$om" -v b="$em" 'BEGIN{print a/b}')" "$or" "$((or - er))"
done
for l in "${languages[@]}"; do
    lm=$(field map_ms "$tmp/lang-$l.txt" | median); lr=$(field rss_kb "$tmp/lang-$l.txt" | median)
    printf 'tarnhollow in %s: start to window mapped %.1f ms, %.3f of English; resident memory %d kB, %+d kB on English\n' \
        "$l" "$lm" "$(awk -v a="$lm" -v b="$gm" 'BEGIN{print a/b}')" "$lr" "$((lr - gr))"
done
