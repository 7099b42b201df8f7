#!/usr/bin/env bash
# Shows question classes as the learner sees them, for a person to look at: builds the course and the question
# tests, walks each class given along its path with the step hints shown, and writes to FOLDER (default
# build/release/look) each class's contact sheet (<id>.png: a row a step, the step with its hint's frame, what
# the way on opens, the step it leads to) and each picture alone (<id>-<step>.png; -menu.png: a pop-up menu
# the way opens; -act.png: the step just before the action that leads on). It prints what the reading of each
# frame found.
#
#     scripts/look.sh [--build DIR] [--out FOLDER] ID [ID ...]      (an ID may be a range: 1001-1010)
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/release
out=""
while [ $# -gt 0 ]; do
    case "$1" in
    --build) build=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    *) break ;;
    esac
done
[ $# -gt 0 ] || { echo "usage: scripts/look.sh [--build DIR] [--out FOLDER] ID [ID ...]" >&2; exit 2; }
out=${out:-$build/look}
ids=""
for arg in "$@"; do
    if [[ $arg =~ ^([0-9]+)-([0-9]+)$ ]]; then
        for ((id = BASH_REMATCH[1]; id <= BASH_REMATCH[2]; ++id)); do ids+="${ids:+,}$id"; done
    else
        ids+="${ids:+,}$arg"
    fi
done

[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target program_folder question_tests >/dev/null
mkdir -p "$out"
STUDIO_CLASSES=$ids STUDIO_CONTACT_SHEETS=$(realpath "$out") "$build/tests/questions/question_tests" \
    --gtest_filter='Shards/LearnerScreens.*/0' --gtest_brief=1 >/dev/null 2>&1 || true
cat "$build/screen-reading-0.txt"
echo "pictures: $out"
