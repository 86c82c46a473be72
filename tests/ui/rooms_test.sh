#!/bin/bash
# Keeps the rooms of ui/ readable: every source lives in a room, a room
# includes only the rooms below it, and no two files include each other,
# directly or round a longer circle. A file and its header count as one.
#
#   rooms_test.sh [source root]     (default: the root above this file)
set -u

root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
cd "$root" || exit 1

# What each room may include besides itself. The windows put everything
# together; the board draws with the widgets and speaks through
# accessibility; the rest stand on the widgets or on nothing of ui/. The
# player's language (translations, reading direction) stands on nothing.
declare -A may=(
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

sources=$(find ui -name '*.cpp' -o -name '*.h' | sort)
[ -n "$sources" ] || { echo "no sources under $root/ui" >&2; exit 1; }

edges=$(mktemp)
trap 'rm -f "$edges"' EXIT

for file in $sources; do
    room=$(echo "$file" | cut -d/ -f2)
    if [ "$(echo "$file" | tr -cd / | wc -c)" -ne 2 ] || [ -z "${may[$room]+set}" ]; then
        fail "$file: in no room of ui/ (windows board accessibility desktop messages widgets language)"
        room=""
    fi
    while IFS= read -r target; do
        [ -n "$target" ] || continue
        to=$(echo "$target" | cut -d/ -f2)
        if [ -n "$room" ] && [ "$to" != "$room" ] && ! [[ " ${may[$room]} " == *" $to "* ]]; then
            fail "$file: includes $target, but $room may include only: ${may[$room]:-nothing of ui/}"
        fi
        from_unit=${file%.*}
        to_unit=${target%.*}
        [ "$from_unit" = "$to_unit" ] || echo "$from_unit $to_unit" >> "$edges"
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]\(ui\/[^">]*\)[">].*/\1/p' "$file")
done

sort -u -o "$edges" "$edges"
# Two files that include each other.
pairs=0
while read -r a b; do
    if [[ "$a" < "$b" ]] && grep -qx "$b $a" "$edges"; then
        fail "$a and $b include each other"
        pairs=$((pairs + 1))
    fi
done < "$edges"
# A longer circle: tsort names one when it finds it.
if [ "$pairs" -eq 0 ] && ! loop=$(tsort < "$edges" 2>&1 >/dev/null); then
    fail "includes run in a circle:"$'\n'"$(echo "$loop" | sed -n 's/^tsort: \(ui\/.*\)/  \1/p')"
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures problem(s) in the rooms of ui/" >&2
    exit 1
fi
echo "ui/: $(echo "$sources" | wc -l) files in ${#may[@]} rooms, every include one way"
