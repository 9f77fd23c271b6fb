// A small strip board shared by the schedule tests. Positions step by 10.
//
//   SEQ  STRIPID  what
//    10     1     scene 1, 70 lines                      (1-2/8 at 56 lines a page)
//    20     2     scene 2, typed-in length 3/8
//    30     3     scene 3, not tied to the script        ("?")
//    40    10     day break, 2026-03-02, flags W         closes day 1 (full day record,
//                   location 1 and sub-location 11)
//    50     4     head of combined strip 4 (parts 4A, 4B; 4B not tied to the script)
//    60    11     banner separator (FLAGS "4")
//    70     7     scene 5, typed-in time 01:30:00
//    80    12     day break, 2026-03-03, flags R         closes day 2
//    90    18     scene 5A, 12 lines
//   100    13     travel day separator
//   110     8     scene 6, 56 lines, OVERRIDETIME -1 (not set)
//   120    14     day break without a date               closes day 3 (weather of 101
//                   characters, the 75th a degree sign)
//   130    16     head of combined strip 8 (part 8A), no lines anywhere
//   Null 5, 6, 17 the further parts of the combined strips
//    25     9     scene 7, not on the board
#pragma once

namespace vantprint::testing {

inline constexpr const char* kBoardFixture = R"SQL(
INSERT INTO CATEGORIES (CATEGORY, DESCRIPT, TYPE) VALUES (1, 'Cast', 1), (2, 'Props', 0);
INSERT INTO ATTRIBUTES (ATTRIBUTE, CATEGORY, DESCRIPT, SEQ_NUM) VALUES
  (101, 1, 'ANNA', 1), (102, 1, 'TOM', 3), (201, 2, 'LETTER', 1);
INSERT INTO Locations (LOCATIONID, NAME) VALUES (1, 'Harbour Wall');
INSERT INTO SUBLOCS (SUBLOCID, LOCATIONID, DESCRIPT) VALUES (11, 1, 'North End');
INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, FLAGS, NAME, "DESC", BDPARENT,
                 SCENENUM, SEQ_START, SEQ_END, LINECOUNT, OVERRIDEPAGES, OVERRIDETIME, DAY_NITE,
                 INT_EXT, LOCATIONID, MISC1) VALUES
  (1, 10, -1, 0, '', 'INT. KITCHEN - DAY', 'Anna reads', 0, '1', 1, 2, 70, '', NULL, 'D', 'I', NULL, ''),
  (2, 20, -1, 0, '', 'INT. KITCHEN - DAY', '', 0, '2', 3, 4, 8, '3/8', NULL, 'D', 'I', NULL, ''),
  (3, 30, -1, 0, '', 'EXT. ROAD - NIGHT', 'Pick-ups', 0, '3', -1, -1, 0, '', NULL, 'N', 'E', NULL, ''),
  (10, 40, -1, -1, '2YNNN', '2026-03-027:00A     7:00P     8:00A     6:41A     5:52P     7:30A     ', 'Sunny', 0, '', NULL, NULL, NULL, '', NULL, '', '', 1, ''),
  (4, 50, -1, 0, '', '4 INT. KITCHEN - NIGHT', 'Anna finds the letter', 4, '4', 5, 6, 56, '', -1, 'N', 'I', NULL, 'Kitchen set'),
  (5, NULL, -1, 0, '', '', '', 4, '4A', 7, 8, 28, '', NULL, 'N', 'I', NULL, ''),
  (6, NULL, -1, 0, '', '', '', 4, '4B', -1, -1, 0, '', NULL, 'N', 'I', NULL, ''),
  (11, 60, -1, -1, '4', 'LUNCH', '', 0, '', NULL, NULL, NULL, '', NULL, '', '', NULL, ''),
  (7, 70, -1, 0, '', '', 'Tom waits', 0, '5', 9, 10, 8, '', 0.0625, 'D', 'E', 1, ''),
  (12, 80, -1, -1, '2NYNN', '2026-03-036:30A     ', 'Rain', 0, '', NULL, NULL, NULL, '', NULL, '', '', NULL, ''),
  (18, 90, -1, 0, '', 'EXT. PIER - DUSK', '', 0, '5A', 11, 12, 12, '', NULL, '', '', NULL, ''),
  (13, 100, -1, -1, '0', '2026-03-04', '', 0, '', NULL, NULL, NULL, '', NULL, '', '', NULL, ''),
  (8, 110, -1, 0, '', 'INT. HALL - NIGHT', '', 0, '6', 13, 14, 56, '', -1, 'N', 'I', NULL, ''),
  (14, 120, -1, -1, '2NNNN', '                    ',
   '01234567890123456789012345678901234567890123456789012345678901234567891234°C, then a cold front again', 0, '', NULL, NULL, NULL, '', NULL, '', '', NULL, ''),
  (16, 130, -1, 0, '', '', '', 16, '8', 15, 16, 0, '', NULL, '', '', NULL, ''),
  (17, NULL, -1, 0, '', '', '', 16, '8A', 17, 18, 0, '', NULL, '', '', NULL, ''),
  (9, 25, 0, 0, '', '', '', 0, '7', 19, 20, 48, '', NULL, '', '', NULL, '');
UPDATE SCD SET SUBLOCID = 11 WHERE STRIPID = 10;
INSERT INTO BD (STRIPID, CATEGORY, ATTRIBUTE) VALUES
  (4, 1, 102), (4, 1, 101), (4, 2, 201), (7, 1, 102), (8, 2, 201), (18, 2, 201);
)SQL";

}  // namespace vantprint::testing
