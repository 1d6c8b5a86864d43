# Ten starts at the same moment leave exactly one running copy; the others exit 0.
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin

pids=()
for _ in $(seq 10); do
  start_tockle
  pids+=("$TOCKLE_PID")
done

running() {
  local pid alive=0
  for pid in "${pids[@]}"; do
    kill -0 "$pid" 2>/dev/null && [[ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" != Z ]] && ((alive++))
  done
  echo "$alive"
}
at_most_one_running() { (($(running) <= 1)); }

wine_env_wait_for 60 at_most_one_running || fail "$(running) copies still run 60 s after ten starts"
wait_window visible || fail "no visible window after ten starts"
# A copy's Linux process can be gone a moment before the Wine server has dropped it and
# its windows, so the counts are waited for; a second copy that stays running never passes.
one_process() { [[ "$(probe processes Tockle.exe)" == 1 ]]; }
one_window() { [[ "$(probe count "$TOCKLE_CLASS")" == 1 ]]; }
wine_env_wait_for "$WAIT_SECONDS" one_process || fail "$(probe processes Tockle.exe) Tockle processes, expected 1"
wine_env_wait_for "$WAIT_SECONDS" one_window || fail "$(probe count "$TOCKLE_CLASS") $TOCKLE_CLASS windows, expected 1"
for pid in "${pids[@]}"; do
  kill -0 "$pid" 2>/dev/null && [[ "$(awk '{print $3}' "/proc/$pid/stat")" != Z ]] && continue
  wait "$pid"
  code=$?
  [[ "$code" == 0 ]] || fail "a handing-over copy exited with $code"
done
