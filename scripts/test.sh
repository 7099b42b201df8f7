#!/usr/bin/env bash
# The one test command: installs what is missing, builds, runs every test, then builds and runs them once
# more with AddressSanitizer and UndefinedBehaviorSanitizer. Tests that need a display (CTest label gui)
# run under a virtual X server after the others, one at a time.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

jobs=$(nproc)
run_tree() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    # The desktop tests run after the others, one at a time, so that the load of the rest does not pace
    # what they time (a window first seen, a hover, a drag).
    (cd "$dir" && xvfb-run -a ctest --output-on-failure -j "$jobs" -LE gui)
    (cd "$dir" && xvfb-run -a ctest --output-on-failure -j 1 -L gui)
}

run_tree build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_tree build/asan -DCMAKE_BUILD_TYPE=Debug -DSTUDIO_SANITIZE=ON
