/*
 * Loads the script supervisor's marks from the database and draws each one as a frame round the
 * sheet lines it covers, with an optional label in the left margin. LoadSupervisorMarks joins the
 * marks to their scenes and can limit them to one shoot day. It orders them by start sequence,
 * breaking ties by record ID, so they come in script order. DrawSupervisorMarks works out each
 * mark's rows and horizontal extent from the sheet's placed lines, then draws the rectangle in the
 * mark's pen and brush. Successive frames are pulled inward so that overlapping marks stay apart,
 * and labels that start on the same row are stacked downward. A DeviceStateSaver is held for the
 * whole drawing pass.
 */
#include "reports/script/supervisor_marks.h"

#include <algorithm>
#include <climits>

#include "component/component.h"
#include "component/number_text.h"
#include "component/query_helpers.h"
#include "output/output_device.h"
#include "output/page_frame.h"

namespace vantprint {

namespace {

constexpr double kFrameOutset = 90;  // twips round the text
constexpr double kNestedInset = 45;  // each further mark on a line sits this much inside
constexpr double kLabelGap = 60;     // between a label and its frame
constexpr double kLabelFontSize = 8;

}  // namespace

// The day filter is an integer formatted by std::to_string, so only digits reach the SQL text; a
// day of 0 leaves out the WHERE clause and returns every mark.
std::vector<SupervisorMark> LoadSupervisorMarks(Component& c, std::int32_t shootDayID) {
  std::string sql = "SELECT SSMARKS.* FROM SSMARKS INNER JOIN SCN ON SSMARKS.SSPARENT = SCN.RECID";
  if (shootDayID != 0) sql += " WHERE SCN.SHOOTDAYID = " + std::to_string(shootDayID);
  sql += " ORDER BY SSMARKS.SEQ_START, SSMARKS.RECID";
  std::vector<SupervisorMark> marks;
  Recordset rs = ROsqlString(c, sql);
  for (; !rs.IsEOF(); rs.MoveNext()) {
    SupervisorMark m;
    m.seqStart = TextToInt32(FieldText(rs, "SEQ_START"));
    // An end that lies before the start is raised to the start, so the mark always covers at least
    // its first line: a start of 40 with an end of 0 becomes 40..40.
    m.seqEnd = std::max(m.seqStart, TextToInt32(FieldText(rs, "SEQ_END")));
    m.label = FieldText(rs, "LABEL");
    // A stored width of 0 or less becomes 1, so every frame draws a visible outline.
    m.penWidth = std::max(1, TextToInt32(FieldText(rs, "DRAWWIDTH")));
    m.penStyle = TextToInt32(FieldText(rs, "DRAWSTYLE"));
    m.color = TextToInt32(FieldText(rs, "FILLCOLOR"));
    m.fillStyle = TextToInt32(FieldText(rs, "FILLSTYLE"));
    marks.push_back(m);
  }
  CloseRecordset(rs);
  return marks;
}

void DrawSupervisorMarks(OutputDevice& device, const ScriptSheet& sheet,
                         const std::vector<SupervisorMark>& marks, const SheetPlace& place) {
  if (marks.empty()) return;
  DeviceStateSaver saved(device);
  std::vector<int> framesOnRow;  // how many frames already start on a row (labels stack)
  // The nested counter runs across every frame drawn in this call, not per line, so the inset
  // cycles through 0, 45, 90 and 135 twips and then starts again.
  int nested = 0;
  for (const SupervisorMark& mark : marks) {
    // These are sentinels: bottom stays -1 when none of the sheet's lines fall in the mark's
    // range, and such a mark is skipped.
    int top = INT_MAX, bottom = -1;
    std::int32_t left = INT_MAX, right = 0;
    for (const PlacedLine& line : sheet.lines) {
      if (line.seq < mark.seqStart || line.seq > mark.seqEnd) continue;
      top = std::min(top, line.row);
      bottom = std::max(bottom, line.row);
      left = std::min(left, line.x);
      right = std::max(right, line.right);
    }
    if (bottom < 0) continue;
    // As an example, the third frame drawn has nested = 2, giving an inset of 90; the fifth has 4
    // % 4 = 0, giving an inset of 0 again.
    const double inset = kNestedInset * (nested++ % 4);
    const double x1 = left - kFrameOutset + inset, x2 = right + kFrameOutset - inset;
    // Vertically, the outset and inset are a third of their horizontal values. With textTop 1440,
    // pitch 240, top row 2 and inset 45, the top edge is 1440 + 480 - 30 + 15 = 1905.
    const double y1 = place.textTop + top * place.linePitch - kFrameOutset / 3 + inset / 3;
    const double y2 = place.textTop + (bottom + 1) * place.linePitch + kFrameOutset / 3 - inset / 3;
    device.SetPen(
        {static_cast<double>(mark.penWidth), mark.penStyle, static_cast<RgbColor>(mark.color)});
    // Only the solid fill style is passed through; every other stored style draws the frame
    // unfilled.
    device.SetBrush({mark.fillStyle == kBrushSolid ? kBrushSolid : kBrushTransparent,
                     static_cast<RgbColor>(mark.color)});
    device.DrawRectangle(x1, y1, x2, y2);

    if (mark.label.empty()) continue;
    // The per-row counter vector is grown on demand so that the frame's top row can be used as an
    // index into it.
    if (framesOnRow.size() <= static_cast<size_t>(top)) framesOnRow.resize(top + 1, 0);
    // The second label whose frame starts on the same row is placed one line pitch lower, the
    // third two lines lower, and so on.
    const int stacked = framesOnRow[top]++;
    SetDeviceFont(device, "Arial", kLabelFontSize, true, true);
    device.SetTextColor(static_cast<RgbColor>(mark.color));
    device.SetForeColor(static_cast<RgbColor>(mark.color));
    device.SetTextAlign(2);
    const double labelRight = x1 - kLabelGap;
    // The label box runs leftward from 60 twips before the frame and is never narrower than 200.
    // With x1 1500 and labelLeft 720 it spans 720..1440; with labelLeft 1400 it still takes 200
    // and starts at 1240.
    const double width = std::max(200.0, labelRight - place.labelLeft);
    device.TextBox(mark.label, labelRight - width, y1 + stacked * place.linePitch, width,
                   place.linePitch * 2);
  }
}

}  // namespace vantprint
