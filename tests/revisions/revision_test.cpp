// Comparing two printings: lines matched by content in reading order, moves named with their days,
// call times and other changed cells, rows added and removed, and the footer's moment of printing
// left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/page_frame.h"
#include "revisions/revision.h"

namespace vantprint {
namespace {

// A page built from rows of cells: each cell is (x, text); rows go down 240 twips apart.
struct Row {
  std::vector<std::pair<double, std::string>> cells;
};

Page PageOf(const std::vector<Row>& rows) {
  Page page;
  page.width = 12240;
  page.height = 15840;
  double y = 720;
  for (const Row& row : rows) {
    for (const auto& [x, text] : row.cells)
      page.ops.push_back(TextOp{text, FontSpec{}, kBlack, x, y, 100.0 * text.size(), 220, 0});
    y += 240;
  }
  return page;
}

// A one-line day: its heading, two-line scene entries, its total.
std::vector<Row> Day(int n, const std::vector<std::string>& scenes, const std::string& total) {
  std::vector<Row> rows{{{{3000, "Day " + std::to_string(n) + ": Monday"}}}};
  for (const std::string& scene : scenes) {
    rows.push_back({{{720, "Scene " + scene}, {2600, "INT. LAB " + scene}}});
    rows.push_back({{{2600, "Synopsis of " + scene}, {11000, ":45"}}});
  }
  rows.push_back({{{720, "End of Day " + std::to_string(n) + ": - Total Pages " + total}}});
  return rows;
}

Document DocOf(const std::vector<std::vector<Row>>& pages) {
  Document doc;
  for (const auto& rows : pages) doc.pages.push_back(PageOf(rows));
  return doc;
}

Document CastCall(const std::string& tomsCall, bool withJunie) {
  std::vector<Row> rows{{{{770, "CAST"}, {5870, "LEAVE"}}},
                        {{{770, "1. Elena R Marsh"}, {3070, "NORA VALE"}, {5870, "6:30 AM"}}},
                        {{{770, "3. Tom Vale"}, {3070, "TOM VALE"}, {5870, tomsCall}}}};
  if (withJunie) rows.push_back({{{770, "7. Ada Pine"}, {3070, "JUNIE VALE"}, {5870, "9:00 AM"}}});
  return DocOf({rows});
}

TEST(CompareDocuments, TellsWhatChangedInWordsAndMarksOnlyThat) {
  const Document schedule = DocOf({Day(1, {"2", "44", "3"}, "2-3/8"), Day(5, {"9"}, "1")});
  struct Case {
    const char* what;
    Document older, newer;
    std::vector<std::string> changes;
    std::size_t marks;         // lines marked in the newer printing
    std::size_t changedCells;  // boxes around changed cells
  };
  const std::vector<Case> cases = {
      {"the same printing", schedule, schedule, {}, 0, 0},
      // The scene's two lines moved, each day's total changed; nothing else reads as different.
      {"a scene moved to another day",
       schedule,
       DocOf({Day(1, {"2", "3"}, "1-5/8"), Day(5, {"9", "44"}, "1-6/8")}),
       {"Changed: End of Day 1: - Total Pages 2-3/8 \u2192 End of Day 1: - Total Pages 1-5/8",
        "Scene 44 moved from Day 1 to Day 5",
        "Changed: End of Day 5: - Total Pages 1 \u2192 End of Day 5: - Total Pages 1-6/8"},
       4,
       2},
      {"scenes swapped within a day",
       schedule,
       DocOf({Day(1, {"2", "3", "44"}, "2-3/8"), Day(5, {"9"}, "1")}),
       {"Scene 44 moved within Day 1"},
       2,
       0},
      {"a scene added",
       schedule,
       DocOf({Day(1, {"2", "44", "3", "22A"}, "2-4/8"), Day(5, {"9"}, "1")}),
       {"Added: Scene 22A",
        "Changed: End of Day 1: - Total Pages 2-3/8 \u2192 End of Day 1: - Total Pages 2-4/8"},
       3,
       1},
      {"a scene removed",
       schedule,
       DocOf({Day(1, {"2", "3"}, "1-5/8"), Day(5, {"9"}, "1")}),
       {"Removed: Scene 44",
        "Changed: End of Day 1: - Total Pages 2-3/8 \u2192 End of Day 1: - Total Pages 1-5/8"},
       1,
       1},
      // One cell of one row: named as a call time, one line marked, one cell boxed.
      {"a call time",
       CastCall("6:30 AM", false),
       CastCall("7:00 AM", false),
       {"Call time for 3. Tom Vale 6:30 AM \u2192 7:00 AM"},
       1,
       1},
      {"a cast member added",
       CastCall("6:30 AM", false),
       CastCall("6:30 AM", true),
       {"Added: 7. Ada Pine"},
       1,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Revision revision = CompareDocuments(c.older, c.newer);
    EXPECT_EQ(revision.changes, c.changes);
    EXPECT_EQ(revision.Differs(), !c.changes.empty());
    EXPECT_EQ(revision.marks.size(), c.marks);
    std::size_t cells = 0;
    for (const RevisionMark& mark : revision.marks) cells += mark.changedCells.size();
    EXPECT_EQ(cells, c.changedCells);
  }
}

TEST(CompareDocuments, TheFooterWithTheMomentOfPrintingIsNotAChange) {
  auto withFooter = [](const std::string& moment) {
    return DocOf({{{{{720, "Scene 1"}}}, {{{720, kBannerLine}, {9000, moment}}}}});
  };
  Revision revision =
      CompareDocuments(withFooter("12/13/2026 9:30:00 AM"), withFooter("12/14/2026 7:05:00 AM"));
  EXPECT_FALSE(revision.Differs()) << revision.changes.front();
}

TEST(CompareDocuments, AMarkNamesThePageAndTheLineOfTheNewerPrinting) {
  Document older = DocOf({Day(1, {"2"}, "6/8"), Day(2, {"7"}, "5/8")});
  Document newer = DocOf({Day(1, {"2"}, "6/8"), Day(2, {"7", "8"}, "1-2/8")});
  Revision revision = CompareDocuments(older, newer);
  ASSERT_EQ(revision.marks.size(), 3u);  // the scene's two lines and the total
  for (const RevisionMark& mark : revision.marks) EXPECT_EQ(mark.page, 1);
  // Scene 8 heads the fourth row of the second page: 720 + 3 * 240.
  EXPECT_DOUBLE_EQ(revision.marks[0].top, 1440);
  EXPECT_DOUBLE_EQ(revision.marks[0].bottom, 1660);
}

}  // namespace
}  // namespace vantprint
