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

# The largest input of each target: room for its whole regression inputs and more. The documents,
# workbooks and presentations the checkers read are kilobytes of nested records, whose deeper parts an
# input cut at 4 KB never reaches.
case "$target" in
ppt_fuzz | doc_fuzz | xls_fuzz) max_len=65536 ;;
demo_script_fuzz | data_fuzz) max_len=16384 ;;
*) max_len=4096 ;;
esac
for seed in "$here/corpus/$target"/*; do
    size=$(stat -c %s "$seed")
    if [ "$size" -gt "$max_len" ]; then
        echo "fuzz/run.sh: $seed has $size bytes, more than the $max_len of $target: raise its size here" >&2
        exit 2
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
findings="$build/fuzz-findings/$target"
mkdir -p "$findings"
cp -r "$here/corpus/$target" "$work/corpus"

# The whole output stays in fuzz-findings/TARGET/last-run.log; the summary shows the last coverage line,
# the final figures and any finding.
LSAN_OPTIONS="suppressions=$here/lsan.supp" "$build/fuzz/$target" -max_total_time="$seconds" -max_len="$max_len" \
    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$findings/" "$work/corpus" >"$findings/last-run.log" 2>&1 ||
    status=$?
grep -E '^#[0-9]+.*cov:' "$findings/last-run.log" | tail -n 1 || true
grep -E '^stat::|ERROR|SUMMARY|runtime error|Test unit written' "$findings/last-run.log" || true
exit "${status:-0}"
