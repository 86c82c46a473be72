#!/bin/bash
# Keeps the source tree readable: every C and C++ source lives in a folder
# of the table below and includes only the folders it names; inside ui/,
# every source lives in a room and includes only the rooms it names; and no
# two files include each other, directly or round a longer circle, anywhere
# in the tree. A file and its header count as one. Build folders (those
# holding a CMakeCache.txt) are not sources.
#
#   rooms_test.sh [source root]     (default: the root above this file)
set -u

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 1

# What each top folder may include besides itself. The platform stands on
# nothing of ours; the game and the records stand on the platform, and
# neither on the other; the windows put the three together; the tools and
# the tests drive the windows, and the benchmarks borrow the tests' helpers.
declare -A uses=(
    [platform]=""
    [game]="platform"
    [records]="platform"
    [ui]="platform game records"
    [tools]="platform game records ui"
    [tests]="platform game records ui"
    [bench]="platform game records ui tests"
)

# What each room of ui/ may include of ui/ besides itself. The windows put
# everything together; the board draws with the widgets and speaks through
# accessibility; the rest stand on the widgets or on nothing of ui/. The
# player's language (translations, reading direction) stands on nothing.
declare -A rooms=(
    [windows]="board accessibility desktop messages widgets language"
    [board]="accessibility widgets language"
    [accessibility]="widgets language"
    [messages]="widgets language"
    [desktop]=""
    [widgets]="language"
    [language]=""
)

failures=0
fail() {
    echo "$*" >&2
    failures=$((failures + 1))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The tables themselves run one way: each names only folders (rooms) of its
# own, and none round a circle, which tsort names.
check_table() { # what, name of the table
    local -n table=$2
    local from to loop
    : >"$work/table"
    for from in "${!table[@]}"; do
        echo "$from $from" >>"$work/table"
        for to in ${table[$from]}; do
            [ -n "${table[$to]+set}" ] || fail "the $1 table: $from uses $to, which is not in it"
            echo "$from $to" >>"$work/table"
        done
    done
    if ! loop=$(tsort <"$work/table" 2>&1 >/dev/null); then
        fail "the $1 table runs in a circle:"$'\n'"$(echo "$loop" | sed -n 's/^tsort: \([^:]*\)$/  \1/p')"
    fi
}
check_table folder uses
check_table room rooms

find . \( -name .git -o -type d -exec test -e '{}/CMakeCache.txt' ';' \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print |
    sed 's|^\./||' | sort >"$work/sources"
[ -s "$work/sources" ] || { echo "no sources under $root" >&2; exit 1; }

# Every include of every source, as "file included-path", in one reading.
xargs -d '\n' awk '
    match($0, /^[ \t]*#[ \t]*include[ \t]*["<][^">]+[">]/) {
        s = substr($0, RSTART, RLENGTH); sub(/^[^"<]*["<]/, "", s); sub(/[">]$/, "", s)
        print FILENAME, s
    }' <"$work/sources" >"$work/includes"

# An include names a file of the tree as the build finds it: beside the
# file, from the root, or, in the tests, from tests/. The others are the
# system's. Sets target to the file, from the root, or to nothing.
resolve() { # file, included path
    local candidate candidates=("$(dirname "$1")/$2" "$2")
    [[ $1 == tests/* ]] && candidates+=("tests/$2")
    target=
    for candidate in "${candidates[@]}"; do
        [ -f "$candidate" ] || continue
        target=$candidate
        [[ $target == *../* || $target == */./* ]] && target=$(realpath -m --relative-to=. "$target")
        return
    done
}

# Sets folder and room to those of a file: empty when it has none, or, for
# room, when it is not in ui/.
place() {
    local rest=${1#ui/}
    folder=${1%%/*} room=
    [[ $1 == */* && -n "${uses[$folder]+set}" ]] || folder=
    [[ $1 == ui/*/* && $rest != */*/* && -n "${rooms[${rest%%/*}]+set}" ]] && room=${rest%%/*}
    return 0
}

while read -r file; do
    place "$file"
    if [ -z "$folder" ]; then
        fail "$file: in no folder of the table (${!uses[*]})"
    elif [ "$folder" = ui ] && [ -z "$room" ]; then
        fail "$file: in no room of ui/ (${!rooms[*]})"
    fi
done <"$work/sources"

: >"$work/edges"
while read -r file path; do
    resolve "$file" "$path"
    [ -n "$target" ] || continue
    place "$target"
    to=$folder to_room=$room
    place "$file"
    if [ -n "$folder" ] && [ -n "$to" ] && [ "$folder" != "$to" ] && ! [[ " ${uses[$folder]} " == *" $to "* ]]; then
        fail "$file: includes $target, but $folder/ may include only: ${uses[$folder]:-nothing of ours}"
    fi
    if [ -n "$room" ] && [ -n "$to_room" ] && [ "$room" != "$to_room" ] &&
        ! [[ " ${rooms[$room]} " == *" $to_room "* ]]; then
        fail "$file: includes $target, but ui/$room may include only: ${rooms[$room]:-nothing of ui/}"
    fi
    [ "${file%.*}" = "${target%.*}" ] || echo "${file%.*} ${target%.*}" >>"$work/edges"
done <"$work/includes"

sort -u -o "$work/edges" "$work/edges"
# Two files that include each other.
pairs=0
while read -r a b; do
    if [[ "$a" < "$b" ]] && grep -qxF "$b $a" "$work/edges"; then
        fail "$a and $b include each other"
        pairs=$((pairs + 1))
    fi
done <"$work/edges"
# A longer circle: tsort names one when it finds it.
if [ "$pairs" -eq 0 ] && ! loop=$(tsort <"$work/edges" 2>&1 >/dev/null); then
    fail "includes run in a circle:"$'\n'"$(echo "$loop" | sed -n 's/^tsort: \([^:]*\)$/  \1/p')"
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures problem(s) in the rooms of the source tree" >&2
    exit 1
fi
echo "$(wc -l <"$work/sources") files in ${#uses[@]} folders and ${#rooms[@]} rooms of ui/," \
    "$(wc -l <"$work/edges") includes between them, every one one way"
