#!/usr/bin/env bash
# The run command: installs what is missing, builds the trainer with its sample course, and starts it on
# the desktop. The learner's program folder is the same as an installed trainer's, under the user's data
# folder ($XDG_DATA_HOME/studio, ~/.local/share/studio), made and refreshed from the build's course: deleting
# build/ keeps the learner's progress. Arguments go to the program (--program-folder DIR runs it on another
# program folder, --help says more).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$(nproc)" --target studio

exec build/release/program/studio "$@"
