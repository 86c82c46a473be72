#!/usr/bin/env bash
# Runs the whole suite on two cores beside a steady load on the same two
# cores, several times in a row, and prints each run's time and verdict: the
# tests must wait for states, not for times, to pass on a busy machine.
#
#   scripts/suite-under-load.sh [debian12|debian13] [RUNS]    # default: debian12 3
#
# debian12 runs `make test` here, debian13 `make test-debian13` (its root is
# DEBIAN13_ROOT, as make takes it). Both run pinned to the cores, so that
# nproc, and with it make's and ctest's JOBS, counts only those.
#   TARNHOLLOW_LOAD_CORES    the cores (default 0,1)
#   TARNHOLLOW_LOAD_WORKERS  stress-ng's busy workers on them (default 2)
#   TARNHOLLOW_LOAD_PERCENT  how busy each worker keeps a core (default 70)
#   SANITIZE=0               leaves the sanitizer build out, as make takes it
# Every run is made; the script fails if one did. The logs stay in
# ${TMPDIR:-/tmp}. Needs root, for stress-ng's install and the Debian 13 root.
set -euo pipefail
cd "$(dirname "$0")/.."

release=${1:-debian12} runs=${2:-3}
cores=${TARNHOLLOW_LOAD_CORES:-0,1}
workers=${TARNHOLLOW_LOAD_WORKERS:-2}
percent=${TARNHOLLOW_LOAD_PERCENT:-70}
usage() { echo "$*" >&2; echo "usage: $0 [debian12|debian13] [RUNS]" >&2; exit 2; }
case $release in
    debian12) command=(make test) ;;
    debian13) command=(make test-debian13) ;;
    *) usage "no release '$release'" ;;
esac
[[ $runs =~ ^[1-9][0-9]{0,2}$ ]] || usage "RUNS is a count from 1 to 999, not '$runs'"
[[ $cores =~ ^[0-9]+(-[0-9]+)?(,[0-9]+(-[0-9]+)?)*$ ]] || usage "TARNHOLLOW_LOAD_CORES is a list such as 0,1, not '$cores'"
[[ $workers =~ ^[1-9][0-9]?$ ]] || usage "TARNHOLLOW_LOAD_WORKERS is a count from 1 to 99, not '$workers'"
[[ $percent =~ ^[1-9][0-9]?$|^100$ ]] || usage "TARNHOLLOW_LOAD_PERCENT is from 1 to 100, not '$percent'"

if ! command -v stress-ng >/dev/null; then
    echo "Installing stress-ng"
    apt=(apt-get -o DPkg::Lock::Timeout=600)
    DEBIAN_FRONTEND=noninteractive "${apt[@]}" update -qq
    DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -qq --no-install-recommends stress-ng >/dev/null
fi

stress-ng --cpu "$workers" --cpu-load "$percent" --taskset "$cores" --quiet &
load=$!
trap 'kill "$load" 2>/dev/null || true; wait "$load" 2>/dev/null || true' EXIT
echo "Load: stress-ng --cpu $workers --cpu-load $percent on cores $cores; the suite pinned to the same cores"

failed=0
for run in $(seq "$runs"); do
    log=${TMPDIR:-/tmp}/suite-under-load-$release-$run.log
    echo "Run $run of $runs on $release: ${command[*]} (load average $(cut -d' ' -f1-3 /proc/loadavg))"
    start=$SECONDS
    status=passed
    taskset -c "$cores" "${command[@]}" >"$log" 2>&1 </dev/null || status=failed
    echo "  $status in $((SECONDS - start)) s; log: $log"
    # ctest's verdicts, one a build folder.
    grep -E 'tests passed|\*\*\*(Failed|Timeout)|^FAIL: ' "$log" | sed 's/^/  /' || true
    [ "$status" = passed ] || failed=$((failed + 1))
done
echo "$((runs - failed)) of $runs runs passed on $release"
[ "$failed" = 0 ]
