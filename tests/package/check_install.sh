#!/usr/bin/env bash
# check_install.sh <build-dir> <version>: installs the build into a scratch
# prefix and checks every file in its place.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1 version=$2
source "$here/tree_checks.sh"

prefix=$(mktemp -d "${TMPDIR:-/tmp}/typetrial-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
failed=0
check_tree "$prefix" "$here/layout.txt" "$version"
[ "$failed" -eq 0 ] && echo "install layout ok"
exit "$failed"
