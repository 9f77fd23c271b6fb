// A small production for the schedule report tests, and a run of a report on a page recorder.
//
//   SEQ  STRIPID  what
//    10     1     scene 1    typed-in length 1              Cast 1 ANNA, Props LETTER
//    20     2     scene 2    typed-in length 1-2/8          Cast 2 TOM
//    30     3     scene 10   typed-in length 3/8, story day 4
//    35     4     scene 2A   not tied to the script: no length, time "?"
//    40   100     day break 2027-05-17                      closes day 1
//    50     5     scene A1   56 lines (1 page at 56 lines a page)
//    60   101     day break without a date                  closes day 2
//                 scene 11   not on the board
// The script has 56 lines to the page.
#pragma once

#include <memory>
#include <string>

#include "component/component.h"
#include "output/page_recorder.h"
#include "support/component_fixture.h"

namespace vantprint::testing {

inline constexpr const char* kScheduleFixture = R"SQL(
INSERT INTO DATA ("KEY", SUBKEY, DATA1, DATA3) VALUES ('[*PROJECT_TITLE*]', '', 'SALT HARBOR', 'LF-0427');
INSERT INTO DATA ("KEY", SUBKEY, DATA1) VALUES ('[*PRODUCTION_COMPANY*]', '', 'Lanternfish Pictures');
INSERT INTO DATA ("KEY", SUBKEY, DATA1) VALUES ('[*LINESPERPAGE*]', '', '56');
INSERT INTO DATA ("KEY", SUBKEY, SUBKEYUPLO, XREFNUM, DATA3, SEQ_NUM) VALUES
  ('[*BDITM*]', 'CAST', 'Cast', 1, 'LISTBOX', 1),
  ('[*BDITM*]', 'PROPS', 'Props', 5, 'LISTBOX', 2);
INSERT INTO CATEGORIES (CATEGORY, DESCRIPT, TYPE) VALUES (1, 'Cast', 1), (5, 'Props', 0), (9, 'Crew', 2);
INSERT INTO ATTRIBUTES (ATTRIBUTE, CATEGORY, DESCRIPT, SEQ_NUM) VALUES
  (11, 1, 'ANNA', 1), (12, 1, 'TOM', 2), (51, 5, 'LETTER', 1),
  (91, 9, 'Producer', 1), (92, 9, 'Director', 2), (93, 9, 'Production Manager', 3),
  (94, 9, '1st A.D.', 4);
INSERT INTO PEOPLE (PERSONID, LASTNAME, FIRSTNAME) VALUES
  (1, 'Okafor', 'Ruth'), (2, 'Lindqvist', 'Jonas'), (3, 'Mendes', 'Carla'), (4, 'Baptiste', 'Leo');
INSERT INTO PEOPLEATTRIBS (PERSONID, ATTRIBUTE) VALUES (1, 91), (2, 92), (3, 93), (4, 94);
INSERT INTO ADDRESSES (ADDRESSID, CITY) VALUES (1, 'Port Fairly');
INSERT INTO Locations (LOCATIONID, NAME, ADDRESSID) VALUES (1, 'Harbour Wall', 1), (2, 'Old Mill', 7);
INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, FLAGS, NAME, "DESC", BDPARENT,
                 SCENENUM, SEQ_START, SEQ_END, LINECOUNT, OVERRIDEPAGES, LOCATIONID, SUBLOCID,
                 STORYDAY) VALUES
  (1, 10, -1, 0, '', 'INT. KITCHEN - DAY', 'Anna reads the letter', 0, '1', 1, 2, 0, '1', 1, 0, NULL),
  (2, 20, -1, 0, '', 'EXT. HARBOUR - DAY', 'Tom waits', 0, '2', 3, 4, 0, '1-2/8', 2, 0, NULL),
  (3, 30, -1, 0, '', 'INT. HALL - NIGHT', 'The hall is empty', 0, '10', 5, 6, 0, '3/8', 3, 0, '4'),
  (4, 35, -1, 0, '', 'EXT. ROAD - NIGHT', 'Pick-ups', 0, '2A', -1, -1, 0, '', NULL, NULL, NULL),
  (100, 40, -1, -1, '2NNNN', '2027-05-17', '', 0, '', NULL, NULL, NULL, '', NULL, NULL, NULL),
  (5, 50, -1, 0, '', 'EXT. PIER - DAWN', 'Boats come in', 0, 'A1', 7, 8, 56, '', 1, 0, NULL),
  (101, 60, -1, -1, '2NNNN', '          ', '', 0, '', NULL, NULL, NULL, '', NULL, NULL, NULL),
  (6, NULL, 0, 0, '', 'INT. SHED - DAY', '', 0, '11', 9, 10, 10, '', NULL, NULL, NULL);
INSERT INTO BD (STRIPID, CATEGORY, ATTRIBUTE) VALUES (1, 1, 11), (1, 5, 51), (2, 1, 12);
INSERT INTO PLANNEDSHOTS (SCENEID, SETUP, SEQ_NUM, DESCRIPT) VALUES
  (1, 2, 1, 'CLOSE - the letter'), (1, 1, 1, 'WIDE - the kitchen');
)SQL";

// A report run on a page recorder (preview kind) that is the component's output device.
struct RecordedRun {
  explicit RecordedRun(const std::string& sql = kScheduleFixture) : fixture(sql) {
    Component& c = fixture.component();
    c.LinesPerPage = 56;
    c.outputDevice = &device;
  }
  ~RecordedRun() { fixture.component().outputDevice = nullptr; }
  Component& component() { return fixture.component(); }
  const Document& document() const { return device.document(); }

  ComponentFixture fixture;
  PageRecorder device{DeviceKind::Preview, &fixture.ui};
};

}  // namespace vantprint::testing
