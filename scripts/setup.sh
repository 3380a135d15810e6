#!/usr/bin/env bash
# Installs the Debian 12 packages typetrial needs to build and test, only
# those that are missing; quiet when everything is there.
set -euo pipefail

packages=(
  # build
  cmake g++ make qt6-base-dev libgtest-dev libbenchmark-dev
  # benchmark driver: typing through XTest, watching paints
  libx11-dev libxtst-dev libxdamage-dev
  # tests: a real X server, typing into it, fonts
  xvfb xdotool x11-utils fonts-dejavu-core
  # tests: window screenshots compared by the end-to-end tests
  imagemagick
  # tests: the locale sources and character maps localedef builds test locales from
  locales
  # packaging checks: validators, manual page lint, the Debian package tools
  desktop-file-utils appstream mandoc dpkg-dev file
)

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
