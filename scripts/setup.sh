#!/usr/bin/env bash
# Installs what is missing, makes the database key and builds the program
# folder (build/dist). Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(build-essential cmake ninja-build pkg-config tzdata qt6-base-dev qt6-base-dev-tools
          libsqlcipher-dev sqlcipher libgtest-dev libgmock-dev libjpeg62-turbo-dev libssl-dev
          xvfb xauth fonts-wqy-microhei poppler-utils ccache
          qt6-translations-l10n zlib1g-dev clang-format)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The database password: 12 lower-case letters and digits, readable by the owner only.
mkdir -p data
if [ ! -s data/sport.key ]; then
  umask 077
  key=""
  while [ ${#key} -lt 12 ]; do
    key+=$(head -c 64 /dev/urandom | tr -dc 'a-z0-9' || true)
  done
  printf '%s\n' "${key:0:12}" > data/sport.key
fi
chmod 600 data/sport.key

BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja ${CMAKE_ARGS:-}
cmake --build "$BUILD_DIR" -j"$(nproc)"
