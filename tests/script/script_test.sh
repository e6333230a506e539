#!/bin/sh
# The fixed script of edits runs to its end without a note (a note means a line of the script no
# longer does what it says: mend the line), writes what tools/compare-script compares (the undo
# snapshots, the settings, the saved designs and patterns, the example pictures and the 3D
# capture, every printed page as a picture and as a list, the log), and two runs side by side
# write the same bytes.
# Usage: script_test.sh SPINDORA_SCRIPT WITH_DISPLAY
set -eu
script=$1
with_display=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
export LIBGL_ALWAYS_SOFTWARE=1
export LP_NUM_THREADS=0

for run in 1 2; do
  "$with_display" "$script" "$scratch/program$run" "$scratch/out$run" >"$scratch/run$run.txt" 2>&1 &
  eval "pid$run=$!"
done
for run in 1 2; do
  status=0
  eval "wait \$pid$run" || status=$?
  cat "$scratch/run$run.txt"
  [ "$status" = 0 ] || fail "run $run of the script ended with status $status"
done

out="$scratch/out1"
tail -n 1 "$out/log.txt" | grep -q '^[0-9]* shut-down: ' || fail "the log does not end with the shut-down"
if grep -q ' | ' "$out/log.txt"; then
  grep ' | ' "$out/log.txt"
  fail "steps of the script did not go as their lines say (the notes above)"
fi
for written in 'undo/undo_*.spd' spindora.ini designs/tour_a.spd designs/tour_b.spd \
               patterns/tour_a.spt patterns/tour_b.spt 'undo/example_*.bmp' 3dpreview.bmp \
               print/document.txt 'print/page_*.png' 'print/page_*.txt'; do
  # shellcheck disable=SC2086 # the pattern is expanded on purpose
  set -- "$out"/steps/*/$written
  [ -s "$1" ] || fail "no step kept $written"
done

diff -r "$scratch/out1" "$scratch/out2" >"$scratch/differences" ||
  { head -n 20 "$scratch/differences"; fail "two runs of the script wrote different files"; }
echo "two runs wrote the same $(find "$out" -type f | wc -l) files"
