/*
 * Draws the budget pages on the output device. The constructor works out how far the sheet's fixed
 * positions must shift to fall inside the printable area, and every placement adds that shift
 * (dx_, dy_). BeginFirstPage draws the first heading. After that, MakeRoom and MakeRoomForAccount
 * call NewPage, which finishes the page, advances the device and the page number, and draws the
 * next heading, resetting y_ under the column headings. The account in hand, set by callers, names
 * each detail page in its title. Each text placement sets the Arial 8 font again before it draws.
 */
#include "reports/budget/budget_sheet.h"

#include <algorithm>
#include <stdexcept>

#include "component/component.h"
#include "component/query_helpers.h"
#include "output/dates.h"
#include "output/page_frame.h"
#include "output/text_block.h"
#include "output/value_format.h"

namespace vantprint {

namespace {

using namespace budget_column;

constexpr double kBodyFontSize = 8;
// The running title of the pages after the first: the project at the left, the page number at
// the right, and below them what the page holds.
constexpr double kPageTitleX = 600;
constexpr double kPageTitleY = 405;
constexpr double kPageSubtitleY = 705;
constexpr double kPageTitleFontSize = 10;
// Column headings and the rule under them.
constexpr double kHeadingsY = 1490;
constexpr double kFirstTopsheetHeadingsY = 4040;
constexpr double kHeadingRuleGap = 235;  // 1725 - 1490, 4275 - 4040
constexpr double kBodyGap = 100;         // from that rule to the first line
// The topmost text of a page ("PRODUCTION BUDGET"), before the page moves into the printable area.
constexpr double kTopmost = 255;
// Air between the lowest line and the page footer.
constexpr double kFooterAir = 60;
// Room a new account needs: its heading and first lines.
constexpr double kAccountRoom = 1200;
// Topsheet rules (vertical lines) and the light grey of shaded rows and row rules.
constexpr double kTopsheetRuleX1 = 1740;
constexpr double kTopsheetRuleX2 = 9900;
constexpr RgbColor kShade = Rgb(228, 228, 228);
constexpr RgbColor kRowRuleColor = Rgb(190, 190, 190);
constexpr RgbColor kFringeGrey = Rgb(150, 150, 150);
constexpr double kSumRuleWidth = 1400;
constexpr double kSumRuleLift = 30;

}  // namespace

// Only section numbers 1 to 4 have a label; 0, negative or larger numbers give an empty string.
std::string SectionLabel(std::int32_t section) {
  switch (section) {
    case 1:
      return "(Above-The-Line)";
    case 2:
      return "(Production)";
    case 3:
      return "(Post-Production)";
    case 4:
      return "(Below-The-Line)";
    default:
      return "";
  }
}

// With no output device, the throw inside the conditional raises runtime_error before any member
// is used, so a constructed sheet always has a device.
BudgetSheet::BudgetSheet(Component& c, const BudgetBook& book, const BudgetChoice& choice)
    : c_(c),
      device_(c.outputDevice
                  ? *c.outputDevice
                  : throw std::runtime_error("Internal error: the budget has no output device.")),
      book_(book),
      choice_(choice) {
  projectTitle_ = DataLookup(c, "[*PROJECT_TITLE*]", "", "DATA1");
  // The page is drawn in the positions of a sheet whose left edge is at 330 and whose topmost
  // text is at 255; it moves right and down as far as the printable area needs.
  const PrintableArea area = PrintableAreaOf(c);
  // The shift is never negative: with a printable left of 500, dx_ is 170; with a left of 200, dx_
  // is 0. ruleRight_ is clipped to the paper. For example, a right of 11000 with dx_ 170 gives
  // min(11145, 10830) = 10830.
  dx_ = std::max(0.0, area.left - kLeftEdge);
  dy_ = std::max(0.0, area.top - kTopmost);
  ruleRight_ = std::min(kRuleRight, area.right - dx_);
  pageBottom_ = area.bottom - dy_;
  // Both limits are in sheet coordinates, because dy_ is subtracted. Lines stop 60 twips above the
  // footer's top, while pageBottom_ is the printable area's own bottom.
  bodyBottom_ = FooterTop(c) - dy_ - kFooterAir;
}

void BudgetSheet::SetFont(bool bold, double size) {
  SetDeviceFont(device_, "Arial", size, bold);
}

// Page numbering restarts at 1 here, and NewPage counts up from it.
void BudgetSheet::BeginFirstPage(BudgetPageKind kind) {
  device_.SetPen(Pen{1, 0, kBlack});
  page_ = 1;
  DrawHeading(kind);
}

void BudgetSheet::DrawHeading(BudgetPageKind kind) {
  kind_ = kind;
  double headingsY = kHeadingsY;
  if (kind == BudgetPageKind::FirstTopsheet) {
    DrawTopsheetHeader(c_, device_, book_.id(), dx_, dy_, ruleRight_ + dx_);
    headingsY = kFirstTopsheetHeadingsY;
  } else if (kind == BudgetPageKind::ContinuedTopsheet) {
    DrawPageTitle("Topsheet (Continued)");
  } else {
    std::string account;
    // With no account in hand, the subtitle is empty and DrawPageTitle prints only the project and
    // the page number.
    if (accountInHand_) {
      account = "Acct. " + accountInHand_->account + "  " + accountInHand_->description;
      if (accountStarted_) account += " (continued)";
    }
    DrawPageTitle(account);
  }
  DrawColumnHeadings(headingsY, kind == BudgetPageKind::Detail);
  bodyTop_ = headingsY + kHeadingRuleGap;
  y_ = bodyTop_ + kBodyGap;
}

void BudgetSheet::DrawPageTitle(const std::string& subtitle) {
  auto put = [this](double x, double y, const std::string& text) {
    device_.SetCurrentX(x + dx_);
    device_.SetCurrentY(y + dy_);
    device_.Text(text);
  };
  SetFont(true, kPageTitleFontSize);
  put(kPageTitleX, kPageTitleY, projectTitle_);
  if (!subtitle.empty()) put(kPageTitleX, kPageSubtitleY, subtitle);
  SetFont(false, kPageTitleFontSize);
  // The number is right-aligned on ruleRight_ by subtracting its width, measured in the regular
  // Arial 10 just set.
  const std::string page = "Page " + std::to_string(page_);
  put(ruleRight_ - device_.TextWidth(page), kPageTitleY, page);
}

void BudgetSheet::DrawColumnHeadings(double y, bool detail) {
  Text(kAccount, y, "ACCT. #", true);
  Text(kDescription, y, "DESCRIPTION", true);
  // The multiplier, quantity, rate and their headings appear only on detail pages. Figure
  // right-aligns each one on its column's end.
  if (detail) {
    Figure(kMultiplier + kMultiplierWidth, y, "X", true);
    Figure(kMultiplier2 + kMultiplier2Width, y, "X", true);
    Figure(kQuantity + kQuantityWidth, y, "QTY", true);
    Text(kUnit, y, "UNIT", true);
    Figure(kRate + kRateWidth, y, "RATE", true);
    Text(kPer, y, "PER", true);
  }
  Figure(TotalRight(), y, "TOTALS", true);
  device_.SetPen(Pen{1, 0, kBlack});
  // This rule lies at y + 235, the same height DrawHeading stores as bodyTop_.
  Line(kLeftEdge, y + kHeadingRuleGap, ruleRight_, y + kHeadingRuleGap);
}

// The check is against bodyBottom_, above the footer. For example, with bodyBottom_ 14000, y_
// 13900 and a height of 210, the line would end at 14110, so a new page starts. A topsheet
// continues as ContinuedTopsheet.
bool BudgetSheet::MakeRoom(double height) {
  if (y_ + height <= bodyBottom_) return false;
  NewPage(kind_ == BudgetPageKind::Detail ? BudgetPageKind::Detail
                                          : BudgetPageKind::ContinuedTopsheet);
  return true;
}

// Unlike MakeRoom, this measures against the printable area's bottom (pageBottom_), not the footer
// line.
bool BudgetSheet::MakeRoomForAccount() {
  if (y_ + kAccountRoom <= pageBottom_) return false;
  NewPage(kind_ == BudgetPageKind::Detail ? BudgetPageKind::Detail
                                          : BudgetPageKind::ContinuedTopsheet);
  return true;
}

// The topsheet rules run down to the current y_, so FinishPage must run before y_ moves to the
// next page.
void BudgetSheet::FinishPage() {
  if (kind_ != BudgetPageKind::Detail) DrawTopsheetRules();
  PrintFooter(c_);
}

// The old page is finished while kind_ and y_ still describe it. page_ is raised before the
// heading so the title shows the new number.
void BudgetSheet::NewPage(BudgetPageKind kind) {
  FinishPage();
  device_.NewPage();
  ++page_;
  DrawHeading(kind);
}

void BudgetSheet::DrawTopsheetRules() {
  if (!choice_.verticalLines && !choice_.horizontalLines) return;
  DeviceStateSaver saved(device_);
  device_.SetPen(Pen{1, 0, kBlack});
  device_.SetBrushStyle(kBrushTransparent);
  // The rules stop at y_, the top of the next line, which is just under the last printed row.
  const double bottom = y_;
  if (choice_.verticalLines) {
    Line(kTopsheetRuleX1, bodyTop_, kTopsheetRuleX1, bottom);
    Line(kTopsheetRuleX2, bodyTop_, kTopsheetRuleX2, bottom);
  }
  // The "horizontal lines" choice draws a box around the whole body here; the row hairlines come
  // from RowRule.
  if (choice_.horizontalLines)
    device_.DrawRectangle(kLeftEdge + dx_, bodyTop_ + dy_, ruleRight_ + dx_, bottom + dy_);
}

void BudgetSheet::Line(double x1, double y1, double x2, double y2) {
  device_.DrawLine(x1 + dx_, y1 + dy_, x2 + dx_, y2 + dy_);
}

void BudgetSheet::Text(double x, double y, const std::string& text, bool bold) {
  SetFont(bold, kBodyFontSize);
  device_.SetCurrentX(x + dx_);
  device_.SetCurrentY(y + dy_);
  device_.Text(text);
}

void BudgetSheet::Figure(double right, double y, const std::string& text, bool bold) {
  SetFont(bold, kBodyFontSize);
  device_.SetCurrentX(right + dx_ - device_.TextWidth(text));
  device_.SetCurrentY(y + dy_);
  device_.Text(text);
}

double BudgetSheet::Block(double x, double y, double width, const std::string& text, bool bold) {
  SetFont(bold, kBodyFontSize);
  const double lineHeight = LineHeight(device_);
  // Empty text still takes one line height, so a blank field advances the row like one line of
  // text.
  if (text.empty()) return y + lineHeight;
  // PrintInBlock works in paper coordinates, so dy_ is removed again and one line height is added
  // to reach the sheet's bottom of the block.
  return PrintInBlock(*c_.ui, device_, text, x + dx_, y + dy_, 0, width, 0, 0, 0) - dy_ +
         lineHeight;
}

double BudgetSheet::MeasureBlock(double width, const std::string& text, bool bold) {
  SetFont(bold, kBodyFontSize);
  const double lineHeight = LineHeight(device_);
  if (text.empty()) return lineHeight;
  // The height comes from TextBox's Measure mode at the origin; a result shorter than a line is
  // raised to one line height.
  device_.TextBox(text, 0, 0, width, 0, TextBoxMode::Measure);
  return std::max(lineHeight, device_.TextHei());
}

double BudgetSheet::GreyBlock(double x, double y, double width, const std::string& text) {
  // The saver puts the font and colours back when the block is done, so later text is not grey.
  DeviceStateSaver saved(device_);
  SetDeviceFont(device_, "Arial", kBodyFontSize, false, true);
  device_.SetTextColor(kFringeGrey);
  device_.SetForeColor(kFringeGrey);
  const double lineHeight = LineHeight(device_);
  if (text.empty()) return y + lineHeight;
  return PrintInBlock(*c_.ui, device_, text, x + dx_, y + dy_, 0, width, 0, 0, 0) - dy_ +
         lineHeight;
}

void BudgetSheet::SumRule(double y) {
  device_.SetPen(Pen{1, 0, kBlack});
  // The rule is 1400 twips long, ends at TotalRight and sits 30 twips above y.
  Line(TotalRight() - kSumRuleWidth, y - kSumRuleLift, TotalRight(), y - kSumRuleLift);
}

void BudgetSheet::ShadeRow(double y, double height) {
  DeviceStateSaver saved(device_);
  device_.SetPen(Pen{1, kPenNone, kShade});
  device_.SetBrush(Brush{kBrushSolid, kShade});
  // The band runs from 40 above the line's top to 10 short of its bottom: y 2000 with height 210
  // gives 1960 to 2200. kPenNone leaves it without an outline.
  device_.DrawRectangle(kLeftEdge + dx_, y - 40 + dy_, ruleRight_ + dx_, y + height - 10 + dy_);
}

void BudgetSheet::RowRule(double y) {
  DeviceStateSaver saved(device_);
  device_.SetPen(Pen{1, 0, kRowRuleColor});
  // The rule starts at the account column (520), not at the page's left edge.
  Line(kAccount, y, ruleRight_, y);
}

void BudgetSheet::CenteredHeading(double y, const std::string& text) {
  DeviceStateSaver saved(device_);
  SetFont(true, kPageTitleFontSize);
  // The text is centred on the whole page width, and only the vertical shift dy_ is applied.
  PrintCentered(device_, 0, device_.PageWidth(), y + dy_, text);
}

}  // namespace vantprint
