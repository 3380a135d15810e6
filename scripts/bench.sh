#!/usr/bin/env bash
# Builds typetrial in Release and measures it on a private Xvfb display:
# timing accuracy, start-up and footprint beside a minimal Qt program and
# klavaro, large samples, the program beside a bare Qt window (the floor) in
# one run, and the number forms. Prints Markdown tables on
# stdout, progress on stderr. See BENCHMARKS.md for what each figure means.
#
#   scripts/bench.sh [--trials N] [--long-trials N] [--short SECONDS]
#                    [--long SECONDS] [--loads idle,busy,busy2x]
#                    [--parts accuracy,footprint,large,reader,floor,instructions,numbers,history]
#                    [--floor-keys N]
#
# The long trials take trials x long seconds per load (40 minutes each by
# default), so a run can be split with --parts, --loads and --long-trials.
set -euo pipefail
cd "$(dirname "$0")/.."

trials=20 long_trials=20 short=2 long=120 loads=idle,busy,busy2x
parts=accuracy,footprint,large,reader,floor,instructions,numbers,history
floor_keys=600
while [ $# -gt 0 ]; do
  case $1 in
    --trials) trials=$2 ;;
    --long-trials) long_trials=$2 ;;
    --short) short=$2 ;;
    --long) long=$2 ;;
    --loads) loads=$2 ;;
    --parts) parts=$2 ;;
    --floor-keys) floor_keys=$2 ;;
    *) echo "bench: unknown option $1" >&2; exit 2 ;;
  esac
  shift 2
done
wanted() { [[ ",$parts," == *",$1,"* ]]; }
say() { echo "bench: $*" >&2; }

scripts/setup.sh test
# The peer typing tutor is only run, never built against, so it stays here.
if ! dpkg-query -W -f='${Status}' klavaro 2>/dev/null | grep -q 'install ok installed'; then
  sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  say "installing klavaro"
  { "${sudo[@]}" apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends klavaro; } \
    >/dev/null 2>&1 || say "klavaro could not be installed; its rows will say so"
fi

build=build/bench
# Warnings never stop a measuring run; CI holds the build to -Werror.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTYPETRIAL_WERROR=OFF -DBUILD_TESTING=OFF -DTYPETRIAL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target typetrial typetrial_minimal_qt typetrial_typing_driver \
  typetrial_number_text_bench typetrial_startup_trace typetrial_no_caret_blink \
  typetrial_history_window_bench >/dev/null
