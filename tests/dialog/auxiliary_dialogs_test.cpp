/*
 * Drives SelectCategories, PrintingSSoptions and PopupCalendar through a DialogFixture. Each test
 * puts its inputs in launchRecord, calls Load, acts on controls, then checks launchRecord and the
 * project database for results. Slot 1 comes back as "OK" or "CANCEL", with any result in later
 * slots. Categories and kDaysSql build the DATA and SCD rows that the dialogs read. OpenCalendar
 * and CellCentre turn a month and a cell number into the calendar's inputs and pixel coordinates.
 */
#include <gtest/gtest.h>

#include "component/query_helpers.h"
#include "data/data.h"
#include "dialog/dialog.h"
#include "dialog/dialog_fixture.h"
#include "dialog/dialog_support.h"

namespace vantprint::dialog {
namespace {

using testing::DialogFixture;

// Category i gets SEQ_NUM 100 - i, so Category 15 has 85 and Category 1 has 99, and ordering by
// SEQ_NUM reverses the names; one TEXTBOX row at SEQ_NUM 1 follows.
std::string Categories(int count) {
  std::string sql;
  for (int i = 1; i <= count; ++i) {
    sql +=
        "INSERT INTO DATA (\"KEY\", SUBKEYUPLO, XREFNUM, DATA3, SEQ_NUM) VALUES ('[*BDITM*]', "
        "'Category " +
        std::to_string(i) + "', " + std::to_string(i) + ", 'LISTBOX', " + std::to_string(100 - i) +
        ");";
  }
  return sql +
         "INSERT INTO DATA (\"KEY\", SUBKEYUPLO, DATA3, SEQ_NUM) VALUES ('[*BDITM*]', "
         "'Notes', 'TEXTBOX', 1);";
}

TEST(SelectCategories, OffersTheFirstThirteenCategoriesTickedFromTheSelection) {
  DialogFixture f(Categories(15));
  // One Y or N per category in caption order; a string shorter than the list leaves the remaining
  // boxes unticked.
  f.c.launchRecord[1] = "YNY";
  // A leftover value in a slot the dialog is expected to clear on Load.
  f.c.launchRecord[9] = "left over";
  SelectCategories window(f.c);
  window.Load();
  // Fifteen categories exist but only thirteen captions are offered.
  ASSERT_EQ(window.Captions().size(), 13u);
  EXPECT_EQ(window.Captions().front(), "Category 15");  // by SEQ_NUM
  EXPECT_EQ(window.Check1[0]->Value(), 1);
  EXPECT_EQ(window.Check1[1]->Value(), 0);
  EXPECT_EQ(window.Check1[2]->Value(), 1);
  EXPECT_EQ(window.Check1[3]->Value(), 0);  // beyond the incoming string
  EXPECT_EQ(f.c.launchRecord[1], "");
  EXPECT_EQ(f.c.launchRecord[9], "");
  window.Check1[1]->SetValue(1);
  window.Command1.Click();
  EXPECT_FALSE(window.IsLoaded());
  EXPECT_EQ(f.c.launchRecord[1], "OK");
  // One letter for each of the thirteen offered categories: Y at 0 and 2 from the input, plus the
  // Y ticked at 1, then ten N.
  EXPECT_EQ(f.c.launchRecord[2], "YYYNNNNNNNNNN");
  EXPECT_EQ(f.c.launchRecord[3], "N");
}

TEST(SelectCategories, RefusesAnEmptySelectionAndCancels) {
  DialogFixture f(Categories(3));
  f.c.launchRecord[1] = "NNN";
  SelectCategories window(f.c);
  window.Load();
  // With only three categories, the fourth checkbox is hidden.
  EXPECT_FALSE(window.Check1[3]->visible);
  // Every box is unticked, so OK shows the message and leaves the dialog loaded.
  window.Command1.Click();
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, "You must select at least one item from the list.");
  EXPECT_EQ(f.ui.messages[0].icon, MessageIcon::Exclamation);
  EXPECT_TRUE(window.IsLoaded());
  window.Command2.Click();
  EXPECT_FALSE(window.IsLoaded());
  EXPECT_EQ(f.c.launchRecord[1], "CANCEL");
  EXPECT_EQ(f.c.launchRecord[2], "");
}

TEST(PrintingSSoptions, OptionsSurviveBetweenRunsInTheProject) {
  DialogFixture f("");
  // The letters map in order onto Check1 to Check5: positions 2 and 5 are Y.
  f.c.launchRecord[1] = "NYNNY";
  PrintingSSoptions first(f.c);
  first.Load();
  EXPECT_EQ(first.Check2.Value(), 1);
  EXPECT_EQ(first.Check5.Value(), 1);
  first.Check3.SetValue(1);
  first.Command1.Click();
  EXPECT_EQ(f.c.launchRecord[1], "OK");
  EXPECT_EQ(f.c.launchRecord[2], "NYYNY");
  // OK marks the project as changed as well as writing the row.
  EXPECT_EQ(f.c.DirtyFlag, "Y");
  // The row is there for the next run, through the project as it is read.
  Recordset row = f.c.prjDatabase->OpenRecordset("SELECT * FROM DATA WHERE KEY = \"SYSDATA16\"");
  ASSERT_FALSE(row.IsEOF());
  EXPECT_EQ(FieldText(row, "SUBKEY"), "NYYNY");
  row.Close();
  // Slot 2 is set to 0 before the main dialog loads; the test expects the saved row to be read
  // into ssOptions.
  f.c.launchRecord[2] = "0";
  PrintingDialog dialog(f.c);
  dialog.Load();
  EXPECT_EQ(dialog.ssOptions, "NYYNY");

  // A second OK edits the same row.
  f.c.launchRecord[1] = "NYYNY";
  PrintingSSoptions second(f.c);
  second.Load();
  second.Check1.SetValue(1);
  second.Command1.Click();
  Recordset rows = f.c.prjDatabase->OpenRecordset("SELECT * FROM DATA WHERE KEY = \"SYSDATA16\"");
  // Still one SYSDATA16 row: the second OK updates it in place instead of inserting another.
  EXPECT_EQ(rows.RecordCount(), 1);
  EXPECT_EQ(FieldText(rows, "SUBKEY"), "YYYNY");
}

TEST(PrintingSSoptions, CancelWritesNothing) {
  DialogFixture f("");
  f.c.launchRecord[1] = "YYYYY";
  PrintingSSoptions window(f.c);
  window.Load();
  window.Command2.Click();
  EXPECT_EQ(f.c.launchRecord[1], "CANCEL");
  Recordset rows = f.c.prjDatabase->OpenRecordset("SELECT * FROM DATA");
  // Cancel leaves DATA empty, so no options row is created.
  EXPECT_TRUE(rows.IsEOF());
}

// A board with shooting days on 14 and 16 December 2026, and one off the board's order.
const char* kDaysSql = R"SQL(
INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, FLAGS, NAME) VALUES
  (1, 2, -1, -1, '2NNNN', '2026-12-14  0700'),
  (2, 4, -1, -1, '2NNNN', '2026-12-16'),
  (3, 6, -1, -1, '2NNNN', '          '),
  (4, 8, -1, -1, '1NNNN', '2026-12-18');
)SQL";

