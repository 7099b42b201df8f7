#!/usr/bin/env bash
# The run command: installs what is missing, builds the trainer with its sample course, and starts it on
# the desktop. Arguments go to the program (--program-folder DIR runs it on another program folder).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$(nproc)" --target studio

exec build/release/program/studio "$@"
