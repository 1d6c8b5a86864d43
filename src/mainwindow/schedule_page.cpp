// Page 4, the schedules, soonest first: the title, when it happens by its
// repeat rule, and the days until it next happens.
#include "calendar/dated_entry_text.h"
#include "mainwindow/dated_list_page.h"
#include "mainwindow/pages.h"

namespace tockle {
namespace {

std::u16string Title(const ScheduleEntry& schedule) { return schedule.name; }

std::u16string TitleAndWhen(const ScheduleEntry& schedule) {
  return schedule.name + u" " + ScheduleWhenText(schedule);
}

constexpr DatedListLook kScheduleLook{
    .list = DatedList::kSchedules,
    .page = kSchedulePage,
    .addLabel = u"添加日程",
    .countUnit = u"个日程",
    .pressedRow = Rgb(0, 255, 255),
    .daysLeftPoints = 16,
    .daysLeftLeft = 125,
    .title = Title,
    .titleTail = nullptr,
    .detail = ScheduleWhenText,
    .spoken = TitleAndWhen,
};

}  // namespace

const Page& SchedulePage() {
  static const DatedListPage page(kScheduleLook);
  return page;
}

}  // namespace tockle