// Slots 1 to 4 carry the year, the month and the window's requested top and left, which default to
// 1000 and 2000.
std::unique_ptr<PopupCalendar> OpenCalendar(DialogFixture& f, const char* year, const char* month,
                                            const char* top = "1000", const char* left = "2000") {
  f.c.launchRecord[1] = year;
  f.c.launchRecord[2] = month;
  f.c.launchRecord[3] = top;
  f.c.launchRecord[4] = left;
  auto calendar = std::make_unique<PopupCalendar>(f.c);
  calendar->Load();
  return calendar;
}

// The point in the middle of a cell.
std::pair<int, int> CellCentre(int cell) {
  // Cells run left to right, seven to a row, below the weekday row: cell 16 is column 2 of row 2.
  return {(cell % 7) * PopupCalendar::kCellWidth + PopupCalendar::kCellWidth / 2,
          PopupCalendar::kWeekdayRowHeight + (cell / 7) * PopupCalendar::kCellHeight +
              PopupCalendar::kCellHeight / 2};
}

TEST(PopupCalendar, ShowsTheMonthWithShootingDaysMarked) {
  DialogFixture f(kDaysSql);
  auto calendar = OpenCalendar(f, "2026", "12");
  EXPECT_EQ(calendar->Top(), 1000);
  EXPECT_EQ(calendar->Left(), 2000);
  // Load consumed the year slot.
  EXPECT_EQ(f.c.launchRecord[1], "");
  EXPECT_EQ(calendar->HeaderText(), "December 2026");
  // 1 December 2026 is a Tuesday: the third cell of the first row.
  EXPECT_FALSE(calendar->CellDate(1));
  EXPECT_EQ(*calendar->CellDate(2), SerialOfCivil(2026, 12, 1));
  // Cell 2 holds the 1st, so cell 32 holds the 31st and cell 33 lies past the month.
  EXPECT_EQ(*calendar->CellDate(32), SerialOfCivil(2026, 12, 31));
  EXPECT_FALSE(calendar->CellDate(33));
  // Days are marked from strips flagged 2NNNN with a dated NAME, and a time after the date still
  // counts.
  EXPECT_TRUE(calendar->IsMarked(SerialOfCivil(2026, 12, 14)));
  EXPECT_TRUE(calendar->IsMarked(SerialOfCivil(2026, 12, 16)));
  EXPECT_FALSE(calendar->IsMarked(SerialOfCivil(2026, 12, 15)));
  EXPECT_FALSE(calendar->IsMarked(SerialOfCivil(2026, 12, 18)));  // a rehearsal day
}

