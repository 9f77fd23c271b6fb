// The page the budget reports draw on: the fixed columns (twips from the paper's left edge), the
// three page headings (the topsheet's first page, its continued pages and the detail pages), the
// page break that keeps a line above the page footer, and the placements the pages share.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "output/output_device.h"
#include "reports/budget/budget_book.h"
#include "reports/budget/budget_reports.h"

namespace vantprint {

struct Component;

namespace budget_column {
inline constexpr double kAccount = 520;
inline constexpr double kAccountWidth = 1200;
inline constexpr double kDescription = 1790;
inline constexpr double kDescriptionWidth = 3255;
// The topsheet's description runs on to the totals.
inline constexpr double kTopsheetDescriptionWidth = 7500;
inline constexpr double kMultiplier = 5420;
inline constexpr double kMultiplierWidth = 330;
inline constexpr double kMultiplier2 = 5840;
inline constexpr double kMultiplier2Width = 330;
inline constexpr double kQuantity = 6170;
inline constexpr double kQuantityWidth = 1030;
inline constexpr double kUnit = 7270;
inline constexpr double kUnitWidth = 500;
inline constexpr double kRate = 7740;
inline constexpr double kRateWidth = 1365;
inline constexpr double kPer = 9150;
inline constexpr double kPerWidth = 700;
inline constexpr double kTotal = 9525;
inline constexpr double kTotalWidth = 1665;
// The page's left edge and the right end of the rules.
inline constexpr double kLeftEdge = 330;
inline constexpr double kRuleRight = 11145;
// Amounts end a little inside the rules' end (and the topsheet's box), not at the column's end.
inline constexpr double kTotalInset = 60;
}  // namespace budget_column

// One line of a budget page: its top and the height it takes (the lowest of its blocks).
inline constexpr double kBudgetRowHeight = 210;
// A blank line before a line (BLANKSPREV).
inline constexpr double kBudgetBlankLine = 250;

enum class BudgetPageKind { FirstTopsheet, ContinuedTopsheet, Detail };

class BudgetSheet {
 public:
  BudgetSheet(Component& c, const BudgetBook& book, const BudgetChoice& choice);

  Component& component() { return c_; }
  OutputDevice& device() { return device_; }
  const BudgetBook& book() const { return book_; }
  const BudgetChoice& choice() const { return choice_; }

  // The top of the next line.
  double y() const { return y_; }
  void MoveTo(double y) { y_ = y; }
  void Advance(double height) { y_ += height; }

  // Draws the heading of the first page of the document (the document is started).
  void BeginFirstPage(BudgetPageKind kind);
  // The top-level account whose lines are being printed: a detail page started meanwhile names it,
  // "(continued)" once its first lines are out.
  void SetAccountInHand(const BudgetLine* account, bool started) {
    accountInHand_ = account;
    accountStarted_ = started;
  }

  // Starts a new page when a line of the height would reach into the page foot. True when it did.
  bool MakeRoom(double height);
  // Starts a new page when a new account (its heading and first lines, 1200 twips) would not fit
  // above the page's bottom margin. True when it did.
  bool MakeRoomForAccount();
  // Ends the page: the page footer and, on a topsheet page, its rules.
  void FinishPage();
  // FinishPage, then a new page of the kind with its heading.
  void NewPage(BudgetPageKind kind);

  // --- Placements, in Arial 8 (bold when asked) ---
  // Positions are those of the sheet: the page moves them into the printable area.
  // The right end of the amounts: the rules' end less a little.
  double TotalRight() const { return ruleRight_ - budget_column::kTotalInset; }
  // A line between two points.
  void Line(double x1, double y1, double x2, double y2);
  // One line of text with its top-left corner at (x, y).
  void Text(double x, double y, const std::string& text, bool bold = false);
  // Text ending at the right edge, at y.
  void Figure(double right, double y, const std::string& text, bool bold = false);
  // Text word-wrapped into a block; returns the bottom of its last line.
  double Block(double x, double y, double width, const std::string& text, bool bold = false);
  // The height of the text word-wrapped into a block of the width (at least one line).
  double MeasureBlock(double width, const std::string& text, bool bold = false);
  // Text word-wrapped in italics and grey (the fringes under a line); returns the bottom.
  double GreyBlock(double x, double y, double width, const std::string& text);
  // A thin rule across the total column above y (a sum follows).
  void SumRule(double y);
  // A light band behind a line that totals a section.
  void ShadeRow(double y, double height);
  // A hairline across the page under a topsheet row.
  void RowRule(double y);
  // Text centred on the page, Arial 10 bold.
  void CenteredHeading(double y, const std::string& text);

 private:
  void DrawHeading(BudgetPageKind kind);
  void DrawFirstTopsheetHeading();
  void DrawPageTitle(const std::string& right);
  void DrawColumnHeadings(double y, bool detail);
  void DrawTopsheetRules();
  void SetFont(bool bold, double size = 8);

  Component& c_;
  OutputDevice& device_;
  const BudgetBook& book_;
  const BudgetChoice& choice_;
  BudgetPageKind kind_ = BudgetPageKind::FirstTopsheet;
  const BudgetLine* accountInHand_ = nullptr;
  bool accountStarted_ = false;
  std::string projectTitle_;
  double y_ = 0;
  double dx_ = 0, dy_ = 0;                        // where the sheet's origin lies on the paper
  double ruleRight_ = budget_column::kRuleRight;  // the rules' right end, inside the paper
  double bodyTop_ = 0;                            // the rule under the column headings
  int page_ = 0;
  double pageBottom_ = 0;  // the bottom of the printable area
  double bodyBottom_ = 0;  // the lowest a line may reach, above the page footer
};

// The section labels of the top-level accounts' TYPE: "(Above-The-Line)" ... "(Below-The-Line)";
// "" for another number.
std::string SectionLabel(std::int32_t section);

// The first page's heading of the topsheet: the title, company and project, the date, title,
// picture number, episode and preparer, the budget's days and the key crew. Its positions move by
// (dx, dy); nothing reaches past right.
void DrawTopsheetHeader(Component& c, OutputDevice& device, std::int32_t budgetId, double dx,
                        double dy, double right);

}  // namespace vantprint
