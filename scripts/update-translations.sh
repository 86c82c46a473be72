#!/usr/bin/env bash
# Brings the translations up to date with the sources: the program's in
# translations/tarnhollow_*.ts (English's file holds only the plural forms,
# which English needs from a file too), and the desktop entry's and the
# software-centre listing's in data/po/*.po. New texts come in unfinished,
# texts no longer said go.
#
#   scripts/update-translations.sh            # updates the files in place
#   scripts/update-translations.sh --into DIR # writes updated copies to DIR
#                                             # (DIR/*.ts, DIR/po/*.po)
#
# Phrase(context, source) and CountedPhrase(context, source) mark the
# sentences made below the windows, which never include Qt.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
into=
if [ "${1:-}" = --into ]; then
    into=$2
    mkdir -p "$into"
fi
lupdate=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
[ -x "$lupdate" ] || { echo "lupdate not found: install qt6-l10n-tools" >&2; exit 1; }

cd "$root"
sources=(platform game records ui)
options=(-silent -I "$root" -locations none -no-obsolete -no-ui-lines
         -tr-function-alias 'QT_TRANSLATE_NOOP+=Phrase,QT_TRANSLATE_N_NOOP+=CountedPhrase')
files=()
plurals=
for ts in translations/tarnhollow_*.ts; do
    target=$ts
    if [ -n "$into" ]; then
        target=$into/$(basename "$ts")
        cp "$ts" "$target"
    fi
    case $ts in
        */tarnhollow_en.ts) plurals=$target ;;
        *) files+=("$target") ;;
    esac
done
"$lupdate" "${options[@]}" "${sources[@]}" -ts "${files[@]}"
[ -z "$plurals" ] || "$lupdate" "${options[@]}" -pluralonly "${sources[@]}" -ts "$plurals"

# The desktop entry and the listing, through gettext as the desktops read them.
po=data/po
[ -z "$into" ] || { mkdir -p "$into/po"; cp "$po"/*.po "$into/po/" 2>/dev/null || true; po=$into/po; }
pot=$(mktemp --suffix=.pot)
trap 'rm -f "$pot" "$pot.2"' EXIT
xgettext --from-code=UTF-8 --omit-header --no-location -o "$pot" data/tarnhollow.desktop
xgettext --from-code=UTF-8 --omit-header --no-location --its=data/po/metainfo.its -o "$pot.2" \
    data/tarnhollow.metainfo.xml.in
msgcat --use-first -o "$pot" "$pot" "$pot.2"
while read -r language; do
    [ -n "$language" ] || continue
    file=$po/$language.po
    if [ -f "$file" ]; then
        msgmerge --quiet --no-fuzzy-matching --no-location --no-wrap --update --backup=none "$file" "$pot"
    else
        msginit --no-translator --no-wrap --locale="$language.UTF-8" -i "$pot" -o "$file" 2>/dev/null
    fi
    msgattrib --no-obsolete --no-wrap -o "$file" "$file"
done < data/po/LINGUAS
