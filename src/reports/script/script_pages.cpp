/*
 * Lays script paragraphs out as sheets of placed lines. LayOutScript first moves lead-in
 * paragraphs onto the page of what they introduce. It then passes each paragraph, in script order,
 * to a ScriptLayout, which wraps it with the given LineWrapper and places it row by row. Across
 * calls to Add the layout keeps the current sheet and row, the script page last stored with its
 * overflow count, and the speaker and scene strip left by earlier paragraphs; these decide the
 * (MORE) and CONTINUED marks at each break. Take moves the sheets out, so it comes after the last
 * Add.
 */
#include "reports/script/script_pages.h"

#include <algorithm>

#include "data/jet_text.h"

namespace vantprint {

namespace {

using namespace line_type;

constexpr const char* kMore = "(MORE)";
constexpr const char* kContinuedFoot = "(CONTINUED)";
constexpr const char* kContinuedHead = "CONTINUED:";
constexpr const char* kUnknownSpeaker = "UNKNOWN CHARACTER";
constexpr const char* kContdSuffix = " (cont'd)";

bool IsSpeech(std::int16_t type) {
  return type == kDialogue || type == kParenthetical;
}

// The byte length of the first `columns` characters.
size_t BytesOfColumns(const std::string& text, size_t from, int columns) {
  size_t i = from;
  // Each step passes a lead byte and every UTF-8 continuation byte (10xxxxxx) after it, so a
  // two-byte "é" counts as one column; the count stops at the text's end.
  while (i < text.size() && columns > 0) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    --columns;
  }
  return i - from;
}

std::string TrimmedUpper(const std::string& text) {
  size_t a = text.find_first_not_of(' '), b = text.find_last_not_of(' ');
  return a == std::string::npos ? "" : jet::UpperText(text.substr(a, b - a + 1));
}

// The speaker repeated at the top of the next sheet.
std::string SpeakerAgain(const std::string& speaker) {
  // The test runs on the trimmed, upper-cased name, so "NURSE (cont'd)" is not marked twice; the
  // result keeps the speaker as written.
  std::string name = TrimmedUpper(speaker);
  if (name.empty()) return std::string(kUnknownSpeaker) + kContdSuffix;
  const std::string contd = "(CONT'D)";
  if (name.size() >= contd.size() &&
      name.compare(name.size() - contd.size(), contd.size(), contd) == 0)
    return speaker;
  return speaker + kContdSuffix;
}

class ScriptLayout {
 public:
  ScriptLayout(const ElementFormats& formats, const ScriptGeometry& geometry,
               const LineWrapper& wrap)
      : formats_(formats), geometry_(geometry), wrap_(wrap) {}

  void Add(const ScriptParagraph& p) {
    OnItsPage(p);
    const ElementFormat& format = formats_.Of(p.lineType);
    // E.g. indents at 1440 and 7200 twips with 144 twips a column give 40 columns; an element
    // narrower than one column still gets 1.
    const int width = std::max(1, (format.right - format.left) / geometry_.characterWidth);
    std::vector<std::string> lines =
        wrap_(format.upperCase ? jet::UpperText(p.text) : p.text, width);
    // The wrapper gives no lines for empty or all-blank text; such a paragraph still takes a row.
    if (lines.empty()) lines.emplace_back();
    // A fresh sheet gets no blank lines, even under the CONTINUED or speaker marks, since marks
    // leave atTop_ set.
    int blank = atTop_ ? 0 : format.blankLinesBefore;

    // A heading keeps two lines after it, a speaker one, on its sheet; a transition stays whole.
    const bool whole =
        p.lineType == kSceneHeading || p.lineType == kCharacter || p.lineType == kTransition;
    const int keep = p.lineType == kSceneHeading ? 2 : p.lineType == kCharacter ? 1 : 0;
    const int least = p.lineType == kAction ? 2 : 1;  // lines of a split paragraph on the sheet
    size_t next = 0;
    while (next < lines.size()) {
      const int left = static_cast<int>(lines.size() - next);
      // Worked: 54 rows leave 53 usable; at row 51 with one blank line before, room is 1, so a
      // one-line heading needing 1 + 2 kept rows goes to the next sheet, where room is 53.
      const int room = Usable() - row_ - blank;
      // A paragraph that stays whole still splits when no sheet could hold it.
      const bool fitsASheet = left <= Usable();
      if (left + (next == 0 ? keep : 0) <= room || (atTop_ && whole && fitsASheet)) {
        Place(p, format, lines, next, lines.size(), blank);
        break;
      }
      // Otherwise nothing is placed: Overflow opens a new sheet and the loop tries again with no
      // blank lines. E.g. five action lines at room 2 put two here and three on the next sheet; at
      // room 1 all five move.
      if ((!whole && (room >= least || atTop_)) || (whole && !fitsASheet && atTop_)) {
        // Split: what fits stays (at least one line on an empty sheet), the rest goes on.
        const size_t end = next + std::max(1, room);
        Place(p, format, lines, next, end, blank);
        next = end;
        // The speech state is updated before Break reads it, so a split dialogue line brings
        // (MORE) and the repeated speaker, and a split action line brings neither.
        NoteSpeech(p);
        Overflow(p, true);
      } else {
        Overflow(p, false);
      }
      blank = 0;
    }
    NoteSpeech(p);
    if (p.stripID != 0) lastStrip_ = p.stripID;
  }

