// A component over a small fixture project, with a recording Ui and a fixed clock, for the
// dialog tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "component/component.h"
#include "support/fixture_db.h"
#include "support/scripted_ui.h"
#include "vantprint/clock.h"

namespace vantprint::testing {

// 2026-12-13 09:30, a Sunday.
inline std::tm FixtureNow() {
  std::tm t{};
  t.tm_year = 126;
  t.tm_mon = 11;
  t.tm_mday = 13;
  t.tm_hour = 9;
  t.tm_min = 30;
  return t;
}

struct DialogFixture {
  explicit DialogFixture(const std::string& sql) : project(sql), clock(FixtureNow()) {
    c.ui = &ui;
    c.clock = &clock;
    c.prjDatabase = project.db;
    c.UserPath = project.dir.path() + "/";
    // The host's viewer prints to files.
    c.jobs.printerCollection = [] { return std::vector<std::string>{"PDF", "PNG", "SVG"}; };
  }
  // Writes the reports database into the user folder.
  void AddReportsDatabase(const std::string& sql) {
    BuildDatabaseFile(c.UserPath + "FORMS.MDB",
                      SourceFile("src/data/schema/forms.sql") + "\n" + sql, false);
  }
  FixtureDatabase project;
  ScriptedUi ui;
  FixedClock clock;
  Component c;
};

// A small board: three shooting days (the second without a date), a scene strip combined with a
// part, a strip off the board, and a banner that is not a day break.
inline const char* kBoardSql = R"SQL(
INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, FLAGS, NAME, SCENENUM, BDPARENT, SEQ_START, STORYDAY) VALUES
  (10, 1, -1, 0, '', NULL, '1', 0, 1, ''),
  (11, 2, -1, 0, '', NULL, '2', 11, 3, ''),
  (12, 3, -1, 0, '', NULL, '2A', 11, 4, ''),
  (20, 4, -1, -1, '2NNNN', '2026-12-14  0700', NULL, 0, NULL, NULL),
  (13, 5, -1, 0, '', NULL, '5', 0, 2, ''),
  (21, 6, -1, -1, '2NNNN', '          0700', NULL, 0, NULL, NULL),
  (22, 7, -1, -1, '4', 'BANNER', NULL, 0, NULL, NULL),
  (14, 8, -1, 0, '', NULL, '7', 0, 6, ''),
  (23, 9, -1, -1, '2NNNN', '2026-12-16', NULL, 0, NULL, NULL),
  (30, 0, 0, -1, '2NNNN', '2026-12-20', NULL, 0, NULL, NULL),
  (31, 0, 0, 0, '', NULL, '99', 0, 9, '');
INSERT INTO SHOOTDAY (RECID, "DATE") VALUES (5, '2026-12-15'), (4, '2026-12-14');
INSERT INTO DATA ("KEY", SUBKEY, SUBKEYUPLO, XREFNUM, DATA3, SEQ_NUM) VALUES
  ('[*BDITM*]', 'CAST', 'Cast', 1, 'LISTBOX', 1),
  ('[*BDITM*]', 'PROPS', 'Props', 5, 'LISTBOX', 2),
  ('[*BDITM*]', 'NOTES', 'Notes', 30, 'TEXTBOX', 3);
INSERT INTO ATTRIBUTES (ATTRIBUTE, CATEGORY, DESCRIPT) VALUES (101, 1, 'MAYA'), (100, 1, 'ANDERS'),
  (200, 5, 'Lantern');
)SQL";

}  // namespace vantprint::testing
