// The selection dialog's exchanges with its modal windows through the launch record.
#include <gtest/gtest.h>

#include "dialog/dialog.h"
#include "dialog/dialog_fixture.h"
#include "dialog/dialog_support.h"

namespace vantprint::dialog {
namespace {

using testing::DialogFixture;
using testing::kBoardSql;

std::unique_ptr<PrintingDialog> Loaded(DialogFixture& f, const char* mode) {
  f.c.launchRecord[2] = mode;
  auto d = std::make_unique<PrintingDialog>(f.c);
  d->Load();
  return d;
}

TEST(DialogModalWindows, CategorySelectionComesBackOnOk) {
  DialogFixture f(kBoardSql);
  auto d = Loaded(f, "2");
  d->pbCategorySelection = "YN";
  std::string handedIn;
  f.ui.whileModal = [&](ModalWindow& window) {
    auto& categories = dynamic_cast<SelectCategories&>(window);
    handedIn = categories.Check1[0]->Checked() ? "Y" : "N";
    categories.Check1[1]->SetValue(1);
    categories.Check1[0]->SetValue(0);
    categories.Command1.Click();
  };
  d->btnSelectPbCat.Click();
  EXPECT_EQ(handedIn, "Y");
  EXPECT_EQ(d->pbCategorySelection, "NY");

  // Cancelled, or closed without an answer: the selection stays.
  f.ui.whileModal = [](ModalWindow& window) {
    dynamic_cast<SelectCategories&>(window).Command2.Click();
  };
  d->btnSelectPbCat.Click();
  EXPECT_EQ(d->pbCategorySelection, "NY");
  f.ui.whileModal = nullptr;
  d->btnSelectPbCat.Click();
  EXPECT_EQ(d->pbCategorySelection, "NY");
}

TEST(DialogModalWindows, AdvancedScriptSupervisionOptions) {
  DialogFixture f(kBoardSql);
  auto d = Loaded(f, "0");
  d->ssOptions = "NNNNY";
  f.ui.whileModal = [](ModalWindow& window) {
    auto& options = dynamic_cast<PrintingSSoptions&>(window);
    EXPECT_TRUE(options.Check5.Checked());
    options.Check2.SetValue(1);
    options.Command1.Click();
  };
  d->Command3.Click();
  EXPECT_EQ(d->ssOptions, "NYNNY");
  // The next dialog reads them back from the project.
  auto next = Loaded(f, "0");
  EXPECT_EQ(next->ssOptions, "NYNNY");
}

TEST(DialogModalWindows, CalendarRangeFromTheDatePicker) {
  DialogFixture f(kBoardSql);
  auto d = Loaded(f, "5");
  int openedTop = 0;
  f.ui.whileModal = [&](ModalWindow& window) {
    auto& picker = dynamic_cast<PopupCalendar&>(window);
    EXPECT_EQ(picker.Year(), 2026);  // today, as no start was passed
    EXPECT_EQ(picker.Month(), 12);
    openedTop = picker.Top();
    picker.KeyDown(kKeyRight);
    auto cell = 5;  // Friday 1 January 2027
    picker.MonthMouseDown(cell * PopupCalendar::kCellWidth + 10,
                          PopupCalendar::kWeekdayRowHeight + 10);
  };
  d->Command4.Click();
  EXPECT_EQ(d->calendarStart, static_cast<std::int32_t>(SerialOfCivil(2027, 1, 1)));
  EXPECT_EQ(d->Text5.Text(), "Friday January 1, 2027");
  // Below the start button: window, panel, range frame, button top and height.
  EXPECT_EQ(openedTop, d->top + d->CalendarOptionsBox.top + d->Frame2.top + d->Command4.top +
                           d->Command4.height);
  // Escape leaves the end date alone.
  f.ui.whileModal = [](ModalWindow& window) {
    dynamic_cast<PopupCalendar&>(window).KeyDown(kKeyEscape);
  };
  d->Command5.Click();
  EXPECT_EQ(d->calendarEnd, 0);
  EXPECT_EQ(d->Text6.Text(), "");
}

TEST(DialogModalWindows, CalendarRangeTypedIntoTheBoxes) {
  DialogFixture f(kBoardSql);
  auto d = Loaded(f, "5");
  d->Text5.SetText("2027-01-01");
  d->Text6.SetText(" 2027-02-28 ");
  EXPECT_EQ(d->calendarStart, static_cast<std::int32_t>(SerialOfCivil(2027, 1, 1)));
  EXPECT_EQ(d->calendarEnd, static_cast<std::int32_t>(SerialOfCivil(2027, 2, 28)));
  // Text that is no yyyy-mm-dd date (such as the long form the picker shows) leaves it alone;
  // an emptied box clears it.
  for (const char* text : {"Friday January 1, 2027", "2027-13-45", "tomorrow"}) {
    d->Text6.SetText(text);
    EXPECT_EQ(d->calendarEnd, static_cast<std::int32_t>(SerialOfCivil(2027, 2, 28))) << text;
  }
  d->Text6.SetText("");
  EXPECT_EQ(d->calendarEnd, 0);
}

}  // namespace
}  // namespace vantprint::dialog
