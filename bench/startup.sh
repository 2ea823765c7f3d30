#!/usr/bin/env bash
# Start-up from launch to the login window shown: the program prints
# "login-shown 1" and leaves once the window is up. Prints each run's seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export VARNEL_STARTUP_PROBE=1
RUNS=${RUNS:-10}
"$BUILD_DIR/dist/varnel" >/dev/null   # warm-up
for i in $(seq "$RUNS"); do
  start=$(date +%s%N)
  "$BUILD_DIR/dist/varnel" >/dev/null 2>&1
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000000 )) ms"
done
