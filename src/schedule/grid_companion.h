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

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/recordset.h"
#include "dialog/controls.h"
#include "entry/companion.h"

namespace vantprint {

struct Component;

class GridCompanion : public Companion {
 public:
  explicit GridCompanion(Component& c);
  void SetPointers(Component& c) override;

  // Fills the grid for a day key of the day list ("SEQ_NUM~STRIPID" of the day break; "0~0" for
  // all days) and returns the SEQ_NUM of the day break that ends what was filled (the last day
  // break for all days); 0 when the key names no day break, and the grid then has no strips.
  double FillStripGrid(dialog::Grid& grid, int linesPerPage, std::string_view dayKey);

  // The summary lines of the current strip of a recordset over SCD.
  std::string FirstSummaryLine(const Recordset& strip);
  std::string SecondSummaryLine(const Recordset& strip);

 private:
  void LoadBoardFacts();
  void AddDayStrips(dialog::Grid& grid, int linesPerPage, double after, double before);

  Component* c_;
  bool loaded_ = false;
  std::map<std::int64_t, std::vector<std::int64_t>> castNumbers_;  // by STRIPID
  std::map<std::int64_t, std::string> locationNames_;              // by LOCATIONID
};

// A new grid companion, given the host's references.
std::unique_ptr<GridCompanion> CreateGridCompanion(Component& c);

}  // namespace vantprint
