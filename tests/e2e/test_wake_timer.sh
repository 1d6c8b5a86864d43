# Hidden with an alarm enabled, Tockle sets a waitable timer that may wake the computer
# (Wine's trace shows NtSetTimer with resume 1); with the switch 睡眠时唤醒电脑响铃 off
# it sets one that may not (resume 0); with nothing due it sets none.
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin

# resume flags of the waitable timers set in this run's trace, one per line
resume_flags() {
  sed -n 's/.*:trace:sync:NtSetTimer ([^,]*,[^,]*,[^,]*,[^,]*,\([0-9a-f]*\),.*/\1/p' "$RUN_DIR/wine.log"
}

# run_hidden DATA: Tockle hidden with that data file until it is idle, its Wine trace kept.
run_hidden() {
  : >"$RUN_DIR/wine.log"
  write_data_file $'[设置]\n显示=0\n'"$1"
  WINEDEBUG=-all,+sync start_tockle
  wait_window exists || fail "no $TOCKLE_CLASS window was created"
  probe idle "$TOCKLE_CLASS" "$WAIT_SECONDS" || fail "the program never became idle"
  probe close "$TOCKLE_CLASS" >/dev/null || fail "the window did not close"
  wait_exit "$TOCKLE_PID" || fail "the program did not end"
}

run_hidden $'[闹钟]\n0=3时0分|一二三四五六日|是|每天'
[[ "$(resume_flags | sort -u)" == 00000001 ]] || fail "no timer set with resume for the alarm: $(resume_flags)"

run_hidden $'7=0|睡眠时唤醒电脑响铃\n[闹钟]\n0=3时0分|一二三四五六日|是|每天'
[[ "$(resume_flags | sort -u)" == 00000000 ]] || fail "the switch is off, yet: $(resume_flags)"

run_hidden $'[闹钟]\n0=3时0分|一二三四五六日|否|关着'
[[ -z "$(resume_flags)" ]] || fail "a timer was set with nothing due: $(resume_flags)"
echo "PASS"
