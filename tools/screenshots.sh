#!/usr/bin/env bash
# Builds the screenshot tool and takes the README's pictures under Xvfb (real X11 windows).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -DBEARING_TOOLS=ON >/dev/null
cmake --build build -j2 --target bearing-screenshots
mkdir -p docs/screenshots
xvfb-run -a -s "-screen 0 1280x800x24" env QT_QPA_PLATFORM=xcb \
    ./build/tools/bearing-screenshots docs/screenshots
ls docs/screenshots
