# A UTF-8 and a UTF-16LE file (each with its byte-order mark and a name GBK cannot
# hold) and a GBK file with a byte that is no GBK: starting, switching an alarm on and
# closing changes the alarm's line and nothing else, in the file's own encoding.
source "$(dirname "$0")/page_steps.sh"
e2e_begin

# The file's text, CR LF lines, with the alarm switched on or off; the alarms last,
# so that their rewritten section stands where it stood.
file_text() {
  printf '%s\r\n' '[设置]' '显示=1' '区域=0' '[生日]' "0=$1|公历|1990年1月2日0时0分|提前1天提醒" '[闹钟]' \
    "0=7时30分||$2|起床"
}
as_utf8() { printf '\xef\xbb\xbf'; file_text "$@"; }
as_utf16le() {
  printf '\xff\xfe'
  file_text "$@" | iconv -f UTF-8 -t UTF-16LE
}
# A stray 0xFF inside the birthday's name.
as_gbk_with_stray_byte() { file_text "小@明" "$2" | iconv -f UTF-8 -t CP936 | sed 's/@/\xff/'; }

# round ENCODER NAME: start, switch the first alarm on, close; only its line changes.
round() {
  "$1" "$2" 否 >"$DATA_FILE"
  "$1" "$2" 是 >"$WINE_ENV_SCRATCH/expected.ini"
  cp "$DATA_FILE" "$WINE_ENV_SCRATCH/before.ini"
  start_tockle
  wait_window painted || fail "$1: no painted window"
  page_steps_begin
  click_client 175 100
  wine_env_wait_for "$WAIT_SECONDS" bash -c '! cmp -s "$0" "$1"' "$WINE_ENV_SCRATCH/before.ini" "$DATA_FILE" ||
    fail "$1: switching the alarm on saved nothing"
  probe command "$TOCKLE_CLASS" "$COMMAND_CLOSE"
  wait_exit "$TOCKLE_PID" || fail "$1: Tockle did not close"
  cmp "$WINE_ENV_SCRATCH/expected.ini" "$DATA_FILE" ||
    fail "$1: more than the alarm's line changed: $(od -c "$DATA_FILE" | head -n 20)"
}

round as_utf8 "김민준😀"
round as_utf16le "김민준😀"
round as_gbk_with_stray_byte ""
