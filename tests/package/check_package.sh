#!/usr/bin/env bash
# check_package.sh <build-dir> <version>: makes the Debian package, unpacks
# it and checks its files, its control fields and that apt can install it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1 version=$2
source "$here/tree_checks.sh"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/typetrial-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; echo "FAIL: cpack"; exit 1; }

failed=0
arch=$(dpkg --print-architecture)
deb=$scratch/out/typetrial_${version}_${arch}.deb
debs=("$scratch"/out/*.deb)
if [ ! -f "$deb" ] || [ ${#debs[@]} -ne 1 ]; then
  echo "FAIL: expected only $(basename "$deb"), cpack made: ${debs[*]##*/}"
  exit 1
fi

dpkg-deb -x "$deb" "$scratch/root"
others=$(cd "$scratch/root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$others" ] || fail "package installs outside /usr: $others"
check_tree "$scratch/root/usr" "$here/layout.txt" "$version"
file -b "$scratch/root/usr/bin/typetrial" | grep -q ', stripped' ||
  fail "the packaged program keeps its symbols"

field() { dpkg-deb -f "$deb" "$1"; }
# field, the value it must equal
for pair in "Package=typetrial" "Version=$version" "Architecture=$arch" "Section=education"; do
  [ "$(field "${pair%%=*}")" = "${pair#*=}" ] || fail "${pair%%=*} is '$(field "${pair%%=*}")', not ${pair#*=}"
done
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
# libqt6widgets6 comes from the binary through shlibdeps, the rest are ours.
depends=$(field Depends)
for need in libqt6widgets6 fonts-dejavu-core qt6-qpa-plugins; do
  grep -qE "(^|, )$need( |,|$)" <<<"$depends" || fail "Depends lacks $need: $depends"
done

# A native Wayland window needs Qt's Wayland plugin, which no library pulls in.
# Nor the word list that drills of a short sample are made from, nor Qt's
# translations, which word the standard dialogs' buttons in the user's language.
recommends=$(field Recommends)
for want in qt6-wayland wamerican qt6-translations-l10n; do
  grep -qE "(^|, )$want( |,|$)" <<<"$recommends" || fail "Recommends lacks $want: $recommends"
done

if [ "$failed" -ne 0 ]; then exit 1; fi

if ! command -v apt-get >/dev/null; then
  echo "SKIP: apt-get not found, so the package's installability is not checked"
  exit 77
fi
if ! out=$(apt-get install --simulate "$deb" 2>&1) || ! grep -q '^Inst typetrial ' <<<"$out"; then
  printf '%s\n' "$out"
  echo "FAIL: apt-get cannot install the package"
  exit 1
fi
echo "package ok: $(basename "$deb"), Depends: $depends"
