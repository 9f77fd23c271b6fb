// The standard strip design: a scene strip's bands (scene numbers and letters, set, synopsis,
// location, length, elements), the separator strips, and the texts they print.
#pragma once

#include <string>
#include <vector>

#include "output/date_formats.h"
#include "output/output_device.h"
#include "reports/board/board_strips.h"
#include "reports/board/strip_colours.h"
#include "reports/board/strip_frame.h"

namespace vantprint::board {

inline constexpr const char* kOmitScene = "OMIT SCENE         OMIT SCENE         OMIT SCENE";
inline constexpr const char* kNoAbbreviation = "    CAT";

// One band of a strip: where it runs along the strip, and its caption on the headerboard.
struct StripBand {
  std::string caption;
  double along = 0;
  double extent = 0;
};

// The bands of the standard design on a strip of this length, from the strip's head (the top of a
// standing strip, the left end of a lying one): scene, set, synopsis, location, length, elements;
// with synopsisAtFoot the synopsis comes last.
std::vector<StripBand> StandardBands(const StripFrame& frame, bool synopsisAtFoot);

// "Sc. 12", or "Scs. 12, 12A" when the list holds a comma.
std::string SceneNumbersText(const std::string& sceneNumbers);
// The length with " pg." when it is "1", else " pgs.".
std::string LengthText(const std::string& pageText);
// The separator's text: "Travel Day", "Rehearsal", "End Day 3 -- 4-2/8 pgs.", "Holiday" or
// "Day Type?".
std::string SeparatorText(const BoardStrip& separator);
// One category's line: its abbreviation (kNoAbbreviation when none is set) and the numbers.
std::string ElementLine(const BoardCategory& category, const std::vector<std::int32_t>& numbers);

void DrawSceneStrip(OutputDevice& device, const StripFrame& frame, const BoardStrip& strip,
                    const Board& board, const StripColourPair& colours, bool synopsisAtFoot);
void DrawSeparatorStrip(OutputDevice& device, const StripFrame& frame, const BoardStrip& strip,
                        const StripColourPair& colours, const DateFormatTable& dateFormats);

}  // namespace vantprint::board
