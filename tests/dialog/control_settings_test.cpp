/*
 * Tests SetControlFromText and ChooseReportDay, which set PrintingDialog controls from text by
 * control name, as a user would. Unknown, hidden or unsettable controls, and values that do not
 * fit, throw ControlSettingError with a message naming the control or the value. Dialog loads the
 * dialog over kBoardSql and selects a report first, since the report decides which panels and
 * lists are available. ChooseReportDay maps a day number or ALL onto whichever controls the
 * selected report uses for days.
 */
#include "dialog/control_settings.h"

#include <gtest/gtest.h>

#include "dialog/dialog_fixture.h"
#include "dialog/printing_dialog.h"

namespace vantprint::dialog {
namespace {

using testing::DialogFixture;
using testing::kBoardSql;

std::unique_ptr<PrintingDialog> Dialog(DialogFixture& f, const char* report) {
  // Slot 2 must be set before Load, which reads it.
  f.c.launchRecord[2] = "0";
  auto d = std::make_unique<PrintingDialog>(f.c);
  d->Load();
  d->SelectReport(report);
  return d;
}

TEST(ControlSettings, SetsControlsAsAUserWould) {
  DialogFixture f(kBoardSql);
  auto d = Dialog(f, "Script (Right Page)");
  // Control names match without case: "option3" finds Option3, and choosing it shows the script
  // page panel.
  SetControlFromText(d->Controls(), "option3", "1");
  EXPECT_TRUE(d->Option3.Value());
  EXPECT_TRUE(d->scriptPagePanel.visible);
  // Text is stored exactly as given, with its spaces and letter kept.
  SetControlFromText(d->Controls(), "Text3", " 12a ");
  EXPECT_EQ(d->Text3.Text(), " 12a ");
  // "Show Supervisor Marks" sits in the shoot-day panel, hidden until that choice is made.
  EXPECT_THROW(SetControlFromText(d->Controls(), "Check1", "1"), ControlSettingError);
  // Choosing Option12 shows the shoot-day panel, after which Check1 becomes settable.
  SetControlFromText(d->Controls(), "Option12", "1");
  SetControlFromText(d->Controls(), "Check1", "1");
  EXPECT_TRUE(d->Check1.Checked());
}

TEST(ControlSettings, RefusalsNameTheControlOrValue) {
  DialogFixture f(kBoardSql);
  auto d = Dialog(f, "Call Sheet");
  struct Case {
    const char* name;
    const char* value;
    const char* message;
  } cases[] = {
      {"Combo99", "1", "there is no control named Combo99"},
      {"Combo3", "Day 9", "Combo3 has no entry \"Day 9\""},
      {"Combo3", "#4", "Combo3 has no entry #4 (it has 4)"},
      {"Check10", "yes", "Check10 takes 0 or 1, not \"yes\""},
      {"Option16", "0", "Option16 takes 1 to choose it, not \"0\""},
      {"Combo11", "#1", "Combo11 is not available for this report"},
      {"Command1", "1", "Command1 cannot be set"},
  };
  // Each case must throw, and its message must match the listed one exactly.
  for (const Case& c : cases) {
    try {
      SetControlFromText(d->Controls(), c.name, c.value);
      ADD_FAILURE() << c.name << " took " << c.value;
    } catch (const ControlSettingError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // Entry text matches without case, and the choice in Combo3 also moves List1.
  SetControlFromText(d->Controls(), "Combo3", "day 2");
  EXPECT_EQ(d->Combo3.ListIndex(), 2);
  EXPECT_EQ(d->List1.ListIndex(), 2);
  // "#n" selects entry index n directly: "#3" is valid among four entries, while "#4" above is out
  // of range.
  SetControlFromText(d->Controls(), "Combo3", "#3");
  EXPECT_EQ(d->Combo3.ListIndex(), 3);
}

TEST(ControlSettings, DaysOfTheReportsDayList) {
  DialogFixture f(kBoardSql);
  auto d = Dialog(f, "One-Line Schedule");
  // Day 2 is entry 2. kBoardSql has three shooting days, so "4" is refused, as are "0" and text
  // that is not a number.
  ChooseReportDay(*d, "2");
  EXPECT_EQ(d->Combo3.ListIndex(), 2);
  ChooseReportDay(*d, "ALL");
  EXPECT_EQ(d->Combo3.Text(), "<All Days>");
  EXPECT_THROW(ChooseReportDay(*d, "4"), ControlSettingError);
  EXPECT_THROW(ChooseReportDay(*d, "0"), ControlSettingError);
  EXPECT_THROW(ChooseReportDay(*d, "x"), ControlSettingError);

  auto pr = Dialog(f, "Production Report");
  ChooseReportDay(*pr, "1");
  EXPECT_TRUE(pr->Option2.Value());
  // Day 1 resolves to SHOOTDAY row 4, dated 14 December, the earlier of the two logged dates.
  EXPECT_EQ(pr->Combo1.SelectedItemData(), 4);  // the earliest logged date
  ChooseReportDay(*pr, "all");
  EXPECT_TRUE(pr->Option7.Value());

  auto script = Dialog(f, "Script (Right Page)");
  ChooseReportDay(*script, "2");
  EXPECT_TRUE(script->Option12.Value());
  // For the script, day 2 chooses the shoot-day option and entry 1 of Combo10.
  EXPECT_EQ(script->Combo10.ListIndex(), 1);

  auto rundown = Dialog(f, "Short Rundown");
  try {
    ChooseReportDay(*rundown, "1");
    ADD_FAILURE();
  } catch (const ControlSettingError& e) {
    EXPECT_EQ(std::string(e.what()), "Short Rundown has no day list");
  }
}

}  // namespace
}  // namespace vantprint::dialog
