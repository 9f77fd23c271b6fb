// Printing the chosen part of the script. A sheet reads top to bottom: the project title and the
// page number ("12.") on the header line, the locked / revision heading under it, the text in
// Courier 12 at six lines to the inch from the element indents, revision marks in the right margin,
// and the production company on the footer line.
#include <algorithm>
#include <cmath>
#include <map>

#include "component/component.h"
#include "component/query_helpers.h"
#include "data/jet_text.h"
#include "output/output_device.h"
#include "output/page_frame.h"
#include "output/text_block.h"
#include "progress/wait_box.h"
#include "reports/script/script.h"
#include "reports/script/script_pages.h"
#include "reports/script/script_selection.h"
#include "reports/script/script_text.h"
#include "reports/script/supervisor_marks.h"

namespace vantprint {

namespace {

constexpr const char* kScriptFont = "Courier New";
constexpr double kScriptFontSize = 12;
constexpr double kLinePitch = 240;          // six lines to the inch
constexpr double kHeaderTop = 720;          // the header line's top, from the top edge
constexpr double kLeastTextTop = 1440;      // the text starts no higher
constexpr double kFooterBottom = 720;       // the footer line ends this far from the bottom edge
constexpr double kLeastTextBottom = 1440;   // the text ends no lower than this from the bottom
constexpr double kHeaderLeft = 2160;        // the title starts where the scene headings do
constexpr double kPageNumberRight = 10800;  // the page number ends at the text's right edge
constexpr double kRevisionMarkX = 11160;    // a quarter inch right of the text
constexpr double kHeaderGap = 288;          // between the title and the page number
constexpr std::size_t kTitleLinesKept = 3;  // a longer title is cut so the page keeps its text

struct Frame {
  double textTop = 0;
  double footerTop = 0;
  int rows = 0;
  std::vector<std::string> titleLines;
};

std::string ProjectValue(Component& c, const char* key) {
  std::string value = DataLookup(c, key, "", "DATA1");
  size_t a = value.find_first_not_of(' '), b = value.find_last_not_of(' ');
  return a == std::string::npos ? "" : value.substr(a, b - a + 1);
}

// The heading of a locked or revised page: "LOCKED " and the revision's name.
std::string PageHeading(const ScriptPageInfo& page, const std::vector<Revision>& revisions) {
  std::string heading = page.locked ? "LOCKED " : "";
  std::string revision = RevisionName(page.revised, revisions);
  if (page.revised > 1 && !revision.empty()) heading += jet::UpperText(revision) + " REVISION";
  while (!heading.empty() && heading.back() == ' ') heading.pop_back();
  return heading;
}

class ScriptPrinter {
 public:
  ScriptPrinter(Component& c, OutputDevice& d, const LoadedScript& script)
      : c_(c), d_(d), script_(script) {}

  bool Print(const std::vector<ScriptParagraph>& paragraphs,
             const std::vector<SupervisorMark>& marks) {
    d_.SetOrientation(kOrientationPortrait);
    d_.StartDoc();
    d_.SetMarginLeft(0);
    d_.SetMarginRight(0);
    SetDeviceFont(d_, kScriptFont, kScriptFontSize);
    const std::int32_t column = static_cast<std::int32_t>(std::lround(d_.TextWidth("X")));
    title_ = ProjectValue(c_, "[*PROJECT_TITLE*]");
    // The footer is one line: a company name longer than the text's width is cut to it.
    company_ = ProjectValue(c_, "[*PRODUCTION_COMPANY*]");
    company_.resize(FittingPrefixBytes(d_, company_, kPageNumberRight - kHeaderLeft));
    revisions_ = LoadRevisions(c_);
    for (const ScriptPageInfo& page : script_.pages) pageInfo_[page.seq] = &page;
    const Frame frame = MakeFrame(column);
    const std::vector<ScriptSheet> sheets =
        LayOutScript(paragraphs, LoadElementFormats(c_), {frame.rows, std::max(1, column)},
                     MeasuredWrap(column));

    WaitBox& progress = ShowProgressWindow(c_);
    progress.setCaptionLine("Printing script");
    progress.setProgressBarVisible(true);
    for (size_t i = 0; i < sheets.size(); ++i) {
      if (progress.cancelButtonPressed()) {
        d_.KillDoc();
        return false;
      }
      progress.setCaptionLine("Printing page " + sheets[i].page);
      progress.setProgressBarPercent(static_cast<float>(i + 1) / sheets.size());
      if (i > 0) d_.NewPage();
      PrintSheet(sheets[i], frame, marks);
    }
    progress.setCaptionLine("Script section complete.");
    d_.EndDoc();
    return true;
  }

