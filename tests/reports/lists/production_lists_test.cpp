/*
 * Prints the category lists and the crew list from a small project built from SQL and checks the
 * drawn text in reading order. ListRun wraps RecordedRun and joins every text of every page one
 * per line, so a single find on a string such as "Producer\nRuth Okafor" proves both content and
 * order. The fixture is arranged so that each rule shows up: ordering by position, several people
 * under one element, one person under several jobs, a department nobody fills, a department number
 * with no name and a job without a department. The options flags add address and contact lines,
 * jobs nobody holds, and ordering by job id.
 */
#include "reports/lists/production_lists.h"

#include <gtest/gtest.h>

#include "output/page_frame.h"
#include "reports/schedule/schedule_fixture.h"
#include "support/paper_checks.h"

namespace vantprint::testing {
namespace {

// Crew departments Production (1), Direction (2) and Sound (3, whose one job nobody holds), a job
// in department 7 that SUBCATS does not name, and a job of no department. Ruth holds two jobs.
constexpr const char* kListsFixture = R"SQL(
INSERT INTO DATA ("KEY", SUBKEY, DATA1, DATA2, DATA3) VALUES
  ('[*PROJECT_TITLE*]', '', 'SALT HARBOR', 'Feature Film', 'LF-0427');
INSERT INTO CATEGORIES (CATEGORY, DESCRIPT, TYPE) VALUES (1, 'Cast', 1), (5, 'Props', 0), (9, 'Crew', 2),
  (6, 'Vehicles', 0);
INSERT INTO SUBCATS (RECID, CATEGORY, DESCRIPT, SEQ_NUM) VALUES
  (1, 9, 'Production', 1), (2, 9, 'Direction', 2), (3, 9, 'Sound', 3);
INSERT INTO ATTRIBUTES (ATTRIBUTE, CATEGORY, DESCRIPT, SEQ_NUM, SUBCAT1) VALUES
  (11, 1, 'NORA', 2, 0), (12, 1, 'ANNA', 1, 0), (51, 5, 'LETTER', 1, 0),
  (91, 9, 'Producer', 1, 1), (96, 9, 'Coordinator', 2, 1), (92, 9, 'Director', 3, 2),
  (95, 9, 'Boom Operator', 4, 3), (93, 9, 'Driver', 5, 7), (94, 9, 'Set Medic', 6, 0);
INSERT INTO ADDRESSES (ADDRESSID, ADDRESS1, CITY, STATE, ZIP) VALUES (1, '1 Quay Street', 'Port Fairly', 'CA', '94000');
INSERT INTO PEOPLE (PERSONID, LASTNAME, FIRSTNAME, ADDRESSID) VALUES
  (1, 'Okafor', 'Ruth', 1), (2, 'Lindqvist', 'Jonas', 0), (3, 'Mendes', 'Carla', 0);
INSERT INTO PEOPLEATTRIBS (PERSONID, ATTRIBUTE) VALUES
  (1, 91), (1, 92), (2, 93), (3, 94), (2, 11), (3, 12), (1, 12);
INSERT INTO PHONES (PERSONID, SEQ_NUM, PHONETYPE, PHONE) VALUES (1, 1, 'Cell', '555-0101');
)SQL";

struct ListRun : RecordedRun {
  // Defaults to kListsFixture; the long-list test passes extra SQL appended to it.
  explicit ListRun(const std::string& sql = kListsFixture) : RecordedRun(sql) {}
  // Every text of the document in drawing order, one per line.
  std::string Text() const {
    std::string all;
    // Pages are separated by a newline as well, so a sequence is not matched across a page break
    // unless the page text itself continues it.
    for (const Page& page : document().pages) all += page.AllText() + "\n";
    return all;
  }
};

// The position of a text in the document's text, or npos.
std::size_t At(const std::string& all, const std::string& part) {
  // Returns npos when absent, so each check compares against npos.
  return all.find(part);
}

TEST(CategoryList, CastShowsCastNumbersAndPeopleUnderEachElementInNameOrder) {
  ListRun run;
  ASSERT_TRUE(PrintCategoryList(run.component(), "Cast", {}));
  const std::string all = run.Text();
  EXPECT_NE(At(all, "Cast List"), std::string::npos);
  EXPECT_NE(At(all, "SALT HARBOR"), std::string::npos);
  EXPECT_NE(At(all, "Production No. LF-0427"), std::string::npos);
  // ANNA (cast number 1) comes before NORA (2) by name; both carry their number.
  EXPECT_NE(At(all, "1\nANNA\nCarla Mendes\nRuth Okafor"), std::string::npos) << all;
  // ANNA (SEQ_NUM 1) prints "1" and NORA (SEQ_NUM 2) prints "2"; under ANNA, Carla Mendes precedes
  // Ruth Okafor by last name.
  EXPECT_NE(At(all, "2\nNORA\nJonas Lindqvist"), std::string::npos) << all;
  // Ruth has an address in the fixture, yet default options print none.
  EXPECT_EQ(At(all, "1 Quay Street"), std::string::npos);  // no address unless asked
}

TEST(CategoryList, OtherCategoriesCarryNoNumberAndAnEmptyOnePrintsTheTitleBlockAlone) {
  ListRun props;
  ASSERT_TRUE(PrintCategoryList(props.component(), "Props", {}));
  const std::string all = props.Text();
  EXPECT_NE(At(all, "Props List"), std::string::npos);
  EXPECT_NE(At(all, "LETTER"), std::string::npos);
  // LETTER has SEQ_NUM 1, but outside Cast no number is printed, so "\n1\n" never occurs.
  EXPECT_EQ(At(all, "\n1\n"), std::string::npos) << all;  // no number before LETTER

  ListRun vehicles;
  ASSERT_TRUE(PrintCategoryList(vehicles.component(), "Vehicles", {}));
  EXPECT_EQ(vehicles.document().PageCount(), 1);
  // Vehicles has no elements: one page holding only the title block, built from the category name
  // and DATA1, DATA2 and DATA3 of the project title row.
  EXPECT_EQ(vehicles.Text(), "Vehicles List\nSALT HARBOR\nFeature Film\nProduction No. LF-0427\n");
}

TEST(CategoryList, AddressAndContactLinesWhenAsked) {
  ListRun run;
  ProductionListOptions options;
  options.address = true;
  options.contact = true;
  ASSERT_TRUE(PrintCategoryList(run.component(), "Cast", options));
  // Ruth's address lines come from ADDRESSES row 1 as street, then "City, ST ZIP", then her phone
  // as "Type: number".
  EXPECT_NE(At(run.Text(), "Ruth Okafor\n1 Quay Street\nPort Fairly, CA 94000\nCell: 555-0101"),
            std::string::npos)
      << run.Text();
}

TEST(CrewList, DepartmentsInOrderUnknownDepartmentByNumberAndEmptyDepartmentsLeftOut) {
  ListRun run;
  ASSERT_TRUE(PrintCrewList(run.component(), {}));
  const std::string all = run.Text();
  // Jobs by title within a department; the person beside the job; Ruth under both her jobs.
  EXPECT_NE(At(all,
               "Production\nProducer\nRuth Okafor\nDirection\nDirector\nRuth Okafor\n"
               "Department 7\nDriver\nJonas Lindqvist\n" +
                   std::string(kJobsWithoutDepartment) + "\nSet Medic\nCarla Mendes"),
            std::string::npos)
      << all;
  // Sound's only job, Boom Operator, has no person, so the department heading is dropped too.
  EXPECT_EQ(At(all, "Sound"), std::string::npos);  // nobody fills it
  // Coordinator is held by nobody and is left out by default.
  EXPECT_EQ(At(all, "Coordinator"), std::string::npos);
}

TEST(CrewList, AllJobsListsTheJobsNobodyHolds) {
  ListRun run;
  ProductionListOptions options;
  options.allJobs = true;
  options.byJobId = true;
  ASSERT_TRUE(PrintCrewList(run.component(), options));
  const std::string all = run.Text();
  // With byJobId, Producer (91) comes before Coordinator (96), whereas by title Coordinator would
  // come first; allJobs keeps the unheld Coordinator.
  EXPECT_NE(At(all, "Production\nProducer\nRuth Okafor\nCoordinator\nDirection"), std::string::npos)
      << all;
  // With allJobs, the Sound heading and Boom Operator appear although nobody holds the job.
  EXPECT_NE(At(all, "Sound\nBoom Operator\nDepartment 7"), std::string::npos) << all;
}

TEST(CategoryList, LongListContinuesOnPagesHeadedContinuedInsideThePrintableArea) {
  std::string sql = kListsFixture;
  // Sixty props whose names wrap, numbered PROP 100 to PROP 159, so every name starts with "PROP
  // 1" and the count below expects 60 distinct texts.
  for (int i = 0; i < 60; ++i)
    sql += "INSERT INTO ATTRIBUTES (ATTRIBUTE, CATEGORY, DESCRIPT, SEQ_NUM) VALUES (" +
           std::to_string(200 + i) + ", 5, 'PROP " + std::to_string(100 + i) +
           " with a name long enough to wrap across the width of the page, and then some more "
           "words so that it surely does', " +
           std::to_string(i + 2) + ");\n";
  ListRun run(sql);
  ASSERT_TRUE(PrintCategoryList(run.component(), "Props", {}));
  const Document& doc = run.document();
  ASSERT_GT(doc.PageCount(), 2);
  EXPECT_NE(doc.PageAt(2).FindText("Props List (Continued)"), nullptr);
  EXPECT_EQ(TextCounts(doc, "PROP 1").size(), 60u);
  // The bounds come from the component's own printable area rather than a fixed paper size.
  const PrintableArea area = PrintableAreaOf(run.component());
  EXPECT_EQ(OpsOutside(doc, {area.left, area.top, area.right, area.bottom}),
            std::vector<std::string>{});
}

TEST(ProductionLists, DeclinedPrinterPrintsNothing) {
  ListRun run;
  // Both queued print-setup answers decline; neither list prints and the recorder ends with no
  // pages.
  run.fixture.ui.printSetupAnswers = {false, false};
  EXPECT_FALSE(PrintCrewList(run.component(), {}));
  EXPECT_FALSE(PrintCategoryList(run.component(), "Cast", {}));
  EXPECT_EQ(run.document().PageCount(), 0);
}

}  // namespace
}  // namespace vantprint::testing
