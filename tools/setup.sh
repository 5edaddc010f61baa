#!/usr/bin/env bash
# Installs what building and running need on Debian 12; with --test, what the tests need too;
# and any further packages named as arguments (a tool's own needs). Safe to run again.
#   tools/setup.sh [--test] [package …]
set -euo pipefail

# What building and running need: the compiler and Qt, the Song faces (and the sheet's serif for
# Latin and Greek), Qt's Chinese texts and its SVG plugins.
packages=(g++ cmake make ninja-build qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
          fonts-arphic-uming fonts-noto-cjk fonts-dejavu-core qt6-translations-l10n libqt6svg6)
# What the tests need besides: X for the window-manager tests, the PDF and image tools, the
# desktop-file and package checks, the accessibility bus, clang and its sanitizers.
testing=(xvfb xauth x11-utils imagemagick locales desktop-file-utils appstream poppler-utils
         dpkg-dev lintian dbus at-spi2-core clang clang-format libclang-rt-14-dev python3)
if [ "${1:-}" = "--test" ]; then
  shift
  packages+=("${testing[@]}")
fi
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
