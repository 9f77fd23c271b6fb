// The long-form call sheet (launch code 30) on a small board: legal paper, the day codes of the
// day out of days, the three call-time fields, the weather cut to 75 characters, the element
// scenes, the advance schedule, and the stop when the day out of days cannot be built.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "component/job_registry.h"
#include "dialog/print_procedures.h"
#include "dialog/printing_dialog.h"
#include "output/output.h"
#include "reports/day/call_sheet_long.h"
#include "reports/day/call_sheet_long_parts.h"
#include "support/component_fixture.h"

namespace vantprint {
namespace {

// Three shooting days, Mon 2027-05-17 to Wed 2027-05-19. NORA works on day 2 only; TOM on all
// three; the FISHERMEN on day 2. On day 2 the LETTER is in scenes 3 and 4, the BOAT in scene 3.
constexpr const char* kLongBoard = R"SQL(
INSERT INTO CATEGORIES (CATEGORY, DESCRIPT, ABBREV, TYPE) VALUES
  (1, 'Cast', 'CAST', 1), (2, 'Extras', 'XTRA', 1), (5, 'Props', 'PROP', 0), (20, 'Crew', 'CREW', 2);
INSERT INTO ATTRIBUTES (ATTRIBUTE, CATEGORY, DESCRIPT, SEQ_NUM, PAYMODE) VALUES
  (11, 1, 'NORA', 1, 0), (12, 1, 'TOM', 2, 0), (21, 2, 'FISHERMEN', 1, 0),
  (51, 5, 'LETTER', 1, 0), (52, 5, 'BOAT', 2, 0), (31, 20, 'Director', 1, 0);
INSERT INTO PEOPLE (PERSONID, LASTNAME, FIRSTNAME, MIDDLEINIT) VALUES
  (1, 'Marsh', 'Elena', ''), (3, 'Brennan', 'Isaac', '');
INSERT INTO PEOPLEATTRIBS (PERSONID, ATTRIBUTE) VALUES (1, 11), (3, 31);
INSERT INTO ADDRESSES (ADDRESSID, ADDRESS1, CITY, STATE) VALUES (1, '1 Harbour Road', 'Port Fairly', 'CA');
INSERT INTO Locations (LOCATIONID, NAME, ADDRESSID) VALUES (2, 'Salt Harbor Marina', 1);
INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, FLAGS, NAME, "DESC", BDPARENT,
                 SCENENUM, OVERRIDEPAGES, DAY_NITE, LOCATIONID, MISC1) VALUES
  (1, 1, -1, 0, '', 'INT. KITCHEN - DAY', '', 0, '1', '1', 'D', 0, ''),
  (101, 2, -1, -1, '2', '2027-05-17', 'Sun', 0, NULL, '', NULL, 0, NULL),
  (3, 3, -1, 0, '', 'EXT. DOCK - DAY', '', 0, '3', '2/8', 'D', 2, '9:00 AM'),
  (4, 4, -1, 0, '', 'EXT. DOCK - NIGHT', '', 0, '4', '3/8', 'N', 2, ''),
  (102, 5, -1, -1, '2', '2027-05-18' || '7:00 AM   ' || '6:15 AM   ' || '8:00 AM   ' ||
     '5:58 AM   ' || '8:14 PM   ',
   'Fog in the morning, clearing by ten; wind from the west at twenty knots, gusting thirty',
   0, NULL, '', NULL, 0, NULL),
  (5, 6, -1, 0, '', 'INT. HALL - DAY', '', 0, '5', '1', 'D', 0, ''),
  (103, 7, -1, -1, '2', '2027-05-19', '', 0, NULL, '', NULL, 0, NULL);
INSERT INTO BD (STRIPID, CATEGORY, ATTRIBUTE, NUMREQUIRED) VALUES
  (1, 1, 12, 1), (3, 1, 11, 1), (3, 1, 12, 1), (3, 2, 21, 6), (3, 5, 51, 1), (3, 5, 52, 1),
  (4, 5, 51, 1), (5, 1, 12, 1);
INSERT INTO DATA ("KEY", SUBKEY, SUBKEYUPLO, XREFNUM, XREFNUM2, DATA1, DATA2, DATA3, SEQ_NUM) VALUES
  ('[*PROJECT_TITLE*]', '', NULL, NULL, NULL, 'SALT HARBOR', 'Feature', 'LF-0427', NULL),
  ('[*BDITM*]', 'CAST', 'Cast', 1, NULL, NULL, NULL, 'LISTBOX', 1),
  ('[*BDITM*]', 'EXTRAS', 'Extras', 2, NULL, NULL, NULL, 'LISTBOX', 2),
  ('[*BDITM*]', 'PROPS', 'Props', 5, NULL, NULL, NULL, 'LISTBOX', 3),
  ('SYSDATA41', 'PRODUCTION OFFICE', 'Port Fairly', NULL, NULL, '1 Harbour Road      CA94923',
   '(707) 555-0142', '(707) 555-0143', NULL),
  ('[*CALLTIME*]', NULL, NULL, 102, 11, '6:30 AM   7:00 AM   8:15 AM   ', 'Pick up at hotel', '001', NULL),
  ('[*CALLTIME*]', NULL, NULL, 102, 21, '6:45 AM   ', 'Holding', '500', NULL);
)SQL";

struct LongCallSheet : ::testing::Test {
  testing::ComponentFixture f{kLongBoard};
  PageRecorder device{DeviceKind::Preview, &f.ui};
  dialog::PrintingDialog& d = dialog::PrintDialogInstance(f.component());

