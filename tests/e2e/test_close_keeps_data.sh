# Starting and closing the program leaves its data file byte for byte as it was.
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin
write_data_file $'[设置]\n显示=1\n[闹钟]\n数量=0'
cp "$DATA_FILE" "$WINE_ENV_SCRATCH/before.ini"

start_tockle
wait_window painted || fail "no painted window"
probe idle "$TOCKLE_CLASS" "$WAIT_SECONDS" || fail "the program never became idle"
probe close "$TOCKLE_CLASS" || fail "cannot post WM_CLOSE"
wait_exit "$TOCKLE_PID" || fail "WM_CLOSE did not end the process"
[[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE, expected 0"
cmp "$WINE_ENV_SCRATCH/before.ini" "$DATA_FILE" || fail "the data file changed between start and close"
