# The settings page with real clicks: each switch flips and writes its key, topmost
# changes the window's style, the tray switch removes and restores the icon and turns
# "close hides" off, autostart makes and removes the Startup shortcut and is read from
# the folder at the next start, the help button hands the page to the browser, and the
# close button ends the program or hides it.
source "$(dirname "$0")/page_steps.sh"
e2e_begin
# Under a real window manager as well (test_settings_desktop.sh): windows activate and get frames.
if [[ -n "${SETTINGS_ON_DESKTOP:-}" ]]; then
  start_desktop
fi

# A stand-in browser for .html pages, which records how it was started.
cp "$FAKE_BROWSER_EXE" "$WINEPREFIX/drive_c/fake_browser.exe"
"$WINE64" reg add 'HKLM\Software\Classes\.html' /ve /d TockleTestPage /f </dev/null >/dev/null 2>&1
"$WINE64" reg add 'HKLM\Software\Classes\TockleTestPage\shell\open\command' /ve \
  /d '"C:\fake_browser.exe" "%1"' /f </dev/null >/dev/null 2>&1

SETTINGS_TAB=(176 10)
CLOSE_BUTTON=(176 34)
HELP_BUTTON=(95 265)

open_settings() {
  wait_window painted || fail "no painted window"
  [[ -n "${SETTINGS_ON_DESKTOP:-}" ]] && bring_wine_to_x_place
  page_steps_begin
  click_client "${SETTINGS_TAB[@]}"
  settle
}
switch_at() {
  click_client 170 $((62 + 25 * $1))
  settle
}
expect_key() { wine_env_wait_for "$WAIT_SECONDS" data_value_is 设置 "$1" "$2" || fail "key $1 is not $2"; }
topmost_is() { [[ "$(window_field topmost)" == "$1" ]]; }
tray_shown() { probe find-title "Wine System Tray" | grep -q 'visible=1'; }
tray_gone() { ! tray_shown; }
startup_link() { find "$WINEPREFIX/drive_c/users" -ipath '*/startup/tockle.lnk' | head -n 1; }
link_present() { [[ -n "$(startup_link)" ]]; }
link_absent() { [[ -z "$(startup_link)" ]]; }
browser_opened_help() { grep -qs 'Tockle帮助.html' "$WINEPREFIX/drive_c/fake_browser.log"; }

start_tockle
open_settings

switch_at 3
expect_key 3 "0|保存窗口位置与大小"
switch_at 6
expect_key 6 "1|每次开软件联网校对时间"
switch_at 7
expect_key 7 "0|睡眠时唤醒电脑响铃"
switch_at 4
expect_key 4 "1|功能选择在下面"
switch_at 4
expect_key 4 "0|功能选择在下面"

topmost_is 1 || fail "the window does not start topmost"
switch_at 0
expect_key 0 "0|在所有窗口前面"
wine_env_wait_for "$WAIT_SECONDS" topmost_is 0 || fail "the topmost switch left the window topmost"
switch_at 0
expect_key 0 "1|在所有窗口前面"
wine_env_wait_for "$WAIT_SECONDS" topmost_is 1 || fail "the topmost switch did not make the window topmost"

switch_at 5
expect_key 5 "1|点关闭按钮为隐藏"
wine_env_wait_for "$WAIT_SECONDS" tray_shown || fail "no tray icon to begin with"
switch_at 2
expect_key 2 "0|显示任务栏小图标"
expect_key 5 "0|点关闭按钮为隐藏"
wine_env_wait_for "$WAIT_SECONDS" tray_gone || fail "the tray switch did not remove the icon"
switch_at 2
expect_key 2 "1|显示任务栏小图标"
wine_env_wait_for "$WAIT_SECONDS" tray_shown || fail "the tray switch did not restore the icon"

switch_at 1
expect_key 1 "1|开机启动软件"
link_present || fail "no Tockle.lnk in the Startup folder"

before_help=$(md5sum <"$DATA_FILE")
click_client "${HELP_BUTTON[@]}"
wine_env_wait_for "$WAIT_SECONDS" browser_opened_help || fail "the browser was not asked to open the help page"
help_page=$(find "$WINEPREFIX/drive_c" -name 'Tockle帮助.html' | head -n 1)
[[ -n "$help_page" ]] || fail "no help page in the temp folder"
grep -q '<h2>设置</h2>' "$help_page" || fail "the help page lacks the user guide's settings section (in Chinese)"
grep -q 'src="data:image/png;base64,' "$help_page" || fail "the help page carries no pictures"
[[ "$(md5sum <"$DATA_FILE")" == "$before_help" ]] || fail "the help button changed the data file"

# With "close hides" off the close button ends the program.
click_client "${CLOSE_BUTTON[@]}"
wait_exit "$TOCKLE_PID" || fail "the close button did not end the program"
[[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE after the close button, expected 0"

# The file says autostart is off, the Startup folder says on: the folder wins, so the
# switch now removes the shortcut.
write_data_file $'[设置]\n1=0|开机启动软件\n5=1|点关闭按钮为隐藏'
start_tockle
open_settings
switch_at 1
expect_key 1 "0|开机启动软件"
wine_env_wait_for "$WAIT_SECONDS" link_absent || fail "the autostart switch did not remove Tockle.lnk"

# With "close hides" on the close button hides the window and the program stays.
click_client "${CLOSE_BUTTON[@]}"
wait_window hidden || fail "the close button did not hide the window"
expect_key 显示 0
kill -0 "$TOCKLE_PID" 2>/dev/null || fail "the close button ended the program although it should hide"
wine_env_wait_for "$WAIT_SECONDS" tray_shown || fail "no tray icon to bring the hidden window back"
probe close "$TOCKLE_CLASS" >/dev/null
wait_exit "$TOCKLE_PID" || fail "Tockle did not end on WM_CLOSE"
