// The alarm page counts down to the second the tick rings an alarm: for every hour of
// the day, and for the hours and minutes outside it that a hand-edited data file can
// hold, which never ring and get no countdown.
#include <gtest/gtest.h>

#include <optional>

#include "calendar/alarm_occurrence.h"
#include "calendar/time_units.h"
#include "mainwindow/fake_main_window.h"
#include "mainwindow/recording_canvas.h"
#include "tick_fixture.h"

namespace tockle::test {
namespace {

constexpr std::array<uint8_t, 7> kFridayOnly{0, 0, 0, 0, 1, 0, 0};
// Friday 2024-05-17, half a minute into 09:00: no alarm is in its due second.
constexpr LocalTime kNow{2024, 5, 17, 9, 0, 30, 0, 5};
constexpr int kRowTextLeft = 55;

// The "1天01:02:03 " in front of the name, in seconds; none when the row shows the name alone.
std::optional<int64_t> Countdown(std::u16string_view row) {
  int64_t days = 0;
  const std::size_t dayMark = row.find(u'天');
  if (dayMark != std::u16string_view::npos) {
    for (char16_t c : row.substr(0, dayMark)) days = days * 10 + (c - u'0');
    row.remove_prefix(dayMark + 1);
  }
  if (row.size() < 9 || row[2] != u':' || row[5] != u':') return std::nullopt;
  const auto two = [&](std::size_t at) { return (row[at] - u'0') * 10 + (row[at + 1] - u'0'); };
  return days * kSecondsPerDay + two(0) * kSecondsPerHour + two(3) * kSecondsPerMinute + two(6);
}

std::optional<int64_t> PageCountdown(const AlarmEntry& alarm) {
  FakeMainWindow window;
  window.view.page = kAlarmPage;
  window.clock.Set(kNow);
  window.data.alarms = {alarm};
  RecordingCanvas canvas;
  window.shell.Paint(canvas);
  for (const DrawCall* call : canvas.Texts())
    if (call->x == kRowTextLeft && call->kind == DrawKind::kTextIn) return Countdown(call->text);
  ADD_FAILURE() << "no row text";
  return std::nullopt;
}

// Runs the tick at every whole minute for eight days: an alarm rings at second 0 of its
// minute, so each run either rings it on time or not at all.
std::optional<int64_t> TickRingsIn(const AlarmEntry& alarm) {
  TickFixture fixture;
  fixture.clock.Set(kNow);
  fixture.data.alarms = {alarm};
  fixture.tick.Run();
  const int64_t start = LocalSeconds(kNow);
  fixture.clock.Jump((kSecondsPerMinute - kNow.second) * kMillisecondsPerSecond);
  for (int64_t minute = 0; minute <= 8 * kMinutesPerDay; ++minute) {
    fixture.tick.Run();
    if (!fixture.host.shown.empty()) {
      EXPECT_EQ(fixture.host.shown.size(), 1u);
      EXPECT_EQ(fixture.host.shown[0].detail.find("晚了"), std::string::npos) << fixture.host.shown[0].detail;
      return LocalSeconds(fixture.clock.Now()) - start;
    }
    fixture.clock.Jump(kMillisecondsPerMinute);
  }
  return std::nullopt;
}

TEST(AlarmCountdownTest, ThePageCountsDownToTheSecondTheTickRingsIt) {
  std::vector<std::pair<int, int>> times;
  for (int hour = 0; hour < 24; ++hour) times.emplace_back(hour, 30);
  times.insert(times.end(), {{9, 0}, {-5, 0}, {-1, 59}, {24, 0}, {30, 0}, {99, 15}, {8, 60}, {9, -1}});
  for (const auto& [hour, minute] : times) {
    for (const auto& weekdays : {std::array<uint8_t, 7>{}, kFridayOnly}) {
      const AlarmEntry alarm = Alarm(hour, minute, weekdays, 1, u"n");
      const std::optional<int64_t> page = PageCountdown(alarm);
      const bool inTheDay = hour >= 0 && hour < 24 && minute >= 0 && minute < 60;
      EXPECT_EQ(page.has_value(), inTheDay) << hour << ":" << minute;
      EXPECT_EQ(page, TickRingsIn(alarm)) << hour << ":" << minute << (weekdays[4] ? " on Fridays" : " once");
    }
  }
}

}  // namespace
}  // namespace tockle::test