 private:
  Frame MakeFrame(std::int32_t column) {
    const PrintableArea area = PrintableAreaOf(c_);
    Frame f;
    headerTop_ = std::max(kHeaderTop, area.top);
    const int titleColumns =
        static_cast<int>((kPageNumberRight - kHeaderLeft - kHeaderGap) / std::max(1, column)) - 6;
    f.titleLines = WrapByCharacters(title_, std::max(10, titleColumns));
    if (f.titleLines.size() > kTitleLinesKept) f.titleLines.resize(kTitleLinesKept);
    const int headerLines = static_cast<int>(std::max<size_t>(1, f.titleLines.size())) + 1;
    f.textTop = std::max(headerTop_ + (headerLines + 2) * kLinePitch, kLeastTextTop);
    const double footerBottom = std::min(d_.PageHeight() - kFooterBottom, area.bottom);
    f.footerTop = footerBottom - std::max(kLinePitch, d_.TextHeight("Xg"));
    const double textBottom =
        std::min(d_.PageHeight() - kLeastTextBottom, f.footerTop - kLinePitch);
    f.rows = std::max(8, static_cast<int>((textBottom - f.textTop) / kLinePitch));
    labelLeft_ = area.left;
    markRoom_ = area.right - kRevisionMarkX;
    return f;
  }

