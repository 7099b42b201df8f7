#!/usr/bin/env bash
# The run command: installs what is missing, builds, and starts the trainer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$(nproc)"

echo "The libraries are built in build/release. The trainer's window is not built yet: there is nothing to start."
