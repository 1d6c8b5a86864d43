# Wine in a private Xvfb, shared by the run command, the Windows tests and the end-to-end tests.
# Source it, call wine_env_begin, then the steps you need; everything started here is stopped on exit.

WINE_ENV_SCRIPTS="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
WINE64="${WINE64:-/usr/lib/wine/wine64}"
WINESERVER="${WINESERVER:-/usr/lib/wine/wineserver}"

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LANG=zh_CN.UTF-8
unset LC_ALL LC_CTYPE LC_MESSAGES

# Registry settings every prefix gets: no window manager so Wine manages its own
# frames, and Chinese-capable faces behind the names the program asks for.
WINE_ENV_FONT_NAMES=("Microsoft YaHei" "Microsoft YaHei UI" "黑体" "SimHei" "SimSun" "Segoe UI" "Tahoma"
  "MS Shell Dlg" "MS Shell Dlg 2")
WINE_ENV_FONT_FACE="WenQuanYi Micro Hei"

wine_env_pids=()
wine_env_prefixes=()
wine_env_dirs=()
wine_env_exit_hooks=()

wine_env_log() { echo "wine_env: $*" >&2; }

# Sets up the scratch folder and the cleanup trap. Call once per script.
wine_env_begin() {
  WINE_ENV_SCRATCH="$(mktemp -d "${TMPDIR:-/tmp}/tockle-wine.XXXXXX")"
  wine_env_dirs+=("$WINE_ENV_SCRATCH")
  printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$WINE_ENV_SCRATCH/alsa.conf"
  export ALSA_CONFIG_PATH="$WINE_ENV_SCRATCH/alsa.conf"
  trap wine_env_cleanup EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  trap 'exit 129' HUP
}

# Remembers a process this script started, so cleanup can stop it by PID.
wine_env_track() { wine_env_pids+=("$1"); }

# Runs a command first thing on exit, while Wine and the display still exist.
wine_env_on_exit() { wine_env_exit_hooks+=("$1"); }

wine_env_cleanup() {
  local status=$?
  trap - EXIT INT TERM HUP
  # Callers may run with errexit; a server already gone must not cut the cleanup short.
  set +e
  local hook prefix pid dir
  for hook in "${wine_env_exit_hooks[@]}"; do
    eval "$hook"
  done
  for prefix in "${wine_env_prefixes[@]}"; do
    [[ -d "$prefix" ]] && WINEPREFIX="$prefix" "$WINESERVER" -k >/dev/null 2>&1
  done
  for pid in "${wine_env_pids[@]}"; do
    kill "$pid" 2>/dev/null
  done
  for pid in "${wine_env_pids[@]}"; do
    wine_env_wait_gone "$pid" 10 || kill -9 "$pid" 2>/dev/null
  done
  for prefix in "${wine_env_prefixes[@]}"; do
    [[ -d "$prefix" ]] && WINEPREFIX="$prefix" "$WINESERVER" -w >/dev/null 2>&1
  done
  for dir in "${wine_env_prefixes[@]}" "${wine_env_dirs[@]}"; do
    rm -rf "$dir"
  done
  exit "$status"
}

# wine_env_wait_gone PID SECONDS: true once the process has ended.
wine_env_wait_gone() {
  local pid=$1 deadline=$((SECONDS + $2))
  while kill -0 "$pid" 2>/dev/null; do
    ((SECONDS >= deadline)) && return 1
    # A zombie child counts as gone; wait collects it when it is ours.
    [[ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" == Z ]] && return 0
    sleep 0.05
  done
}

# wine_env_wait_for SECONDS COMMAND...: polls COMMAND until it succeeds or time runs out.
wine_env_wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS >= deadline)) && return 1
    sleep 0.1
  done
}

# Starts a private Xvfb on a display it picks itself and exports DISPLAY.
wine_env_start_xvfb() {
  local size=${1:-1280x800x24}
  local number_file="$WINE_ENV_SCRATCH/display.$RANDOM"
  Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset 3>"$number_file" </dev/null >/dev/null 2>&1 &
  local pid=$!
  wine_env_track "$pid"
  if ! wine_env_wait_for 30 grep -qs '[0-9]' "$number_file"; then
    wine_env_log "Xvfb did not start"
    return 1
  fi
  export DISPLAY=":$(tr -dc '0-9' <"$number_file")"
  WINE_ENV_XVFB_PID=$pid
}

# Docks tray icons in a real XEMBED tray inside the private display.
wine_env_start_trayer() {
  trayer --edge top --align right --widthtype pixel --width 120 --heighttype pixel --height 24 \
    </dev/null >/dev/null 2>&1 &
  wine_env_track $!
}

wine_env_write_registry_file() {
  local file=$1 name
  {
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\r\n"Managed"="N"\r\n\r\n'
    printf '[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]\r\n'
    for name in "${WINE_ENV_FONT_NAMES[@]}"; do
      printf '"%s"="%s"\r\n' "$name" "$WINE_ENV_FONT_FACE"
    done
    printf '\r\n'
  } | {
    printf '\xff\xfe'
    iconv -f UTF-8 -t UTF-16LE
  } >"$file"
}

# Builds a prepared prefix at DIR (about 15 s) unless one is already there.
# Parallel callers wait on a lock and then share it; DIR is never removed here.
wine_env_template() {
  local template=$1
  mkdir -p "$(dirname "$template")"
  (
    flock 9
    [[ -f "$template/.tockle-ready" ]] && exit 0
    rm -rf "$template"
    mkdir -p "$template"
    export WINEPREFIX="$template"
    "$WINE64" wineboot -i </dev/null >/dev/null 2>&1
    wine_env_write_registry_file "$WINE_ENV_SCRATCH/settings.reg"
    "$WINE64" regedit /S "$(winepath_of "$WINE_ENV_SCRATCH/settings.reg")" </dev/null >/dev/null 2>&1
    "$WINESERVER" -w
    grep -q '"Managed"="N"' "$template/user.reg" || {
      wine_env_log "registry settings did not reach $template"
      exit 1
    }
    touch "$template/.tockle-ready"
  ) 9>"$template.lock"
}

# Wine maps / to Z:, so a Unix path becomes Z: plus the path with backslashes.
winepath_of() { printf 'Z:%s' "${1//\//\\}"; }

# wine_env_use_prefix TEMPLATE DEST: a private copy of the template becomes WINEPREFIX.
wine_env_use_prefix() {
  local template=$1 dest=$2
  rm -rf "$dest"
  cp -a --reflink=auto "$template" "$dest"
  wine_env_prefixes+=("$dest")
  export WINEPREFIX="$dest"
}

# Starts this prefix's server persistently and lets Wine's services come up with
# their output on /dev/null; otherwise they inherit a test runner's pipe and
# every test waits for them.
wine_env_start_server() {
  "$WINESERVER" -p </dev/null >/dev/null 2>&1
  "$WINE64" cmd.exe /c exit 0 </dev/null >/dev/null 2>&1
}

# wine_env_set_dpi DPI: LogPixels for processes started from now on.
wine_env_set_dpi() {
  "$WINE64" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    </dev/null >/dev/null 2>&1
}

wine_env_wine() { "$WINE64" "$@"; }

# wine_env_spawn LOG EXE ARGS...: starts a Wine process in the background, tracked,
# and sets WINE_ENV_SPAWNED to its PID (the Windows process's own Linux PID).
wine_env_spawn() {
  local log=$1
  shift
  "$WINE64" "$@" </dev/null >>"$log" 2>&1 &
  WINE_ENV_SPAWNED=$!
  wine_env_track "$WINE_ENV_SPAWNED"
}
