#!/usr/bin/env bash
# Builds the screenshot tool and takes the README's pictures under Xvfb (real X11 windows), at
# the screen scales 1 (docs/screenshots) and 2 (docs/screenshots/scale2).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh --test
cmake -S . -B build -DBEARING_TOOLS=ON >/dev/null
cmake --build build -j2 --target bearing-screenshots
for scale in 1 2; do
    folder=docs/screenshots
    [ "$scale" = 1 ] || folder=docs/screenshots/scale$scale
    mkdir -p "$folder"
    xvfb-run -a -s "-screen 0 1920x1200x24" env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale \
        ./build/tools/bearing-screenshots "$folder"
    # The calculation sheet at 100 dpi, the sheet being the same at every scale: its cover, its
    # first page of calculation, and the pages where the fit's section and the results begin.
    if [ "$scale" = 1 ]; then
        sheet="$folder/calculation-sheet.pdf"
        page_of() {
            local pages page
            pages=$(pdfinfo "$sheet" | awk '/^Pages:/ {print $2}')
            for page in $(seq 1 "$pages"); do
                if pdftotext -f "$page" -l "$page" -enc UTF-8 "$sheet" - | grep -q "^$1"; then
                    echo "$page"
                    return
                fi
            done
            echo "screenshots: no page begins section $1" >&2
            return 1
        }
        picture() {
            pdftoppm -r 100 -f "$1" -l "$1" -png -singlefile "$sheet" "$folder/$2"
        }
        picture 1 calculation-sheet-cover
        picture 2 calculation-sheet
        picture "$(page_of "八、配合选择")" calculation-sheet-fit
        picture "$(page_of "九、主要设计结果")" calculation-sheet-results
    fi
    rm -f "$folder/calculation-sheet.pdf"
done
ls -R docs/screenshots
