# Sourced by the install and package checks: check_tree <prefix> <layout> <version>
# checks the installed files under <prefix> (what /usr holds once installed).

fail() { echo "FAIL: $*"; failed=1; }

_tree_checks_source=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# check_copyright <file>: a machine-readable Debian copyright file that puts
# everything under the MIT licence of LICENSE, with that licence's text.
check_copyright() {
  local copyright=$1
  [ "$(head -n1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "copyright is not in the machine-readable format: $(head -n1 "$copyright")"
  # The paragraph for all files, and every licence it and the others name
  # spelt out in a paragraph or inline.
  awk -v RS= '/(^|\n)Files: \*\n/ && /\nLicense: MIT(\n|$)/ { found = 1 } END { exit !found }' "$copyright" ||
    fail "copyright has no 'Files: *' paragraph under License: MIT"
  local name
  for name in $(sed -n 's/^License: *//p' "$copyright" | sort -u); do
    awk -v RS= -v n="$name" '{ if (index($0, "License: " n "\n ") > 0) found = 1 } END { exit !found }' \
      "$copyright" || fail "copyright names licence $name without its text"
  done
  # The MIT text as LICENSE has it, indented and with "." for blank lines.
  local ours theirs
  ours=$(sed -n '/^Permission is hereby granted/,$p' "$_tree_checks_source/LICENSE")
  theirs=$(awk -v RS= '/^License: MIT\n/' "$copyright" | sed -e '1d' -e 's/^ //' -e 's/^\.$//')
  [ "$ours" = "$theirs" ] || fail "copyright's MIT text differs from LICENSE: $(diff <(echo "$ours") <(echo "$theirs"))"
}

check_tree() {
  local root=$1 layout=$2 version=$3
  local app=io.github.typetrial.typetrial

  # Exactly the listed files: a missing one breaks the menu or man, a stray
  # one is a build leftover shipped to users.
  local listing
  listing=$(cd "$root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
  if ! diff -u <(LC_ALL=C sort "$layout") <(printf '%s\n' "$listing"); then
    fail "installed files differ from $layout (- expected, + installed)"
  fi

  local bin=$root/bin/typetrial
  if [ ! -x "$bin" ] || ! file -b "$bin" | grep -q '^ELF .* executable'; then
    fail "bin/typetrial is not an executable program: $(file -b "$bin")"
  fi

  # The translations are found from the program's own place: --help in
  # German, which needs no display.
  local help
  help=$(env -u LC_ALL -u LC_MESSAGES LANGUAGE=de "$bin" --help 2>&1 | head -n1 || true)
  [ "$help" = "Aufruf: typetrial [--line N] [--no-history] [DATEI]" ] ||
    fail "the installed program's German --help begins '$help'"

  # The desktop entry, the metainfo and the icon must name each other.
  local desktop=$root/share/applications/$app.desktop
  local metainfo=$root/share/metainfo/$app.metainfo.xml
  local exec icon
  exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [ "$exec" = typetrial ] || fail "desktop entry runs '$exec', not typetrial"
  [ -f "$root/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
    fail "desktop entry names icon '$icon', which is not installed"
  grep -qF "<id>$app</id>" "$metainfo" || fail "metainfo id is not $app"
  grep -qF "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $app.desktop"
  # The newest release comes first; it must be the version being built.
  local release
  release=$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2 || true)
  [ "$release" = "$version" ] || fail "metainfo's newest release is '$release', not $version"

  grep -qF '<project_license>MIT</project_license>' "$metainfo" || fail "metainfo's project_license is not MIT"
  grep -qF '<metadata_license>CC0-1.0</metadata_license>' "$metainfo" ||
    fail "metainfo's metadata_license is not CC0-1.0"
  check_copyright "$root/share/doc/typetrial/copyright"

  local mime
  mime=$(file -b --mime-type "$root/share/icons/hicolor/scalable/apps/$app.svg")
  [ "$mime" = image/svg+xml ] || fail "icon is $mime, not SVG"
  gzip -t "$root/share/man/man1/typetrial.1.gz" || fail "manual page is not a valid gzip file"
  # The footer names this program and its version, not the system it was built on.
  local os
  os=$(zcat "$root/share/man/man1/typetrial.1.gz" | sed -n 's/^\.Os //p')
  [ "$os" = "typetrial $version" ] || fail "manual page's .Os is '$os', not 'typetrial $version'"

  # A sample is its file's first line, so an example must be that one line,
  # in UTF-8, with no CR that the comparison would not see typed.
  local sample
  for sample in "$root"/share/doc/typetrial/examples/*/file.txt; do
    [ "$(wc -l <"$sample")" -eq 1 ] && [ "$(tail -c1 "$sample" | od -An -tx1 | tr -d ' ')" = 0a ] ||
      fail "$sample is not exactly one line"
    [ -n "$(head -n1 "$sample")" ] || fail "$sample is empty"
    ! grep -q $'\r' "$sample" || fail "$sample holds a CR"
    iconv -f UTF-8 -t UTF-8 "$sample" >/dev/null 2>&1 || fail "$sample is not UTF-8"
  done

  # The program finds the lessons installed beside it: --line past the end
  # of one names its file, before any window.
  local told listed
  told=$(env -u DISPLAY -u WAYLAND_DISPLAY "$bin" --lesson home-row --line 13 2>&1) || true
  [ "$told" = "typetrial: line 13 is past the end of '$root/share/typetrial/lessons/home-row.txt', which has 12 lines" ] ||
    fail "the installed program does not find its lessons: $told"
  listed=$("$bin" --lessons | awk '{ print "share/typetrial/lessons/" $1 ".txt" }' | LC_ALL=C sort)
  [ "$listed" = "$(grep '^share/typetrial/lessons/' "$layout" | LC_ALL=C sort)" ] ||
    fail "--lessons lists other lessons than are installed: $listed"
}
