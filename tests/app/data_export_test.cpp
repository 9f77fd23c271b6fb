// The demo's tabular reports written by the tool as workbooks and CSV files and read back (the
// workbook unzipped and its sheet XML parsed, the CSV by Python's csv module), compared with the
// text of the same report's PDF; its shooting days as an iCalendar file parsed by libical.
#include <gtest/gtest.h>
#include <libical/ical.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/fixture_db.h"
#include "support/tool_run.h"

namespace vantprint {
namespace {

using nlohmann::json;

struct Exporter {
  testing::TempDir dir;
  std::string project = std::string(VANTPRINT_DEMO_DIR) + "/project.db";

  testing::ToolRun Print(const std::string& arguments, const std::string& file) {
    return testing::RunTool("XDG_CONFIG_HOME=" + dir.path() + " XDG_DATA_HOME=" + dir.path(),
                            "--project " + testing::ShellQuote(project) + " --user-path " +
                                std::string(VANTPRINT_DEMO_DIR) +
                                "/user --now '2027-05-10 08:00' print " + arguments + " -o " +
                                testing::ShellQuote(dir.File(file)));
  }
  // The report's PDF text.
  std::string Page(const std::string& arguments) {
    const testing::ToolRun run = Print(arguments, "page.pdf");
    EXPECT_EQ(run.status, 0) << run.err;
    return testing::PdfText(dir.File("page.pdf"));
  }
  json Read(const std::string& arguments, const std::string& file) {
    const testing::ToolRun run = Print(arguments, file);
    EXPECT_EQ(run.status, 0) << run.err;
    int status = -1;
    const std::string text = testing::CommandOutput("python3 " + std::string(VANTPRINT_SOURCE_DIR) +
                                                        "/tests/app/read_tables.py " +
                                                        testing::ShellQuote(dir.File(file)),
                                                    &status);
    EXPECT_EQ(status, 0) << text;
    return json::parse(text.empty() ? "{}" : text);
  }
  std::string Text(const std::string& file) {
    std::ifstream in(dir.File(file), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// A cell's text as the page prints it: whole numbers without decimals.
std::string Printed(const json& cell) {
  if (cell.is_null()) return "";
  if (cell.is_string()) return cell.get<std::string>();
  const double n = cell.get<double>();
  return n == static_cast<long long>(n) ? std::to_string(static_cast<long long>(n))
                                        : std::to_string(n);
}

// "12,345.00" for an amount, as the budget pages print money.
std::string Money(double amount) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.2f", amount < 0 ? -amount : amount);
  std::string text = digits;
  for (int at = static_cast<int>(text.find('.')) - 3; at > 0; at -= 3) text.insert(at, ",");
  return (amount < 0 ? "-" : "") + text;
}

// "mm/dd" of a date serial.
std::string MonthDay(double serial) {
  const long long days = static_cast<long long>(serial) - 25569;  // from 1970-01-01
  const std::time_t t = static_cast<std::time_t>(days * 86400);
  std::tm parts{};
  gmtime_r(&t, &parts);
  char text[8];
  std::strftime(text, sizeof text, "%m/%d", &parts);
  return text;
}

TEST(DataExportOnTheDemo, DayOutOfDaysWorkbookHoldsTheFiguresOfThePage) {
  Exporter e;
  const std::string page = e.Page("'Day Out of Days Report'");
  const json sheets = e.Read("'Day Out of Days Report'", "dood.xlsx")["sheets"];
  ASSERT_GT(sheets.size(), 1u);  // the demo charts every category: a sheet for each
  const std::vector<std::string> pageLines = Lines(page);
  for (const json& sheet : sheets) {
    SCOPED_TRACE(sheet["name"].get<std::string>());
    // The category heads its rows on the page too ("Bits/Doubles": no "/" in a sheet name); its
    // rows are looked for below the heading, as an element may be in two categories.
    const std::string category = sheet["name"];
    const auto heading = std::find_if(pageLines.begin(), pageLines.end(), [&](std::string line) {
      std::replace(line.begin(), line.end(), '/', '-');
      return line == category;
    });
    ASSERT_NE(heading, pageLines.end());
    EXPECT_EQ(sheet["frozen"], json({3, 2}));  // header, weekdays and shooting days; number, name
    const json& rows = sheet["rows"];
    ASSERT_GT(rows.size(), 3u);
    EXPECT_EQ(rows[1][1], "Day of Week");
    EXPECT_EQ(rows[2][1], "Shooting Day");
    const std::size_t days = rows[0].size() - 2 - 8;
    EXPECT_EQ(rows[0][2 + days], "Rehearse");
    EXPECT_EQ(rows[0][2 + days + 7], "Total");
    // Every element's line on the page: its number and name (a long name wraps, its first words
    // on this line), the codes of its days left to right, then its totals (the counts, the start
    // and finish as mm/dd, the total).
    for (std::size_t r = 3; r < rows.size(); ++r) {
      const json& row = rows[r];
      const std::vector<std::string> lead =
          Words(Printed(row[0]) + ". " + row[1].get<std::string>());
      std::vector<std::string> figures;
      // A row ends at its last cell: the days after it are empty.
      for (std::size_t d = 0; d < days && 2 + d < row.size(); ++d)
        if (!Printed(row[2 + d]).empty()) figures.push_back(Printed(row[2 + d]));
      if (row.size() > 2 + days) {
        double sum = 0;
        for (std::size_t t = 0; t < 5; ++t) {
          figures.push_back(Printed(row[2 + days + t]));
          sum += row[2 + days + t].get<double>();
        }
        figures.push_back(MonthDay(row[2 + days + 5].get<double>()));
        figures.push_back(MonthDay(row[2 + days + 6].get<double>()));
        figures.push_back(Printed(row[2 + days + 7]));
        EXPECT_EQ(sum, row[2 + days + 7].get<double>()) << lead[1];  // the total adds the counts
      }
      bool found = false;
      for (auto at = heading; at != pageLines.end(); ++at) {
        const std::string& line = *at;
        const std::vector<std::string> words = Words(line);
        if (words.size() < 2 + figures.size() || words[0] != lead[0] || words[1] != lead[1])
          continue;
        const std::vector<std::string> tail(words.end() - static_cast<long>(figures.size()),
                                            words.end());
        EXPECT_EQ(tail, figures) << line;
        found = true;
        break;
      }
      EXPECT_TRUE(found) << lead[0] << " " << lead[1];
    }
    // The days off are shaded as on paper, in the day columns only.
    for (const json& cell : sheet["shaded"]) {
      EXPECT_GE(cell[1].get<int>(), 2);
      EXPECT_LT(cell[1].get<int>(), static_cast<int>(2 + days));
    }
  }
}

// The page text of each day of the one-line schedule (the days start new pages).
std::vector<std::string> Pages(const std::string& text) {
  std::vector<std::string> pages;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find('\f', from)) != std::string::npos; from = at + 1)
    pages.push_back(text.substr(from, at - from));
  return pages;
}

TEST(DataExportOnTheDemo, OneLineScheduleWorkbookAndCsvHoldTheFiguresOfThePage) {
  Exporter e;
  const std::vector<std::string> pages = Pages(e.Page("'One-Line Schedule' --day all"));
  const json sheets = e.Read("'One-Line Schedule' --day all", "oneline.xlsx")["sheets"];
  ASSERT_EQ(sheets.size(), pages.size());
  std::size_t strips = 0;
  for (std::size_t n = 0; n < sheets.size(); ++n) {
    SCOPED_TRACE(n + 1);
    const json& sheet = sheets[n];
    const std::string& page = pages[n];
    // "Day 3: Wednesday May 19, 2027" without the colon a sheet name cannot hold.
    std::string caption = sheet["name"];
    EXPECT_TRUE(Has(page, caption.replace(caption.find('-'), 1, ":"))) << caption;
    const json& rows = sheet["rows"];
    EXPECT_EQ(rows[0], json({"Day", "Date", "Scenes", "Set", "D/N", "I/E", "Synopsis", "Cast",
                             "Pages", "Eighths", "Time"}));
    EXPECT_EQ(sheet["frozen"], json({1, 0}));
    long eighths = 0;
    for (std::size_t r = 1; r < rows.size(); ++r) {
      const json& row = rows[r];
      EXPECT_EQ(row[0], static_cast<double>(n + 1));
      EXPECT_TRUE(Has(page, "Scene " + row[2].get<std::string>())) << row;
      EXPECT_TRUE(Has(page, row[4].get<std::string>())) << row;  // DAY or NIGHT
      const std::string pages = Printed(row[8]);
      if (!pages.empty()) {
        EXPECT_TRUE(Has(page, pages + " pg")) << row;
        eighths += static_cast<long>(row[9].get<double>());
      }
      ++strips;
    }
    // The page's total, in eighths, is the sum of the strips' eighths.
    const std::string total = "Total Pages ";
    const std::size_t at = page.find(total);
    ASSERT_NE(at, std::string::npos);
    const std::string printed = Words(page.substr(at + total.size()))[0];
    const std::size_t dash = printed.find('-'), slash = printed.find('/');
    long whole = 0, parts = 0;
    if (slash == std::string::npos) {
      whole = std::stol(printed);
    } else {
      whole = dash == std::string::npos ? 0 : std::stol(printed.substr(0, dash));
      parts = std::stol(printed.substr(dash == std::string::npos ? 0 : dash + 1));
    }
    EXPECT_EQ(eighths, whole * 8 + parts) << printed;
    // Each date is a date cell: the day's column B on every strip row.
    for (std::size_t r = 1; r < rows.size(); ++r)
      EXPECT_NE(std::find(sheet["dates"].begin(), sheet["dates"].end(), json({r, 1})),
                sheet["dates"].end());
  }

  // The CSV: one file, a leading section column naming the day, the same cells.
  const json csv = e.Read("'One-Line Schedule' --day all", "oneline.csv")["rows"];
  ASSERT_EQ(csv.size(), strips + 1);  // one header row: every day has the same columns
  EXPECT_EQ(csv[0][0], "Section");
  std::size_t line = 1;
  for (const json& sheet : sheets) {
    for (std::size_t r = 1; r < sheet["rows"].size(); ++r, ++line) {
      const json& row = sheet["rows"][r];
      std::string section = csv[line][0];
      EXPECT_EQ(section.replace(section.find(':'), 1, "-"), sheet["name"]);
      EXPECT_EQ(csv[line][1], Printed(row[0]));
      EXPECT_EQ(csv[line][2].get<std::string>().substr(0, 5), "2027-");  // dates as yyyy-mm-dd
      for (std::size_t col : {2, 3, 6, 8, 9}) EXPECT_EQ(csv[line][col + 1], Printed(row[col]));
    }
  }
}

TEST(DataExportOnTheDemo, BudgetWorkbookHoldsTheAmountsOfThePageAsNumbers) {
  Exporter e;
  const std::string page = e.Page("BUDGET --set Check2=1");
  const json sheets = e.Read("BUDGET --set Check2=1", "budget.xlsx")["sheets"];
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(sheets[0]["name"], "Topsheet");
  EXPECT_EQ(sheets[1]["name"], "Detail");
  const std::vector<std::string> lines = Lines(page);
  // Every line with an amount stands on the page with the amount as the pages print money.
  auto onThePage = [&](const std::string& description, double amount) {
    for (const std::string& line : lines)
      if (Has(line, description) && Has(line, Money(amount))) return true;
    return false;
  };
  bool grandTotal = false;
  for (const json& sheet : sheets) {
    const json& rows = sheet["rows"];
    const std::size_t total = rows[0].size() - 1;
    for (std::size_t r = 1; r < rows.size(); ++r) {
      const json& row = rows[r];
      if (row.size() <= total || row[total].is_null()) continue;
      ASSERT_TRUE(row[total].is_number()) << row;  // amounts are numbers, not text
      if (row[0].is_string()) {  // an account number that is a number is kept as one
        EXPECT_NE(row[0].get<std::string>().find_first_not_of("0123456789"), std::string::npos)
            << row;
      }
      const std::string description = row[1].get<std::string>().substr(0, 20);
      EXPECT_TRUE(onThePage(description, row[total].get<double>())) << row;
      if (row[1] == "GRAND TOTAL") grandTotal = true;
    }
  }
  EXPECT_TRUE(grandTotal);
}

TEST(DataExportOnTheDemo, ReportsWithoutThatFormSayItInOneLineAndWriteNothing) {
  struct Case {
    const char* report;
    const char* file;
    const char* says;
  };
  const Case cases[] = {
      {"'Call Sheet' --day 1", "sheet.xlsx", "has no tabular form"},
      {"'Production Board'", "board.csv", "has no tabular form"},
      {"'Day Out of Days Report'", "dood.ics", "has no calendar form"},
  };
  for (const Case& c : cases) {
    Exporter e;
    const testing::ToolRun run = e.Print(c.report, c.file);
    EXPECT_EQ(run.status, 1) << c.report << run.err;
    EXPECT_TRUE(Has(run.err, c.says)) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(std::filesystem::is_empty(e.dir.path()) ||
                !std::filesystem::exists(e.dir.File(c.file)))
        << c.report;
  }
}

// The events of an iCalendar text by UID, each without its DTSTAMP (the moment of the export).
std::map<std::string, std::string> EventsOf(const std::string& text) {
  std::map<std::string, std::string> events;
  icalcomponent* root = icalparser_parse_string(text.c_str());
  EXPECT_NE(root, nullptr);
  if (!root) return events;
  EXPECT_EQ(icalrestriction_check(root), 1) << text;  // what RFC 5545 requires of each part
  for (icalcomponent* event = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT); event;
       event = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT)) {
    icalproperty* stamp = icalcomponent_get_first_property(event, ICAL_DTSTAMP_PROPERTY);
    if (stamp) icalcomponent_remove_property(event, stamp);
    if (stamp) icalproperty_free(stamp);
    events[icalcomponent_get_uid(event)] = icalcomponent_as_ical_string(event);
  }
  icalcomponent_free(root);
  return events;
}

