#!/usr/bin/env bash
# Runs every benchmark and measuring script and prints their figures.
#   scripts/run-benchmarks.sh [build-dir]
set -euo pipefail
build=${1:-build}
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
for bench in "$build"/bench/*_bench; do
    echo "== $(basename "$bench")"
    "$bench" --benchmark_repetitions=15 --benchmark_report_aggregates_only=true \
        --benchmark_display_aggregates_only=true 2>/dev/null | grep -E '_median|^Benchmark|^-' || true
done
echo "== start-up and memory"
unset QT_QPA_PLATFORM
bash scripts/measure-startup.sh "$build" 21 2>/dev/null
