#!/usr/bin/env bash
# Fuzzes one target for a number of seconds, starting from its regression inputs in the tree:
#   fuzz/run.sh BUILD_DIR TARGET [SECONDS]
# BUILD_DIR is a tree configured with -DSTUDIO_FUZZ=ON (clang), TARGET one of the *_fuzz targets of
# fuzz/CMakeLists.txt. The corpus grows in a copy, never in the tree; an input that breaks the target is
# written to fuzz-findings/TARGET/ under BUILD_DIR, to be added to fuzz/corpus/TARGET/ once it is fixed.
set -euo pipefail
build=${1:?usage: fuzz/run.sh BUILD_DIR TARGET [SECONDS]}
target=${2:?usage: fuzz/run.sh BUILD_DIR TARGET [SECONDS]}
seconds=${3:-60}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
findings="$build/fuzz-findings/$target"
mkdir -p "$findings"
cp -r "$here/corpus/$target" "$work/corpus"

LSAN_OPTIONS="suppressions=$here/lsan.supp" "$build/fuzz/$target" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$work/corpus" 2>&1 | tail -n 14
