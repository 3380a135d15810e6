#!/usr/bin/env bash
# translations_complete.sh <lupdate> <source folder> <translations folder>:
# every translation is whole. lupdate is run over the sources into a copy of
# each .ts file, as scripts/update_translations.sh runs it, so a text new in
# the sources comes in unfinished and one gone from them stays as vanished;
# then each message of the copy must be finished, hold the same %1, %2, ...
# and %n as its source, end a line where the source does, and give a menu
# item one letter of its own to press. English holds the plural forms only.
set -euo pipefail
lupdate=$1 sources=$2 translations=$3
if [ ! -x "$lupdate" ]; then
  echo "SKIP: no lupdate ($lupdate); Debian's qt6-l10n-tools has it"
  exit 77
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
files=("$translations"/typetrial_*.ts)
[ -e "${files[0]}" ] || { echo "FAIL: no translations in $translations"; exit 1; }
for ts in "${files[@]}"; do
  cp "$ts" "$scratch/"
  plural=()
  [ "$(basename "$ts")" = typetrial_en.ts ] && plural=(-pluralonly)
  "$lupdate" -silent -locations none "${plural[@]}" "$sources" -ts "$scratch/$(basename "$ts")"
done

python3 - "$scratch"/typetrial_*.ts <<'PYTHON'
import os
import re
import sys
import xml.etree.ElementTree as tree

PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")
# A letter to press: "&" before anything but a second "&" or an entity.
MNEMONIC = re.compile(r"&(?!&|[a-z]+;)")


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text)))


problems = []
for path in sys.argv[1:]:
    language = os.path.basename(path)[len("typetrial_"):-len(".ts")]
    count = 0
    for context in tree.parse(path).iter("context"):
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = "%s: %s: %r" % (language, context.findtext("name"), source[:70])
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("vanished", "obsolete"):
                problems.append(where + " is no longer in the sources")
                continue
            count += 1
            forms = [f.text or "" for f in translation.iter("numerusform")]
            if message.get("numerus") != "yes":
                forms = [translation.text or ""]
            if kind == "unfinished" or not all(forms):
                problems.append(where + " is not translated")
                continue
            for form in forms:
                if placeholders(form) != placeholders(source):
                    problems.append("%s has %s, its source %s" % (
                        where, placeholders(form), placeholders(source)))
                if form.endswith("\n") != source.endswith("\n"):
                    problems.append(where + " ends a line where its source does not, or not where it does")
                if "<" not in source and bool(MNEMONIC.search(source)) != (len(MNEMONIC.findall(form)) == 1):
                    problems.append("%s: %r should have one letter marked with &" % (where, form))
    print("%s: %d messages" % (language, count))
for problem in problems:
    print("FAIL:", problem)
sys.exit(1 if problems else 0)
PYTHON
