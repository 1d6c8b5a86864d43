#!/usr/bin/env bash
# Times full paints of the main window under Wine in a private Xvfb (the median per page,
# measured inside the program), optionally at another DPI.
# Usage: scripts/measure_paint.sh [CROSS_BUILD_DIR] [DPI]   (default build/x, 96)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build/x}" && pwd)"
dpi=${2:-96}
[[ -f "$build/paint_timing.exe" ]] || {
  echo "missing $build/paint_timing.exe: cmake --build $build --target paint_timing" >&2
  exit 1
}

source "$root/scripts/measure_lib.sh"
measure_start_wine
wine_env_set_dpi "$dpi"
echo "at $dpi DPI:"
wine_env_wine "$build/paint_timing.exe" </dev/null
