#!/usr/bin/env bash
# Runs the data fuzz target for a number of seconds, seeded with small containers built by the course
# builder and with the example course's catalogue:
#   fuzz/run.sh BUILD_DIR [SECONDS]
# A container seed is the byte 'x' and a container file; a catalogue seed the byte 'c' and a catalogue text.
set -euo pipefail
build=${1:?usage: fuzz/run.sh BUILD_DIR [SECONDS]}
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Two small containers: nested folders, both magics, every entry kind the reader routes.
src="$work/source/db"
mkdir -p "$src/q.dll/f/g" "$src/share/p.dll/h" "$work/corpus"
printf 'size 4x3\nfill #102030\n' > "$src/q.dll/1.jpg.img.txt"
printf 'size 2x2\nformat bmp\n' > "$src/q.dll/f/A.JPG.img.txt"
printf '[Course]\nbackG_1=1.jpg\n' > "$src/q.dll/f/g/course.dat.enc.txt"
printf 'Goto 1\n' > "$src/q.dll/slide.dat.enc.txt"
printf 'ignored' > "$src/q.dll/notes.txt"
printf '2C3RIJUEHUESAPSPPPOSA' > "$src/share/p.dll/MAGIC"
printf 'raw' > "$src/share/p.dll/h/b.jpg"
printf 'raw' > "$src/share/p.dll/b.jpg.bak"
"$build/tools/mkcourse/mkcourse" "$work/source" "$work/course" > /dev/null
for pack in "$work/course/db/q.dll" "$work/course/db/share/p.dll"; do
    { printf 'x'; cat "$pack"; } > "$work/corpus/$(basename "$pack")"
done
{ printf 'c'; iconv -f UTF-8 -t GBK "$here/../tools/mkcourse/example/db/main.dll.enc.txt"; } > "$work/corpus/main.txt"

"$build/fuzz/data_fuzz" -max_total_time="$seconds" -max_len=4096 "$work/corpus" 2>&1 | tail -n 4
