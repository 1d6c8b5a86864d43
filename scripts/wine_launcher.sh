#!/usr/bin/env bash
# Runs one Windows test executable under Wine for CTest (CMAKE_CROSSCOMPILING_EMULATOR).
# Inside a prepared session (scripts/test.sh) it only runs Wine; alone it brings up and
# tears down its own display and prefix copy.
set -uo pipefail

if [[ -n "${TOCKLE_WINE_SESSION:-}" ]]; then
  exec "${WINE64:-/usr/lib/wine/wine64}" "$@"
fi

source "$(dirname "${BASH_SOURCE[0]}")/wine_env.sh"
wine_env_begin
template="${TOCKLE_WINE_TEMPLATE:-$PWD/wine/template}"
wine_env_start_xvfb || exit 1
wine_env_template "$template" || exit 1
wine_env_use_prefix "$template" "$WINE_ENV_SCRATCH/prefix"
wine_env_start_server
wine_env_wine "$@"
