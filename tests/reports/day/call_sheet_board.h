// A small strip board for the call sheet tests: three shooting days around a banner and a
// travel day, cast, extras, crew, call times and comments.
#pragma once

namespace vantprint {

// Board (SEQ_NUM: strip):
//   1 sc 1 KITCHEN DAY (cast 1)       2 sc 2 KITCHEN DAY (cast 2, pages typed in as 1-2/8)
//   3 sc 3 KITCHEN NIGHT (cast 1)     4 day break 101, 2027-05-17
//   5 banner                          6 sc 4 DOCK DAY (cast 1, 3; extras; 2 medics)
//   7 sc 4A, combined with 4          8 day break 103 without a date
//   9 travel day                      10 sc 5 KITCHEN DAY (cast 1)
//  11 day break 104, 2027-05-19
inline constexpr const char* kBoard = R"SQL(
INSERT INTO CATEGORIES VALUES (1, 'Cast', 'CAST', 1), (2, 'Extras', 'XTRA', 1), (20, 'Crew', 'CREW', 2);
INSERT INTO SUBCATS VALUES (1, 20, 'Camera', 1), (2, 20, 'Production', 2);
INSERT INTO ATTRIBUTES VALUES
  (11, 1, 0, 'NORA', 1, 0), (12, 1, 0, 'TOM', 2, 0), (13, 1, 0, 'HOLLIS', 3, 0),
  (21, 2, 0, 'FISHERMEN', 1, 0),
  (31, 20, 2, 'Director', 1, 0), (32, 20, 1, 'Camera Operator', 1, 0),
  (33, 20, 0, 'Set Medic', 1, 0), (34, 20, 2, 'Executive Producer', 2, 0),
  (35, 20, 2, '1st A.D.', 3, 0);
INSERT INTO PEOPLE (PERSONID, LASTNAME, FIRSTNAME, MIDDLEINIT) VALUES
  (1, 'Marsh', 'Elena', ''), (2, 'Okafor', 'Daniel', ''), (3, 'Brennan', 'Isaac', ''),
  (4, 'Holm', 'Anders', ''), (5, 'Oyelaran', 'Grace', ''), (6, 'Castellano', 'Miriam', ''),
  (7, 'Mayfield', 'Karen', 'L');
INSERT INTO PEOPLEATTRIBS (PERSONID, ATTRIBUTE) VALUES
  (1, 11), (2, 12), (3, 31), (4, 32), (5, 33), (6, 34), (7, 35);
INSERT INTO Locations (LOCATIONID, NAME) VALUES (2, 'Salt Harbor Marina');
INSERT INTO SUBLOCS (SUBLOCID, LOCATIONID, DESCRIPT) VALUES (22, 2, 'Dock C');
INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, FLAGS, NAME, BDPARENT, SCENENUM,
                 SEQ_START, LINECOUNT, OVERRIDEPAGES, DAY_NITE, LOCATIONID, SUBLOCID, MISC1) VALUES
  (1, 1, -1, 0, '', 'INT. KITCHEN - DAY', 0, '1', 10, 12, '', 'D', 0, 0, '8:00 AM'),
  (2, 2, -1, 0, '', 'INT. KITCHEN - DAY', 0, '2', 20, 48, '1-2/8', 'D', 0, 0, '9:00 AM'),
  (3, 3, -1, 0, '', 'INT. KITCHEN - NIGHT', 0, '3', 30, 6, '', 'N', 0, 0, ''),
  (101, 4, -1, -1, '2NNNN', '2027-05-17' || '7:00 AM   ' || '6:15 AM   ' || '8:00 AM   ' ||
     '5:58 AM   ' || '8:14 PM   ' || '7:30 AM   ', 0, NULL, NULL, NULL, '', NULL, 0, 0, NULL),
  (102, 5, -1, -1, '4', 'END OF WEEK ONE', 0, NULL, NULL, NULL, '', NULL, 0, 0, NULL),
  (4, 6, -1, 0, '', 'EXT. DOCK - DAY', 4, '4', 40, 24, '', 'D', 2, 22, '10:30 AM'),
  (5, 7, -1, 0, '', 'EXT. DOCK - DAY', 4, '4A', 41, 6, '', 'D', 2, 22, ''),
  (103, 8, -1, -1, '2NNNN', '          6:00 AM   ', 0, NULL, NULL, NULL, '', NULL, 2, 22, NULL),
  (105, 9, -1, -1, '0NNNN', '2027-05-18', 0, NULL, NULL, NULL, '', NULL, 0, 0, NULL),
  (6, 10, -1, 0, '', 'INT. KITCHEN - DAY', 0, '5', 50, 12, '', 'D', 0, 0, ''),
  (104, 11, -1, -1, '2NNNN', '2027-05-19', 0, NULL, NULL, NULL, '', NULL, 0, 0, NULL);
INSERT INTO BD (STRIPID, CATEGORY, ATTRIBUTE, NUMREQUIRED) VALUES
  (1, 1, 11, 1), (2, 1, 12, 1), (3, 1, 11, 1), (4, 1, 11, 1), (4, 1, 13, 1), (4, 2, 21, 6),
  (4, 20, 33, 2), (6, 1, 11, 1);
INSERT INTO ASSIGNMENTS (STRIPID, ATTRIBUTE, PERSONID) VALUES
  (103, 31, 3), (103, 32, 4), (4, 33, 5), (103, 33, 5);
INSERT INTO DATA ("KEY", SUBKEY, XREFNUM, XREFNUM2, DATA1, DATA2, DATA3, DATA4) VALUES
  ('[*PROJECT_TITLE*]', '', NULL, NULL, 'SALT HARBOR', 'Feature', 'LF-0427', NULL),
  ('[*PRODUCTION_COMPANY*]', '', NULL, NULL, 'Lanternfish Pictures', NULL, NULL, NULL),
  ('[*CALLTIME*]', NULL, 101, 11, '6:30 AM   7:00 AM   ', 'Pick up at hotel', '001', NULL),
  ('[*CALLTIME*]', NULL, 103, 11, '5:30 AM   6:00 AM   ', '', '001', NULL),
  ('[*CALLTIME*]', NULL, 103, 21, '6:15 AM   ', 'Holding', '500', NULL),
  ('[*CALLTIME*]', NULL, 103, 31, '6:00 AM   ', '', '0201', NULL),
  ('[*CALLTIME*]', NULL, 103, 33, '5:45 AM   ', '', '0300', NULL),
  ('SYSDATA47', 'COMMENTS', 103, NULL, 'Safety meeting at call.', 'Life vests on the dock.',
   'not printed', 'Hot lunch at 12:30 PM.');
)SQL";

}  // namespace vantprint
