// Laying the script's paragraphs out on pages, in lines of a fixed-pitch font. Pure: paragraphs
// and element formats in, pages of placed lines out, so page breaks can be asked of the result.
//
// Each paragraph goes on the page the script gives it (a change of its page starts a new sheet);
// paragraphs without a page run on, numbered on from the last page. A page that holds more than a
// sheet runs over onto sheets numbered with a letter ("12", "12A", "12B"). Where a speech crosses a
// sheet, "(MORE)" closes the sheet under it and the next sheet repeats the speaker followed by
// " (cont'd)"; where a scene crosses a sheet, "(CONTINUED)" closes it and "CONTINUED:" opens the
// next. Scene headings and speaker names are not left alone at the foot of a sheet.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "reports/script/script_text.h"

namespace vantprint {

// What a placed line is.
enum class ScriptLineRole { Text, More, SpeakerAgain, ContinuedFoot, ContinuedHead };

struct PlacedLine {
  int row = 0;              // 0 at the top of the text area
  std::int32_t x = 0;       // left edge, twips
  std::int32_t right = 0;   // the element's right limit, twips
  bool alignRight = false;  // the text ends at `right` ("(CONTINUED)")
  std::string text;
  ScriptLineRole role = ScriptLineRole::Text;
  std::int32_t seq = 0;      // the paragraph's SEQ_NUM, 0 for the marks
  std::string revisionMark;  // the paragraph's revision mark, "" when none
};

struct ScriptSheet {
  std::string page;            // the page number as printed
  std::int32_t pageIndex = 0;  // PAGEINFO.SEQ_NUM, 0 when the script gives none
  std::vector<PlacedLine> lines;
};

// Breaks a text into lines of at most `width` columns; a word longer than a line is cut.
using LineWrapper = std::function<std::vector<std::string>(const std::string& text, int width)>;

struct ScriptGeometry {
  int rows = 54;                      // text lines a sheet holds, the closing mark included
  std::int32_t characterWidth = 144;  // twips per column
};

// Wraps on blanks by counting characters (UTF-8 aware, one column per character).
std::vector<std::string> WrapByCharacters(const std::string& text, int width);

std::vector<ScriptSheet> LayOutScript(const std::vector<ScriptParagraph>& paragraphs,
                                      const ElementFormats& formats, const ScriptGeometry& geometry,
                                      const LineWrapper& wrap = WrapByCharacters);

}  // namespace vantprint