  // Courier keeps every character of Latin text one column wide; other scripts fall back to faces
  // with wider characters, so a line holding any is measured and the line made shorter until it
  // keeps to the element's width.
  LineWrapper MeasuredWrap(std::int32_t column) {
    return [this, column](const std::string& text, int width) {
      std::vector<std::string> lines = WrapByCharacters(text, width);
      const bool latin = std::all_of(text.begin(), text.end(),
                                     [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
      if (latin) return lines;
      const double room = static_cast<double>(width) * column + column / 2.0;
      // Narrower by the widest line's excess at once, a column at least; a line of one
      // character that is still too wide cannot be helped by any narrower wrap.
      for (int w = width; w > 1;) {
        double widest = 0;
        const std::string* widestLine = nullptr;
        for (const std::string& line : lines) {
          const double lineWidth = d_.TextWidth(line);
          if (lineWidth > widest) widest = lineWidth, widestLine = &line;
        }
        if (widest <= room || !widestLine || WrapByCharacters(*widestLine, 1).size() <= 1) break;
        w = std::clamp(static_cast<int>(w * room / widest), 1, w - 1);
        lines = WrapByCharacters(text, w);
      }
      return lines;
    };
  }

  void At(double x, double y, const std::string& text) {
    d_.SetCurrentX(x);
    d_.SetCurrentY(y);
    d_.Text(text);
  }

  void PrintSheet(const ScriptSheet& sheet, const Frame& frame,
                  const std::vector<SupervisorMark>& marks) {
    DrawSupervisorMarks(d_, sheet, marks, {frame.textTop, kLinePitch, labelLeft_});
    SetDeviceFont(d_, kScriptFont, kScriptFontSize);
    d_.SetTextColor(kBlack);
    d_.SetForeColor(kBlack);
    d_.SetTextAlign(0);

    // Header: title, page number, heading of a locked or revised page.
    double y = headerTop_;
    for (const std::string& line : frame.titleLines) {
      At(kHeaderLeft, y, line);
      y += kLinePitch;
    }
    // With no title the heading still goes under the page number's line.
    y = std::max(y, headerTop_ + kLinePitch);
    const std::string number = sheet.page + ".";
    At(kPageNumberRight - d_.TextWidth(number), headerTop_, number);
    auto info = pageInfo_.find(sheet.pageIndex);
    if (info != pageInfo_.end()) {
      const std::string heading = PageHeading(*info->second, revisions_);
      const std::string shown =
          heading.substr(0, FittingPrefixBytes(d_, heading, kPageNumberRight - kHeaderLeft));
      if (!shown.empty()) At(kPageNumberRight - d_.TextWidth(shown), y, shown);
    }

    // Text.
    for (const PlacedLine& line : sheet.lines) {
      const double top = frame.textTop + line.row * kLinePitch;
      const double x = line.alignRight ? line.right - d_.TextWidth(line.text) : line.x;
      At(x, top, line.text);
      if (!line.revisionMark.empty()) At(kRevisionMarkX, top, FittedMark(line.revisionMark));
    }

    // Footer.
    if (!company_.empty()) At(kHeaderLeft, frame.footerTop, company_);
  }

  // A revision mark is a character or two; a longer one is cut to end inside the printable area
  // (its first character stays even where the margins leave no room for it).
  std::string FittedMark(const std::string& mark) {
    std::size_t bytes = FittingPrefixBytes(d_, mark, std::max(0.0, markRoom_));
    if (bytes == 0 && !mark.empty()) {
      bytes = 1;
      while (bytes < mark.size() && (static_cast<unsigned char>(mark[bytes]) & 0xC0) == 0x80)
        ++bytes;
    }
    return mark.substr(0, bytes);
  }

  Component& c_;
  OutputDevice& d_;
  const LoadedScript& script_;
  std::string title_, company_;
  std::vector<Revision> revisions_;
  std::map<std::int32_t, const ScriptPageInfo*> pageInfo_;
  double headerTop_ = kHeaderTop;
  double labelLeft_ = 720;
  double markRoom_ = 0;  // from the revision marks' column to the printable area's right edge
};

std::vector<std::string> ScenesLoggedOn(Component& c, std::int32_t shootDayID) {
  std::vector<std::string> scenes;
  Recordset rs = ROsqlString(
      c, "SELECT DISTINCT SCENENUM FROM SCN WHERE SHOOTDAYID = " + std::to_string(shootDayID));
  for (; !rs.IsEOF(); rs.MoveNext()) scenes.push_back(FieldText(rs, "SCENENUM"));
  CloseRecordset(rs);
  return scenes;
}

}  // namespace

bool PrintScript(Component& c, const ScriptRequest& request) {
  if (!HasOutputDevice(c)) return false;
  const LoadedScript script = LoadScript(c);
  ScriptSelection selection;
  if (!request.scene.empty()) {
    selection = SelectScene(script, request.scene);
  } else if (request.shootDayID != 0) {
    selection = SelectDayPages(script, ScenesLoggedOn(c, request.shootDayID));
  } else if (!request.firstPage.empty() || !request.lastPage.empty()) {
    selection =
        SelectPages(script, request.firstPage.empty() ? "1" : request.firstPage, request.lastPage);
  } else {
    selection.paragraphs = script.paragraphs;
  }
  if (c.ui)
    for (const std::string& message : selection.messages) c.ui->Notify(message);
  if (selection.paragraphs.empty()) return false;

  std::vector<SupervisorMark> marks;
  if (request.supervisorMarks) marks = LoadSupervisorMarks(c, request.shootDayID);
  ScriptPrinter printer(c, *c.outputDevice, script);
  return printer.Print(selection.paragraphs, marks);
}

}  // namespace vantprint
