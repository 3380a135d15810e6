#!/usr/bin/env bash
# Each fixture holds one minor fault that its validator reports without
# failing; validate.sh must still reject it, or a clean result of the real
# files proves nothing.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# kind, fixture, the complaint it must show
cases=(
  "desktop|two_main_categories.desktop|more than one main category"
  "metainfo|uppercase_id.metainfo.xml|cid-contains-uppercase-letter"
  "manual|trailing_delimiter.1|no blank before trailing delimiter"
)

failed=0
for c in "${cases[@]}"; do
  IFS='|' read -r kind fixture complaint <<<"$c"
  if out=$(bash "$here/validate.sh" "$kind" "$here/fixtures/$fixture" 2>&1); then
    echo "FAIL: $fixture accepted"; failed=1
  elif ! grep -qF -- "$complaint" <<<"$out"; then
    printf 'FAIL: %s rejected without "%s":\n%s\n' "$fixture" "$complaint" "$out"; failed=1
  else
    echo "ok: $fixture rejected for \"$complaint\""
  fi
done
exit $failed