  std::vector<ScriptSheet> Take() { return std::move(sheets_); }

 private:
  int Usable() const { return std::max(1, geometry_.rows - 1); }  // the last row holds the marks

  // A paragraph with neither a page index nor page text runs on where the last one ended; a page
  // different from the one stored starts a sheet.
  void OnItsPage(const ScriptParagraph& p) {
    const bool paged = p.pageIndex != 0 || !p.page.empty();
    if (sheets_.empty()) {
      Open(paged ? p.page : std::to_string(++lastNumber_), p.pageIndex);
      if (paged) Stored(p);
      return;
    }
    if (!paged) return;
    if (p.pageIndex == storedIndex_ && p.page == storedPage_) return;
    if (row_ == 0 && sheets_.back().lines.empty()) {
      sheets_.back().page = p.page;
      sheets_.back().pageIndex = p.pageIndex;
      Stored(p);
      return;
    }
    Break(p, p.page, p.pageIndex, false);
    Stored(p);
  }

  // lastNumber_ takes the page's leading number (12 from "12A", 0 when there is none) for
  // numbering when no base page is set.
  void Stored(const ScriptParagraph& p) {
    storedIndex_ = p.pageIndex;
    storedPage_ = p.page;
    basePage_ = p.page;
    overflows_ = 0;
    lastNumber_ = std::max(0, std::atoi(p.page.c_str()));
  }

  // A sheet the script's page does not hold: the page with a letter, or the next number.
  void Overflow(const ScriptParagraph& p, bool splitting) {
    std::string page;
    if (basePage_.empty()) {
      page = std::to_string(++lastNumber_);
    } else {
      // Worked: with base "12" the overflows are "12A" to "12Z", then "12-27"; Stored restarts the
      // count. The sheet keeps the current page index, so the printer finds the same page entry
      // for it.
      ++overflows_;
      page = overflows_ <= 26 ? basePage_ + static_cast<char>('A' + overflows_ - 1)
                              : basePage_ + "-" + std::to_string(overflows_);
    }
    Break(p, page, sheets_.back().pageIndex, splitting);
  }

  void Break(const ScriptParagraph& next, const std::string& page, std::int32_t pageIndex,
             bool splitting) {
    const bool speechGoesOn = (inSpeech_ && IsSpeech(next.lineType)) || next.dialogueContinued;
    // A scene heading on the same strip counts as continuing only while it is itself being split;
    // the paragraph's sceneContinued flag always counts.
    const bool sceneGoesOn = (next.stripID != 0 && next.stripID == lastStrip_ &&
                              (splitting || next.lineType != kSceneHeading)) ||
                             next.sceneContinued;
    const ElementFormat& speakerFormat = formats_.Of(kCharacter);
    const ElementFormat& headingFormat = formats_.Of(kSceneHeading);
    int footRow = row_;
    if (speechGoesOn) {
      Mark(footRow++, speakerFormat, kMore, ScriptLineRole::More);
    }
    if (sceneGoesOn) {
      PlacedLine foot{std::min(footRow, geometry_.rows - 1),
                      headingFormat.left,
                      headingFormat.right,
                      true,
                      kContinuedFoot,
                      ScriptLineRole::ContinuedFoot,
                      0,
                      ""};
      sheets_.back().lines.push_back(foot);
    }
    Open(page, pageIndex);
    if (sceneGoesOn) {
      Mark(row_, headingFormat, kContinuedHead, ScriptLineRole::ContinuedHead);
      row_ += 2;
    }
    if (speechGoesOn) {
      std::string name = SpeakerAgain(speaker_);
      Mark(row_++, speakerFormat, speakerFormat.upperCase ? jet::UpperText(name) : name,
           ScriptLineRole::SpeakerAgain);
    }
  }

