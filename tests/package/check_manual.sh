#!/usr/bin/env bash
# check_manual.sh <typetrial.1>: the manual page, as man shows it, names
# every key the results list answers to (src/ui/results_list.cpp).
set -euo pipefail
# Without the overstrikes of bold and underline, tabs as spaces.
page=$(mandoc -T ascii "$1" | sed $'s/.\b//g' | expand)
failed=0
for key in Up Down "Page Up" "Page Down" Home End Ctrl+Up Ctrl+Down Insert Esc Ctrl+Delete Tab; do
  grep -qE "(^|[ ,])${key//+/\\+}([ ,.;]|$)" <<<"$page" || { echo "FAIL: the manual page does not name $key"; failed=1; }
done
[ "$failed" -eq 0 ] && echo "manual page names every key of the results list"
exit "$failed"
