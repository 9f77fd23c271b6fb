// A detail body over many pages: every row once, each continuation page starting where the layout
// puts it, rows that do not fit moved or cut between their lines, nothing off the printable area.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "layout_fixture.h"
#include "layouts/body_row.h"
#include "support/paper_checks.h"

namespace vantprint {
namespace {

using testing::Item;
using testing::LayoutRun;

constexpr int kLetterWidth = 12240;
constexpr int kLetterHeight = 15840;
// Margins of 0 confirmed: the printable area keeps the least border all round.
const testing::PaperRect kPrintable{kPrintableBorder, kPrintableBorder,
                                    kLetterWidth - kPrintableBorder,
                                    kLetterHeight - kPrintableBorder};

std::string Two(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

// count locations "Location 01" ...; each has three sets "Set 01.01" ... unless sets says more.
std::string Locations(int count, const std::map<int, int>& sets = {}) {
  std::string sql = "INSERT INTO Locations (LOCATIONID, NAME) VALUES ";
  for (int i = 1; i <= count; ++i)
    sql +=
        std::string(i > 1 ? ", " : "") + "(" + std::to_string(i) + ", 'Location " + Two(i) + "')";
  sql += ";\nINSERT INTO SUBLOCS (LOCATIONID, DESCRIPT) VALUES ";
  bool first = true;
  for (int i = 1; i <= count; ++i) {
    int n = sets.count(i) ? sets.at(i) : 3;
    for (int s = 1; s <= n; ++s) {
      sql += std::string(first ? "" : ", ") + "(" + std::to_string(i) + ", 'Set " + Two(i) + "." +
             Two(s) + "')";
      first = false;
    }
  }
  return sql + ";\n";
}

constexpr int kBodyTop = 2350;
constexpr int kPage2Adjust = -850;

// The body columns print on the first page only by their page style, as stored layouts often
// have them: the body still prints them on every page, moved up by their adjustment.
std::vector<Item> LocationLayout() {
  Item name = Item()
                  .Type(3)
                  .Name("LOCATION")
                  .DataSource("0SQL:1")
                  .DataField("NAME")
                  .Group(1)
                  .PageStyle(1)
                  .Page2Adjust(kPage2Adjust)
                  .Left(800)
                  .Width(3400)
                  .Top(kBodyTop);
  Item sets =
      Item(name).Name("SETS").DataSource("0SQL:2").DataField("DESCRIPT").Left(8300).Width(3200);
  return {Item().Text("Locations").PageStyle(1).Top(720).Size(16),
          Item().Text("Locations (continued)").PageStyle(2).Top(720),
          Item().Type(3).DataSource("0SYS:14").Left(10000).Width(1000).Top(720),
          Item().Text("Location").Top(1900).Page2Adjust(kPage2Adjust).Left(800),
          name,
          sets};
}

std::string LocationForms() {
  return testing::InsertToc(100, "Locations", 240, 240) +
         testing::InsertQuery(1, "SELECT * FROM Locations ORDER BY NAME") +
         testing::InsertQuery(2,
                              "SELECT * FROM SUBLOCS WHERE LOCATIONID = @LOCATIONID ORDER BY "
                              "DESCRIPT");
}

// The texts starting with prefix, with their pages.
std::vector<TextHit> Hits(const Document& doc, const std::string& prefix) {
  std::vector<TextHit> hits;
  for (const TextHit& hit : doc.FindTexts(prefix))
    if (hit.op->text.rfind(prefix, 0) == 0) hits.push_back(hit);
  return hits;
}

// Every body text on every page is below the page's heading and above its footer.
void ExpectBodyBetweenHeadingAndFooter(const Document& doc) {
  for (int p = 1; p <= doc.PageCount(); ++p) {
    const TextOp* footer = doc.PageAt(p).FindText(kBannerLine);
    ASSERT_NE(footer, nullptr) << p;
    double top = p == 1 ? kBodyTop : kBodyTop + kPage2Adjust;
    for (const TextOp* t : doc.PageAt(p).Texts()) {
      if (t->text.rfind("Location ", 0) != 0 && t->text.rfind("Set ", 0) != 0) continue;
      EXPECT_GE(t->y, top) << "page " << p << ": " << t->text;
      EXPECT_LE(t->y + t->height, footer->y) << "page " << p << ": " << t->text;
    }
  }
}

TEST(BodyPages, FortyFiveLocationsOverFourPagesEachOnceAndEachPageStartingBelowItsHeading) {
  LayoutRun run(Locations(45));
  run.Forms(LocationLayout(), LocationForms());
  ASSERT_EQ(run.Print(100), LayoutResult::Done);
  run.device.EndDoc();
  EXPECT_TRUE(run.Messages().empty());
  const Document& doc = run.doc();
  ASSERT_GE(doc.PageCount(), 4);

  std::map<std::string, int> locations = testing::TextCounts(doc, "Location ");
  std::map<std::string, int> sets = testing::TextCounts(doc, "Set ");
  EXPECT_EQ(locations.size(), 45u);
  EXPECT_EQ(sets.size(), 135u);
  for (const auto& [text, count] : locations) EXPECT_EQ(count, 1) << text;
  for (const auto& [text, count] : sets) EXPECT_EQ(count, 1) << text;

  // Each continuation page starts its rows at the stored top moved once, not once per page.
  for (int p = 2; p <= doc.PageCount(); ++p) {
    double first = 1e9;
    for (const TextHit& hit : Hits(doc, "Location "))
      if (hit.page == p) first = std::min(first, hit.op->y);
    EXPECT_EQ(first, kBodyTop + kPage2Adjust) << "page " << p;
  }
  ExpectBodyBetweenHeadingAndFooter(doc);
  EXPECT_EQ(testing::OpsOutside(doc, kPrintable), std::vector<std::string>{});
}

TEST(BodyPages, ARowThatDoesNotFitMovesOnAndOneTallerThanAPageGoesOnOverThePages) {
  // Location 12 has 16 sets (a row of 16 lines), location 20 has 80 (more than a page holds).
  LayoutRun run(Locations(30, {{12, 16}, {20, 80}}));
  run.Forms(LocationLayout(), LocationForms());
  ASSERT_EQ(run.Print(100), LayoutResult::Done);
  run.device.EndDoc();
  const Document& doc = run.doc();

  std::map<std::string, int> sets = testing::TextCounts(doc, "Set ");
  EXPECT_EQ(sets.size(), 28u * 3 + 16 + 80);
  for (const auto& [text, count] : sets) EXPECT_EQ(count, 1) << text;
  EXPECT_EQ(testing::TextCounts(doc, "Location ").size(), 30u);

  // The 16-line row is whole on one page, with its location.
  std::vector<TextHit> twelve = Hits(doc, "Set 12.");
  ASSERT_EQ(twelve.size(), 16u);
  int page = Hits(doc, "Location 12").at(0).page;
  for (const TextHit& hit : twelve) EXPECT_EQ(hit.page, page) << hit.op->text;

  // The 80-line row starts right after the row before it, goes on over the pages after its own,
  // its sets in order.
  EXPECT_EQ(Hits(doc, "Location 20").at(0).page, Hits(doc, "Location 19").at(0).page);
  std::vector<TextHit> twenty = Hits(doc, "Set 20.");
  ASSERT_EQ(twenty.size(), 80u);
  EXPECT_EQ(twenty.front().page, Hits(doc, "Location 20").at(0).page);
  EXPECT_GE(twenty.back().page, twenty.front().page + 1);
  for (size_t i = 1; i < twenty.size(); ++i) {
    EXPECT_TRUE(twenty[i].page > twenty[i - 1].page ||
                (twenty[i].page == twenty[i - 1].page && twenty[i].op->y > twenty[i - 1].op->y))
        << twenty[i].op->text;
  }
  ExpectBodyBetweenHeadingAndFooter(doc);
  EXPECT_EQ(testing::OpsOutside(doc, kPrintable), std::vector<std::string>{});
}

TEST(BodyPages, ATextTallerThanAPageIsCutBetweenItsLines) {
  // Location 2's name is 700 words: in its column, more lines than a page holds.
  std::string name;
  for (int w = 1; w <= 700; ++w) name += "w" + std::to_string(1000 + w) + " ";
  LayoutRun run(Locations(3) + "UPDATE Locations SET NAME = 'Location 02 " + name +
                "' WHERE LOCATIONID = 2;\n");
  run.Forms(LocationLayout(), LocationForms());
  ASSERT_EQ(run.Print(100), LayoutResult::Done);
  run.device.EndDoc();
  const Document& doc = run.doc();
  ASSERT_GE(doc.PageCount(), 3);

  std::map<std::string, int> words;
  for (const Page& page : doc.pages)
    for (const TextOp* t : page.Texts())
      for (std::size_t at = t->text.find("w1"); at != std::string::npos;
           at = t->text.find("w1", at + 1))
        ++words[t->text.substr(at, 5)];
  EXPECT_EQ(words.size(), 700u);
  for (const auto& [word, count] : words) EXPECT_EQ(count, 1) << word;
  EXPECT_EQ(testing::TextCounts(doc, "Set ").size(), 9u);
  EXPECT_EQ(testing::OpsOutside(doc, kPrintable), std::vector<std::string>{});
  for (int p = 1; p <= doc.PageCount(); ++p) {
    const TextOp* footer = doc.PageAt(p).FindText(kBannerLine);
    ASSERT_NE(footer, nullptr);
    for (const TextOp* t : doc.PageAt(p).Texts()) {
      if (t->y < footer->y) {
        EXPECT_LE(t->y + t->height, footer->y) << p << ": " << t->text;
      }
    }
  }
}

TEST(BodyPages, ItemsPlacedPastTheEdgesOfThePaperAreKeptOnThePrintableArea) {
  LayoutRun run;
  run.Forms({Item().Text("From the very edge").Left(0).Top(0).Width(3000),
             Item().Text("Past the right edge").Alignment(1).Left(9000).Width(4000),
             Item().Type(2).Left(0).Top(1000).Width(kLetterWidth).Height(400).FillStyle(1),
             Item().Type(4).X1(0).Y1(2000).X2(kLetterWidth).Y2(2000),
             Item().Text("Below the paper").Top(kLetterHeight + 200)});
  ASSERT_EQ(run.Print(100), LayoutResult::Done);
  const Document& doc = run.doc();
  EXPECT_EQ(testing::OpsOutside(doc, kPrintable), std::vector<std::string>{});
  for (const char* text : {"From the very edge", "Past the right edge", "Below the paper"})
    EXPECT_NE(doc.PageAt(1).FindText(text), nullptr) << text;
  EXPECT_EQ(doc.PageAt(1).FindText("From the very edge")->x, kPrintableBorder);
}

// Where a row is cut: the texts above the cut fit in the room; a text taller than the room alone
// prints where it starts.
TEST(BodyRow, CutsBetweenTextsAtTheFirstThatDoesNotFit) {
  auto text = [](double dy, double height) {
    RowText t;
    t.dy = dy;
    t.height = height;
    return t;
  };
  const double past = std::numeric_limits<double>::infinity();
  struct Case {
    std::vector<RowText> texts;
    double from, room, cut;
  } cases[] = {
      {{text(0, 240), text(240, 240)}, 0, 1000, past},                   // all fit
      {{text(0, 240), text(240, 240), text(480, 240)}, 0, 600, 480},     // the third reaches 720
      {{text(0, 240), text(0, 900), text(240, 240)}, 0, 600, 0 + 240},   // tall at the top
      {{text(0, 240), text(240, 240), text(480, 240)}, 480, 600, past},  // the rest fits
      {{text(0, 240), text(100, 600)}, 0, 600, 100},  // a text beside, started lower, overflows
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RowCut(c.texts, c.from, c.room), c.cut) << c.from << " " << c.room;
  }
  EXPECT_EQ(RowHeight({text(0, 240), text(100, 600)}), 700);
  EXPECT_EQ(RowHeight({}), 0);
}

}  // namespace
}  // namespace vantprint
