// The complete budget with its detail pages and fringes, through the dialog and the job launcher
// as a user runs it, laid out on a page recorder (rendering to PDF is not included). Budgets of
// 500 to 4,000 detail lines show how the cost grows; the target is 2,000 lines under 0.5 s.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "bench_support.h"
#include "component/component.h"
#include "component/job_registry.h"
#include "dialog/dialog.h"
#include "dialog/print_procedures.h"
#include "output/page_recorder.h"
#include "vantprint/vantprint.h"

namespace {

using namespace vantprint;
using namespace vantprint::bench;

// A budget of `lines` detail lines: top-level accounts of 40 lines each over the four sections,
// each with two sub-accounts of 15 lines and 10 lines of its own, half of them with fringes, and
// a fringe line per account.
void WriteBudget(const std::string& path, int lines) {
  std::remove(path.c_str());
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot open " + path);
  ExecSql(db, ReadSource("src/data/schema/project.sql"), "budget bench");
  std::ostringstream sql;
  sql << "BEGIN;"
         "INSERT INTO DATA (\"KEY\", SUBKEY, DATA1, DATA3) VALUES ('[*PROJECT_TITLE*]', '', "
         "'LONG WINTER', 'LW-1200');"
         "INSERT INTO DATA (\"KEY\", SUBKEY, XREFNUM, DATA3, DATA5) VALUES ('BUDGETNAME', '1', 1, "
         "'Bench', 'Y');"
         "INSERT INTO DATA (\"KEY\", XREFNUM, XREFNUM2) VALUES ('SYSDATA30', 1, 1);"
         "INSERT INTO UNITS (RECID, BUDGETID, TYPE, UNIT, UNITS) VALUES (1, 1, 1, 'Week', "
         "'Weeks'), (2, 1, 1, 'Day', 'Days');"
         "INSERT INTO BUDFRINGEDESC (FRINGEKEY, BUDGETID, \"DESC\", RATE) VALUES (1, 1, 'FICA "
         "7.65%', 7.65), (2, 1, 'Union P&H 21%', 21);";
  int key = 0;
  auto row = [&](int parent, int seq, const std::string& account, const std::string& desc,
                 const char* flag, int type, double qty, double rate, double fringe) {
    ++key;
    const double total = qty * rate;
    sql << "INSERT INTO BUD (BUDKEY, BUDGETID, PARENTKEY, SEQ_NUM, ACCOUNT, \"DESC\", DETAILFLAG, "
           "TYPE, BLANKSPREV, QUANTITY, QUANTITY_UNITS, MULTIPLIER, MULTIPLIER2, RATE, "
           "RATE_UNITS, TOTAL, TOTALWF) VALUES ("
        << key << ", 1, " << parent << ", " << seq << ", '" << account << "', '" << desc << "', '"
        << flag << "', " << type << ", 0, " << qty << ", " << 1 + key % 2 << ", 1, 1, " << rate
        << ", " << 1 + key % 2 << ", " << total << ", " << total + fringe << ");";
    if (fringe > 0) sql << "INSERT INTO BUDFRINGE (BUDKEY, FRINGEKEY) VALUES (" << key << ", 1);";
    return key;
  };
  // Accounts carry the stored totals of their lines (with fringes in TOTALWF), as a budget does.
  auto total = [&](int account, double amount, double withFringes) {
    sql << "UPDATE BUD SET TOTAL = " << amount << ", TOTALWF = " << withFringes
        << " WHERE BUDKEY = " << account << ";";
  };
  const int accounts = (lines + 39) / 40;
  for (int a = 0; a < accounts; ++a) {
    const int type = 1 + a * 4 / accounts;
    const std::string number = std::to_string(1000 + a * 100);
    const int top = row(0, a + 1, number, "ACCOUNT " + number, "+", type, 0, 0, 0);
    int seq = 0;
    double accountTotal = 0, accountFringes = 0;
    for (int s = 0; s < 2; ++s) {
      const std::string subNumber = std::to_string(1000 + a * 100 + 10 * (s + 1));
      const int sub = row(top, ++seq, subNumber, "SUB-ACCOUNT " + subNumber, "+", type, 0, 0, 0);
      double subTotal = 0, subFringes = 0;
      for (int l = 0; l < 15; ++l) {
        const double qty = 1 + l % 7, rate = 250 + 10 * l, fringe = l % 2 ? 19.13 : 0;
        row(sub, l + 1, subNumber, "Line item with a description of some length", "", type, qty,
            rate, fringe);
        subTotal += qty * rate;
        subFringes += fringe;
      }
      total(sub, subTotal, subTotal + subFringes);
      accountTotal += subTotal;
      accountFringes += subFringes;
    }
    for (int l = 0; l < 10; ++l) {
      const double qty = 1 + l % 5, fringe = l % 2 ? 137.7 : 0;
      row(top, ++seq, number, "Crew member with a longer description that wraps in its column", "",
          type, qty, 1800, fringe);
      accountTotal += qty * 1800;
      accountFringes += fringe;
    }
    const int fringeLine =
        row(top, ++seq, number.substr(0, 2) + "99", "Fringes", "F", type, 0, 0, 0);
    total(fringeLine, accountFringes, accountFringes);
    total(top, accountTotal, accountTotal + accountFringes);
  }
  sql << "COMMIT;";
  ExecSql(db, sql.str(), "budget bench");
  sqlite3_close(db);
}

const std::string& BudgetFile(int lines) {
  static std::map<int, std::string> files;
  auto found = files.find(lines);
  if (found != files.end()) return found->second;
  std::string path = "/tmp/vantprint-bench-budget-" + std::to_string(lines) + ".db";
  WriteBudget(path, lines);
  return files.emplace(lines, path).first->second;
}

void CompleteBudgetWithDetail(benchmark::State& state) {
  QuietUi ui;
  BenchHost host;
  cVantrelReports reports(ui, "/tmp/vantprint-bench-settings.db");
  reports.SetPointersFromFile(host, BudgetFile(static_cast<int>(state.range(0))), "/tmp/", "/tmp/",
                              "/tmp/", "SQLite", 0);
  Component& c = reports.component();
  dialog::PrintingDialog& d = dialog::PrintDialogInstance(c);
  d.SelectReport("Budget");
  d.Check2.SetValue(1);  // Print Sub-Accounts: the detail pages
  d.Check4.SetValue(1);  // Show Fringes
  int pages = 0;
  for (auto _ : state) {
    PageRecorder device(DeviceKind::Preview, &ui);
    c.outputDevice = &device;
    RunLaunchProcedure(c, launch_code::kBudget, "", "", "", "");
    c.outputDevice = nullptr;
    pages = device.document().PageCount();
  }
  state.counters["pages"] = pages;
  state.SetComplexityN(state.range(0));
}
BENCHMARK(CompleteBudgetWithDetail)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
