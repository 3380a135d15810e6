#!/usr/bin/env bash
# Builds the Debian package in build/deb: a release build in parallel, with
# no tests and no benchmarks. Works as root and as a user with sudo.
#   scripts/package.sh             builds build/deb/typetrial_<version>_<arch>.deb
#   scripts/package.sh --install   builds it and installs it with apt-get
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/deb
install=false
case ${1:-} in
  '') ;;
  --install) install=true ;;
  *) echo "package: unknown option $1 (--install)" >&2; exit 2 ;;
esac

say() { echo "package: $*"; }

say "checking the packages for building and packaging"
"$root/scripts/setup.sh" package
say "configuring a release build in build/deb"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DTYPETRIAL_BUILD_BENCH=OFF >/dev/null
say "building"
cmake --build "$build" -j "$(nproc)" >/dev/null
say "packing"
rm -f "$build"/typetrial_*.deb
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log" >&2; exit 1; }
debs=("$build"/typetrial_*.deb)
say "made ${debs[0]}"

if $install; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  say "installing it"
  # apt-get resolves the package's dependencies from the archive.
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${debs[0]}" >/dev/null
  say "installed: $(dpkg-query -W -f='${Package} ${Version}' typetrial)"
fi
