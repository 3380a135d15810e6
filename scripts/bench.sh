#!/usr/bin/env bash
# Builds typetrial in Release and measures it on a private Xvfb display:
# timing accuracy, start-up and footprint beside a minimal Qt program and
# klavaro, large samples, and the number forms. Prints Markdown tables on
# stdout, progress on stderr. See BENCHMARKS.md for what each figure means.
#
#   scripts/bench.sh [--trials N] [--long-trials N] [--short SECONDS]
#                    [--long SECONDS] [--loads idle,busy,busy2x]
#                    [--parts accuracy,footprint,large,numbers,history]
#
# The long trials take trials x long seconds per load (40 minutes each by
# default), so a run can be split with --parts, --loads and --long-trials.
set -euo pipefail
cd "$(dirname "$0")/.."

trials=20 long_trials=20 short=2 long=120 loads=idle,busy,busy2x parts=accuracy,footprint,large,numbers,history
while [ $# -gt 0 ]; do
  case $1 in
    --trials) trials=$2 ;;
    --long-trials) long_trials=$2 ;;
    --short) short=$2 ;;
    --long) long=$2 ;;
    --loads) loads=$2 ;;
    --parts) parts=$2 ;;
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
cmake --build "$build" -j "$(nproc)" --target typetrial typetrial_minimal_qt typetrial_typing_driver typetrial_number_text_bench \
  typetrial_history_window_bench >/dev/null
program=$PWD/$build/src/typetrial
minimal=$PWD/$build/bench/typetrial_minimal_qt
driver=$PWD/$build/bench/typetrial_typing_driver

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
  large_row() {  # large_row <name> <dir> <title> <program>
    say "large: $1"
    local start keys
    start=$(in_dir "$2" "$driver" footprint "$3" 10 0 -- "$4")
    keys=$(in_dir "$2" "$driver" keystrokes "$3" 1000 -- "$4")
    echo "| $1 | $(field startup_median_ms "$start") | $(field median_ms "$keys") |" \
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
  echo
  f=$(field cpu_per_key_ms "$floor") c1=$(field cpu_per_key_ms "$one") c10=$(field cpu_per_key_ms "$ten")
  echo "- a keystroke handled in under 1 ms at 1 MB (CPU per key beyond minimal Qt's):" \
    "$(awk "BEGIN { printf \"%.3f ms\", $c1 - $f }"), $(verdict "$c1 - $f < 1")"
  echo "- growing no faster than the sample (CPU per key, 10 MB over 1 MB, at most 10 x):" \
    "$(awk "BEGIN { printf \"%.2f x\", $c10 / $c1 }"), $(verdict "$c10 <= 10 * $c1")"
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
