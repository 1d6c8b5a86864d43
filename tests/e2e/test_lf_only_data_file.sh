# A data file with LF line ends alone, as editors on other systems leave it: every
# list loads, a change saves only its own list, and a restart finds everything.
source "$(dirname "$0")/page_steps.sh"
e2e_begin
printf '%s\n' '[设置]' '显示=1' '区域=0' '[闹钟]' '0=7时30分|一二三四五|否|起床' '1=8时0分||是|上班' \
  '[计时]' '0=90' '[秒表]' '0=5000' '[生日]' '0=小明|农历|2010年闰4月12日0时0分|提前3天提醒' \
  '[日程]' '0=交房租|公历|2021年3月5日9时0分|提前1天提醒|按月重复(忽略年月)' |
  iconv -f UTF-8 -t CP936 >"$DATA_FILE"

every_list_is_there() {
  data_value_is 闹钟 1 "8时0分||是|上班" && data_value_is 计时 0 90 && data_value_is 秒表 0 5000 &&
    data_value_is 生日 0 "小明|农历|2010年闰4月12日0时0分|提前3天提醒" &&
    data_value_is 日程 0 "交房租|公历|2021年3月5日9时0分|提前1天提醒|按月重复(忽略年月)" &&
    data_value_is 闹钟 2 ""
}

# toggle_first_alarm STATE: clicks the first alarm's on/off box and waits for its save.
toggle_first_alarm() {
  click_client 175 100
  wine_env_wait_for "$WAIT_SECONDS" data_value_is 闹钟 0 "7时30分|一二三四五|$1|起床" ||
    fail "the first alarm was not saved $1: 0=$(data_value 闹钟 0)"
}

start_tockle
wait_window painted || fail "no painted window"
page_steps_begin
toggle_first_alarm 是
every_list_is_there || fail "a save lost a list: $(tr -d '\r' <"$DATA_FILE" | iconv -f CP936 -t UTF-8)"
[[ "$(grep -c $'\r' "$DATA_FILE")" == 0 ]] || fail "the saved lines do not keep the file's LF line ends"

probe command "$TOCKLE_CLASS" "$COMMAND_CLOSE"
wait_exit "$TOCKLE_PID" || fail "Tockle did not close"
start_tockle
wait_window painted || fail "no painted window after the restart"
page_steps_begin
toggle_first_alarm 否
every_list_is_there || fail "the restart lost a list: $(iconv -f CP936 -t UTF-8 "$DATA_FILE")"
