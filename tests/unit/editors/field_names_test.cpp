// A field is named by its label as a reader would say it: without the colon that ends it.
#include <gtest/gtest.h>

#include "editors/dated_entry_editor_rules.h"
#include "editors/field_names.h"

namespace tockle {
namespace {

TEST(FieldNamesTest, LabelsLoseTheirClosingColonAndNothingElse) {
  struct Case {
    std::u16string_view label;
    std::u16string_view name;
  };
  const Case cases[] = {
      {u"姓名：", u"姓名"}, {u"提醒：", u"提醒"},  {u"时", u"时"}, {u"提示", u"提示"}, {u"Name:", u"Name"},
      {u"a：b", u"a：b"},   {u"重复： ", u"重复"}, {u"", u""},     {u"：", u""},
  };
  for (const Case& test : cases) EXPECT_EQ(FieldNameOfLabel(test.label), test.name);
}

TEST(FieldNamesTest, TheDatedEditorsLabelsNameTheirFieldsPerList) {
  EXPECT_EQ(FieldNameOfLabel(NameLabel(DatedList::kBirthdays)), u"姓名");
  EXPECT_EQ(FieldNameOfLabel(NameLabel(DatedList::kSchedules)), u"名称");
  EXPECT_EQ(FieldNameOfLabel(DateLabel(DatedList::kBirthdays)), u"生日");
  EXPECT_EQ(FieldNameOfLabel(DateLabel(DatedList::kSchedules)), u"日期");
}

}  // namespace
}  // namespace tockle
