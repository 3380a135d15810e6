#!/usr/bin/env bash
# Sets up, builds and runs every test: once in a warning-free build, once
# under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh test
jobs=$(nproc)

run() {  # run <build-dir> <cmake options...>
  local dir=$1; shift
  cmake -S . -B "$dir" -DTYPETRIAL_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 600
}

run build/test -DTYPETRIAL_BUILD_BENCH=ON
ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run build/sanitize -DTYPETRIAL_SANITIZE=ON -DTYPETRIAL_BUILD_BENCH=OFF
