# A data file kept by hand (UTF-8 with its mark, LF lines, a comment among the alarms,
# junk among the birthdays, names outside GBK, a section of the user's own) through real
# input: switching an alarm on, opening a birthday and pressing 确定 unchanged, adding a
# schedule and dragging the bottom edge. After each step the file is compared whole: only
# the lines the step means to change may differ, and they only as meant.
# TOCKLE_E2E_DPI runs it at another scale (the clicks scale with it).
source "$(dirname "$0")/page_steps.sh"
readonly DPI=${TOCKLE_E2E_DPI:-96}
e2e_begin "$([[ "$DPI" == 96 ]] || echo "$DPI")"

readonly BIRTHDAY_TAB_X=112
readonly SCHEDULE_TAB_X=144
readonly ADD_ROW_Y=65
readonly FIRST_ROW_Y=99

# users_file ALARM_ON PAGE [NEW_SCHEDULE]: the file's text as it should stand.
users_file() {
  printf '%s\n' '[设置]' '显示=1' "区域=$2" '3=1|保存窗口位置与大小' '[闹钟]' '; 早上的闹钟' \
    "0=7时30分|一二三四五|$1|𠮷田" '' '1=22时30分||否|睡觉🛌' \
    '[生日]' '0=[阿伟]|公历|1990年6月5日0时0分|提前0天提醒' 'garbage=!!!|||' '2=只有名字' \
    '1=妈妈😀|公历|1970年3月8日0时0分|提前3天提醒|额外' '[日程]'
  if [[ -n "${3:-}" ]]; then
    printf '%s\n' "0=$3" '1=体检|公历|2099年1月1日9时0分|提前1天提醒|不重复(一次性)'
  else
    printf '%s\n' '0=体检|公历|2099年1月1日9时0分|提前1天提醒|不重复(一次性)'
  fi
  printf '%s\n' '' '[我的]' '记=备份在D盘'
}
as_utf8() { printf '\xef\xbb\xbf'; users_file "$@"; }

# setting_is KEY VALUE: the key of [设置] in the UTF-8 file.
setting_is() {
  [[ "$(tail -c +4 "$DATA_FILE" | awk -v key="$1" '
    /^\[/ { inside = ($0 == "[设置]"); next }
    inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }')" == "$2" ]]
}

# file_is WHAT ALARM_ON PAGE [NEW_SCHEDULE]: waits until the file is exactly that.
file_is() {
  as_utf8 "${@:2}" >"$WINE_ENV_SCRATCH/expected.ini"
  wine_env_wait_for "$WAIT_SECONDS" cmp -s "$WINE_ENV_SCRATCH/expected.ini" "$DATA_FILE" ||
    fail "$1: $(diff <(tail -c +4 "$WINE_ENV_SCRATCH/expected.ini") <(tail -c +4 "$DATA_FILE"))"
}

# painted_units UNITS: a text call drew text holding these UTF-16 units, in Wine's trace
# form (a backslash and four hex digits each): a character beyond the BMP reaches GDI
# whole, as its surrogate pair, and its glyph is the font's to find.
painted_units() { grep -a 'NtGdiExtTextOutW' "$RUN_DIR/wine.log" | grep -qF -- "$1"; }

as_utf8 否 0 >"$DATA_FILE"
WINEDEBUG=-all,trace+font start_tockle
wait_window painted || fail "no painted window"
page_steps_begin "$DPI"
save_shot "fidelity_alarms_${DPI}"
wine_env_wait_for "$WAIT_SECONDS" painted_units '\d842\dfb7\7530' || fail "the alarm page never drew 𠮷田"
wine_env_wait_for "$WAIT_SECONDS" painted_units '\7761\89c9\d83d\decc' || fail "the alarm page never drew 睡觉🛌"

click_client 175 100  # the first alarm's on/off box
file_is "switching the first alarm on" 是 0

settle
click_client "$BIRTHDAY_TAB_X" 10
file_is "the birthday tab" 是 3
save_shot "fidelity_birthdays_${DPI}"
wine_env_wait_for "$WAIT_SECONDS" painted_units '\5988\5988\d83d\de00' || fail "the birthday page never drew 妈妈😀"
settle
click_client 100 "$FIRST_ROW_Y"
dialog_is Tockle_Form9 visible || fail "the first birthday opened no editor"
settle
focus_dialog 修改生日
xdotool key --delay 50 shift Return
dialog_is Tockle_Form9 gone || fail "确定 did not close the editor"
settle
file_is "确定 on an unchanged birthday" 是 3

click_client "$SCHEDULE_TAB_X" 10
file_is "the schedule tab" 是 4
settle
click_client 100 "$ADD_ROW_Y"
dialog_is Tockle_Form9 visible || fail "the add row opened no editor"
settle
focus_dialog 新增日程
xdotool key --delay 50 shift
type_text "复查"
xdotool key Return
dialog_is Tockle_Form9 gone || fail "确定 did not close the editor"
file_is "adding a schedule for today, on the calendar the field shows" 是 4 \
  "复查|公历|$(date +%Y年%-m月%-d日)0时0分|提前0天提醒|不重复(一次性)"
save_shot "fidelity_schedules_${DPI}"

# The bottom edge, dragged down: X, Y and H join the settings, nothing else changes.
before=$(window_field height)
from_y=$((client_top + $(window_field client_height) - 2))
move_pointer $((client_left + $(scaled 100))) "$from_y"
xdotool mousedown 1
for step in 1 2 3 4; do move_pointer $((client_left + $(scaled 100))) $((from_y + 15 * step)); done
xdotool mouseup 1
wine_env_wait_for "$WAIT_SECONDS" test "$(window_field height)" -gt "$before" || fail "the edge drag changed nothing"
settle
height=$(window_field height)
wine_env_wait_for "$WAIT_SECONDS" setting_is H "$height" ||
  fail "the edge drag did not write H=$height: $(tail -c +4 "$DATA_FILE" | grep -a '^H=')"
grep -avE '^(X|Y|H)=' "$DATA_FILE" >"$WINE_ENV_SCRATCH/without_placement.ini"
as_utf8 是 4 "复查|公历|$(date +%Y年%-m月%-d日)0时0分|提前0天提醒|不重复(一次性)" >"$WINE_ENV_SCRATCH/expected.ini"
cmp -s "$WINE_ENV_SCRATCH/expected.ini" "$WINE_ENV_SCRATCH/without_placement.ini" ||
  fail "the edge drag changed more than X, Y and H: $(diff "$WINE_ENV_SCRATCH/expected.ini" "$DATA_FILE")"

probe command "$TOCKLE_CLASS" "$COMMAND_CLOSE"
wait_exit "$TOCKLE_PID" || fail "Tockle did not close"
