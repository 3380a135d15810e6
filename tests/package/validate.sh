#!/usr/bin/env bash
# validate.sh desktop|metainfo|manual <file>: runs the file's validator and
# fails on any complaint, down to hints, pedantic notes and style.
set -uo pipefail
kind=$1 file=$2

case $kind in
  desktop) out=$(desktop-file-validate "$file" 2>&1) ;;
  metainfo) out=$(appstreamcli validate --no-net --pedantic --no-color "$file" 2>&1) ;;
  manual) out=$(mandoc -T lint -W style "$file" 2>&1) ;;
  *) echo "validate: unknown kind '$kind'" >&2; exit 2 ;;
esac
rc=$?
# appstreamcli reports success in words even when it has nothing to say.
complaints=$(grep -v -E -e '^$' -e 'Validation was successful\.$' <<<"$out")

if [ "$rc" -ne 0 ] || [ -n "$complaints" ]; then
  printf '%s\n' "$out"
  echo "validate: $file rejected (exit $rc)"
  exit 1
fi
echo "validate: $file clean"