program=$PWD/$build/src/app/typetrial
minimal=$PWD/$build/bench/typetrial_minimal_qt
driver=$PWD/$build/bench/typetrial_typing_driver
tracer=$PWD/$build/bench/typetrial_startup_trace
no_blink=$PWD/$build/bench/libtypetrial_no_caret_blink.so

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
  say "footprint: typetrial, minimal Qt, klavaro"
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
  floor=$(in_dir "$work/pangram" "$driver" footprint "Minimal Qt" 10 10 -- "$minimal")
  row typetrial "$ours"
  row "minimal Qt 6 (one QLineEdit)" "$floor"
  mkdir -p "$work/klavaro"
  if command -v klavaro >/dev/null &&
    peer=$(in_dir "$work/klavaro" "$driver" footprint "Klavaro - Main menu" 10 10 -- klavaro 2>/dev/null); then
    row "klavaro $(dpkg-query -W -f='${Version}' klavaro)" "$peer"
  else
    peer="" && echo "| klavaro | could not be installed or started | | | | |"
  fi
  echo
  s=$(field startup_median_ms "$ours") m=$(field peak_rss_kb "$ours") w=$(field idle_wakeups "$ours")
  sf=$(field startup_median_ms "$floor") mf=$(field peak_rss_kb "$floor") wf=$(field idle_wakeups "$floor")
  echo "- start-up within 1.3 x minimal Qt: $(awk "BEGIN { printf \"%.2f x\", $s / $sf }"), $(verdict "$s <= 1.3 * $sf")"
  echo "- memory within 1.2 x minimal Qt: $(awk "BEGIN { printf \"%.2f x\", $m / $mf }"), $(verdict "$m <= 1.2 * $mf")"
  if [ -n "$peer" ]; then
    sp=$(field startup_median_ms "$peer") mp=$(field peak_rss_kb "$peer")
    echo "- below klavaro: start-up $(verdict "$s < $sp"), memory $(verdict "$m < $mp")"
  fi
  echo "- no wake-ups beyond the caret's (minimal Qt's $wf, within 10 %): $w, $(verdict "$w <= $wf * 1.1")"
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
  # Every figure here is the program's beside the floor's from the same run,
  # their turns alternating, so the ratios hold on a machine shared with others.
  pair=(-- Write "$program" -- "Minimal Qt" "$minimal")
  sample "$work/s100" 100
  sample "$work/s10m" 10000000
  load_name() { echo "$1$([ "$1" = idle ] || echo ", $(spinners_for "$1") spinners")"; }

  echo "### Key -> paint beside the floor ($floor_keys keys each after 50 of warm-up, turns of 50, alternating)"
  echo
  echo "| sample | machine | program median / p95 / p99 (ms) | floor median / p95 / p99 (ms) | ratio median / p95 / p99 | CPU per key, program / floor (ms) | CPU beyond the floor (ms) | targets: median <= 1.05 x, CPU <= floor + 0.03 ms |"
  echo "|---|---|---|---|---|---|---|---|"
  for s in s100 s10m; do
    for load in ${loads//,/ }; do
      say "floor: key -> paint, $s, $load"
      spin "$(spinners_for "$load")"
      # A key the driver saw no paint for ends its run; the other rows still count.
      if ! out=$(in_dir "$work/$s" "$driver" pair-keys "$floor_keys" 50 50 "${pair[@]}"); then
        stop_spinners
        echo "| $([ $s = s100 ] && echo "100 characters" || echo "10 MB") | $(load_name "$load") | the driver stopped (its reason is on stderr) | | | | | |"
        continue
      fi
      stop_spinners
      echo "| $([ $s = s100 ] && echo "100 characters" || echo "10 MB") | $(load_name "$load") |" \
        "$(field program_median_ms "$out") / $(field program_p95_ms "$out") / $(field program_p99_ms "$out") |" \
        "$(field floor_median_ms "$out") / $(field floor_p95_ms "$out") / $(field floor_p99_ms "$out") |" \
        "$(field median_ratio "$out") / $(field p95_ratio "$out") / $(field p99_ratio "$out") |" \
        "$(field program_cpu_per_key_ms "$out") / $(field floor_cpu_per_key_ms "$out") |" \
        "$(field cpu_per_key_extra_ms "$out") |" \
        "$(verdict "$(field median_ratio "$out") <= 1.05") / $(verdict "$(field cpu_per_key_extra_ms "$out") <= 0.03") |"
    done
  done
  echo

  echo "### Start-up and peak memory beside the floor (median of 10 starts each, alternating; 100-character sample)"
  echo
  echo "| machine | to the map, program / floor (ms) | to the first paint, program / floor (ms) | first paint, worst (ms) | peak RSS, program / floor (MiB) | ratio: map / first paint / peak RSS | targets: first paint <= 1.10 x, peak RSS <= 1.10 x |"
  echo "|---|---|---|---|---|---|---|"
  mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
  for load in ${loads//,/ }; do
    say "floor: start-up, $load"
    spin "$(spinners_for "$load")"
    if ! out=$(in_dir "$work/s100" "$driver" pair-startup 10 "${pair[@]}"); then
      stop_spinners
      echo "| $(load_name "$load") | the driver stopped (its reason is on stderr) | | | | | |"
      continue
    fi
    stop_spinners
    echo "| $(load_name "$load") | $(field program_map_median_ms "$out") / $(field floor_map_median_ms "$out") |" \
      "$(field program_paint_median_ms "$out") / $(field floor_paint_median_ms "$out") |" \
      "$(field program_paint_worst_ms "$out") / $(field floor_paint_worst_ms "$out") |" \
      "$(mib "$(field program_peak_rss_kb "$out")") / $(mib "$(field floor_peak_rss_kb "$out")") |" \
      "$(field map_ratio "$out") / $(field paint_ratio "$out") / $(field peak_rss_ratio "$out") |" \
      "$(verdict "$(field paint_ratio "$out") <= 1.10") / $(verdict "$(field peak_rss_ratio "$out") <= 1.10") |"
  done
  echo

  say "floor: start-up steps"
  echo "### Start-up step by step (bench/startup_trace.cpp, median of 20 starts each, idle; ms from exec)"
  echo
  echo '```'
  in_dir "$work/s100" "$tracer" 20
  echo '```'
  echo

  echo "### Idle wake-ups beside the floor (10 s with the focus and no input, after 2 s of quiet; median of 2 rounds)"
  echo
  echo "| caret, state | wake-ups per second, program / floor | times on a CPU per second, program / floor | CPU, program / floor (ms per s) | target: none beyond the caret's |"
  echo "|---|---|---|---|---|"
  # idle_row <caret: on|off> <keys typed first: 0, or 1 to leave a trial waiting>
  idle_row() {
    say "floor: idle wake-ups, caret blinking $1, $2 keys typed"
    local preload=() out w wf
    [ "$1" = on ] || preload=(env LD_PRELOAD="$no_blink")
    out=$(in_dir "$work/s100" "${preload[@]}" "$driver" pair-idle 10 2 "$2" "${pair[@]}")
    w=$(field program_wakeups_per_s "$out") wf=$(field floor_wakeups_per_s "$out")
    echo "| $([ "$1" = on ] && echo "blinking (Qt's default)" || echo "steady (LD_PRELOAD no_caret_blink)")," \
      "$([ "$2" = 0 ] && echo "no trial" || echo "a trial begun, $2 key typed") |" \
      "$w / $wf | $(field program_runs_per_s "$out") / $(field floor_runs_per_s "$out") |" \
      "$(field program_cpu_ms_per_s "$out") / $(field floor_cpu_ms_per_s "$out") |" \
      "$(if [ "$1" = off ]; then verdict "$w == 0"; else verdict "$w <= $wf * 1.1"; fi) |"
  }
  idle_row on 0
  idle_row off 0
  idle_row off 1
  echo
  echo "Load while this part ran (/proc/loadavg): $(cut -d' ' -f1-3 /proc/loadavg)"
  echo
fi

if wanted instructions; then
  # Instruction counts (callgrind) do not move with the machine's load, so
  # they show where the time goes on any machine.
  sample "$work/s100" 100
  sample "$work/s10m" 10000000
  # incl <callgrind file> <function>: its inclusive count, in millions.
  incl() {
    callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
      awk -v f="$2" 'index($0, f) { gsub(",", "", $1); printf "%.2f", $1 / 1e6; found = 1; exit }
        END { if (!found) printf "0" }'
  }
  total() { awk '/^totals:/ { printf "%.2f", $2 / 1e6 }' "$1"; }

  say "instructions: start-up"
  for k in program floor; do
    (cd "$work/s100" && HOME=$PWD valgrind --tool=callgrind --callgrind-out-file="$work/start.$k" \
      "$tracer" --child $k >/dev/null 2>&1)
  done
  echo "### Start-up in instructions (callgrind, one start each from exec to the first flushed frame, millions)"
  echo
  echo "| | program | floor |"
  echo "|---|---|---|"
  echo "| whole process | $(callgrind_annotate "$work/start.program" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); printf "%.2f", $1 / 1e6 }') |" \
    "$(callgrind_annotate "$work/start.floor" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); printf "%.2f", $1 / 1e6 }') |"
  for f in "???:main " "QApplication::QApplication(" "WriteWindow::WriteWindow(" "QLineEdit::QLineEdit(QWidget" \
    "QFontconfigDatabase::populateFontDatabase(" "QFontDatabasePrivate::findFont(" \
    "QFontconfigDatabase::fallbacksForFamily(" "ui::LayoutScale::forWindowFont(" "ui::SampleLabel::relayOut(" \
    "ui::ResultsList::ResultsList(" "ui::ResultsList::updateGeometries(" \
    "QCoreApplication::exec(" "QFontEngineFT::loadGlyph(" "WriteWindow::loadSample(" \
    "ui::installAccessibleInterfaces("; do
    echo "| \`${f%(}\` | $(incl "$work/start.program" "$f") | $(incl "$work/start.floor" "$f") |"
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
  echo "### Per keystroke in instructions (callgrind, 100 keys after 20 of warm-up, thousands per key)"
  echo
  echo "| function | floor, 100 characters | program, 100 characters | floor, 10 MB | program, 10 MB |"
  echo "|---|---|---|---|---|"
  for s in s100 s10m; do
    for k in program floor; do
      say "instructions: keystrokes, $s, $k"
      if [ $k = program ]; then t=Write p=$program; else t="Minimal Qt" p=$minimal; fi
      rm -f "$work/key.$s.$k"*
      in_dir "$work/$s" env TYPING_DRIVER_HOOK="$work/count_keys" "$driver" keystrokes "$t" 100 20 -- \
        valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$work/key.$s.$k" "$p" \
        >/dev/null 2>&1
    done
  done
  per_key() { awk -v m="$(incl "$1" "$2")" 'BEGIN { printf "%.0f", m * 1e3 / 100 }'; }
  echo "| all of it | $(awk -v t="$(total "$work/key.s100.floor.1")" 'BEGIN { printf "%.0f", t * 10 }') |" \
    "$(awk -v t="$(total "$work/key.s100.program.1")" 'BEGIN { printf "%.0f", t * 10 }') |" \
    "$(awk -v t="$(total "$work/key.s10m.floor.1")" 'BEGIN { printf "%.0f", t * 10 }') |" \
    "$(awk -v t="$(total "$work/key.s10m.program.1")" 'BEGIN { printf "%.0f", t * 10 }') |"
  for f in "QWidgetRepaintManager::paintAndFlush(" "QLineEdit::paintEvent(" "QFusionStyle::drawPrimitive(" \
    "QLineEdit::keyPressEvent(" "WriteWindow::onInputChanged(" "ui::SampleLabel::setTyped(" \
    "ui::SampleLabel::paintEvent(" "QFrame::paintEvent(" "QTextLayout::draw(" "ui::SampleLabel::layOut(" \
    "QTextEngine::shapeText(" "QString::toUtf8_helper(" "QString::fromUtf8(" "trial::step(" \
    "QAccessible::updateAccessibility(" "WriteWindow::showSpeed(" "ui::FigureLabel::paintEvent("; do
    echo "| \`${f%(}\` | $(per_key "$work/key.s100.floor.1" "$f") | $(per_key "$work/key.s100.program.1" "$f") |" \
      "$(per_key "$work/key.s10m.floor.1" "$f") | $(per_key "$work/key.s10m.program.1" "$f") |"
  done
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
