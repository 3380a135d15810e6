#!/usr/bin/env bash
# Builds typetrial in Release and measures it on a private Xvfb display:
# timing accuracy, start-up and footprint beside the floors, large samples, the
# program beside its floors in one alternating run (the window "Write" in
# plain Qt widgets, bench/write_floor.cpp, and a bare line edit,
# bench/minimal_qt.cpp, for the key path), instruction counts, the window
# "History" and the number forms. Prints Markdown tables on stdout, progress
# on stderr. See BENCHMARKS.md for what each figure means.
#
#   scripts/bench.sh [--trials N] [--long-trials N] [--short SECONDS]
#                    [--long SECONDS] [--loads idle,busy,busy2x]
#                    [--parts accuracy,footprint,large,reader,floor,instructions,numbers,history]
#                    [--floor-keys N] [--starts N] [--jobs N]
#                    [--program REV] [--against REV [--patch FILE]...]
#
# The program is this tree's, or with --program that of a commit. --against
# builds another revision of it (git archive REV, each FILE of --patch
# applied) and runs it beside the program in the floor and instructions
# parts, in the same alternating run: the program before a change, or a
# build without one optimisation ("--against HEAD" alone gives the noise).
# The floors and the driver are always this tree's.
#
# The long trials take trials x long seconds per load (40 minutes each by
# default), so a run can be split with --parts, --loads and --long-trials.
set -euo pipefail
cd "$(dirname "$0")/.."

trials=20 long_trials=20 short=2 long=120 loads=idle,busy,busy2x
parts=accuracy,footprint,large,reader,floor,instructions,numbers,history
floor_keys=600 starts=20 jobs=$(nproc)
program_rev="" against_rev="" patches=()
while [ $# -gt 0 ]; do
  case $1 in
    --trials) trials=$2 ;;
    --long-trials) long_trials=$2 ;;
    --short) short=$2 ;;
    --long) long=$2 ;;
    --loads) loads=$2 ;;
    --parts) parts=$2 ;;
    --floor-keys) floor_keys=$2 ;;
    --starts) starts=$2 ;;
    --jobs) jobs=$2 ;;
    --program) program_rev=$2 ;;
    --against) against_rev=$2 ;;
    --patch) patches+=("$(realpath "$2")") ;;
    *) echo "bench: unknown option $1" >&2; exit 2 ;;
  esac
  shift 2
