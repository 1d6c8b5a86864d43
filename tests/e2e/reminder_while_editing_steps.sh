# Shared steps: a countdown a few seconds long falls due while the schedule editor is open
# and a name is being typed. The reminder opens on top, but the keys stay in the editor:
# typing goes on into the name box, and Esc closes the editor, not the reminder. A screen
# reader hears it all the same.
# Callers source page_steps.sh, set up their desktop, then run reminder_while_editing.
readonly COUNTDOWN_EDITOR=Tockle_Form8
readonly SCHEDULE_EDITOR=Tockle_Form9
readonly REMINDER_CLASS=TockleClockX
readonly COUNTDOWN_SECONDS=15
readonly ADD_ROW_Y=65
readonly SCHEDULE_TAB_X=144
readonly ROLE_SYSTEM_ALERT=8

reminder_count() { probe count "$REMINDER_CLASS" | tr -d '\r'; }

reminder_while_editing() {
  write_data_file $'[设置]\n显示=1\n区域=2'
  start_tockle
  wait_window painted || fail "no painted window"
  page_steps_begin

  settle
  click_client 100 "$ADD_ROW_Y"
  dialog_is "$COUNTDOWN_EDITOR" visible || fail "the add row opened no countdown editor"
  settle
  focus_dialog 新增计时
  xdotool key --delay 50 shift
  # From the hours' up-down: the minutes box, then the seconds box.
  xdotool key --delay 50 Tab Tab Tab
  type_text 0
  xdotool key --delay 50 Tab Tab
  type_text "$COUNTDOWN_SECONDS"
  xdotool key Return
  dialog_is "$COUNTDOWN_EDITOR" gone || fail "Enter did not close the countdown editor"
  local started=$SECONDS

  click_client "$SCHEDULE_TAB_X" 10
  settle
  click_client 100 "$ADD_ROW_Y"
  dialog_is "$SCHEDULE_EDITOR" visible || fail "the add row opened no schedule editor"
  settle
  focus_dialog 新增日程
  xdotool key --delay 50 shift
  type_text abc
  ((SECONDS - started < COUNTDOWN_SECONDS)) || fail "the editor took longer to open than the countdown runs"
  [[ "$(reminder_count)" == 0 ]] || fail "the reminder opened before the editor was ready"

  probe wait "$REMINDER_CLASS" visible 60 || fail "the countdown never opened its reminder"
  settle
  save_shot reminder_over_editor
  focused_text_is abc || fail "the reminder took the focus from the name box: it holds \"$(focused_text)\""
  # A screen reader in another process reads the reminder as an alert: headline, detail.
  local heard
  heard=$("$WINE64" "$(dirname "$WINPROBE_EXE")/msaa_probe.exe" "$REMINDER_CLASS" </dev/null 2>/dev/null | tr -d '\r' | paste -sd '|')
  [[ "$heard" == "计时的时间到了！！|${COUNTDOWN_SECONDS}秒|$ROLE_SYSTEM_ALERT" ]] ||
    fail "a screen reader hears the reminder as \"$heard\""
  # No focusing of any window here: the keys go where the desktop left them.
  xdotool type --delay 80 d
  wine_env_wait_for "$WAIT_SECONDS" focused_text_is abcd || fail "typing after the reminder opened left \"$(focused_text)\""
  xdotool key Escape
  dialog_is "$SCHEDULE_EDITOR" gone || fail "Esc did not close the schedule editor"
  settle
  [[ "$(reminder_count)" == 1 ]] || fail "$(reminder_count) reminder windows after Esc in the editor, expected 1"
  data_value_is 日程 0 "" || fail "Esc saved a schedule: $(data_value 日程 0)"

  probe close "$REMINDER_CLASS" || fail "cannot close the reminder window"
  probe wait "$REMINDER_CLASS" gone "$WAIT_SECONDS" || fail "the reminder window did not close"
  probe command "$TOCKLE_CLASS" "$COMMAND_CLOSE" || fail "cannot post 8003"
  wait_exit "$TOCKLE_PID" || fail "command 8003 did not end the process"
}
