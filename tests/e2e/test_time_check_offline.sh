# With the clock check on and no network the program runs as usual while its check keeps
# asking for connectivity; closing it then ends the process at once, and nothing is written.
# The whole session runs in a network namespace with no network, Wine's services included:
# the connectivity test asks them, and started outside they would see the host's network.
if [[ -z "${TOCKLE_OFFLINE_NAMESPACE:-}" ]]; then
  TOCKLE_OFFLINE_NAMESPACE=1 exec unshare -n bash "$0" "$@"
fi
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin
write_data_file $'[设置]\n显示=1\n6=1|每次开软件联网校对时间'
cp "$DATA_FILE" "$WINE_ENV_SCRATCH/before.ini"

# Wine's trace of the connectivity test shows the check's thread at work.
(cd "$RUN_DIR" && WINEDEBUG=trace+wininet exec "$WINE64" Tockle.exe </dev/null >>"$RUN_DIR/wine.log" 2>&1) &
TOCKLE_PID=$!
wine_env_track "$TOCKLE_PID"

connectivity_asked() {
  (($(grep -c 'InternetGetConnectedState (' "$RUN_DIR/wine.log" 2>/dev/null) >= $1))
}

wait_window painted || fail "no painted window"
# The first question comes 5 s after start, the next 5 s later: the check is then waiting
# in its offline loop.
wine_env_wait_for "$WAIT_SECONDS" connectivity_asked 2 || fail "the clock check never asked twice for connectivity"
probe close "$TOCKLE_CLASS" || fail "cannot post WM_CLOSE"
wait_exit "$TOCKLE_PID" 10 || fail "closing while the clock check waits did not end the process within 10 s"
[[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE, expected 0"
cmp "$WINE_ENV_SCRATCH/before.ini" "$DATA_FILE" || fail "the data file changed"
