#!/usr/bin/env bash
# Brings the program's texts in src/ into the translations' sources in
# translations/: a new text comes in unfinished, a text gone from src/ stays
# behind as vanished, and the test typetrial_translations_complete names
# both until a translator has seen to them (Qt Linguist, or the .ts file in
# an editor: write the translation, take away type="unfinished"; take a
# vanished message out, or rerun with --drop-vanished). English keeps the
# plural forms only.
#   scripts/update_translations.sh                  every language
#   scripts/update_translations.sh --drop-vanished  and no vanished texts
#   scripts/update_translations.sh --add LANGUAGE   starts translations/typetrial_LANGUAGE.ts
#                                                   (add LANGUAGE to translations/CMakeLists.txt)
# Needs lupdate (Debian: qt6-l10n-tools); LUPDATE names another one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || lupdate=$(command -v lupdate-qt6 || command -v lupdate) ||
  { echo "update_translations: no lupdate; Debian's qt6-l10n-tools has it" >&2; exit 1; }

# No line numbers: a change elsewhere in a file leaves the translations as
# they are.
options=(-silent -locations none)
files=("$root"/translations/typetrial_*.ts)
case ${1:-} in
  '') ;;
  --drop-vanished) options+=(-no-obsolete) ;;
  --add)
    [[ ${2:-} =~ ^[a-z]{2,3}(_[A-Z]{2})?$ ]] ||
      { echo "update_translations: --add takes a language such as it or pt_PT" >&2; exit 2; }
    files=("$root/translations/typetrial_$2.ts")
    [ ! -e "${files[0]}" ] || { echo "update_translations: ${files[0]} is there already" >&2; exit 1; }
    options+=(-target-language "$2") ;;
  *) echo "update_translations: unknown option $1" >&2; exit 2 ;;
esac

for ts in "${files[@]}"; do
  plural=()
  [ "$(basename "$ts")" = typetrial_en.ts ] && plural=(-pluralonly)
  "$lupdate" "${options[@]}" "${plural[@]}" "$root/src" -ts "$ts"
done
echo "update_translations: ${#files[@]} files; ctest -R typetrial_translations_complete names what is left to do"