done
wanted() { [[ ",$parts," == *",$1,"* ]]; }
say() { echo "bench: $*" >&2; }
if [ -z "$against_rev" ] && [ ${#patches[@]} -gt 0 ]; then
  echo "bench: --patch changes the --against build; give --against REV" >&2
  exit 2
fi

scripts/setup.sh test

build=build/bench
# Warnings never stop a measuring run; CI holds the build to -Werror.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTYPETRIAL_WERROR=OFF -DBUILD_TESTING=OFF -DTYPETRIAL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "$jobs" --target typetrial typetrial_minimal_qt typetrial_write_floor \
  typetrial_typing_driver typetrial_number_text_bench typetrial_startup_trace \
  typetrial_no_caret_blink typetrial_history_window_bench >/dev/null
program=$PWD/$build/src/app/typetrial
minimal=$PWD/$build/bench/typetrial_minimal_qt
write_floor=$PWD/$build/bench/typetrial_write_floor
driver=$PWD/$build/bench/typetrial_typing_driver
tracer=$PWD/$build/bench/typetrial_startup_trace
no_blink=$PWD/$build/bench/libtypetrial_no_caret_blink.so

# build_revision <dir> <rev> [<patch>...]: that revision's program and
# start-up trace, from its own sources in <dir>, with this build's options.
build_revision() {
  # A fresh build each time: git archive gives every file its commit's time,
  # so an older commit over a newer build would leave its objects stale.
  rm -rf "$1" && mkdir -p "$1/src"
  git archive "$(git rev-parse --verify "$2^{commit}")" | tar -x -C "$1/src"
  for f in "${@:3}"; do git apply --directory="$1/src" "$f"; done
  cmake -S "$1/src" -B "$1/build" -DCMAKE_BUILD_TYPE=Release -DTYPETRIAL_WERROR=OFF \
    -DBUILD_TESTING=OFF -DTYPETRIAL_BUILD_BENCH=ON >/dev/null
  cmake --build "$1/build" -j "$jobs" --target typetrial typetrial_startup_trace >/dev/null
}
program_tracer=$tracer program_name="typetrial"
if [ -n "$program_rev" ]; then
  program_name="typetrial, $(git rev-parse --short "$program_rev")"
  say "building the program at $program_rev"
  build_revision build/bench-program "$program_rev"
  program=$PWD/build/bench-program/build/src/app/typetrial
  program_tracer=$PWD/build/bench-program/build/bench/typetrial_startup_trace
fi
against="" against_tracer="" against_name=""
if [ -n "$against_rev" ]; then
  against_name="$(git rev-parse --short "$against_rev")"
  for f in ${patches[@]+"${patches[@]}"}; do against_name+=" + $(basename "$f")"; done
  say "building the other: $against_name"
  build_revision build/bench-against "$against_rev" ${patches[@]+"${patches[@]}"}
  against=$PWD/build/bench-against/build/src/app/typetrial
  against_tracer=$PWD/build/bench-against/build/bench/typetrial_startup_trace
fi
load_now() { echo "$(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"; }

work=$(mktemp -d)
spinners=()
stop_spinners() { [ ${#spinners[@]} -eq 0 ] || kill "${spinners[@]}" 2>/dev/null || true; spinners=(); }
cleanup() { stop_spinners; [ -z "${xvfb:-}" ] || kill "$xvfb" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(cat "$work/display") LC_ALL=C.UTF-8 XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

# sample <dir> <bytes>: a one-line file.txt of pangrams, cut to size.
sample() {
  mkdir -p "$1"
  { head -c "$2" < <(yes "the quick brown fox jumps over the lazy dog" | tr '\n' ' '); echo; } \
    >"$1/file.txt"
}
# field <name> <line>: the value after a name in the driver's output.
field() { awk -v k="$1" '{ for (i = 1; i < NF; i++) if ($i == k) print $(i + 1) }' <<<"$2"; }
# verdict <awk condition>
verdict() { if awk "BEGIN { exit !($1) }"; then echo met; else echo "**missed**"; fi; }
# in_dir <dir> <command...>: run with that working directory and HOME.
in_dir() { (cd "$1" && HOME=$1 "${@:2}"); }
# spin <count>: that many busy shells, one per core for "busy", two for "busy2x".
spin() {
  for _ in $(seq "$1"); do (while :; do :; done) & spinners+=($!); done
}
spinners_for() { case $1 in busy) nproc ;; busy2x) echo $(($(nproc) * 2)) ;; *) echo 0 ;; esac; }

sample "$work/pangram" 43

if wanted accuracy; then
  echo "### Timing accuracy (error = reported - real)"
  echo
  echo "| trial | machine | trials | median error (ms) | error, least to most (ms) | to the stamps, least to most (ms) | first key delivery, median / worst (ms) | target: -11 <= error <= +1 |"
  echo "|---|---|---|---|---|---|---|---|"
  for length in short long; do
    if [ $length = short ]; then seconds=$short n=$trials; else seconds=$long n=$long_trials; fi
    [ "$n" -gt 0 ] || continue
    for load in ${loads//,/ }; do
      say "accuracy: $n trials of $seconds s, $load"
      count=$(spinners_for $load)
      spin "$count"
      out=$(in_dir "$work/pangram" "$driver" accuracy Write "$n" "$seconds" -- "$program")
      stop_spinners
      least=$(field least_error_ms "$out") most=$(field most_error_ms "$out")
      echo "| $length ($seconds s) | $load$([ $load = idle ] || echo ", $count spinners") | $n |" \
        "$(field median_error_ms "$out") | $least to $most |" \
        "$(field least_stamp_error_ms "$out") to $(field most_stamp_error_ms "$out") |" \
        "$(field median_first_delivery_ms "$out") / $(field worst_first_delivery_ms "$out") |" \
        "$(verdict "$least >= -11 && $most <= 1") |"
    done
  done
  echo
fi

if wanted footprint; then
  say "footprint: typetrial and its floors"
  echo "### Start-up and footprint (start-up median of 10; idle 10 s with the caret blinking, no trial)"
  echo
  echo "| program | start-up median (ms) | start-up worst (ms) | peak RSS (MiB) | idle CPU (ms) | idle wake-ups |"
  echo "|---|---|---|---|---|---|"
  row() {  # row <name> <output>
    echo "| $1 | $(field startup_median_ms "$2") | $(field startup_worst_ms "$2") |" \
      "$(awk -v k="$(field peak_rss_kb "$2")" 'BEGIN { printf "%.1f", k / 1024 }') |" \
      "$(field idle_cpu_ms "$2") | $(field idle_wakeups "$2") |"
  }
  ours=$(in_dir "$work/pangram" "$driver" footprint Write 10 10 -- "$program")
  row typetrial "$ours"
  row "the window \"Write\" in plain Qt (floor)" \
    "$(in_dir "$work/pangram" "$driver" footprint "Write floor" 10 10 -- "$write_floor")"
  row "a bare QLineEdit (floor)" \
    "$(in_dir "$work/pangram" "$driver" footprint "Minimal Qt" 10 10 -- "$minimal")"
  echo
fi

if wanted large; then
  echo "### Large samples (1000 keystrokes into a running trial; key -> paint, see BENCHMARKS.md)"
  echo
  echo "| program, sample | start-up median (ms) | key -> paint median (ms) | worst (ms) | CPU per key (ms) | peak RSS (MiB) |"
  echo "|---|---|---|---|---|---|"
  large_row() {  # large_row <name> <dir> <title> <program> [<start box>]
    say "large: $1"
    local start keys
    if [ -n "${5:-}" ]; then
      start="(a box first)"
      keys=$(in_dir "$2" "$driver" keystrokes "$3" 1000 0 "$5" -- "$4")
    else
      start=$(field startup_median_ms "$(in_dir "$2" "$driver" footprint "$3" 10 0 -- "$4")")
      keys=$(in_dir "$2" "$driver" keystrokes "$3" 1000 -- "$4")
    fi
    echo "| $1 | $start | $(field median_ms "$keys") |" \
      "$(field worst_ms "$keys") | $(field cpu_per_key_ms "$keys") |" \
      "$(awk -v k="$(field peak_rss_kb "$keys")" 'BEGIN { printf "%.1f", k / 1024 }') |"
    last_keys=$keys
  }
  sample "$work/2k" 2000
  sample "$work/1m" 1000000
  sample "$work/10m" 10000000
  sample "$work/100m" 100000000
  large_row "minimal Qt 6 (floor)" "$work/2k" "Minimal Qt" "$minimal"; floor=$last_keys
  large_row "typetrial, 2 kB" "$work/2k" Write "$program"; small=$last_keys
  large_row "typetrial, 1 MB" "$work/1m" Write "$program"; one=$last_keys
  large_row "typetrial, 10 MB" "$work/10m" Write "$program"; ten=$last_keys
  large_row "typetrial, 100 MB" "$work/100m" Write "$program"; hundred=$last_keys
  rm -rf "$work/100m"
  # Ten million zero-width spaces (30 MB), which no key of the pangram types:
  # the view's work must not grow with characters that take no room.
  mkdir -p "$work/zw"
  { head -c 30000000 < <(yes $'\u200b' | tr -d '\n'); echo; } >"$work/zw/file.txt"
  cp "$work/2k/file.txt" "$work/zw/keys.txt"
  large_row "typetrial, 10 million zero-width spaces" "$work/zw" Write "$program" typetrial
  zero=$last_keys
  rm -rf "$work/zw"
  echo
  f=$(field cpu_per_key_ms "$floor") c1=$(field cpu_per_key_ms "$one") c10=$(field cpu_per_key_ms "$ten")
  echo "- a keystroke handled in under 1 ms at 1 MB (CPU per key beyond minimal Qt's):" \
    "$(awk "BEGIN { printf \"%.3f ms\", $c1 - $f }"), $(verdict "$c1 - $f < 1")"
  echo "- growing no faster than the sample (CPU per key, 10 MB over 1 MB, at most 10 x):" \
    "$(awk "BEGIN { printf \"%.2f x\", $c10 / $c1 }"), $(verdict "$c10 <= 10 * $c1")"
  cz=$(field cpu_per_key_ms "$zero")
  echo "- zero-width characters cost no more per key than text (10 million of them over 10 MB of text):" \
    "$(awk "BEGIN { printf \"%.2f x\", $cz / $c10 }"), $(verdict "$cz <= $c10")"
  # Peak RSS (VmHWM) beyond the program's own floor, its 2 kB run, per sample byte.
  per_byte() {  # per_byte <driver output> <sample bytes>
    awk -v k="$(field peak_rss_kb "$1")" -v f="$(field peak_rss_kb "$small")" -v n="$2" \
      'BEGIN { printf "%.2f", (k - f) * 1024 / n }'
  }
  b1=$(per_byte "$one" 1000000) b10=$(per_byte "$ten" 10000000) b100=$(per_byte "$hundred" 100000000)
  echo "- memory per sample byte beyond the 2 kB run (peak RSS), at most 3: 1 MB $b1, 10 MB $b10," \
    "100 MB $b100, $(verdict "$b1 <= 3 && $b10 <= 3 && $b100 <= 3")"
  echo
fi

if wanted reader; then
  say "reader: a 100 MB sample read over AT-SPI"
  echo "### A screen reader reading a 100 MB sample (peak RSS of the program)"
  echo
  echo "| sample | peak RSS without a reader (MiB) | peak RSS read over AT-SPI (MiB) | ratio |"
  echo "|---|---|---|---|"
  sample "$work/reader" 100000000
  out=$(dbus-run-session -- /usr/bin/python3 bench/screen_reader_memory.py "$program" "$work/reader")
  rm -rf "$work/reader"
  mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
  ratio=$(field ratio "$out")
  echo "| 100 MB | $(mib "$(field without_kb "$out")") | $(mib "$(field read_kb "$out")") | $ratio |"
  echo
  echo "- read over AT-SPI in at most twice the memory: $ratio x, $(verdict "$ratio <= 2")"
  echo
fi

if wanted floor; then
  # Every figure here comes from one run in which the builds take turns, so
  # that their ratios hold on a machine shared with others.
  builds=(program) side=(-- program Write "$program")
  [ -z "$against" ] || builds+=(against) side+=(-- against Write "$against")
  builds+=(write_floor line_edit)
  side+=(-- write_floor "Write floor" "$write_floor" -- line_edit "Minimal Qt" "$minimal")
  ours=(program) ours_side=(-- program Write "$program")
  [ -z "$against" ] || ours+=(against) ours_side+=(-- against Write "$against")
  name_of() {
    case $1 in
      program) echo "$program_name" ;;
      against) echo "typetrial, $against_name" ;;
      write_floor) echo "the window \"Write\" in plain Qt (floor)" ;;
      line_edit) echo "a bare QLineEdit (floor of a key)" ;;
    esac
  }
  ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", (b > 0 ? a / b : 0) }'; }
  mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
  is_ours() { [ "$1" = program ] || [ "$1" = against ]; }
  load_name() { echo "$1$([ "$1" = idle ] || echo ", $(spinners_for "$1") spinners")"; }
  sample "$work/s100" 100
  sample "$work/s10m" 10000000

  echo "### Start-up and peak memory beside the floor ($starts starts each, taking turns; 100-character sample)"
  echo
  echo "| machine | build | to the map, median (ms) | to the first paint, median / worst (ms) | peak RSS (MiB) | first paint / floor | peak RSS / floor | goals: first paint, peak RSS <= 1.05 x the floor |"
  echo "|---|---|---|---|---|---|---|---|"
  for load in ${loads//,/ }; do
    say "floor: start-up, $load (load $(load_now))"
    spin "$(spinners_for "$load")"
    if ! out=$(in_dir "$work/s100" "$driver" side-startup "$starts" "${side[@]}"); then
      stop_spinners
      echo "| $(load_name "$load") | the driver stopped (its reason is on stderr) | | | | | | |"
      continue
    fi
    stop_spinners
    pf=$(field write_floor_paint_median_ms "$out") mf=$(field write_floor_peak_rss_kb "$out")
    for b in "${builds[@]}"; do
      p=$(field "${b}_paint_median_ms" "$out") m=$(field "${b}_peak_rss_kb" "$out")
      echo "| $(load_name "$load") | $(name_of "$b") | $(field "${b}_map_median_ms" "$out") |" \
        "$p / $(field "${b}_paint_worst_ms" "$out") | $(mib "$m") | $(ratio "$p" "$pf") |" \
        "$(ratio "$m" "$mf") |" \
        "$(is_ours "$b" && echo "$(verdict "$p <= 1.05 * $pf") / $(verdict "$m <= 1.05 * $mf")") |"
    done
  done
  echo
  echo "Load as this table ended (/proc/loadavg): $(load_now)"
  echo

  say "floor: a 100 MB sample"
  echo "### A 100 MB sample (3 starts each, taking turns)"
  echo
  echo "| build | to the first paint, median (ms) | peak RSS (MiB) |"
  echo "|---|---|---|"
  sample "$work/s100m" 100000000
  out=$(in_dir "$work/s100m" "$driver" side-startup 3 "${ours_side[@]}")
  rm -rf "$work/s100m"
  for b in "${ours[@]}"; do
    echo "| $(name_of "$b") | $(field "${b}_paint_median_ms" "$out") | $(mib "$(field "${b}_peak_rss_kb" "$out")") |"
  done
  echo

  echo "### Key -> paint and CPU per key beside the floor ($floor_keys keys each after 50 of warm-up, turns of 50)"
  echo
  echo "| sample | machine | build | key -> paint, median / p95 / p99 (ms) | CPU per key (ms) | median / bare QLineEdit | CPU / bare QLineEdit | goals: median <= 1.00 x, CPU <= 0.80 x |"
  echo "|---|---|---|---|---|---|---|---|"
  for s in s100 s10m; do
    sample_name=$([ $s = s100 ] && echo "100 characters" || echo "10 MB")
    for load in ${loads//,/ }; do
      say "floor: key -> paint, $s, $load (load $(load_now))"
      spin "$(spinners_for "$load")"
      # A key the driver saw no paint for ends its run; the other rows still count.
      if ! out=$(in_dir "$work/$s" "$driver" side-keys "$floor_keys" 50 50 "${side[@]}"); then
        stop_spinners
        echo "| $sample_name | $(load_name "$load") | the driver stopped (its reason is on stderr) | | | | | |"
        continue
      fi
      stop_spinners
      kf=$(field line_edit_median_ms "$out") cf=$(field line_edit_cpu_per_key_ms "$out")
      for b in "${builds[@]}"; do
        k=$(field "${b}_median_ms" "$out") c=$(field "${b}_cpu_per_key_ms" "$out")
        echo "| $sample_name | $(load_name "$load") | $(name_of "$b") |" \
          "$k / $(field "${b}_p95_ms" "$out") / $(field "${b}_p99_ms" "$out") | $c |" \
          "$(ratio "$k" "$kf") | $(ratio "$c" "$cf") |" \
          "$(is_ours "$b" && echo "$(verdict "$k <= $kf") / $(verdict "$c <= 0.80 * $cf")") |"
      done
    done
  done
  echo
  echo "Load as this table ended (/proc/loadavg): $(load_now)"
  echo

  echo "### Idle wake-ups beside the floor (10 s with the focus and no input, after 2 s of quiet; median of 2 rounds, taking turns)"
  echo
  echo "Wake-ups per second (times on a CPU per second, CPU ms per second) of all threads."
  echo
  echo "| caret, state | $(for b in "${builds[@]}"; do printf '%s | ' "$(name_of "$b")"; done) goal: none between keys |"
  echo "|---|$(for _ in "${builds[@]}"; do printf -- '---|'; done)---|"
  # idle_row <caret: on|off> <keys typed first: 0, or 1 to leave a trial waiting>
  idle_row() {
    say "floor: idle wake-ups, caret blinking $1, $2 keys typed"
    local preload=() out cells="" goal=""
    [ "$1" = on ] || preload=(env LD_PRELOAD="$no_blink")
    out=$(in_dir "$work/s100" "${preload[@]}" "$driver" side-idle 10 2 "$2" "${side[@]}")
    for b in "${builds[@]}"; do
      cells+="$(field "${b}_wakeups_per_s" "$out") ($(field "${b}_runs_per_s" "$out"),"
      cells+=" $(field "${b}_cpu_ms_per_s" "$out")) | "
    done
    if [ "$1" = off ]; then
      goal=$(verdict "$(field program_wakeups_per_s "$out") == 0")
    fi
    echo "| $([ "$1" = on ] && echo "blinking (Qt's default)" || echo "steady (LD_PRELOAD no_caret_blink)")," \
      "$([ "$2" = 0 ] && echo "no trial" || echo "a trial begun, $2 key typed") | $cells$goal |"
  }
  idle_row on 0
  idle_row off 0
  idle_row off 1
  echo

  say "floor: start-up steps"
  echo "### Start-up step by step (bench/startup_trace.cpp, median of 20 starts each, idle; ms from exec)"
  echo
  echo '```'
  in_dir "$work/s100" "$program_tracer" 20 | grep '^program'
  [ -z "$against" ] || in_dir "$work/s100" "$against_tracer" 20 | sed -n 's/^program/against/p'
  in_dir "$work/s100" "$tracer" 20 | sed -n 's/^floor/write_floor/p'
  echo '```'
  echo
  echo "Load as this part ended (/proc/loadavg): $(load_now)"
  echo
fi

if wanted instructions; then
  # Instruction counts (callgrind) do not move with the machine's load, so
  # they show where the time goes, and what a change buys, on any machine.
  sample "$work/s100" 100
  sample "$work/s10m" 10000000
  # incl <callgrind file> <function>: its inclusive count.
  incl() {
    callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
      awk -v f="$2" 'index($0, f) { gsub(",", "", $1); print $1; found = 1; exit }
        END { if (!found) print 0 }'
  }
  millions() { awk -v n="$(incl "$1" "$2")" 'BEGIN { printf "%.2f", n / 1e6 }'; }
  total() { awk '/^totals:/ { printf "%.2f", $2 / 1e6 }' "$1"; }
  whole() {
    callgrind_annotate "$1" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); printf "%.2f", $1 / 1e6 }'
  }

  say "instructions: start-up"
  columns=(program) heads="| | $program_name |"
  [ -z "$against" ] || columns+=(against) heads+=" typetrial, $against_name |"
  columns+=(floor) heads+=" the window \"Write\" in plain Qt |"
  for k in "${columns[@]}"; do
    case $k in
      program) t=$program_tracer child=program ;;
      against) t=$against_tracer child=program ;;
      floor) t=$tracer child=floor ;;
    esac
    (cd "$work/s100" && HOME=$PWD valgrind --tool=callgrind --callgrind-out-file="$work/start.$k" \
      "$t" --child $child >/dev/null 2>&1)
  done
  # The same start with a 100 MB sample, where the program's own code, not
  # Qt's, is most of it; the floor reads no sample.
  sample "$work/s100m" 100000000
  for k in "${columns[@]}"; do
    case $k in
      program) t=$program_tracer ;;
      against) t=$against_tracer ;;
      floor) continue ;;
    esac
    say "instructions: start-up with a 100 MB sample, $k"
    (cd "$work/s100m" && HOME=$PWD valgrind --tool=callgrind --callgrind-out-file="$work/big.$k" \
      "$t" --child program >/dev/null 2>&1)
  done
  rm -rf "$work/s100m"
  echo "### Start-up in instructions (callgrind, one start each from exec to the first flushed frame, all threads, millions)"
  echo
  echo "$heads"
  echo "|---|$(for _ in "${columns[@]}"; do printf -- '---|'; done)"
  echo "| whole process | $(for k in "${columns[@]}"; do printf '%s | ' "$(whole "$work/start.$k")"; done)"
  echo "| whole process, a 100 MB sample | $(for k in "${columns[@]}"; do
    [ "$k" = floor ] && printf '| ' || printf '%s | ' "$(whole "$work/big.$k")"; done)"
  for f in "???:main " "QApplication::QApplication(" "WriteWindow::WriteWindow(" \
    "WriteFloorWindow::WriteFloorWindow(" "QFontconfigDatabase::populateFontDatabase(" \
    "FcInit" "QFontDatabasePrivate::findFont(" "QFusionStyle::standardIcon(" "QFactoryLoader::" \
    "ui::SampleLabel::relayOut(" "ui::ResultsList::ResultsList(" "QCoreApplication::exec(" \
    "QFontEngineFT::loadGlyph(" "WriteWindow::loadSample(" "ui::installAccessibleInterfaces("; do
    echo "| \`${f%(}\` | $(for k in "${columns[@]}"; do printf '%s | ' "$(millions "$work/start.$k" "$f")"; done)"
  done
  echo

  # The hook counts only the keys after the warm-up: zeroed and switched on
  # before them, switched off and dumped after them.
  cat >"$work/count_keys" <<'HOOK'
