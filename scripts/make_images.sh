#!/usr/bin/env bash
# Regenerates the clock picture and the icons in resources/images from their SVG
# sources: the detailed clock for 48 px and up, a bolder one for 32 px and one
# drawn on the pixel grid for 16 px. Needs rsvg-convert and ImageMagick.
set -euo pipefail

images="$(cd "$(dirname "$0")/../resources/images" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

render() {  # source size output
  rsvg-convert --width "$2" --height "$2" --keep-aspect-ratio "$images/$1" --output "$3"
}

render alarm_clock_16.svg 16 "$work/16.png"
render alarm_clock_small.svg 32 "$work/32.png"
render alarm_clock.svg 48 "$work/48.png"
render alarm_clock.svg 64 "$work/64.png"
render alarm_clock.svg 128 "$work/128.png"

# Every icon entry stays 32-bit with its alpha channel; no time stamps, so the
# files only change when the drawings do.
icon() {  # output sizes...
  local output="$1"
  shift
  local inputs=()
  for size in "$@"; do inputs+=("$work/$size.png"); done
  convert "${inputs[@]}" -strip -type TrueColorAlpha -define png:exclude-chunks=date,time "$output"
}

icon "$images/app.ico" 16 32 48 64
icon "$images/tray.ico" 16 32
convert "$work/128.png" -strip -type TrueColorAlpha -define png:exclude-chunks=date,time \
  "PNG32:$images/clock128.png"
