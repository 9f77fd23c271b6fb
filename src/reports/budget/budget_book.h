// A budget as the budget reports read it: the active budget of the project, and the whole tree of
// one budget's accounts and lines loaded once (BUD ordered by PARENTKEY, then SEQ_NUM) with its
// units, the fringes of its lines, the accounts whose category is suppressed and its fringe
// posting method. Amounts are kept as stored; nothing here recomputes them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vantprint {

struct Component;

// The budget registry's active budget: the DATA row "BUDGETNAME" whose DATA5 is "Y".
struct ActiveBudget {
  std::int32_t id = 0;  // XREFNUM
  std::string name;     // DATA3
};
// The active budget, or nothing when the project has none.
std::optional<ActiveBudget> FindActiveBudget(Component& c);

// The kinds of line DETAILFLAG names.
inline constexpr const char* kAccountFlag = "+";
inline constexpr const char* kFringeFlag = "F";
inline constexpr const char* kSubtotalFlag = "S";
inline constexpr const char* kTextFlag = "T";
inline constexpr const char* kPercentFlag = "P";

// One row of BUD: an account (it has lines below it) or a line.
struct BudgetLine {
  std::int32_t key = 0;        // BUDKEY
  std::int32_t parentKey = 0;  // PARENTKEY, 0 for a top-level account
  std::int32_t seq = 0;
  std::string account;       // ACCOUNT, trimmed
  std::string description;   // DESC
  std::string detailFlag;    // DETAILFLAG, trimmed and upper-cased
  std::int32_t section = 0;  // TYPE: 1 above-the-line ... 4 below-the-line
  std::int32_t blanksBefore = 0;
  // The figures of a detail line; nothing where the column is Null.
  std::optional<double> quantity, multiplier, multiplier2, rate;
  std::int32_t quantityUnit = 0, rateUnit = 0;
  double total = 0;             // TOTAL
  double totalWithFringes = 0;  // TOTALWF

  bool IsAccount() const { return detailFlag == kAccountFlag; }
  bool IsFringe() const { return detailFlag == kFringeFlag; }
  bool IsSubtotal() const { return detailFlag == kSubtotalFlag; }
  bool IsText() const { return detailFlag == kTextFlag; }
  bool IsPercent() const { return detailFlag == kPercentFlag; }
};

class BudgetBook {
 public:
  // Loads budget budgetId of the project. Database errors propagate.
  static BudgetBook Load(Component& c, std::int32_t budgetId);

  std::int32_t id() const { return id_; }
  // The fringe posting method (1 to 3) of the budget's SYSDATA30 row; 0 without one.
  std::int32_t postingMethod() const { return postingMethod_; }

  // The line with the key, or nullptr.
  const BudgetLine* Find(std::int32_t key) const;
  // The lines below a parent (0: the top-level accounts), in SEQ_NUM order.
  const std::vector<const BudgetLine*>& Children(std::int32_t parentKey) const;
  // The number of PARENTKEY steps from the line to the top: 1 for a top-level account.
  int Depth(const BudgetLine& line) const;
  // True when the line is an account whose category is suppressed.
  bool IsSuppressed(std::int32_t key) const { return suppressed_.count(key) > 0; }

  // The keys of every line below the account: "+" lines are descended into, "S" and "T" lines
  // are left out, "F" lines only when withFringes.
  std::vector<std::int32_t> DescendantKeys(std::int32_t key, bool withFringes) const;
  // The sum of the stored TOTAL of the fringe lines among the keys.
  double FringeTotal(const std::vector<std::int32_t>& keys) const;
  // True when a fringe line is among the account's descendants.
  bool HasFringeLines(std::int32_t key) const;

  // A unit's name (UNITS.UNIT, or UNITS.UNITS when plural); nothing for an unknown unit.
  std::optional<std::string> UnitName(std::int32_t recid, bool plural) const;
  // The descriptions of the fringes attached to a line, joined by ", "; "" for none.
  std::string FringeNames(std::int32_t key) const;
  // The account number fringes post to (FRINGEACCOUNTS) under the budget's posting method: by the
  // account's key (method 1), by the section (method 2) or the one row of key 0 (method 3); ""
  // when there is none.
  std::string FringeAccount(std::int32_t accountKey, std::int32_t section) const;

  std::size_t size() const { return lines_.size(); }

 private:
  std::int32_t id_ = 0;
  std::int32_t postingMethod_ = 0;
  std::vector<BudgetLine> lines_;
  std::map<std::int32_t, std::size_t> byKey_;
  std::map<std::int32_t, std::vector<const BudgetLine*>> children_;
  std::set<std::int32_t> suppressed_;
  struct Unit {
    std::string singular, plural;
  };
  std::map<std::int32_t, Unit> units_;
  std::map<std::int32_t, std::string> fringeNames_;
  // FRINGEACCOUNTS of the budget: (posting method, key) to the account number.
  std::map<std::pair<std::int32_t, std::int32_t>, std::string> fringeAccounts_;
};

}  // namespace vantprint
