/*
 * Exercises the CrewDirectory lookups over a small fixture project. These cover categories and
 * elements by name, the people assigned to an element, formatted names, addresses, phone lists and
 * location names. The fixture mixes NULL and blank columns, one element name used in two
 * categories, and a sub-location that belongs to another place, so each test fixes how those cases
 * come out. One test edits the project over a second connection, showing that kept lookups still
 * follow the change.
 */
#include "companions/crew_directory.h"

#include <gtest/gtest.h>

#include "data/database.h"
#include "data/recordset.h"
#include "support/component_fixture.h"

namespace vantprint {
namespace {

// "Director" is attribute 21 under Crew and 23 under Cast. Eve's first name is padded and her
// middle initial is empty. Phones are inserted out of SEQ_NUM order. Sub-location 71 points at
// location 8, which has no Locations row.
const char* kCrew = R"(
  INSERT INTO CATEGORIES (CATEGORY, DESCRIPT, TYPE) VALUES (1, 'Cast', 1), (3, 'Crew', 2);
  INSERT INTO ATTRIBUTES (ATTRIBUTE, CATEGORY, DESCRIPT, SEQ_NUM) VALUES
    (10, 1, 'HELEN', 1), (20, 3, 'Producer', 1), (21, 3, 'Director', 2), (22, 3, 'Gaffer', 3),
    (23, 1, 'Director', 9);
  INSERT INTO PEOPLE (PERSONID, FIRSTNAME, MIDDLEINIT, LASTNAME, ADDRESSID) VALUES
    (100, 'Ann', 'B.', 'Cole', 500), (101, 'Dan', NULL, 'Abel', NULL), (102, ' Eve ', '', 'Ford', 501);
  INSERT INTO PEOPLEATTRIBS (PERSONID, ATTRIBUTE) VALUES (100, 20), (101, 20), (102, 21), (100, 10);
  INSERT INTO ADDRESSES (ADDRESSID, ADDRESS1, ADDRESS2, CITY, STATE, ZIP, COUNTRY) VALUES
    (500, '12 Elm St', NULL, 'Burbank', 'CA', '91505', ''),
    (501, NULL, NULL, 'Toronto', NULL, NULL, 'Canada');
  INSERT INTO PHONES (PERSONID, SEQ_NUM, PHONETYPE, PHONE) VALUES
    (100, 2, 'Cell', '555-0102'), (100, 1, 'Office', '555-0101'), (100, 3, NULL, '555-0103');
  INSERT INTO Locations (LOCATIONID, NAME) VALUES (7, 'Harbour Hotel');
  INSERT INTO SUBLOCS (SUBLOCID, LOCATIONID, DESCRIPT) VALUES (70, 7, 'Lobby'), (71, 8, 'Roof');
)";

// Members initialise in declaration order, so the fixture exists before CreateCrewDirectory reads
// f.component(). Each test gets a fresh copy of both.
struct CrewDirectoryTest : ::testing::Test {
  testing::ComponentFixture f{kCrew};
  std::unique_ptr<CrewDirectory> crew = CreateCrewDirectory(f.component());
};

TEST_F(CrewDirectoryTest, FindsCategoriesAndElementsByName) {
  EXPECT_EQ(crew->CategoryNumber("Crew"), 3);
  EXPECT_EQ(crew->CategoryNumber("cast"), 1);  // names compare without regard to case
  EXPECT_EQ(crew->CategoryNumber("Extras"), 0);
  EXPECT_EQ(crew->ElementId("Crew", "Director"), 21);
  EXPECT_EQ(crew->ElementId("Cast", "Director"), 23);  // the same name in another category
  // Both overloads give 0 when nothing matches, whether the category is named or numbered.
  EXPECT_EQ(crew->ElementId(3, "1st A.D."), 0);
  EXPECT_EQ(crew->ElementId("Extras", "Director"), 0);
  // A name containing double quotes has to match nothing rather than alter the query, so the
  // answer is 0.
  EXPECT_EQ(crew->ElementId(3, "He said \"no\""), 0);  // quotes stay inside the literal
}

TEST_F(CrewDirectoryTest, NamesThePeopleOfAnElement) {
  // Attribute 20 is held by Cole and Abel and is listed by last name. The NULL middle initial adds
  // no blank, and the padded ' Eve ' comes out trimmed.
  EXPECT_EQ(crew->AssignedPersonText(20), "Dan Abel, Ann B. Cole");  // name order
  EXPECT_EQ(crew->AssignedPersonText(21), "Eve Ford");
  EXPECT_EQ(crew->AssignedPersonText(22), "");
  EXPECT_EQ(crew->PersonName(100), "Ann B. Cole");
  EXPECT_EQ(crew->PersonName(999), "");
  // Both 100 and 101 are Producers, and the answer is 100 even though Dan Abel leads in name
  // order.
  EXPECT_EQ(crew->FirstPersonWithJobTitle("Crew", "Producer"), 100);
  EXPECT_EQ(crew->FirstPersonWithJobTitle(3, "Gaffer"), 0);

  // ForwardName takes a row already positioned on PEOPLE rather than an ID.
  Recordset row =
      f.component().prjDatabase->OpenRecordset("SELECT * FROM PEOPLE WHERE PERSONID = 101");
  EXPECT_EQ(crew->ForwardName(row), "Dan Abel");
}

TEST_F(CrewDirectoryTest, NamesAreKeptOverARunButFollowAnEdit) {
  // Looked up once and kept; the host renaming and reassigning people between two prints (on
  // its own connection) is seen at once.
  EXPECT_EQ(crew->AssignedPersonText(21), "Eve Ford");
  EXPECT_EQ(crew->PersonName(102), "Eve Ford");
  EXPECT_EQ(crew->LocationName(7, 70), "Harbour Hotel - Lobby");
  EXPECT_EQ(crew->CategoryNumber("Crew"), 3);
  // A separate read-write connection touches every kind of kept lookup: a last name, an
  // assignment, a sub-location description and a category number.
  Database::Open(f.project.path, OpenMode::ReadWrite)
      ->ExecuteScript(
          "UPDATE PEOPLE SET LASTNAME = 'Marsh' WHERE PERSONID = 102;"
          "INSERT INTO PEOPLEATTRIBS (PERSONID, ATTRIBUTE) VALUES (101, 21);"
          "UPDATE SUBLOCS SET DESCRIPT = 'Bar' WHERE SUBLOCID = 70;"
          "UPDATE CATEGORIES SET CATEGORY = 4 WHERE DESCRIPT = 'Crew';");
  // Dan now also holds attribute 21 and sorts ahead of Eve Marsh.
  EXPECT_EQ(crew->AssignedPersonText(21), "Dan Abel, Eve Marsh");
  EXPECT_EQ(crew->PersonName(102), "Eve Marsh");
  EXPECT_EQ(crew->LocationName(7, 70), "Harbour Hotel - Bar");
  EXPECT_EQ(crew->CategoryNumber("Crew"), 4);
}

TEST_F(CrewDirectoryTest, GivesAddressesPhonesAndLocations) {
  // The NULL ADDRESS2 and the empty country are dropped, and city, state and ZIP share one line as
  // "City, ST ZIP". Address 501 has only a city and a country, so it gives two lines.
  EXPECT_EQ(crew->AddressText(500), "12 Elm St\nBurbank, CA 91505");
  EXPECT_EQ(crew->AddressText(501), "Toronto\nCanada");
  EXPECT_EQ(crew->AddressText(0), "");
  // Phones follow SEQ_NUM rather than insertion order, and a NULL PHONETYPE leaves the bare
  // number.
  EXPECT_EQ(crew->PhoneList(100), "Office: 555-0101\nCell: 555-0102\n555-0103");
  EXPECT_EQ(crew->PhoneList(101), "");
  EXPECT_EQ(crew->LocationName(7, 0), "Harbour Hotel");
  EXPECT_EQ(crew->LocationName(7, 70), "Harbour Hotel - Lobby");
  // With location 7 the foreign sub-location is ignored. Location 8 has no row of its own, so it
  // gives "".
  EXPECT_EQ(crew->LocationName(7, 71), "Harbour Hotel");  // a sub-location of another place
  EXPECT_EQ(crew->LocationName(8, 71), "");
}

}  // namespace
}  // namespace vantprint
