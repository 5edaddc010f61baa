#!/usr/bin/env bash
# Makes the Windows packages on Debian 12: installs what is missing, builds Qt for Windows once
# (cached outside the repository), cross-builds the program and its tests, runs the tests and
# the program under Wine, and makes the installer and the zip.
#   packaging/windows/build.sh [--no-wine-tests]
# Environment: BEARING_WINDOWS_CACHE (default ~/.cache/bearing-design-windows) holds Qt and
# Wine's prefix; BEARING_WINDOWS_OUT (default build-windows/) the build and the packages.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
cache="${BEARING_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/bearing-design-windows}"
out="${BEARING_WINDOWS_OUT:-$root/build-windows}"
jobs="${JOBS:-$(nproc)}"
wine_tests=1
[ "${1:-}" = "--no-wine-tests" ] && wine_tests=0

step() { printf '\n== %s (%s)\n' "$1" "$(date +%T)"; }

step "What the Windows build needs"
bash "$root/tools/setup.sh" --test g++-mingw-w64-x86-64-posix wine64 wine nsis dpkg-dev zip \
  xdotool librsvg2-bin

step "Qt for Windows"
mkdir -p "$cache"
cache="$(cd "$cache" && pwd)"
JOBS="$jobs" bash "$here/build-qt.sh" "$cache"
qt="$(ls -d "$cache"/qt-*/ | head -1)"
qt="${qt%/}"

step "The program and its tests, for Windows"
# The icon from the program's SVG, at the sizes Explorer and the task bar ask for.
mkdir -p "$out/icon"
for size in 16 24 32 48 64 256; do
  rsvg-convert -w $size -h $size "$root/data/icons/io.github.varnek.BearingDesign.svg" \
    -o "$out/icon/$size.png"
done
convert "$out/icon/"{16,24,32,48,64,256}.png "$out/icon/bearing-design.ico"
"$qt/bin/qt-cmake" -S "$root" -B "$out/build" -G Ninja \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$here/toolchain.cmake" \
  -DBEARING_WINDOWS_ICON="$out/icon/bearing-design.ico" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CROSSCOMPILING_EMULATOR=wine >/dev/null
cmake --build "$out/build" --parallel "$jobs"

# Wine: its own prefix in the cache, quiet, and the DLLs found beside Qt's and MinGW's.
gcc_dir="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
runtime=("$gcc_dir/libstdc++-6.dll" "$gcc_dir/libgcc_s_seh-1.dll"
         /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll)
export WINEPREFIX="$cache/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPATH="$(winepath -w "$qt/bin");$(winepath -w "$gcc_dir" 2>/dev/null);$(winepath -w /usr/x86_64-w64-mingw32/lib)"

step "The packages' folder"
version="$(sed -n 's/^project(bearing_design VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
stage="$out/bearing-design-$version-win64"
rm -rf "$stage" && mkdir -p "$stage"
# Qt's toolchain puts every program of the build in its top folder.
cp "$out/build/bearing-design.exe" "$out/build/bearing-design.com" "$stage/"
for module in Core Gui Widgets; do cp "$qt/bin/Qt6$module.dll" "$stage/"; done
mkdir -p "$stage/plugins/platforms" "$stage/plugins/styles" "$stage/translations"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/plugins/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/plugins/styles/"
cp "${runtime[@]}" "$stage/"
# Qt's own Chinese texts (the boxes' buttons, the fields' menus): the same file on every system.
cp /usr/share/qt6/translations/qtbase_zh_CN.qm "$stage/translations/"
# Qt looks for its plugins and texts beside the program, not in the folder it was built for.
printf '[Paths]\nPrefix = .\n' > "$stage/qt.conf"
cp "$root/LICENSE" "$stage/LICENSE.txt"
x86_64-w64-mingw32-strip "$stage"/*.exe "$stage"/*.com

step "The zip"
rm -f "$out/bearing-design-$version-win64.zip"
(cd "$out" && zip -qr "bearing-design-$version-win64.zip" "$(basename "$stage")")

step "The installer"
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" \
  -DOUTFILE="$out/bearing-design-$version-win64-setup.exe" "$here/installer.nsi"

if [ "$wine_tests" = 1 ]; then
  step "The tests under Wine"
  xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$out/build" --output-on-failure --timeout 600
  step "The program under Wine"
  bash "$here/wine-checks.sh" "$root" "$stage" "$out"
fi

step "Done"
ls -l "$out"/bearing-design-"$version"-win64*