  LongCallSheet() {
    f.component().outputDevice = &device;
    d.SelectReport("Call Sheet");
    d.Option16.SetValue(1);  // "Alternate Format"
  }
  ~LongCallSheet() override { f.component().outputDevice = nullptr; }
  bool Launch() {
    return RunLaunchProcedure(f.component(), launch_code::kCallSheetLong, "", "", "", "");
  }
  const Page& Day(int index) {
    d.Combo3.SetListIndex(index);
    EXPECT_TRUE(Launch());
    return device.document().PageAt(1);
  }
};

// The texts right of the first one reading `left`, on the same line, left to right.
std::vector<std::string> RowAfter(const Page& page, const std::string& left) {
  const TextOp* anchor = nullptr;
  for (const TextOp* text : page.Texts()) {
    if (!anchor && text->text == left) anchor = text;
  }
  if (!anchor) return {"<no " + left + ">"};
  std::vector<const TextOp*> row;
  for (const TextOp* text : page.Texts()) {
    if (std::abs(text->y - anchor->y) < 5 && text->x > anchor->x) row.push_back(text);
  }
  std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->x < b->x; });
  std::vector<std::string> texts;
  for (const TextOp* text : row) texts.push_back(text->text);
  return texts;
}

TEST_F(LongCallSheet, PrintsTheDayOnLegalPaper) {
  const Page& page = Day(2);
  ASSERT_FALSE(f.ui.printSetups.empty());
  EXPECT_EQ(f.ui.printSetups.back().paperSize, kPaperLegal);  // set before the confirmation
  EXPECT_EQ(device.PaperSize(), kPaperLegal);
  EXPECT_EQ(device.document().PageCount(), 1);
  for (const char* text :
       {"Prod. Office:", "1 Harbour Road", "Port Fairly, CA 94923", "Phone: (707) 555-0142",
        "Fax: (707) 555-0143", "SALT HARBOR", "Director: Isaac Brennan", "Production #: LF-0427",
        "CALL TIME:", "All calls are subject to change at wrap by UPM/AD's.", "TOTAL PAGES 5/8",
        " Atmosphere", " Rpt. @", " Elements", "ADVANCE SHOOTING SCHEDULE"}) {
    EXPECT_NE(page.FindText(text), nullptr) << text;
  }
  EXPECT_NE(page.FindText("Tuesday May 18, 2027   (DAY 2)"), nullptr);
  // The location with its address.
  EXPECT_NE(page.FindText("1 Harbour Road, Port Fairly, CA"), nullptr);
  EXPECT_TRUE(f.ui.messages.empty());
}

TEST_F(LongCallSheet, CastRowsCarryTheDayCodeAndTheThreeTimes) {
  const Page& page = Day(2);
  // NORA works on this day only; TOM before and after it. Pick-up, hair and make-up and
  // rehearsal from the call-time record, then the on-set call (MISC1 of scene 3) and remarks.
  using Row = std::vector<std::string>;
  EXPECT_EQ(RowAfter(page, "Elena Marsh as NORA"),
            (Row{"SWF", "6:30 AM", "7:00 AM", "8:15 AM", "9:00 AM", "Pick up at hotel"}));
  EXPECT_EQ(RowAfter(page, "TOM"), (Row{"W", "9:00 AM"}));
  EXPECT_EQ(RowAfter(page, "FISHERMEN"), (Row{"6:45 AM", "Holding"}));
}

TEST_F(LongCallSheet, WeatherIsCutAt75Characters) {
  const Page& page = Day(2);
  // "... at twenty knots, gusting thirty": the 75th character is the "u" of "gusting".
  EXPECT_NE(page.FindText("Fog in the morning"), nullptr);
  EXPECT_EQ(page.FindText("gusting"), nullptr);
  bool cut = false;
  for (const TextOp* text : page.Texts()) {
    const std::string& t = text->text;
    cut = cut || (t.size() >= 2 && t.compare(t.size() - 2, 2, "gu") == 0);
  }
  EXPECT_TRUE(cut);
}

TEST_F(LongCallSheet, ElementsNameTheirScenes) {
  const Page& page = Day(2);
  EXPECT_NE(page.FindText("LETTER (Scs. 3, 4)"), nullptr);
  EXPECT_NE(page.FindText("BOAT (Sc. 3)"), nullptr);
  EXPECT_EQ(SceneNote({}), "");
  EXPECT_EQ(SceneNote({"12"}), "(Sc. 12)  ");
  EXPECT_EQ(SceneNote({"12", "14A"}), "(Scs. 12, 14A)  ");
}

TEST_F(LongCallSheet, TheLastDayHasNoAdvanceSchedule) {
  const Page& page = Day(3);
  EXPECT_EQ(page.FindText("ADVANCE SHOOTING SCHEDULE"), nullptr);
  EXPECT_EQ(RowAfter(page, "TOM").front(), "WF");
}

TEST(LongCallSheetRun, ASeparatorWithoutADateStopsTheRun) {
  testing::ComponentFixture f(std::string(kLongBoard) +
                              "UPDATE SCD SET NAME = '' WHERE STRIPID = 103;");
  PageRecorder device{DeviceKind::Preview, &f.ui};
  f.component().outputDevice = &device;
  dialog::PrintingDialog& d = dialog::PrintDialogInstance(f.component());
  d.SelectReport("Call Sheet");
  d.Option16.SetValue(1);
  d.Combo3.SetListIndex(1);
  EXPECT_FALSE(RunLaunchProcedure(f.component(), launch_code::kCallSheetLong, "", "", "", ""));
  f.component().outputDevice = nullptr;
  EXPECT_EQ(device.PageCount(), 0);
  EXPECT_TRUE(f.ui.printSetups.empty());
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].title, "Printing Error");
}

}  // namespace
}  // namespace vantprint
