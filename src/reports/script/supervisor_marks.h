// The script supervisor's marks: a frame round the script lines a take or set-up covered, in the
// pen and brush the mark was logged with, labelled in the left margin.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "reports/script/script_pages.h"

namespace vantprint {

struct Component;
class OutputDevice;

struct SupervisorMark {
  std::int32_t seqStart = 0;
  std::int32_t seqEnd = 0;
  std::string label;
  std::int32_t penWidth = 1;
  std::int32_t penStyle = 0;
  std::int32_t color = 0;
  std::int32_t fillStyle = 1;
};

// The marks of the takes logged on the day (shootDayID 0: every logged take), in script order.
std::vector<SupervisorMark> LoadSupervisorMarks(Component& c, std::int32_t shootDayID);

// Where a sheet's text is on the paper.
struct SheetPlace {
  double textTop = 0;
  double linePitch = 0;
  double labelLeft = 0;  // the left edge the labels keep to
};

// Draws the marks that cover lines of the sheet (a mark running over several sheets is drawn on
// each, open at the break). The device's pen, brush and font are as before.
void DrawSupervisorMarks(OutputDevice& device, const ScriptSheet& sheet,
                         const std::vector<SupervisorMark>& marks, const SheetPlace& place);

}  // namespace vantprint
