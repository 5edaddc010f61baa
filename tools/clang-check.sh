#!/usr/bin/env bash
# The tree under Debian's clang 14, in one unoptimised build (build-clang/, -O0, the quickest
# to make): the libraries, the fuzzers and the tests of the engine, the pictures and the
# report, compiled with AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors;
# those tests run, and each fuzzer a short while.
# The windows' code (src/ui, tests/ui), the report checks without a window (src/report_checks), the
# tools and the benchmarks are compiled only as far as the syntax, which is all clang must add
# there to the g++ build (clang 14 has its own limits: it cannot capture a structured binding
# in a lambda, say).
#   tools/clang-check.sh [jobs] [fuzz-seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-2}
seconds=${2:-3}
build=build-clang
command -v clang++ >/dev/null || { echo "clang-check: clang++ is not installed"; exit 1; }

generator=()
[ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
cmake -S . -B "$build" "${generator[@]}" -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -g1 -DNDEBUG" \
    -DBEARING_FUZZ=ON -DBEARING_WERROR=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    -DCMAKE_AUTOGEN_ORIGIN_DEPENDS=OFF -DBEARING_TOOLS=ON \
    -DBEARING_BENCHMARKS="$( [ -f /usr/include/benchmark/benchmark.h ] && echo ON || echo OFF)" \
    >/dev/null

# The windows' code is not built here: only Qt's moc output, for the syntax pass, which without
# the origin dependencies asks for none of the windows' object files.
mapfile -t generated < <(ninja -C "$build" -t targets all | sed -n 's/^\([^/]*_autogen\): phony$/\1/p')
cmake --build "$build" -j "$jobs" --target fuzzers tests_core tests_pictures tests_report \
    "${generated[@]}"

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan.supp}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
ctest --test-dir "$build" -L 'core|pictures|report' --output-on-failure -j "$jobs"

python3 - "$jobs" "$build" <<'PY'
import json, os, shlex, subprocess, sys
from concurrent.futures import ThreadPoolExecutor

root = os.getcwd()
units = [u for u in json.load(open(os.path.join(sys.argv[2], "compile_commands.json")))
         if os.path.relpath(u["file"], root).startswith(("src/ui/", "src/report_checks/", "tests/ui/", "tools/", "bench/"))]

def check(unit):
    args = shlex.split(unit["command"]) if "command" in unit else unit["arguments"]
    out, skip = [], False
    for a in args:
        if skip:
            skip = False
        elif a == "-o":
            skip = True
        elif a != "-c":
            out.append(a)
    run = subprocess.run(out + ["-fsyntax-only"], cwd=unit["directory"], capture_output=True,
                         text=True)
    return unit["file"], run.returncode, run.stderr

failed = 0
with ThreadPoolExecutor(int(sys.argv[1])) as pool:
    for name, code, err in pool.map(check, units):
        if code != 0:
            failed += 1
            print(f"clang: {name}\n{err}")
print(f"clang-check: {len(units)} sources of the windows, tools and benchmarks as far as the "
      f"syntax, {failed} failed")
sys.exit(1 if failed else 0)
PY

BEARING_FUZZ_BUILD="$PWD/$build" bash fuzz/run.sh "$seconds"
