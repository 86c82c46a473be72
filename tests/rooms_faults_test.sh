#!/bin/bash
# The rooms check fails where it should: on a small tree laid out as ours,
# one fault at a time, it must name the fault; on the tree without one, and
# with a build folder's sources in it, it must pass.
#
#   rooms_faults_test.sh [rooms_test.sh]     (default: the one beside this file)
set -u
check=$(realpath "${1:-$(dirname "$0")/rooms_test.sh}")
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# A file or two a folder, every include one the tables allow; game/Game.cpp
# includes game/Levels.h.
lay_out() {
    rm -rf "$tree" && mkdir -p "$tree"/{platform,game,records,ui/{windows,board,widgets},tools,bench,tests/support}
    cd "$tree" || exit 1
    echo '#include <vector>' >platform/Grid.h
    printf '#include "platform/Grid.h"\n' >game/Game.h
    printf '#include "game/Game.h"\n#include "game/Levels.h"\n' >game/Game.cpp
    echo '#pragma once' >game/Levels.h
    printf '#include "platform/Grid.h"\n' >records/Settings.h
    printf '#include "ui/widgets/Panel.h"\n' >ui/board/TileGrid.h
    echo '#pragma once' >ui/widgets/Panel.h
    printf '#include "ui/board/TileGrid.h"\n#include "records/Settings.h"\n#include "game/Game.h"\n' >ui/windows/Unit1.h
    printf '#include "ui/windows/Unit1.h"\n' >tools/shots.cpp
    echo '#pragma once' >tests/support/RawStore.h
    printf '#include "support/RawStore.h"\n#include "ui/windows/Unit1.h"\n' >tests/Unit1Test.cpp
    printf '#include "tests/support/RawStore.h"\n' >bench/store_bench.cpp
}

failures=0
expect() { # what, "pass" or what the check must say, command that lays the fault
    lay_out
    eval "$3"
    local out status=0
    out=$(bash "$check" "$tree" 2>&1) || status=$?
    if [ "$2" = pass ]; then
        [ $status = 0 ] || { echo "FAIL: $1: the check failed: $out" >&2; failures=$((failures + 1)); }
    elif [ $status = 0 ] || [[ $out != *"$2"* ]]; then
        echo "FAIL: $1: the check said (status $status): $out" >&2
        failures=$((failures + 1))
    fi
}
add() { sed -i "1i #include \"$2\"" "$1"; }

expect "the tree as laid out" pass ":"
expect "a build folder's sources" pass \
    "mkdir -p build/ui && : >build/CMakeCache.txt && echo '#include \"ui/windows/Unit1.h\"' >build/ui/Gen.cpp"
expect "the game on the records" "game/Game.h: includes records/Settings.h, but game/ may include only: platform" \
    "add game/Game.h records/Settings.h"
expect "the records on the game" "records/Settings.h: includes game/Game.h, but records/ may include only: platform" \
    "add records/Settings.h game/Game.h"
expect "the platform back on the game" "platform/Grid.h: includes game/Levels.h, but platform/ may include only: nothing of ours" \
    "add platform/Grid.h game/Levels.h"
expect "the windows on the tests" "ui/board/TileGrid.h: includes tests/support/RawStore.h, but ui/ may include only" \
    "add ui/board/TileGrid.h tests/support/RawStore.h"
expect "the tests on the benchmarks" "tests/Unit1Test.cpp: includes bench/store_bench.cpp, but tests/" \
    "add tests/Unit1Test.cpp bench/store_bench.cpp"
expect "an include found beside the file" "game/Game.h: includes records/Settings.h, but game/" \
    "add game/Game.h ../records/Settings.h"
expect "a room of ui/ on one above it" "ui/widgets/Panel.h: includes ui/board/TileGrid.h, but ui/widgets may include only" \
    "add ui/widgets/Panel.h ui/board/TileGrid.h"
expect "two files of a folder on each other" "game/Game and game/Levels include each other" \
    "add game/Levels.h game/Game.h"
expect "three files round a circle" "includes run in a circle" \
    "echo '#include \"game/Game.h\"' >game/Rules.h && add game/Levels.h game/Rules.h"
expect "a source in no folder of the table" "extra/Stray.cpp: in no folder of the table" \
    "mkdir extra && : >extra/Stray.cpp"
expect "a source in no room of ui/" "ui/Stray.cpp: in no room of ui/" ": >ui/Stray.cpp"

if [ $failures -gt 0 ]; then
    echo "$failures case(s) of the rooms check went wrong" >&2
    exit 1
fi
echo "the rooms check names every fault laid before it"
