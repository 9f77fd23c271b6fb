// The call sheet over a small board: three shooting days around a banner and a travel day.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "output/output.h"
#include "reports/day/call_sheet_board.h"
#include "reports/day/day_reports.h"
#include "support/component_fixture.h"

namespace vantprint {
namespace {

// Enough camera crew to run the back page over more than one page.
constexpr const char* kBigCrew = R"SQL(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 70)
INSERT INTO ATTRIBUTES SELECT 1000 + i, 20, 1, 'Camera Trainee ' || i, 10 + i, 0 FROM n;
)SQL";

struct CallSheet : ::testing::Test {
  explicit CallSheet(const std::string& extra = "") : f(kBoard + extra) {}
  testing::ComponentFixture f;
  PageRecorder device{DeviceKind::Preview, &f.ui};

  const Document& Print(float seq, std::int32_t id) {
    Component& c = f.component();
    c.outputDevice = &device;
    device.StartDoc();
    PrintCallSheetFront(c, seq, id);
    device.NewPage();
    PrintCallSheetBack(c, seq, id);
    device.EndDoc();
    return device.document();
  }
  static bool Has(const Page& page, const std::string& text) {
    return page.FindText(text) != nullptr;
  }
  // The texts on the line of the first text containing `part`, left to right; fromPart keeps
  // only those from it onwards.
  static std::vector<std::string> RowOf(const Page& page, const std::string& part,
                                        bool fromPart = true) {
    const TextOp* start = page.FindText(part);
    std::vector<const TextOp*> line;
    if (!start) return {};
    for (const TextOp* t : page.Texts()) {
      if (std::abs(t->y - start->y) < 40 && (!fromPart || t->x >= start->x)) line.push_back(t);
    }
    std::stable_sort(line.begin(), line.end(),
                     [](const TextOp* a, const TextOp* b) { return a->x < b->x; });
    std::vector<std::string> row;
    for (const TextOp* t : line) row.push_back(t->text);
    return row;
  }
};

TEST_F(CallSheet, FirstDayOfTheBoard) {
  const Document& doc = Print(4, 101);
  ASSERT_GE(doc.PageCount(), 2);
  const Page& front = doc.PageAt(1);
  EXPECT_TRUE(Has(front, "DAY 1"));
  EXPECT_EQ(RowOf(front, "START DATE:")[1], "05/17/27");
  EXPECT_TRUE(Has(front, "05/19/27"));  // the scheduled finish: the last day break
  EXPECT_TRUE(Has(front, "Monday, May 17, 2027"));
  EXPECT_TRUE(Has(front, "7:30 AM"));  // rehearsal call
  // Same set, day then night: two rows; the typed-in 1-2/8 counts whatever LINECOUNT says.
  EXPECT_EQ(RowOf(front, "INT. KITCHEN - DAY"),
            (std::vector<std::string>{"INT. KITCHEN - DAY", "1, 2", "1,2", "D", "1-4/8",
                                      "<not specified>"}));
  EXPECT_EQ(
      RowOf(front, "INT. KITCHEN - NIGHT"),
      (std::vector<std::string>{"INT. KITCHEN - NIGHT", "3", "1", "N", "1/8", "<not specified>"}));
  EXPECT_TRUE(Has(front, "TOTAL PAGES 1-5/8"));
  // Nora works again later (SW); Tom only today (SWF).
  EXPECT_EQ(RowOf(front, "1. Elena Marsh"),
            (std::vector<std::string>{"1. Elena Marsh", "NORA", "SW", "6:30 AM", "7:00 AM",
                                      "8:00 AM", "Pick up at hotel"}));
  EXPECT_EQ(RowOf(front, "2. Daniel Okafor"),
            (std::vector<std::string>{"2. Daniel Okafor", "TOM", "SWF", "9:00 AM"}));
  EXPECT_FALSE(Has(front, "STAND-INS"));  // no extras today
  // The next day has no date yet; a combined strip brings its part.
  EXPECT_TRUE(Has(front, "Next Shoot - (Date TBA): Scene(s) 4, 4A"));
  EXPECT_TRUE(Has(front, "1ST ASSISTANT DIRECTOR:"));
  EXPECT_TRUE(Has(front, "Karen L Mayfield"));
  EXPECT_TRUE(Has(front, "Miriam Castellano"));
  // No logo switched on: the project title stands in the logo's place.
  EXPECT_TRUE(front.OpsOf<PictureOp>().empty());
  const TextOp* title = front.FindText("SALT HARBOR");
  ASSERT_NE(title, nullptr);
  EXPECT_LT(title->x + title->width, 720 + 2800);
}

// A stored date that reads as no date prints as a missing one, never as the zero date.
TEST(CallSheetDates, UnreadableStoredDateIsUnknown) {
  for (const char* stored : {"31/02/2027", "0000-00-00", "garbage!!!", "\xff\xfe--;@*#[]"}) {
    struct Sheet : CallSheet {
      explicit Sheet(const std::string& extra) : CallSheet(extra) {}
      void TestBody() override {}
    } sheet("UPDATE SCD SET NAME = '" + std::string(stored) +
            "' || substr(NAME, 11) WHERE STRIPID IN (101, 103);");
    const Page& front = sheet.Print(4, 101).PageAt(1);
    EXPECT_EQ(CallSheet::RowOf(front, "START DATE:")[1], "unk.") << stored;
    EXPECT_FALSE(CallSheet::Has(front, "12/30/99")) << stored;
    EXPECT_TRUE(CallSheet::Has(front, "05/19/27")) << stored;  // the finish still reads
    EXPECT_TRUE(CallSheet::Has(front, "Next Shoot - (Date TBA): Scene(s) 4, 4A")) << stored;
  }
}

TEST_F(CallSheet, MiddleDayCountsEverySeparatorButBanners) {
  const Document& doc = Print(8, 103);
  const Page& front = doc.PageAt(1);
  EXPECT_TRUE(Has(front, "DAY 2"));
  EXPECT_EQ(RowOf(front, "START DATE:")[1], "05/17/27");
  EXPECT_EQ(RowOf(front, "EXT. DOCK - DAY"),
            (std::vector<std::string>{"EXT. DOCK - DAY", "4, 4A", "1,3", "D", "5/8",
                                      "Salt Harbor Marina - Dock C"}));
  EXPECT_EQ(RowOf(front, "1. Elena Marsh")[2], "W");
  EXPECT_EQ(RowOf(front, "3. HOLLIS")[2], "SWF");  // nobody plays him: the character stands in
  EXPECT_TRUE(Has(front, "STAND-INS / ATMOSPHERE (EXTRAS)"));
  EXPECT_EQ(RowOf(front, "FISHERMEN"),
            (std::vector<std::string>{"FISHERMEN", "6:15 AM", "10:30 AM"}));
  // The travel day is passed over on the way to the next shooting day.
  EXPECT_TRUE(Has(front, "Next Shoot - Wednesday May 19, 2027: Scene(s) 5"));

  const Page& back = doc.PageAt(2);
  EXPECT_EQ(RowOf(back, "Camera Operator"),
            (std::vector<std::string>{"Camera Operator", "A. Holm"}));
  EXPECT_EQ(RowOf(back, "Director"),
            (std::vector<std::string>{"Director", "I. Brennan", "6:00 AM"}));
  // A position outside every department is still listed, with the number the strips need.
  EXPECT_EQ(RowOf(back, "Set Medic", false),
            (std::vector<std::string>{"2", "Set Medic", "G. Oyelaran", "5:45 AM"}));
  const std::string text = back.AllText();
  EXPECT_LT(text.find("Camera"), text.find("Production"));
  EXPECT_LT(text.find("Production"), text.find("OTHER"));
  EXPECT_TRUE(Has(back, "  COMMENTS AND SPECIAL INSTRUCTIONS"));
  EXPECT_TRUE(Has(back, "Safety meeting at call."));
  EXPECT_TRUE(Has(back, "Hot lunch at 12:30 PM."));
  EXPECT_FALSE(Has(back, "not printed"));
  EXPECT_TRUE(Has(back, "LF-0427"));
}

TEST_F(CallSheet, LastDayHasNoAdvanceLine) {
  const Document& doc = Print(11, 104);
  const Page& front = doc.PageAt(1);
  EXPECT_TRUE(Has(front, "DAY 4"));  // two day breaks and the travel day before it
  EXPECT_TRUE(Has(front, "TENTATIVE ADVANCE SCHEDULE"));
  EXPECT_FALSE(Has(front, "Next Shoot"));
  EXPECT_EQ(RowOf(front, "1. Elena Marsh")[2], "WF");
  // No call-time records: the time cells stay blank.
  EXPECT_EQ(RowOf(front, "1. Elena Marsh"),
            (std::vector<std::string>{"1. Elena Marsh", "NORA", "WF"}));
}

TEST_F(CallSheet, DayStripIdsAndThePreviousSeparator) {
  std::vector<std::int32_t> ids{99};
  EXPECT_EQ(DayStripIds(f.component(), 4, ids), -1);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(DayStripIds(f.component(), 8, ids), 4);  // the banner does not count
  EXPECT_EQ(ids, (std::vector<std::int32_t>{4}));    // the part goes with its head
  EXPECT_EQ(DayStripIds(f.component(), 11, ids), 9);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{6}));
}

