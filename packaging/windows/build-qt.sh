#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own qtbase source (the version the Debian build
# uses), once, into a cache outside the repository; later runs find it there and return at once.
#   packaging/windows/build-qt.sh <cache folder>
# Prints nothing but progress; the installed Qt ends up in <cache>/qt-<version>.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cache="$1"
mkdir -p "$cache"
cache="$(cd "$cache" && pwd)"
version="$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/+.*//')"
prefix="$cache/qt-$version"
if [ -f "$prefix/.complete" ]; then
  echo "Qt $version for Windows: cached in $prefix"
  exit 0
fi

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# Debian ships the source only through a deb-src entry; add one beside the binary entries.
src_list=/etc/apt/sources.list.d/bearing-design-src.sources
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && \
   ! grep -qs '^deb-src' /etc/apt/sources.list; then
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' |
    $sudo tee "$src_list" >/dev/null
  $sudo apt-get update -qq
fi

work="$cache/qtbase-src"
if [ ! -d "$work/qtbase" ]; then
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && apt-get source -qq --download-only qt6-base >/dev/null &&
     dpkg-source -x --no-check qt6-base_*.dsc qtbase >/dev/null)
  # With OpenGL off, qwindowswindow.cpp still names the dynamic-GL context under a test that
  # stays on; one guard lets the platform plugin compile.
  f="$work/qtbase/src/plugins/platforms/windows/qwindowswindow.cpp"
  grep -q '^#if QT_CONFIG(dynamicgl)$' "$f"
  sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' "$f"
fi

build="$cache/qtbase-build"
mkdir -p "$build"
cmake -S "$work/qtbase" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$here/toolchain.cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo \
  -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_opengl=OFF -DFEATURE_dbus=OFF \
  -DFEATURE_tabletevent=OFF -DFEATURE_system_zlib=OFF -DINPUT_openssl=no >/dev/null
cmake --build "$build" --parallel "${JOBS:-$(nproc)}"
cmake --install "$build" >/dev/null
touch "$prefix/.complete"
echo "Qt $version for Windows: built into $prefix"
