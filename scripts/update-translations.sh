#!/usr/bin/env bash
# Brings translations/tarnhollow_*.ts up to date with the sources: new texts
# come in unfinished, texts no longer said go. English's file holds only the
# plural forms, which English needs from a file too.
#
#   scripts/update-translations.sh            # updates the files in place
#   scripts/update-translations.sh --into DIR # writes updated copies to DIR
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
