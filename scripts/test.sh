#!/usr/bin/env bash
# The one test command: installs what is missing, builds, runs every test, then builds and runs them once
# more in the fuzz tree of the README (clang, with AddressSanitizer and UndefinedBehaviorSanitizer and the
# libFuzzer targets). Tests that need a display (CTest label gui) run under a virtual X server after the
# others, one at a time.
#
# The second tree is clang's rather than a second GCC one: the sanitizers check the same, and every build
# then passes both compilers' warnings (clang warns of what GCC lets pass, as a missing comma between two
# strings of a list) and keeps the fuzz targets building, at the cost of those thirteen small programs.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

jobs=$(nproc)
desktop_jobs=$(((jobs + 1) / 2))
[ "$desktop_jobs" -gt 4 ] && desktop_jobs=4
# How long each phase took, so that a slow run shows where its time went.
phase_start=$SECONDS
took() {
    echo "test.sh: $1 took $((SECONDS - phase_start)) s"
    phase_start=$SECONDS
}
run_tree() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    took "building $dir"
    # The virtual X server never resets itself: it would, whenever its last program has gone, and drop
    # the connections that come meanwhile (the next test's).
    local xvfb=(xvfb-run -a -s "-screen 0 1280x1024x24 -noreset")
    (cd "$dir" && "${xvfb[@]}" ctest --output-on-failure -j "$jobs" -LE gui)
    took "the tests of $dir"
    # The desktop tests run after the others, so that the load of the rest does not pace what they time (a
    # window first seen, a hover, a drag); each on an X server of its own (tests/support/own_display.sh), a
    # few side by side, since they mostly wait for what they check.
    (cd "$dir" && ctest --output-on-failure -j "$desktop_jobs" -L gui)
    took "the desktop tests of $dir"
}

# Every C++ file as .clang-format lays it out, before anything is built.
git ls-files '*.cpp' '*.h' | xargs -P "$jobs" -n 50 clang-format --dry-run -Werror
took "checking the format"

run_tree build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Both trees built from nothing and tested take about forty minutes on six processors, most of it the
# sanitizer tree's tests, which run at a fraction of full speed: about two hours on a machine of two, where
# the first tree alone takes about three quarters of an hour. There the first tree alone runs, and the
# sanitizer tree is left to the README's fuzz build by hand.
if [ "$jobs" -lt 4 ]; then
    echo "test.sh: $jobs processors: the sanitizer tree (build/fuzz) is not built; see the README's Fuzz section"
    exit 0
fi
export CC=clang CXX=clang++
# Freed memory is held back 32 MB deep rather than the sanitizer's 256 MB before it is used again: a test
# that builds a question's pictures frees far more than that, and fresh pages for every allocation cost
# four tenths of such a test's time. A use after free is still caught while the block is among the last
# 32 MB freed.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=32 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_tree build/fuzz -DSTUDIO_FUZZ=ON -DSTUDIO_SANITIZE=ON
