#!/usr/bin/env bash
# Sets up, builds and starts typetrial on a shipped example sample or a file:
#   scripts/run.sh            the English sample
#   scripts/run.sh russian    the Russian one
#   scripts/run.sh FILE       the first line of FILE
# Installs only what building and running needs; scripts/test.sh adds the rest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sample=${1:-english}
build=$root/build/run

say() { echo "run: $*"; }

# A sample's name or a file; a file named like a sample is given with a
# slash, as ./english.
file=
if [ -f "$sample" ] && { [[ $sample == */* ]] || [ ! -f "$root/examples/$sample/file.txt" ]; }; then
  file=$(realpath -- "$sample")
elif [ ! -f "$root/examples/$sample/file.txt" ]; then
  samples=$(cd "$root/examples" && for d in */; do [ -f "$d/file.txt" ] && printf ' %s' "${d%/}"; done)
  echo "run: there is no sample or file '$sample'; the samples are:$samples" >&2
  exit 2
fi

say "checking the packages for building and running"
"$root/scripts/setup.sh" run
say "configuring a release build in build/run"
mkdir -p "$build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DTYPETRIAL_BUILD_BENCH=OFF >"$build/configure.log" 2>&1 ||
  { cat "$build/configure.log" >&2; echo "run: configuring failed" >&2; exit 1; }
# On a terminal the build's progress counts up on the step's line; its full
# output is kept, and shown when the build fails.
log=$build/build.log
status=0
if [ -t 1 ]; then
  printf 'run: building'
  set +e
  cmake --build "$build" -j "$(nproc)" 2>&1 | tee "$log" |
    while IFS= read -r line; do
      if [[ $line =~ ^\[\ *([0-9]+)%\] ]]; then printf '\rrun: building %3d%%' "${BASH_REMATCH[1]}"; fi
    done
  status=${PIPESTATUS[0]}
  set -e
  printf '\n'
else
  say "building"
  cmake --build "$build" -j "$(nproc)" >"$log" 2>&1 || status=$?
fi
[ "$status" -eq 0 ] || { cat "$log" >&2; echo "run: the build failed" >&2; exit 1; }
say "the program is $build/src/app/typetrial;" \
  "'cmake --install build/run --prefix ~/.local' puts it on PATH as typetrial"
if [ -n "$file" ]; then
  say "starting typetrial on $file"
  exec "$build/src/app/typetrial" -- "$file"
fi
# The sample is file.txt in the working directory.
say "starting typetrial on the $sample sample"
cd "$root/examples/$sample"
exec "$build/src/app/typetrial"
