#!/usr/bin/env bash
# Builds the Debian package from a built tree into a fresh folder, so that the checks after it
# see this build's package and nothing left over from an earlier one.
# Usage: build-deb.sh CPACK BUILD_DIR OUT_DIR
set -euo pipefail
cpack=$1 build=$2 out=$3

rm -rf "$out"
mkdir -p "$out"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out"
shopt -s nullglob
debs=("$out"/karvel_*.deb)
if [[ ${#debs[@]} -ne 1 ]]; then
  echo "expected one karvel_*.deb in $out, found ${#debs[@]}" >&2
  exit 1
fi
echo "built ${debs[0]}"