TEST(DataExportOnTheDemo, ShootingDaysCalendarUpdatesOnlyTheDayThatMoved) {
  Exporter e;
  const std::string before =
      (e.Print("'One-Line Schedule' --day all", "days.ics"), e.Text("days.ics"));
  const std::map<std::string, std::string> events = EventsOf(before);
  ASSERT_FALSE(events.empty()) << before;
  int shooting = 0;
  for (const auto& [uid, event] : events) {
    if (Has(event, "SUMMARY:Day ")) ++shooting;
  }
  EXPECT_EQ(shooting, 12);
  // Day 1: crew call 7:00 AM on Monday May 17, 2027, and its sets.
  EXPECT_TRUE(Has(before, "DTSTART:20270517T070000")) << before;
  EXPECT_TRUE(Has(before, "SUMMARY:Day 1 of 12 \u2014 INT. MARINE RESEARCH LAB")) << before;
  EXPECT_TRUE(Has(before, "SUMMARY:Rehearsal"));
  EXPECT_TRUE(Has(before, "SUMMARY:Travel Day"));

  // The call sheet and the calendar give the same event for a day.
  const std::map<std::string, std::string> sheet =
      (e.Print("'Call Sheet' --day 3", "sheet.ics"), EventsOf(e.Text("sheet.ics")));
  ASSERT_EQ(sheet.size(), 1u);
  EXPECT_EQ(sheet.begin()->second, events.at(sheet.begin()->first));
  const std::map<std::string, std::string> calendar =
      (e.Print("Calendar --set Text5=2027-05-17 --set Text6=2027-05-21", "calendar.ics"),
       EventsOf(e.Text("calendar.ics")));
  EXPECT_EQ(calendar.size(), 5u);
  for (const auto& [uid, event] : calendar) EXPECT_EQ(event, events.at(uid));

  // Day 3 moves from Wednesday May 19 to Wednesday May 26.
  const std::string moved = e.dir.File("moved.db");
  std::filesystem::copy_file(e.project, moved);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(moved.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(db,
                   "UPDATE SCD SET NAME = '2027-05-26' || substr(NAME, 11) "
                   "WHERE SEPARATOR_STRIP <> 0 AND NAME LIKE '2027-05-19%' AND FLAGS LIKE '2%'",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  EXPECT_EQ(sqlite3_changes(db), 1);
  sqlite3_close(db);
  e.project = moved;
  const std::map<std::string, std::string> after =
      (e.Print("'One-Line Schedule' --day all", "days2.ics"), EventsOf(e.Text("days2.ics")));
  ASSERT_EQ(after.size(), events.size());
  int changed = 0;
  for (const auto& [uid, event] : events) {
    ASSERT_TRUE(after.count(uid)) << uid;  // the same UIDs: the events are updated, not added
    if (after.at(uid) == event) continue;
    ++changed;
    EXPECT_TRUE(Has(after.at(uid), "DTSTART:20270526")) << after.at(uid);
    EXPECT_TRUE(Has(after.at(uid), "SUMMARY:Day 3 of 12")) << after.at(uid);
  }
  EXPECT_EQ(changed, 1);
}

}  // namespace
}  // namespace vantprint
