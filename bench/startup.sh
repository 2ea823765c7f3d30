#!/usr/bin/env bash
# Start-up against its floor, in one run. Each is timed from launch to the
# line it prints once its window is on screen: the program's "login-shown 1"
# (it leaves right after); the floor, startup_floor, opens the same database
# with its key and shows one bare window ("floor-shown 1"). The two run by
# turns, RUNS times each; prints each pair, the medians and their ratio, and
# the same for launch to exit.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
DIST="$BUILD_DIR/dist"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export VARNEL_STARTUP_PROBE=1
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
fi
RUNS=${RUNS:-15}
# "<ms to the shown line> <ms to exit>"
ms() {
  local s=$(date +%s%N) shown
  shown=$("$@" 2>/dev/null | { read -r _; date +%s%N; cat >/dev/null; })
  echo "$(( (shown - s) / 1000000 )) $(( ($(date +%s%N) - s) / 1000000 ))"
}
floor=() program=() floorExit=() programExit=()
"$DIST/varnel" >/dev/null 2>&1; "$BUILD_DIR/startup_floor" "$DIST/data/sport.kvd" "$DIST/data/sport.key" >/dev/null   # warm-up
for i in $(seq "$RUNS"); do
  read -r f fe < <(ms "$BUILD_DIR/startup_floor" "$DIST/data/sport.kvd" "$DIST/data/sport.key")
  read -r p pe < <(ms "$DIST/varnel")
  floor+=("$f"); program+=("$p"); floorExit+=("$fe"); programExit+=("$pe")
  echo "run $i: shown: floor $f ms, program $p ms; exit: floor $fe ms, program $pe ms"
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
ratio() { awk -v p="$1" -v f="$2" 'BEGIN {printf "%.2f", p / f}'; }
mf=$(median "${floor[@]}"); mp=$(median "${program[@]}")
mfe=$(median "${floorExit[@]}"); mpe=$(median "${programExit[@]}")
echo "median to the window shown: floor $mf ms, program $mp ms, ratio $(ratio "$mp" "$mf")"
echo "median to exit:             floor $mfe ms, program $mpe ms, ratio $(ratio "$mpe" "$mfe")"
