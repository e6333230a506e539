#!/bin/sh
# The make targets keep the user's files: in a scratch copy of the source tree, with a scratch
# home, `make run` builds and installs the program and starts it, a second `make run` refreshes
# the program's pictures, `make clean` removes the build, and through all of it the designs,
# patterns, undo snapshots and settings in ~/.local/share/spindora stay byte for byte. Then the
# installed program, started with a fresh per-user folder, makes that folder and writes its
# first undo snapshot there. Needs a display for that last step (run it under tools/with-display).
# Usage: make_targets_test.sh SOURCE-FOLDER [JOBS]
set -eu
source=$(cd "$1" && pwd)
jobs=${2:-2}
scratch=$(mktemp -d)
program=""
trap '[ -n "$program" ] && kill "$program" 2>/dev/null; rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

mkdir -p "$scratch/src" "$scratch/home"
tar --exclude=./build --exclude=./.git --exclude=./.cache -C "$source" -cf - . |
  tar -C "$scratch/src" -xf -
export HOME="$scratch/home"
unset XDG_DATA_HOME
data="$HOME/.local/share/spindora"

# The user's files from earlier runs.
mkdir -p "$data/designs" "$data/patterns" "$data/undo"
printf 'spindora001 3\r\n 1  16  5  my vase ' >"$data/designs/vase.spd"
printf 'spindora001 3\r\n a pattern ' >"$data/patterns/rings.spt"
printf 'spindora001 3\r\n a snapshot ' >"$data/undo/undo_00.spd"
printf 'spindora001 1\r\n 1  2  3 Jane\r\n' >"$data/spindora.ini"
printf 'BM a picture' >"$data/3dpreview.bmp"
(cd "$data" && find designs patterns undo spindora.ini 3dpreview.bmp -type f | sort |
   xargs md5sum) >"$scratch/user-files"
same_user_files() {
  (cd "$data" && md5sum -c --quiet "$scratch/user-files") || fail "the user's files changed $1"
}

cd "$scratch/src"
line="Spindora needs a graphical display (X11 or Wayland); DISPLAY is not set"
# Without a display the program says so; what counts here is what make did before it.
run_without_display() {
  if env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM make run JOBS="$jobs" \
      >"$scratch/make.log" 2>&1; then
    fail "make run without a display succeeded"
  fi
  grep -qxF "$line" "$scratch/make.log" || { cat "$scratch/make.log"; fail "no display line"; }
}

run_without_display
[ -x "$HOME/.local/bin/spindora" ] || fail "make run installed no program"
[ -f "$data/frontwindowbuttons.bmp" ] || fail "make run installed no tool-bar strip"
same_user_files "after make run"

rm "$data/frontwindowbuttons.bmp"
run_without_display
[ -f "$data/frontwindowbuttons.bmp" ] || fail "a second make run did not refresh the strip"
same_user_files "after a second make run"

make clean >/dev/null
[ ! -e build ] || fail "make clean left the build"
[ -x "$HOME/.local/bin/spindora" ] || fail "make clean removed the installed program"
same_user_files "after make clean"

# The installed program's first start in a fresh per-user folder.
export XDG_DATA_HOME="$scratch/fresh"
"$HOME/.local/bin/spindora" >"$scratch/program.log" 2>&1 &
program=$!
for _ in $(seq 1 120); do
  [ -f "$XDG_DATA_HOME/spindora/undo/undo_00.spd" ] && break
  kill -0 "$program" 2>/dev/null || break
  sleep 0.5
done
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
program=""
for sub in designs patterns undo; do
  [ -d "$XDG_DATA_HOME/spindora/$sub" ] || { cat "$scratch/program.log"; fail "no $sub folder"; }
done
[ -f "$XDG_DATA_HOME/spindora/undo/undo_00.spd" ] || fail "no first snapshot in the user's folder"
same_user_files "after the program ran elsewhere"
echo "make targets keep the user's files"
