#!/usr/bin/env bash
# Installs the Debian 12 packages typetrial needs, only those that are
# missing; quiet when everything is there.
set -euo pipefail

# setup.sh [run|package|test]: run installs what building and running needs,
# package adds the Debian package tools, test (the default) adds everything
# the tests use.
mode=${1:-test}

run_packages=(
  # build: compiler, CMake, Qt; Qt Charts for the history window (its CMake
  # files want Qt's OpenGL ones)
  cmake g++ make qt6-base-dev qt6-charts-dev libqt6opengl6-dev
  # build: the X11 server-clock check and key stamps talk to xcb directly, and
  # the keyboard's layout watch reads XKB's events as xcb declares them; the
  # Wayland one asks for a frame callback on the window's surface, which Qt's
  # native interface hands out
  libxcb1-dev libxcb-xkb-dev libwayland-dev qt6-base-private-dev
  # build and run: keyboard layouts read through libxkbcommon, from xkeyboard-config
  libxkbcommon-x11-dev xkb-data
  # build: SQLite's header, to ask it whether the history's file was deleted
  libsqlite3-dev
  # run: Qt's X11 and Wayland platform plugins, the fonts the window falls back to
  qt6-qpa-plugins qt6-wayland fonts-dejavu-core
  # run: Qt SQL's SQLite driver, which the history is written through
  libqt6sql6-sqlite
  # build and run: Debian's word list, which the lessons are made from and
  # drills draw on
  wamerican
  # build: lrelease makes the translations, through Qt's LinguistTools CMake
  # module (in qt6-tools-dev); lupdate also brings new texts into them
  qt6-l10n-tools qt6-tools-dev
  # run: Qt's own translations, for the standard dialogs' buttons
  qt6-translations-l10n
)
package_packages=(
  # cpack's DEB generator reads the program's library needs through these
  dpkg-dev file
)
test_packages=(
  # unit tests and benchmarks
  libgtest-dev libbenchmark-dev
  # the core's tests on arm64: a cross compiler, GoogleTest's sources to build for it, qemu-user
  g++-aarch64-linux-gnu googletest qemu-user-static
  # benchmark driver: typing through XTest, watching paints
  libx11-dev libxtst-dev libxdamage-dev
  # benchmarks: instruction counts of the start-up and of each keystroke
  valgrind
  # tests: a real X server, typing into it, and its keyboard layouts switched
  xvfb xdotool x11-utils x11-xkb-utils
  # tests: another process holding the history locked
  sqlite3
  # tests: a headless Wayland compositor, typing into it and screenshots of it
  sway wtype grim
  # tests: an IBus daemon with its m17n engines and the simple engine's dead keys
  ibus ibus-m17n
  # tests: a private D-Bus session and what a screen reader sees through AT-SPI
  dbus-daemon at-spi2-core python3 python3-pyatspi
  # tests: window screenshots compared by the end-to-end tests
  imagemagick
  # tests: the locale sources and character maps localedef builds test locales from
  locales
  # packaging checks: validators, manual page lint
  desktop-file-utils appstream mandoc
  # the layout of the C++ sources, checked against .clang-format
  clang-format
)
case $mode in
  run) packages=("${run_packages[@]}") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
  *) echo "setup: unknown set '$mode' (run, package or test)" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  echo "setup: need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi
echo "setup: installing ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
