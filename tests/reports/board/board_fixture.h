// A small production for the board tests, and a run on a page recorder.
//
//   SEQ  STRIPID  what
//    10     1     scene 1     " e " / "d", 1 page, no own colours    Cast 1 ANNA, Props LETTER
//    20     2     scene 2     I/N, 1-2/8, own colours (red on green) Cast 2 TOM
//    30     3     head of combined strip 3 (2/8) with part 3A (1/8)   Cast 1, 2
//    35     5     scene 4     omitted, X/D, 1/8, own BACKCOLOR only
//    40   100     day end 2027-05-17          closes day 1: 2-5/8 pages
//    50     6     scene 5     E/N, 1/8
//    60   101     day end                     closes day 2: 1/8
//    70     7     scene 6     "Q"/"D", 1 page
//    80   102     day end                     closes day 3: 1 page
//    90-120       travel, rehearsal, holiday and an unknown separator
// The strip colour table holds its own entry number in entries 11 to 26.
#pragma once

#include <string>

#include "component/component.h"
#include "output/page_recorder.h"
#include "support/component_fixture.h"

namespace vantprint::testing {

inline constexpr const char* kBoardSql = R"SQL(
INSERT INTO DATA ("KEY", SUBKEY, DATA1, DATA2, DATA3) VALUES
  ('[*PROJECT_TITLE*]', '', 'SALT HARBOR', 'Episode 3', 'LF-0427');
INSERT INTO DATA ("KEY", SUBKEY, DATA1) VALUES ('[*PRODUCTION_COMPANY*]', '', 'Lanternfish Pictures');
INSERT INTO DATA ("KEY", SUBKEY, SUBKEYUPLO, XREFNUM, DATA3, SEQ_NUM) VALUES
  ('[*BDITM*]', 'CAST', 'Cast', 1, 'LISTBOX', 1),
  ('[*BDITM*]', 'PROPS', 'Props', 5, 'LISTBOX', 2);
INSERT INTO CATEGORIES (CATEGORY, DESCRIPT, ABBREV, TYPE) VALUES
  (1, 'Cast', 'CAST', 1), (5, 'Props', NULL, 0), (9, 'Crew', 'CREW', 2);
INSERT INTO ATTRIBUTES (ATTRIBUTE, CATEGORY, DESCRIPT, SEQ_NUM) VALUES
  (11, 1, 'ANNA', 1), (12, 1, 'TOM', 2), (51, 5, 'LETTER', 1),
  (91, 9, 'Producer', 1), (92, 9, 'Director', 2), (94, 9, '1st A.D.', 4);
INSERT INTO PEOPLE (PERSONID, LASTNAME, FIRSTNAME) VALUES
  (1, 'Okafor', 'Ruth'), (2, 'Lindqvist', 'Jonas'), (4, 'Baptiste', 'Leo'), (5, 'Stone', 'Mia');
INSERT INTO PEOPLEATTRIBS (PERSONID, ATTRIBUTE) VALUES (1, 91), (2, 92), (4, 94), (5, 11);
INSERT INTO ADDRESSES (ADDRESSID, CITY) VALUES (1, 'Port Fairly');
INSERT INTO Locations (LOCATIONID, NAME, ADDRESSID) VALUES (1, 'Harbour Wall', 1);
INSERT INTO SUBLOCS (SUBLOCID, LOCATIONID, DESCRIPT) VALUES (11, 1, 'North End');
INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, FLAGS, NAME, "DESC", BDPARENT,
                 SCENENUM, SEQ_START, LINECOUNT, OVERRIDEPAGES, DAY_NITE, INT_EXT, LOCATIONID,
                 SUBLOCID, STORYDAY, OMITTED, FORECOLOR, BACKCOLOR) VALUES
  (1, 10, -1, 0, '', 'KITCHEN', 'Anna reads the letter', 0, '1', 1, 0, '1', 'd', ' e ', 1, 11, '2', 0, NULL, NULL),
  (2, 20, -1, 0, '', 'HARBOUR', 'Tom waits', 0, '2', 2, 0, '1-2/8', 'N', 'I', NULL, NULL, NULL, 0, 255, 65280),
  (3, 30, -1, 0, '', 'HALL', 'The hall is empty', 3, '3', 3, 0, '2/8', 'N', 'E', NULL, NULL, NULL, 0, NULL, NULL),
  (4, NULL, -1, 0, '', 'HALL', '', 3, '3A', 4, 0, '1/8', 'N', 'E', NULL, NULL, NULL, 0, NULL, NULL),
  (5, 35, -1, 0, '', 'ROAD', 'Pick-ups', 0, '4', 5, 0, '1/8', 'D', 'X', NULL, NULL, NULL, -1, NULL, 16711680),
  (100, 40, -1, -1, '2NNNN', '2027-05-17', '', 0, '', NULL, NULL, '', '', '', NULL, NULL, NULL, 0, NULL, NULL),
  (6, 50, -1, 0, '', 'PIER', 'Boats come in', 0, '5', 6, 0, '1/8', 'N', 'E', NULL, NULL, NULL, 0, NULL, NULL),
  (101, 60, -1, -1, '2NNNN', '          ', '', 0, '', NULL, NULL, '', '', '', NULL, NULL, NULL, 0, NULL, NULL),
  (7, 70, -1, 0, '', 'SHED', 'Nets', 0, '6', 7, 0, '1', 'D', 'Q', NULL, NULL, NULL, 0, NULL, NULL),
  (102, 80, -1, -1, '2', '', '', 0, '', NULL, NULL, '', '', '', NULL, NULL, NULL, 0, NULL, NULL),
  (103, 90, -1, -1, '0', '', '', 0, '', NULL, NULL, '', '', '', NULL, NULL, NULL, 0, NULL, NULL),
  (104, 100, -1, -1, '1', '', '', 0, '', NULL, NULL, '', '', '', NULL, NULL, NULL, 0, NULL, NULL),
  (105, 110, -1, -1, '3', '', '', 0, '', NULL, NULL, '', '', '', NULL, NULL, NULL, 0, NULL, NULL),
  (106, 120, -1, -1, '9', '', '', 0, '', NULL, NULL, '', '', '', NULL, NULL, NULL, 0, NULL, NULL),
  (8, NULL, 0, 0, '', 'OFF BOARD', '', 0, '9', 9, 0, '1', 'D', 'I', NULL, NULL, NULL, 0, NULL, NULL);
INSERT INTO BD (STRIPID, CATEGORY, ATTRIBUTE) VALUES
  (1, 1, 11), (1, 5, 51), (2, 1, 12), (3, 1, 12), (3, 1, 11);
)SQL";

// A run on a letter-size landscape page recorder (preview kind) that is the component's device.
struct BoardRun {
  explicit BoardRun(const std::string& sql = kBoardSql) : fixture(sql) {
    Component& c = fixture.component();
    c.LinesPerPage = 56;
    for (int entry = 11; entry <= 26; ++entry) c.StripColorTable[entry] = entry;
    c.printMargins = {720, 720, 720, 720};
    device.SetOrientation(kOrientationLandscape);
    device.StartDoc();
    c.outputDevice = &device;
  }
  ~BoardRun() { fixture.component().outputDevice = nullptr; }
  Component& component() { return fixture.component(); }
  const Document& document() {
    if (!device.DocumentEnded()) device.EndDoc();
    return device.document();
  }

  ComponentFixture fixture;
  PageRecorder device{DeviceKind::Preview, &fixture.ui};
};

}  // namespace vantprint::testing