  void Open(const std::string& page, std::int32_t pageIndex) {
    sheets_.push_back({page, pageIndex, {}});
    row_ = 0;
    atTop_ = true;
  }

  void Mark(int row, const ElementFormat& format, const std::string& text, ScriptLineRole role) {
    sheets_.back().lines.push_back({row, format.left, format.right, false, text, role, 0, ""});
  }

  void Place(const ScriptParagraph& p, const ElementFormat& format,
             const std::vector<std::string>& lines, size_t from, size_t to, int blank) {
    row_ += blank;
    for (size_t i = from; i < to; ++i) {
      sheets_.back().lines.push_back({row_++, format.left, format.right, false, lines[i],
                                      ScriptLineRole::Text, p.seq, p.revisionMark});
    }
    atTop_ = false;
  }

  void NoteSpeech(const ScriptParagraph& p) {
    if (p.lineType == kCharacter) {
      speaker_ = p.text;
      inSpeech_ = true;
    } else if (IsSpeech(p.lineType)) {
      inSpeech_ = true;
    } else {
      speaker_.clear();
      inSpeech_ = false;
    }
  }

  const ElementFormats& formats_;
  const ScriptGeometry& geometry_;
  const LineWrapper& wrap_;
  std::vector<ScriptSheet> sheets_;
  int row_ = 0;
  bool atTop_ = true;
  std::int32_t storedIndex_ = -1;
  std::string storedPage_;
  std::string basePage_;
  int overflows_ = 0;
  int lastNumber_ = 0;
  std::string speaker_;
  bool inSpeech_ = false;
  std::int32_t lastStrip_ = 0;
};

}  // namespace

std::vector<std::string> WrapByCharacters(const std::string& text, int width) {
  std::vector<std::string> lines;
  width = std::max(1, width);
  // The rest of the text, trailing blanks aside, ends at the last non-blank.
  const size_t last = text.find_last_not_of(' ');
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    if (i >= text.size()) break;
    const size_t fits = BytesOfColumns(text, i, width);
    // Whether the rest fits on this line: its first `width` characters are all of it.
    if (fits >= last + 1 - i) {
      lines.push_back(text.substr(i, last + 1 - i));
      break;
    }
    // The last blank inside the line's width (one just past it also ends a word there).
    size_t cut = std::string::npos;
    // text[i + fits] exists here: the rest did not fit, so i + fits is at most last.
    for (size_t k = i + fits; k > i; --k) {
      if (text[k] == ' ') {
        cut = k;
        break;
      }
    }
    if (cut == std::string::npos) {
      lines.push_back(text.substr(i, fits));  // a word longer than the line
      i += fits;
    } else {
      size_t end = cut;
      while (end > i && text[end - 1] == ' ') --end;
      lines.push_back(text.substr(i, end - i));
      i = cut + 1;
    }
  }
  return lines;
}

std::vector<ScriptSheet> LayOutScript(const std::vector<ScriptParagraph>& paragraphs,
                                      const ElementFormats& formats, const ScriptGeometry& geometry,
                                      const LineWrapper& wrap) {
  // A speaker's name, a parenthetical or a scene heading that the script leaves last on its page
  // goes over to the page its speech or scene goes on.
  std::vector<ScriptParagraph> moved(paragraphs);
  // Walking backward lets a chain follow through: for heading, speaker and dialogue, the speaker
  // takes the dialogue's page first and the heading then takes the speaker's new one.
  for (size_t i = moved.size(); i-- > 1;) {
    ScriptParagraph& p = moved[i - 1];
    const ScriptParagraph& next = moved[i];
    const bool leadsIn = (p.lineType == kCharacter && IsSpeech(next.lineType)) ||
                         (p.lineType == kParenthetical && next.lineType == kDialogue) ||
                         (p.lineType == kSceneHeading && next.lineType != kSceneHeading);
    // Only a page given as text is taken; a page index alone leaves the lead-in where it is.
    if (leadsIn && (p.pageIndex != next.pageIndex || p.page != next.page) && !next.page.empty()) {
      p.page = next.page;
      p.pageIndex = next.pageIndex;
    }
  }
  ScriptLayout layout(formats, geometry, wrap);
  for (const ScriptParagraph& p : moved) layout.Add(p);
  return layout.Take();
}

}  // namespace vantprint
