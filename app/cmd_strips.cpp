// vantprint strips [--day N]: the board in order, one line per strip (SEQ_NUM, kind, scenes,
// pages, time, tab-separated), and after each day break the day's total pages.
#include <cstdio>

#include "companions/dialog_companion.h"
#include "component/number_text.h"
#include "component/query_helpers.h"
#include "schedule/schedule.h"
#include "tool.h"

namespace vantprint::tool {

namespace {

void PrintRow(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "\t" : "") + cells[i];
  std::puts(line.c_str());
}

std::string KindOf(const Recordset& strip, int& dayBreaks) {
  if (strip.Field("SEPARATOR_STRIP").Number() == 0) return "scene";
  switch (SeparatorKindOf(FieldText(strip, "FLAGS"))) {
    case SeparatorKind::DayBreak:
      return "day " + std::to_string(++dayBreaks);
    case SeparatorKind::Travel:
      return "travel";
    case SeparatorKind::Rehearsal:
      return "rehearsal";
    case SeparatorKind::Holiday:
      return "holiday";
    default:
      return "other";
  }
}

// The project's script lines per page, as the print dialog takes it from the dialog companion.
int ProjectLinesPerPage(Component& c) {
  LaunchRecord record{};
  CreateDialogCompanion(c)->FillLaunchRecord(record);
  return TextToInt32(record[6]);
}

}  // namespace

void AddStripsCommand(CLI::App& app, Tool& tool, ExitCode& code) {
  auto* cmd = app.add_subcommand("strips", "print the strip board with lengths and day totals");
  auto day = std::make_shared<int>(0);
  auto linesPerPage = std::make_shared<int>(-1);
  cmd->add_option("--day", *day, "only the N-th shooting day")->check(CLI::PositiveNumber);
  cmd->add_option("--lines-per-page", *linesPerPage,
                  "script lines on a page (default: the project's setting; 0: 48)");
  cmd->callback([&tool, &code, day, linesPerPage] {
    Component& c = tool.component();
    ReadScope read(*c.prjDatabase);
    const int perPage = *linesPerPage >= 0 ? *linesPerPage : ProjectLinesPerPage(c);

    // The positions to print: the whole board, or the chosen day (after the separator before its
    // day break, up to and including the day break).
    double after = -1e300, upTo = 1e300;
    if (*day > 0) {
      const std::vector<ShootingDay> days = ShootingDays(c);
      if (static_cast<std::size_t>(*day) > days.size())
        throw ToolFailure("There is no shooting day " + std::to_string(*day) + "; the board has " +
                          std::to_string(days.size()) + ".");
      after = days[*day - 1].previousBreak;
      upTo = days[*day - 1].seqNum;
    }

    int dayBreaks = 0;
    std::string total;
    Recordset board = c.prjDatabase->OpenRecordset(BoardStripQuery(c));
    for (; !board.IsEOF(); board.MoveNext()) {
      const std::string kind = KindOf(board, dayBreaks);
      const double position = board.Field("SEQ_NUM").Number();
      if (position <= after || position > upTo) continue;
      if (kind != "scene") {
        PrintRow({FieldText(board, "SEQ_NUM"), kind, "", "", ""});
        if (kind.starts_with("day ")) PrintRow({"total", total});
        // The separators that end a stretch of days (all but banners) start a new total.
        if (SeparatorKindOf(FieldText(board, "FLAGS")) != SeparatorKind::Banner) total.clear();
        continue;
      }
      const StripLength length = BoardStripLength(c, board, false, perPage);
      PrintRow({FieldText(board, "SEQ_NUM"), kind, StripSceneAndLength(c, board, perPage).scenes,
                length.pages, length.time});
      total = AddPageLengths(total, length.pages);
    }
    code = 0;
  });
}

}  // namespace vantprint::tool