#!/bin/sh
if [ "$1" = on ]; then callgrind_control -z "$2" && callgrind_control -i on "$2"
else callgrind_control -i off "$2" && callgrind_control -d "$2"; fi
HOOK
  chmod +x "$work/count_keys"
  keyed=(floor program)
  [ -z "$against" ] || keyed+=(against)
  echo "### Per keystroke in instructions (callgrind, 100 keys after 20 of warm-up, thousands per key)"
  echo
  printf '| function |'
  for s in s100 s10m; do
    n=$([ $s = s100 ] && echo "100 characters" || echo "10 MB")
    printf ' bare QLineEdit, %s | %s, %s |' "$n" "$program_name" "$n"
    [ -z "$against" ] || printf ' typetrial, %s, %s |' "$against_name" "$n"
  done
  echo
  echo "|---|$(for _ in s100 s10m; do for _ in "${keyed[@]}"; do printf -- '---|'; done; done)"
  for s in s100 s10m; do
    for k in "${keyed[@]}"; do
      say "instructions: keystrokes, $s, $k"
      case $k in
        program) t=Write p=$program ;;
        against) t=Write p=$against ;;
        floor) t="Minimal Qt" p=$minimal ;;
      esac
      rm -f "$work/key.$s.$k"*
      in_dir "$work/$s" env TYPING_DRIVER_HOOK="$work/count_keys" "$driver" keystrokes "$t" 100 20 -- \
        valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$work/key.$s.$k" "$p" \
        >/dev/null 2>&1
    done
  done
  per_key() { awk -v n="$(incl "$1" "$2")" 'BEGIN { printf "%.1f", n / 1e3 / 100 }'; }
  printf '| all of it |'
  for s in s100 s10m; do
    for k in "${keyed[@]}"; do
      printf ' %s |' "$(awk -v t="$(total "$work/key.$s.$k.1")" 'BEGIN { printf "%.1f", t * 10 }')"
    done
  done
  echo
  for f in "QWidgetRepaintManager::paintAndFlush(" "QLineEdit::paintEvent(" "QFusionStyle::drawPrimitive(" \
    "QLineEdit::keyPressEvent(" "WriteWindow::onInputChanged(" "ui::SampleLabel::setTyped(" \
    "ui::SampleLabel::paintEvent(" "QTextLayout::draw(" "trial::step(" "QThreadPool::start(" \
    "QAccessible::updateAccessibility(" "WriteWindow::showSpeed(" "ui::FigureLabel::paintEvent("; do
    printf '| `%s` |' "${f%(}"
    for s in s100 s10m; do
      for k in "${keyed[@]}"; do printf ' %s |' "$(per_key "$work/key.$s.$k.1" "$f")"; done
    done
    echo
  done
  echo
  echo "Load as this part ended (/proc/loadavg): $(load_now)"
  echo
fi

if wanted history; then
  say "the history window"
  echo "### The window \"History\" (100,000 trials recorded)"
  echo
  QT_QPA_PLATFORM=offscreen "$build/bench/typetrial_history_window_bench" 100000 10 2>/dev/null
  echo
fi

if wanted numbers; then
  say "number forms"
  echo "### Number forms (Google Benchmark, a floor to watch)"
  echo
  echo '```'
  "$build/bench/typetrial_number_text_bench" --benchmark_min_time=0.2 2>/dev/null
  echo '```'
fi
