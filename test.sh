#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test headless. The formatting
# is checked first, as it fails in seconds; then the g++ build and all its tests; then one
# clang 14 build with the sanitizers for the libraries' tests and the fuzzers, warnings as
# errors for both compilers (tools/clang-check.sh).
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup.sh --test
bash tools/format-check.sh
generator=()
[ -f build/CMakeCache.txt ] || generator=(-G Ninja)
# Line tables are enough debugging information for a test build, and far quicker to make. A
# unity build reads Qt's headers once for several sources (a third less time); the clang
# stage below compiles every library source on its own, and the windows' sources as far as
# the syntax, so an include that one of them lacks is still found.
cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DBEARING_WERROR=ON \
    -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build build -j2
export QT_QPA_PLATFORM=offscreen
# Every tool a test needs is installed above: a test that skips for want of one fails.
export BEARING_REQUIRE_TOOLS=1
ctest --test-dir build --output-on-failure -j2
bash tools/clang-check.sh 2 3