TEST(PopupCalendar, HitTestingAndChoosingADay) {
  DialogFixture f(kDaysSql);
  auto calendar = OpenCalendar(f, "2026", "12");
  struct Case {
    int x, y;
    std::optional<int> cell;
  } cases[] = {
      {CellCentre(2).first, CellCentre(2).second, 2},
      {CellCentre(1).first, CellCentre(1).second, std::nullopt},  // before the 1st
      {10, 10, std::nullopt},                                     // the weekday row
      {PopupCalendar::kCellWidth * 7, CellCentre(9).second, std::nullopt},
      {CellCentre(16).first, CellCentre(16).second, 16},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(calendar->PointOnDate(c.x, c.y), c.cell) << c.x << "," << c.y;
  }
  calendar->MonthMouseMove(CellCentre(16).first, CellCentre(16).second);
  EXPECT_EQ(calendar->HighlightedCell(), 16);
  calendar->MonthMouseMove(-5, -5);
  EXPECT_FALSE(calendar->HighlightedCell());
  auto [x, y] = CellCentre(16);  // Tuesday 15 December
  // A press on a day closes the calendar and returns that date's serial, as text, in slot 2.
  calendar->MonthMouseDown(x, y);
  EXPECT_FALSE(calendar->IsLoaded());
  EXPECT_EQ(f.c.launchRecord[1], "OK");
  EXPECT_EQ(f.c.launchRecord[2], NumberText(SerialOfCivil(2026, 12, 15)));
}

TEST(PopupCalendar, MonthStepsCarryIntoTheYear) {
  DialogFixture f("");
  auto calendar = OpenCalendar(f, "2027", "1");
  // Left from January 2027 carries back into December 2026.
  calendar->KeyDown(kKeyLeft);
  EXPECT_EQ(calendar->Year(), 2026);
  EXPECT_EQ(calendar->Month(), 12);
  calendar->KeyDown(kKeyRight);
  // Two steps right from December 2026 reach February 2027.
  calendar->KeyDown(kKeyRight);
  EXPECT_EQ(calendar->Month(), 2);
  // An arrow held down repeats at the fast rate until it is released.
  calendar->ArrowMouseDown(false);
  EXPECT_TRUE(calendar->timerEnabled);
  EXPECT_EQ(calendar->timerInterval, PopupCalendar::kRepeatInterval);
  calendar->TimerTick();
  EXPECT_EQ(calendar->timerInterval, PopupCalendar::kFastInterval);
  EXPECT_EQ(calendar->Month(), 12);
  EXPECT_EQ(calendar->Year(), 2026);
  calendar->ArrowMouseUp();
  EXPECT_FALSE(calendar->timerEnabled);
  EXPECT_EQ(calendar->timerInterval, PopupCalendar::kRepeatInterval);
  // A double-click steps back once more, to November.
  calendar->ArrowDoubleClick();
  EXPECT_EQ(calendar->Month(), 11);
  // "Today" goes to the clock's month.
  calendar->Command1.Click();
  // The fixture clock reads 13 December 2026.
  EXPECT_EQ(calendar->Year(), 2026);
  EXPECT_EQ(calendar->Month(), 12);
}

TEST(PopupCalendar, EscapeAndAPressOutsideCancel) {
  DialogFixture f("");
  auto calendar = OpenCalendar(f, "2026", "5");
  // The arrow's repeat timer is running when Escape arrives, and closing stops it.
  calendar->ArrowMouseDown(true);
  calendar->KeyDown(kKeyEscape);
  EXPECT_FALSE(calendar->IsLoaded());
  EXPECT_FALSE(calendar->timerEnabled);
  EXPECT_EQ(f.c.launchRecord[1], "CANCEL");
  auto other = OpenCalendar(f, "2026", "5");
  other->MouseDownOutside();
  EXPECT_EQ(f.c.launchRecord[1], "CANCEL");
}

TEST(PopupCalendar, StaysOnTheScreen) {
  DialogFixture f("");
  // The top lies far below the screen and the left is negative: the top is pulled up so the whole
  // window fits, and the left is held at 0.
  auto calendar = OpenCalendar(f, "2026", "5", "99999", "-300");
  EXPECT_EQ(calendar->Top(), calendar->screenHeight - PopupCalendar::kWindowHeight);
  EXPECT_EQ(calendar->Left(), 0);
}

}  // namespace
}  // namespace vantprint::dialog
