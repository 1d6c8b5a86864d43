# A read-only data file: the first change that cannot be saved brings one message box
# naming the file; later failed saves stay quiet, the change stays in the program, and
# once the file can be written again the next save writes it.
source "$(dirname "$0")/page_steps.sh"
e2e_begin
write_data_file $'[设置]\n显示=1\n区域=0\n[闹钟]\n0=7时30分||否|起床'
chmod a-w "$DATA_FILE"
cp "$DATA_FILE" "$WINE_ENV_SCRATCH/before.ini"
readonly LOCK_PROBE="$(dirname "$WINPROBE_EXE")/file_lock_probe.exe"

lock_probe() { "$WINE64" "$LOCK_PROBE" "$@" 2>>"$RUN_DIR/wine.log"; }
toggle_first_alarm() {
  click_client 175 100
  settle
}

start_tockle
wait_window painted || fail "no painted window"
page_steps_begin
toggle_first_alarm
wine_env_wait_for "$WAIT_SECONDS" message_box_shown || fail "no message box for the failed save"
text=$(lock_probe box-text Tockle)
[[ "$text" == *"无法保存数据文件"* && "$text" == *"$DATA_FILE_NAME"* ]] ||
  fail "the message does not say which file was not saved: $text"
lock_probe box-ok Tockle || fail "cannot answer the message box"
wine_env_wait_for "$WAIT_SECONDS" message_box_gone || fail "the message box stayed"

toggle_first_alarm  # back to the file's contents: nothing to write
toggle_first_alarm  # a second failed save
settle
! message_box_shown || fail "a second failed save showed another message box"
cmp "$WINE_ENV_SCRATCH/before.ini" "$DATA_FILE" || fail "the read-only data file changed"

chmod u+w "$DATA_FILE"
toggle_first_alarm
toggle_first_alarm
wine_env_wait_for "$WAIT_SECONDS" data_value_is 闹钟 0 "7时30分||是|起床" ||
  fail "the change was not saved once the file could be written: $(data_value 闹钟 0)"
! message_box_shown || fail "a message box after a successful save"
