#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while, on a scratch copy of the
# checked-in corpus so that the repository is left as it was.
#   fuzz/run.sh [seconds-per-target]      (default 60; 3 makes a smoke run)
# BEARING_FUZZ_JOBS sets the build's parallel jobs (default 2); BEARING_FUZZ_CMAKE_ARGS adds
# configure arguments; BEARING_FUZZ_BUILD runs the targets of a build made elsewhere.
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BEARING_FUZZ_BUILD:-$root/build-fuzz}
targets=(fuzz_numbers fuzz_engine fuzz_sheet fuzz_gbk fuzz_typeset fuzz_report)

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is not installed; skipping the fuzzers"
  exit 0
fi

# BEARING_FUZZ_BUILD names a build that has the targets already (the test command's clang build).
if [ -z "${BEARING_FUZZ_BUILD:-}" ]; then
  # shellcheck disable=SC2086 # the extra arguments are meant to split
  nice -n 19 cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBEARING_FUZZ=ON -DBUILD_TESTING=OFF \
    ${BEARING_FUZZ_CMAKE_ARGS:-} >/dev/null
  nice -n 19 cmake --build "$build" --target "${targets[@]}" -j "${BEARING_FUZZ_JOBS:-2}"
fi

# The input a run stopped on for its time (libFuzzer's "timeout" and nothing else), if any.
slow_unit() {
  grep -q 'ERROR: libFuzzer: timeout' "$2" || return 1
  local unit
  unit=$(find "$1" -maxdepth 1 -name 'timeout-*' -print -quit)
  [ -n "$unit" ] && echo "$unit"
}

# Whether the target, at normal priority, runs the input once within the same limit.
replays_in_time() {
  "$build/fuzz/$1" -timeout=30 "$2" >"$2.replay" 2>&1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/bearing-fuzz.XXXXXX")
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/fuzz/lsan.supp}
status=0
for target in "${targets[@]}"; do
  mkdir -p "$work/$target/corpus"
  cp -R "$root/fuzz/corpus/$target/." "$work/$target/corpus/"
  log=$work/$target/log
  # The sheet's target reaches long sequences of edits: inputs up to 4 kB from the first run.
  extra=()
  [ "$target" = fuzz_sheet ] && extra=(-max_len=4096 -len_control=0)
  if nice -n 19 "$build/fuzz/$target" -max_total_time="$seconds" -timeout=30 "${extra[@]}" \
       -artifact_prefix="$work/$target/" "$work/$target/corpus" >"$log" 2>&1; then
    echo "$target: $(grep -o 'Done [0-9]* runs' "$log" | tail -n 1)"
  elif slow=$(slow_unit "$work/$target" "$log") && replays_in_time "$target" "$slow"; then
    # At the lowest priority on a busy machine, an input can pass the limit for want of the
    # processor alone: replayed once at normal priority within the limit, it is no finding.
    echo "$target: $(basename "$slow") passed the limit of 30 s under load, and replays within it"
  else
    status=1
    echo "$target: FINDING (log and reproducer in $work/$target)"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|fuzz check failed|  |artifact_prefix|Test unit written)' \
      "$log" | head -n 20 || true
  fi
done

if [ "$status" -eq 0 ]; then
  rm -rf "$work"
fi
exit "$status"
