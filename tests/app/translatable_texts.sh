#!/usr/bin/env bash
# translatable_texts.sh <lupdate> <source folder>: lupdate finds the
# program's own texts there, and none of the texts the window's rules fix,
# which stay as they are in every language.
set -euo pipefail
lupdate=$1 sources=$2
if [ ! -x "$lupdate" ]; then
  echo "SKIP: no lupdate ($lupdate); Debian's qt6-l10n-tools has it"
  exit 77
fi

# Each line: "=" for a text found whole, "~" for one found within a text.
translated=(
  "~ Usage: typetrial [--line N] [--no-history] [FILE]"
  "= typetrial: %1\nTry 'typetrial --help' for more information.\n"
  "= unrecognized option '%1'"
  "~ is past the end of '%2'"
  "= typetrial: cannot connect to a display: %1"
  "= No recent files"
  "= %1 is no longer there; it is taken off Open Recent."
  "= OK"
  "= &File"
  "= His&tory"
  "= History"
  "= &Export CSV…"
  "= Keyboard"
  "= Show &weak keys"
  "= &Keyboard"
  "= Next key: %1"
  "=  · %1 WPM"
  "=  · %1 WPM, %2 %"
  "= Characters typed slowest"
  "= Key time"
  "= %1 s over %2"
  "= Home row"
  "= Shift"
  "= DISPLAY and WAYLAND_DISPLAY are unset"
  "= The history window cannot be shown: %1"
  "= %1: this is the history itself"
  "= %1 WPM, %2 accuracy"
  "= Unknown error"
  "= Bottom row: C, M, comma and period"
  "= &Lessons…"
  "= &Drill Weak Keys"
  "= Best accuracy"
  "= Drill: %1"
  "~ there is no lesson '%1'"
)
fixed=(
  "= Write"
  "= Sample text"
  "= Character count"
  "= Time  (chars per second)"
  "~ File not found"
  "~ Floating point division by zero"
  "= characters in "
  "~ cps)"
)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$lupdate" -silent -locations none -no-obsolete "$sources" -ts "$scratch/texts.ts"
# One source text a line, its line ends written \n; a text with a
# translator's comment (the same words in another use, such as a screen
# reader's name for the label) is followed by a tab and the comment.
python3 - "$scratch/texts.ts" >"$scratch/texts" <<'PYTHON'
import sys
import xml.etree.ElementTree as tree
for message in tree.parse(sys.argv[1]).iter("message"):
    text = (message.findtext("source") or "").replace("\n", "\\n")
    comment = message.findtext("comment")
    print(text + ("\t" + comment if comment else ""))
PYTHON

# holds "= text" or "~ text": whether lupdate found it so.
holds() {
  local how=${1:0:1} text=${1:2}
  if [ "$how" = "=" ]; then grep -qFx -e "$text" "$scratch/texts"; else grep -qF -e "$text" "$scratch/texts"; fi
}
failed=0
for expected in "${translated[@]}"; do
  holds "$expected" || { echo "FAIL: not marked for translation: ${expected:2}"; failed=1; }
done
for expected in "${fixed[@]}"; do
  ! holds "$expected" || { echo "FAIL: a fixed text marked for translation: ${expected:2}"; failed=1; }
done
[ "$failed" -eq 0 ] && echo "lupdate finds $(wc -l <"$scratch/texts") texts: the program's own, no fixed one"
exit "$failed"