struct BigCrewCallSheet : CallSheet {
  BigCrewCallSheet() : CallSheet(kBigCrew) {}
};

TEST_F(BigCrewCallSheet, CrewHeadingsRepeatOnEveryBackPage) {
  const Document& doc = Print(8, 103);
  ASSERT_GE(doc.PageCount(), 3);
  for (int n = 2; n <= doc.PageCount(); ++n) {
    const Page& page = doc.PageAt(n);
    EXPECT_EQ(RowOf(page, "NO."), (std::vector<std::string>{"NO.", "TITLE", "NAME", "CALL"}))
        << "page " << n;
    for (const TextOp* t : page.Texts()) EXPECT_LE(t->y + t->height, page.height - 500);
  }
  EXPECT_TRUE(Has(doc.PageAt(doc.PageCount()), "Camera Trainee 70"));
  EXPECT_EQ(doc.FindTexts("  COMMENTS AND SPECIAL INSTRUCTIONS").size(), 1u);
}

TEST_F(CallSheet, ProgressShowsTheDayAndTheSteps) {
  Print(8, 103);
  const std::vector<std::string> lines = f.ui.CaptionLines();
  auto shown = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(shown(" Front"));  // the day has no date
  EXPECT_TRUE(shown("Data for scene(s) 4, 4A"));
  EXPECT_TRUE(shown("Call times for NORA"));
  EXPECT_TRUE(shown("Checking for extras"));
  EXPECT_TRUE(shown("Checking next day"));
  EXPECT_TRUE(shown("Printing next day scenes"));
  EXPECT_TRUE(shown(" Back"));
}

}  // namespace
}  // namespace vantprint
