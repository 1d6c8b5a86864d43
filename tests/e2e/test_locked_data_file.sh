# A data file held open without sharing at start (a backup or a virus scanner): the
# program says so in a message box naming the file, runs with its defaults, and writes
# nothing in that run, not even once the file is free again.
source "$(dirname "$0")/page_steps.sh"
e2e_begin
write_data_file $'[设置]\n显示=1\n区域=0\n[闹钟]\n0=7时30分||否|起床'
cp "$DATA_FILE" "$WINE_ENV_SCRATCH/before.ini"
readonly LOCK_PROBE="$(dirname "$WINPROBE_EXE")/file_lock_probe.exe"

lock_probe() { "$WINE64" "$LOCK_PROBE" "$@" 2>>"$RUN_DIR/wine.log"; }
holder_has_the_file() { grep -qs '^held' "$RUN_DIR/holder.log"; }
box_shown() { lock_probe box-text Tockle >/dev/null; }

wine_env_spawn "$RUN_DIR/holder.log" "$LOCK_PROBE" hold "$(winepath_of "$RUN_DIR")" \
  "$(winepath_of "$RUN_DIR/release")" 120
holder=$WINE_ENV_SPAWNED
wine_env_wait_for "$WAIT_SECONDS" holder_has_the_file || fail "the probe could not hold the file"

start_tockle
wine_env_wait_for "$WAIT_SECONDS" box_shown || fail "no message box for the locked file"
text=$(lock_probe box-text Tockle)
[[ "$text" == *"$DATA_FILE_NAME"* ]] || fail "the message does not name the file: $text"
if [[ -n "${TOCKLE_E2E_SHOTS:-}" ]]; then
  mkdir -p "$TOCKLE_E2E_SHOTS"
  import -display "$DISPLAY" -window root "$TOCKLE_E2E_SHOTS/locked_data_file.png"
fi

touch "$RUN_DIR/release"
wait_exit "$holder" || fail "the probe did not let the file go"
lock_probe box-ok Tockle || fail "cannot answer the message box"
wait_window painted || fail "no painted window after the message box"
page_steps_begin
click_client 175 100  # the first alarm's on/off box: a save in any other run
probe command "$TOCKLE_CLASS" "$COMMAND_HIDE"  # writes "显示" in any other run
probe wait "$TOCKLE_CLASS" hidden "$WAIT_SECONDS" || fail "the window did not hide"
settle
cmp "$WINE_ENV_SCRATCH/before.ini" "$DATA_FILE" || fail "the data file was written in a run that could not read it"
