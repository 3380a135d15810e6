#!/usr/bin/env bash
# Sets up, builds and starts typetrial on a shipped example sample:
#   scripts/run.sh            the English sample
#   scripts/run.sh russian    the Russian one
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sample=${1:-english}

"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build/run" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DTYPETRIAL_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build/run" -j "$(nproc)" >/dev/null
# The sample is file.txt in the working directory.
cd "$root/examples/$sample"
exec "$root/build/run/src/typetrial"
