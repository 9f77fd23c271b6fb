// A small project with two budgets: the active one (5) has accounts in three of the four sections,
// fringe lines, a suppressed account, a sub-account, a text line, a line after two blank lines, a
// long description and a unit that is not in UNITS; budget 6 is an older pass.
#pragma once

namespace vantprint::testing {

// Budget 5 is active because its DATA5 is 'Y'. Its SYSDATA39 row sums 20, 2, 1 and 3 into the 26
// days on the topsheet, and its date prints as August 14, 2027. The episode field DATA2 is blank
// and prints as "n/a". No account has TYPE 3, so Post-Production totals 0.00. Account 40 sits in
// category 2, whose SUPPRESS is -1, which hides it. Operator's unit 99 is not in UNITS, so it
// prints "?". TOTALWF values are stored, and the tests read them back rather than recompute them.
// Budget 6's rows must never appear.
inline constexpr const char* kBudgetSql = R"SQL(
INSERT INTO DATA ("KEY", SUBKEY, DATA1, DATA2, DATA3) VALUES
  ('[*PROJECT_TITLE*]', '', 'Harbor Lights', '  ', 'HL-101'),
  ('[*PRODUCTION_COMPANY*]', '', 'Tidewater Films', '', '');
INSERT INTO DATA ("KEY", SUBKEY, XREFNUM, DATA3, DATA5) VALUES
  ('BUDGETNAME', '5', 5, 'Shooting Budget', 'Y'),
  ('BUDGETNAME', '6', 6, 'First Pass', 'N');
INSERT INTO DATA ("KEY", XREFNUM, XREFNUM2) VALUES ('SYSDATA30', 5, 2);
INSERT INTO DATA ("KEY", XREFNUM, SUBKEY, SUBKEYUPLO, DATA1, DATA2, DATA3) VALUES
  ('SYSDATA39', 5, '20', '2', '1', '3', '2027-08-14'),
  ('SYSDATA39', 6, '99', '0', '0', '0', '');
INSERT INTO UNITS (RECID, BUDGETID, TYPE, UNIT, UNITS) VALUES
  (1, 5, 1, 'Week', 'Weeks'), (2, 5, 1, 'Day', 'Days'), (3, 5, 0, 'Flat', 'Flat');
INSERT INTO BUDFRINGEDESC (FRINGEKEY, BUDGETID, "DESC", RATE) VALUES
  (1, 5, 'FICA 7.65%', 7.65), (2, 5, 'Union P&H 21%', 21);
INSERT INTO FRINGEACCOUNTS (BUDGETID, TYPE, BUDKEY, ACCOUNT) VALUES (5, 2, 1, '1999');
INSERT INTO BUD (BUDKEY, BUDGETID, PARENTKEY, SEQ_NUM, ACCOUNT, "DESC", DETAILFLAG, TYPE,
                 BLANKSPREV, QUANTITY, QUANTITY_UNITS, MULTIPLIER, MULTIPLIER2, RATE, RATE_UNITS,
                 TOTAL, TOTALWF) VALUES
  (10, 5, 0, 1, '1100', 'Writers', '+', 1, 0, NULL, NULL, NULL, NULL, NULL, NULL, 50000, 53825),
  (11, 5, 10, 1, '1101', 'Screenplay', '', 1, 0, 1, 3, 1, 1, 50000, 3, 50000, 53825),
  (12, 5, 10, 2, '1199', 'Fringes', 'F', 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, 3825, 3825),
  (20, 5, 0, 2, '1200', 'Cast', '+', 1, 0, NULL, NULL, NULL, NULL, NULL, NULL, 30000, 36300),
  (21, 5, 20, 1, '1201', 'Lead', '', 1, 0, 2, 1, 1, 1, 15000, 1, 30000, 36300),
  (22, 5, 20, 2, '1299', 'Fringes', 'F', 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, 6300, 6300),
  (30, 5, 0, 3, '2000', 'Camera', '+', 2, 0, NULL, NULL, NULL, NULL, NULL, NULL, 12000, 12000),
  (31, 5, 30, 1, '2001', 'Director of photography with a long description that cannot fit '
      || 'on one line of its column and wraps onto several', '', 2, 0, 3, 2, 1, 1, 1000, 2, 3000, 3000),
  (32, 5, 30, 2, '2002', 'Operator', '', 2, 2, 9, 99, 1, 1, 1000, 99, 9000, 9000),
  (40, 5, 0, 4, '2100', 'Secret Reserve', '+', 2, 0, NULL, NULL, NULL, NULL, NULL, NULL, 7777, 7777),
  (41, 5, 40, 1, '2101', 'Hidden line', '', 2, 0, 1, 3, 1, 1, 7777, 3, 7777, 7777),
  (50, 5, 0, 5, '6500', 'Insurance', '+', 4, 0, NULL, NULL, NULL, NULL, NULL, NULL, 5000, 5000),
  (51, 5, 50, 1, '6510', 'Policies', '+', 4, 0, NULL, NULL, NULL, NULL, NULL, NULL, 5000, 5000),
  (52, 5, 51, 1, '6511', 'Package policy', '', 4, 0, 1, 3, 1, 1, 5000, 3, 5000, 5000),
  (53, 5, 50, 2, '', 'Quote of July, renewed yearly', 'T', 4, 0, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0),
  (60, 6, 0, 1, '1100', 'Old writers', '+', 1, 0, NULL, NULL, NULL, NULL, NULL, NULL, 99999, 99999);
INSERT INTO BUDFRINGE (BUDKEY, FRINGEKEY) VALUES (11, 1), (21, 1), (21, 2);
INSERT INTO BUDCATDESC (CATKEY, BUDGETID, "DESC", SUPPRESS) VALUES
  (1, 5, 'Labor', 0), (2, 5, 'Internal', -1);
INSERT INTO BUDCAT (CATKEY, BUDKEY) VALUES (1, 10), (1, 20), (2, 40);
)SQL";

}  // namespace vantprint::testing
