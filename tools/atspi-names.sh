#!/usr/bin/env bash
# Starts the program under Xvfb on a private session bus with the accessibility bus running,
# and prints the first window's controls as a screen reader hears them (tools/atspi_names.py).
# Needs at-spi2-core and python3-pyatspi, which it installs when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --inside ]; then
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    sleep 1
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ./build/src/ui/bearing-design &
    app=$!
    trap 'kill $app $launcher 2>/dev/null || true' EXIT
    /usr/bin/python3 tools/atspi_names.py
    exit
fi
bash tools/setup.sh --test at-spi2-core python3-pyatspi dbus
[ -x build/src/ui/bearing-design ] || { cmake -S . -B build >/dev/null && cmake --build build -j2 --target bearing-design; }

xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash "$0" --inside
