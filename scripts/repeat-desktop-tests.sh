#!/usr/bin/env bash
# Runs the desktop tests (CTest label gui) of a built tree again and again, to show that they pass every
# time and not only most times (JOBS of them side by side, 4 unless set):
#   scripts/repeat-desktop-tests.sh BUILD_DIR RUNS [LANE]
# Each run's whole output stays in BUILD_DIR/Testing/repeat-LANE/run-N.log (a failing test's output in
# full); a wait of a desktop test that times out leaves a screenshot under BUILD_DIR/Testing/failed-waits/
# and names it in that output. Two lanes of the same tree (LANE 1, 2, ...) may run at once. The
# summary line of each run gives its time, its result and the machine's load; the last line, the longest
# row of clean runs. TESTS, when set, is a regular expression that picks the desktop tests to run (one test
# that failed now and then, run again and again).
set -uo pipefail
build=$(cd "${1:?usage: scripts/repeat-desktop-tests.sh BUILD_DIR RUNS [LANE]}" && pwd)
runs=${2:?usage: scripts/repeat-desktop-tests.sh BUILD_DIR RUNS [LANE]}
lane=${3:-1}
out="$build/Testing/repeat-$lane"
mkdir -p "$out"

# The sanitizer tree's settings of the test command.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:quarantine_size_mb=32}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

clean=0
longest=0
started=$SECONDS
for ((run = 1; run <= runs; ++run)); do
    log="$out/run-$run.log"
    begin=$SECONDS
    # Each test starts an X server of its own (tests/support/own_display.sh); JOBS of them run side by side,
    # as the test command runs them.
    (cd "$build" && ctest -j "${JOBS:-4}" -L gui ${TESTS:+-R "$TESTS"} --output-on-failure --timeout 900) >"$log" 2>&1
    status=$?
    load=$(cut -d ' ' -f 1-3 /proc/loadavg)
    if [ "$status" -eq 0 ]; then
        clean=$((clean + 1))
        result=passed
    else
        clean=0
        result="FAILED: $(grep -E '^\s+[0-9]+ - ' "$log" | sed -E 's/^\s+[0-9]+ - //' | tr '\n' ' ')"
    fi
    longest=$((clean > longest ? clean : longest))
    echo "run $run: $((SECONDS - begin)) s, load $load, $result"
done
echo "lane $lane of $build: $runs runs in $((SECONDS - started)) s, the longest row of clean runs $longest, the last $clean"
