#!/usr/bin/env bash
# Builds the screenshot tool and takes the README's pictures under Xvfb (real X11 windows), at
# the screen scales 1 (docs/screenshots) and 2 (docs/screenshots/scale2).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -DBEARING_TOOLS=ON >/dev/null
cmake --build build -j2 --target bearing-screenshots
for scale in 1 2; do
    folder=docs/screenshots
    [ "$scale" = 1 ] || folder=docs/screenshots/scale$scale
    mkdir -p "$folder"
    xvfb-run -a -s "-screen 0 1920x1200x24" env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale \
        ./build/tools/bearing-screenshots "$folder"
    # The calculation sheet's first page at 100 dpi; the sheet is the same at every scale.
    if [ "$scale" = 1 ]; then
        pdftoppm -r 100 -f 1 -l 1 -png -singlefile "$folder/calculation-sheet.pdf" \
            "$folder/calculation-sheet"
    fi
    rm -f "$folder/calculation-sheet.pdf"
done
ls -R docs/screenshots
