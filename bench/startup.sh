#!/usr/bin/env bash
# Start-up side by side with a yardstick, whole programs under Xvfb. The yardstick is a bare Qt
# window as large as the first window, Noto Serif CJK SC as its application font and one Chinese
# line in it; beside it the same in AR PL UMing CN (the windows' face, for information) and
# bearing-design, started in turn run by run. For each it prints the medians of the time from
# exec to the first window being mapped, the CPU time of the first 1.5 s, and the private
# (anonymous) and resident memory 0.8 s after the window came up; then the program's ratios to
# the yardstick, against the goals: time 1.3, CPU 1.5, private memory 1.3.
#   bench/startup.sh [runs]     (default 11 runs of each)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-11}
build=build-bench

if [ "${STARTUP_INSIDE:-}" != 1 ]; then
    bash tools/setup.sh --test libbenchmark-dev libx11-dev
    cmake -S . -B "$build" -DBEARING_BENCHMARKS=ON -DBUILD_TESTING=OFF \
        -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" -j2 --target bearing-design startup_bare startup_probe
    exec env STARTUP_INSIDE=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$runs"
fi

probe=$build/bench/startup_probe
bare=$build/bench/startup_bare
program=$build/src/ui/bearing-design
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=xcb

names=(bare bare-uming program)
start() { # name
    case $1 in
    bare) "$probe" "$bare" "Noto Serif CJK SC" ;;
    bare-uming) "$probe" "$bare" "AR PL UMing CN" ;;
    program) "$probe" "$program" ;;
    esac
}
# Once each to warm the caches, so that the first of the runs is not the only cold one; then
# in turn. A runtime folder of its own each time, as a session gives one. The lock each killed
# run leaves in /tmp/bearing-design-<uid>/ has no live holder: the next run takes it over.
for ((i = -1; i < runs; i++)); do
    for name in "${names[@]}"; do
        runtime=$(mktemp -d -p "$out")
        chmod 700 "$runtime"
        export XDG_RUNTIME_DIR=$runtime
        if [ "$i" -lt 0 ]; then
            start "$name" >/dev/null
        else
            start "$name" >>"$out/$name"
        fi
    done
done

median() { # column file
    cut -d' ' -f"$1" "$2" | sort -n | awk '{ v[NR] = $1 } END {
        if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# The probe's columns: 1 time to window (ms), 2 resident (KiB), 3 CPU (ms), 4 private (KiB).
printf '%-12s %12s %10s %14s %10s\n' "" "window (ms)" "CPU (ms)" "private (MiB)" "RSS (MiB)"
for name in "${names[@]}"; do
    printf '%-12s %12s %10s %14.1f %10.1f\n' "$name" "$(median 1 "$out/$name")" \
        "$(median 3 "$out/$name")" "$(median 4 "$out/$name" | awk '{ print $1 / 1024 }')" \
        "$(median 2 "$out/$name" | awk '{ print $1 / 1024 }')"
done
ratio() { # column goal label
    awk -v a="$(median "$1" "$out/program")" -v b="$(median "$1" "$out/bare")" -v goal="$2" \
        -v label="$3" 'BEGIN {
        if (goal == "") printf "  %-16s %.2f\n", label, a / b
        else printf "  %-16s %.2f  (goal %.1f: %s)\n", label, a / b, goal, a / b <= goal ? "met" : "missed" }'
}
echo "program / yardstick over $runs runs each:"
ratio 1 1.3 "time to window"
ratio 3 1.5 "CPU"
ratio 4 1.3 "private memory"
ratio 2 "" "RSS"
