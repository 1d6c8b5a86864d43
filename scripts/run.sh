#!/usr/bin/env bash
# Builds Tockle.exe and runs it under Wine until Ctrl-C. Without a display it runs in a
# private Xvfb and saves a screenshot of that screen.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TOCKLE_BUILD_DIR:-$root/build}/x"
run_dir="$build/run"

bash "$root/scripts/deps.sh"
echo "Building Tockle.exe in $build"
mkdir -p "$build"
if ! { cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/wine_launcher.sh" &&
  cmake --build "$build" -j2 --target Tockle winprobe; } >"$build/build.log" 2>&1; then
  tail -n 40 "$build/build.log" >&2
  echo "The build failed; the whole log is $build/build.log" >&2
  exit 1
fi

source "$root/scripts/wine_env.sh"
wine_env_begin
own_display=0
if [[ -z "${DISPLAY:-}" ]]; then
  wine_env_start_xvfb
  wine_env_start_trayer
  own_display=1
fi
echo "Preparing the Wine prefix (the first time takes about 15 s)"
wine_env_template "$build/wine/template"
wine_env_use_prefix "$build/wine/template" "$build/wine/run-prefix"
wine_env_start_server
if [[ -n "${TOCKLE_DPI:-}" ]]; then
  wine_env_set_dpi "$TOCKLE_DPI"
fi
if ((!own_display)); then
  # A real desktop has a window manager; let it frame Wine's windows as usual.
  wine_env_wine reg delete 'HKCU\Software\Wine\X11 Driver' /v Managed /f </dev/null >/dev/null 2>&1 || true
fi

# The data file lives beside the exe, so the run folder keeps it from run to run.
mkdir -p "$run_dir"
cp "$build/Tockle.exe" "$run_dir/Tockle.exe"
(cd "$run_dir" && exec "$WINE64" Tockle.exe </dev/null >>"$run_dir/wine.log" 2>&1) &
tockle_pid=$!
wine_env_track "$tockle_pid"

probe() { "$WINE64" "$build/winprobe.exe" "$@" </dev/null 2>/dev/null; }
if probe wait TockleClock painted 30 >/dev/null; then
  echo "Tockle is running on display $DISPLAY (data file: $run_dir/闹钟数据.INI)"
else
  echo "Tockle started but shows no window (it may have been hidden last time; it sits in the tray)"
fi
if ((own_display)); then
  screenshot="$run_dir/screenshot.png"
  import -display "$DISPLAY" -window root "$screenshot"
  echo "Screenshot: $screenshot"
fi
echo "Press Ctrl-C to stop."
wait "$tockle_pid" || true
