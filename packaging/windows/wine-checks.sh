#!/usr/bin/env bash
# The Windows program run under Wine on Xvfb, beside the Debian build of the same tree:
#   - --check of the worked report prints the same and ends with the same status;
#   - --sheet writes a PDF whose text is the same (in the order it is set);
#   - the first window comes up (a screenshot is kept to be looked at), and the worked design
#     typed through the windows by keys saves a report byte for byte the stored one;
#   - the installer installs silently, the program starts from there, and the uninstaller
#     leaves nothing behind.
#   wine-checks.sh <repository> <the zip's folder> <output folder>
# Wine's environment (WINEPREFIX …) comes from build.sh.
set -euo pipefail
root="$1"
stage="$2"
out="$3"
checks="$out/wine-checks"
rm -rf "$checks" && mkdir -p "$checks"
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }
pass() { echo "ok: $*"; }

step() { printf -- '-- %s\n' "$1"; }

# BEARING_DEBIAN_PROGRAM names a Debian build of this same tree to compare with, if one is at hand.
debian="${BEARING_DEBIAN_PROGRAM:-}"
if [ -z "$debian" ]; then
  step "the Debian build of the same tree"
  cmake -S "$root" -B "$out/debian" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    >/dev/null
  cmake --build "$out/debian" --target bearing-design --parallel "${JOBS:-$(nproc)}" >/dev/null
  debian="$out/debian/src/ui/bearing-design"
fi

# One X server for all of it; Wine's windows need one even where none is shown.
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wineserver -k 2>/dev/null || true' EXIT
export DISPLAY="$display"
sleep 2
wineboot -i >/dev/null 2>&1 || true

report="$root/tests/report/data/full_design.txt"
cp "$report" "$checks/cs.txt"
cd "$checks"

step "--check"
# The worked report, as JSON too, and a report that is not there (status 2).
check=0
for arguments in "--safety-factor 2 cs.txt" "--json --safety-factor 2 cs.txt" "missing.txt"; do
  check=$((check + 1))
  set +e
  # shellcheck disable=SC2086
  "$debian" --check $arguments > "debian-check-$check.txt" 2>&1
  debian_status=$?
  # shellcheck disable=SC2086
  wine "$stage/bearing-design.com" --check $arguments > "wine-check-$check.txt" 2>&1
  wine_status=$?
  set -e
  if cmp -s "debian-check-$check.txt" "wine-check-$check.txt" &&
     [ "$debian_status" = "$wine_status" ]; then
    pass "--check $arguments prints the same and ends with $wine_status"
  else
    fail "--check $arguments differs (status $debian_status on Debian, $wine_status under Wine)"
    diff "debian-check-$check.txt" "wine-check-$check.txt" | head -20 || true
  fi
done

step "--sheet"
"$debian" --sheet cs.txt -o debian.pdf
wine "$stage/bearing-design.com" --sheet cs.txt -o wine.pdf
# In the order the sheet sets its text. pdftotext's layout mode rebuilds lines from the glyphs'
# places, and the pictures' labels, drawn at whole pixels, are placed by each system's own
# hinting: a blank more or less inside a title, two labels on one line the other way round.
pdftotext -raw debian.pdf debian-sheet.txt
pdftotext -raw wine.pdf wine-sheet.txt
if cmp -s debian-sheet.txt wine-sheet.txt; then
  pass "the sheet's text is the same"
else
  fail "the sheet's text differs"
  diff debian-sheet.txt wine-sheet.txt | head -20 || true
fi

step "the windows, by keys"
wine "$stage/bearing-design.exe" > wine-gui.log 2>&1 &
window=""
for _ in $(seq 1 60); do
  window="$(xdotool search --name 'Varnek设计' 2>/dev/null | head -1 || true)"
  [ -n "$window" ] && break
  sleep 1
done
if [ -z "$window" ]; then
  fail "the first window did not come up"
else
  sleep 3
  import -window root first-window.png
  pass "the first window came up (first-window.png)"
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  sleep 1
  k() { xdotool key --delay 120 "$@"; sleep 0.3; }
  t() { xdotool type --delay 120 "$1"; sleep 0.3; }
  t 10000; k Tab; t 1000; k Tab; t 100
  k Tab Down                 # 径向轴承
  k Tab Down Down            # 剖分式
  k Tab; t 1
  k Tab Tab Down             # 锡锑合金
  k Tab Down                 # ZSnSb11Cu6
  k Tab; t 25; k Tab; t 80; k Tab; t 20
  k Tab space                # 验算
  k Tab; t 0.0015
  k Tab Down Down Down Down Down   # L-FD32
  for v in 900 1900 50 20; do k Tab; t "$v"; done
  k Tab Tab Return           # 下一步
  sleep 4
  k space                    # 计算CF
  k Tab Tab; t 0.6; k Tab; t 2
  k Tab Tab; t 3.2; k Tab; t 6.3
  k Tab Return               # 校验hmin
  k Tab; t 3; k Tab; t 0.1
  k Tab Tab Tab Return       # 验算t1
  k Tab Tab Tab space        # 计算
  k Tab Return               # 保存主要参数
  sleep 4
  import -window root save-dialog.png
  saved="$(winepath -w "$checks/typed.txt")"
  # Wine's dialog leaves the caret before the proposed name, and takes no Ctrl+A.
  xdotool key End shift+Home Delete; sleep 0.3
  xdotool type --delay 60 "$saved"; sleep 0.5
  xdotool key Return
  sleep 4
  import -window root after-save.png
  if cmp -s typed.txt "$report"; then
    pass "the report typed through the windows is the stored one, byte for byte"
  else
    fail "the report typed through the windows differs from the stored one (typed.txt)"
  fi
fi
wineserver -k 2>/dev/null || true
sleep 2

step "the installer"
setup="$(ls "$out"/bearing-design-*-win64-setup.exe 2>/dev/null | head -1 || true)"
if [ -z "$setup" ]; then
  echo "(no installer yet: made after these checks; run again to check it)"
else
  wine "$setup" /S
  sleep 2
  installed="$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/Programs/BearingDesign/bearing-design.com' 2>/dev/null | head -1)"
  menu_entry="$(find "$WINEPREFIX/drive_c/users" -name 'Varnek设计.lnk' 2>/dev/null | head -1)"
  [ -n "$menu_entry" ] && pass "the Start menu holds Varnek设计" || fail "no Start-menu entry"
  if [ -n "$installed" ] && wine "$installed" --version | grep -q bearing-design; then
    pass "installed silently, and the installed program runs ($installed)"
    folder="$(dirname "$installed")"
    wine "$folder/uninstall.exe" /S
    sleep 3
    if [ ! -e "$folder" ] && [ ! -e "$menu_entry" ] && ! wine reg query \
         'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\BearingDesign' >/dev/null 2>&1; then
      pass "the uninstaller left nothing behind"
    else
      fail "the uninstaller left $folder or its registry entry"
    fi
  else
    fail "the silent installation did not give a program that runs"
  fi
fi

[ "$fails" = 0 ] || { echo "$fails check(s) failed; see $checks"; exit 1; }
echo "All checks under Wine passed; the screenshots are in $checks"
