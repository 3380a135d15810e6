#!/usr/bin/env bash
# Sets up, checks the sources' layout, builds and runs every test: once in a
# warning-free build, once under AddressSanitizer and UndefinedBehaviorSanitizer;
# then the Qt-free core's tests cross-built for arm64 and run under qemu-user.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh test
jobs=$(nproc)

# Every tracked C++ file laid out as .clang-format says, before anything builds.
unformatted=()
while IFS= read -r -d '' file; do
  clang-format --dry-run --Werror "$file" 2>/dev/null || unformatted+=("$file")
done < <(git ls-files -z -- '*.cpp' '*.h')
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "test.sh: not formatted as .clang-format says (clang-format -i FILE):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi

run() {  # run <build-dir> <cmake options...>
  local dir=$1; shift
  cmake -S . -B "$dir" -DTYPETRIAL_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 600
}

run build/test -DTYPETRIAL_BUILD_BENCH=ON
ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run build/sanitize -DTYPETRIAL_SANITIZE=ON -DTYPETRIAL_BUILD_BENCH=OFF
# qemu-aarch64-static runs each test itself (CMAKE_CROSSCOMPILING_EMULATOR),
# so no binfmt registration is needed.
echo "test.sh: the core on arm64 (aarch64-linux-gnu-g++, tests under qemu-aarch64-static)"
run build/arm64 -DTYPETRIAL_CORE_ONLY=ON -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
