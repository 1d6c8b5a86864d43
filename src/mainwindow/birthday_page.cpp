// Page 3, the birthdays, soonest first: the name with the age to be reached,
// the birth date, and the days until the next birthday.
#include "calendar/dated_entry_text.h"
#include "mainwindow/dated_list_page.h"
#include "mainwindow/page_look.h"
#include "mainwindow/pages.h"

namespace tockle {
namespace {

std::u16string AgeTail(const BirthdayEntry& birthday) { return u" [" + DecimalText(birthday.age) + u"周岁]"; }

std::u16string NameAndAge(const BirthdayEntry& birthday) { return birthday.name + AgeTail(birthday); }

std::u16string NameAndYears(const BirthdayEntry& birthday) {
  return birthday.name + u" " + DecimalText(birthday.age) + u"周岁";
}

constexpr DatedListLook kBirthdayLook{
    .list = DatedList::kBirthdays,
    .page = kBirthdayPage,
    .addLabel = u"添加生日",
    .countUnit = u"个生日",
    .pressedRow = kRowPressed,
    .daysLeftPoints = 20,
    .daysLeftLeft = 145,
    .title = NameAndAge,
    .titleTail = AgeTail,
    .detail = EntryDateText,
    .spoken = NameAndYears,
};

}  // namespace

const Page& BirthdayPage() {
  static const DatedListPage page(kBirthdayLook);
  return page;
}

}  // namespace tockle
