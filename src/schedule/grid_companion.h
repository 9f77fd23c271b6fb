// The grid companion: fills the dialog's strip grid (Grid1) with the strips of a shooting day, one
// row per strip in board order, for the schedule reports to read:
//   column 0  STRIPID
//   column 1  first summary line: interior or exterior, the set, day or night
//             ("INT. KITCHEN - NIGHT")
//   column 2  second summary line: the synopsis and the cast numbers
//             ("Anna finds the letter - Cast: 1, 3")
//   column 3  the page length (all parts of a combined strip)
//   column 4  the scene numbers (all parts of a combined strip)
// Row 0 is the header row; the strips start at row 1. The print procedures add an empty row after
// the last, where the readers stop.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "component/companion.h"
#include "data/recordset.h"
#include "schedule/strip_board.h"

namespace vantprint {

struct Component;

inline constexpr int kStripGridColumns = 5;

// The strip grid as a plain table: the rows of the strips (STRIPID, the two summary lines, pages,
// scenes) and the SEQ_NUM of the day break that ends them.
struct StripGrid {
  using Row = std::array<std::string, kStripGridColumns>;
  // Captions as string views: a constexpr array of std::string does not compile under every
  // compiler and sanitizer build.
  static constexpr std::array<std::string_view, kStripGridColumns> kHeader{
      "STRIPID", "Line 1", "Line 2", "Pages", "Scenes"};
  std::vector<Row> rows;
  double endPosition = 0;
};

class GridCompanion : public Companion {
 public:
  explicit GridCompanion(Component& c);
  void SetPointers(Component& c) override;

  // The strips of a day key of the day list ("SEQ_NUM~STRIPID" of the day break; "0~0" for all
  // days). The end position is the SEQ_NUM of the day break that ends them (the last day break
  // for all days); 0, with no rows, when the key names no day break.
  StripGrid StripGridOf(int linesPerPage, std::string_view dayKey);

  // Fills the dialog's grid model (Grid1: Clear, Cols, SetCols, Rows, SetRows, SetTextMatrix)
  // with the header row and the rows of StripGridOf, and returns the end position: the number the
  // print procedures keep in launch record 1.
  template <class GridModel>
  double FillStripGrid(GridModel& grid, int linesPerPage, std::string_view dayKey) {
    const StripGrid strips = StripGridOf(linesPerPage, dayKey);
    grid.Clear();
    if (grid.Cols() < kStripGridColumns) grid.SetCols(kStripGridColumns);
    grid.SetRows(1 + static_cast<int>(strips.rows.size()));
    for (int col = 0; col < kStripGridColumns; ++col)
      grid.SetTextMatrix(0, col, std::string(StripGrid::kHeader[col]));
    int row = 1;
    for (const StripGrid::Row& strip : strips.rows) {
      for (int col = 0; col < kStripGridColumns; ++col) grid.SetTextMatrix(row, col, strip[col]);
      ++row;
    }
    return strips.endPosition;
  }

  // Where the day that ends at the day break at daySeq starts: the position of the day break
  // before it, -1 when there is none. Taken from the days a run over all of them has read, else
  // asked of the board.
  double DayStartOf(double daySeq);

  // What the summary lines of a strip are made of.
  struct StripFacts {
    std::string interiorExterior;  // "INT.", "EXT.", "I/E."; "" when unknown
    std::string set;               // from the heading, else the location's name
    std::string dayNight;          // "DAY", "NIGHT", ...; "" when unknown
    std::string synopsis;          // DESC, trimmed
    std::string castNumbers;       // "1, 3"
  };
  StripFacts FactsOf(const Recordset& strip);

 private:
  // The cast numbers of every strip and the location names, read once.
  void LoadBoardFacts();
  // The cast numbers of the strips after one position and before another, and the location names.
  void LoadDayFacts(double after, double before);
  void AddDayStrips(StripGrid& grid, int linesPerPage, double after, double before);
  // The grid row of a strip.
  StripGrid::Row RowOf(const Recordset& strip, int linesPerPage);
  // The rows of the day at that index of days_, the whole board's read on the first call.
  const std::vector<StripGrid::Row>& RowsOfDay(std::size_t day, int linesPerPage);

  Component* c_;
  bool loaded_ = false;
  // The first day asked for is read on its own, so that a print of one day reads that day's
  // strips and not the board; while it is served, the board's facts are not read.
  bool firstDayServed_ = false;
  bool servingOneDay_ = false;
  std::map<std::int64_t, std::vector<std::int64_t>> castNumbers_;  // by STRIPID
  std::map<std::int64_t, std::string> locationNames_;              // by LOCATIONID
  // The shooting days of the board, read on the first use: a run asks for the strips of every
  // day in turn, and the day breaks would otherwise be read again for each.
  std::optional<std::vector<ShootingDay>> days_;
  // The rows of each of days_, read with the page length they were read for.
  std::optional<std::vector<std::vector<StripGrid::Row>>> dayRows_;
  int dayRowsLinesPerPage_ = 0;
  double dayAsked_ = 0;  // the one day asked for again after the first, before the board was read
};

// A new grid companion, given the host's references.
std::unique_ptr<GridCompanion> CreateGridCompanion(Component& c);

}  // namespace vantprint
