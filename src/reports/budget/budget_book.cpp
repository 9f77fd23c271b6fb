/*
 * Loads one budget from the project database into memory and answers tree queries over it. Load
 * runs its read-only queries in turn (posting method, BUD rows, suppressed categories, units,
 * fringe names, fringe accounts), closing each recordset before the next, and fills the book's
 * maps. byKey_ holds indices and children_ holds pointers into lines_, so lines_ must be complete
 * before they are built and must not grow afterwards. Find, Children, Depth and DescendantKeys
 * walk the PARENTKEY links, while the remaining lookups read the loaded maps.
 */
#include "reports/budget/budget_book.h"

#include <cmath>

#include "component/component.h"
#include "component/query_helpers.h"
#include "data/recordset.h"
#include "reports/budget/budget_text.h"

namespace vantprint {

namespace {

// A missing column and a Null value both read as 0.
double NumberField(const Recordset& rs, std::string_view field) {
  if (!rs.HasField(field)) return 0;
  const Value& v = rs.Field(field);
  return v.IsNull() ? 0 : v.Number();
}

// Unlike NumberField, this keeps Null apart from 0, so a detail line can leave a figure column
// blank instead of printing zero.
std::optional<double> OptionalField(const Recordset& rs, std::string_view field) {
  if (!rs.HasField(field) || rs.Field(field).IsNull()) return std::nullopt;
  return rs.Field(field).Number();
}

// Rounds to the nearest whole number with halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
std::int32_t WholeField(const Recordset& rs, std::string_view field) {
  return static_cast<std::int32_t>(std::lround(NumberField(rs, field)));
}

BudgetLine LineOf(const Recordset& rs) {
  BudgetLine line;
  line.key = WholeField(rs, "BUDKEY");
  line.parentKey = WholeField(rs, "PARENTKEY");
  line.seq = WholeField(rs, "SEQ_NUM");
  line.account = TrimmedText(FieldText(rs, "ACCOUNT"));
  line.description = FieldText(rs, "DESC");
  line.detailFlag = UpperCased(TrimmedText(FieldText(rs, "DETAILFLAG")));
  line.section = WholeField(rs, "TYPE");
  line.blanksBefore = WholeField(rs, "BLANKSPREV");
  line.quantity = OptionalField(rs, "QUANTITY");
  line.quantityUnit = WholeField(rs, "QUANTITY_UNITS");
  line.multiplier = OptionalField(rs, "MULTIPLIER");
  line.multiplier2 = OptionalField(rs, "MULTIPLIER2");
  line.rate = OptionalField(rs, "RATE");
  line.rateUnit = WholeField(rs, "RATE_UNITS");
  line.total = NumberField(rs, "TOTAL");
  line.totalWithFringes = NumberField(rs, "TOTALWF");
  return line;
}

// Children returns a reference to this shared empty list for a parent with no lines, so the
// reference never dangles.
const std::vector<const BudgetLine*> kNoLines;

}  // namespace

std::optional<ActiveBudget> FindActiveBudget(Component& c) {
  Recordset rs = ROsqlString(c, "SELECT * FROM DATA WHERE KEY = " + SqlQuote("BUDGETNAME") +
                                    " AND DATA5 = " + SqlQuote("Y"));
  std::optional<ActiveBudget> budget;
  // Only the first matching row is used, and any further rows whose DATA5 is "Y" are ignored.
  if (!rs.IsEOF()) budget = ActiveBudget{WholeField(rs, "XREFNUM"), FieldText(rs, "DATA3")};
  CloseRecordset(rs);
  return budget;
}

BudgetBook BudgetBook::Load(Component& c, std::int32_t budgetId) {
  BudgetBook book;
  book.id_ = budgetId;
  const std::string id = std::to_string(budgetId);

  Recordset method = ROsqlString(
      c, "SELECT XREFNUM2 FROM DATA WHERE KEY = " + SqlQuote("SYSDATA30") + " AND XREFNUM = " + id);
  // postingMethod_ stays 0 when the budget has no SYSDATA30 row.
  if (!method.IsEOF()) book.postingMethod_ = WholeField(method, "XREFNUM2");
  CloseRecordset(method);

  Recordset lines = ROsqlString(
      c, "SELECT * FROM BUD WHERE BUDGETID = " + id + " ORDER BY PARENTKEY, SEQ_NUM, BUDKEY");
  for (; !lines.IsEOF(); lines.MoveNext()) book.lines_.push_back(LineOf(lines));
  CloseRecordset(lines);
  // Indices and pointers are taken only after every row is in lines_, because a push_back could
  // move the elements. The rows arrive ordered by PARENTKEY then SEQ_NUM, so each children_ list
  // comes out in SEQ_NUM order. For a duplicate BUDKEY, emplace keeps the first index.
  for (std::size_t i = 0; i < book.lines_.size(); ++i) {
    const BudgetLine& line = book.lines_[i];
    book.byKey_.emplace(line.key, i);
    book.children_[line.parentKey].push_back(&line);
  }

  Recordset suppressed =
      ROsqlString(c,
                  "SELECT BUDCAT.BUDKEY FROM BUDCAT INNER JOIN BUDCATDESC ON BUDCAT.CATKEY = "
                  "BUDCATDESC.CATKEY WHERE BUDCATDESC.SUPPRESS <> 0 AND BUDCATDESC.BUDGETID = " +
                      id);
  for (; !suppressed.IsEOF(); suppressed.MoveNext())
    book.suppressed_.insert(WholeField(suppressed, "BUDKEY"));
  CloseRecordset(suppressed);

  Recordset units = ROsqlString(c, "SELECT * FROM UNITS WHERE BUDGETID = " + id);
  for (; !units.IsEOF(); units.MoveNext()) {
    book.units_[WholeField(units, "RECID")] =
        Unit{TrimmedText(FieldText(units, "UNIT")), TrimmedText(FieldText(units, "UNITS"))};
  }
  CloseRecordset(units);

  Recordset fringes = ROsqlString(
      c,
      "SELECT BUDFRINGE.BUDKEY, BUDFRINGEDESC.[DESC] AS FRINGEDESC FROM BUDFRINGE INNER JOIN "
      "BUDFRINGEDESC ON BUDFRINGE.FRINGEKEY = BUDFRINGEDESC.FRINGEKEY WHERE "
      "BUDFRINGEDESC.BUDGETID = " +
          id + " ORDER BY BUDFRINGE.BUDKEY, BUDFRINGE.FRINGEKEY");
  for (; !fringes.IsEOF(); fringes.MoveNext()) {
    // The rows are sorted by BUDKEY then FRINGEKEY, so a line's descriptions are joined in
    // FRINGEKEY order, for example "A, B".
    std::string& names = book.fringeNames_[WholeField(fringes, "BUDKEY")];
    if (!names.empty()) names += ", ";
    names += TrimmedText(FieldText(fringes, "FRINGEDESC"));
  }
  CloseRecordset(fringes);

  Recordset accounts = ROsqlString(c, "SELECT * FROM FRINGEACCOUNTS WHERE BUDGETID = " + id);
  for (; !accounts.IsEOF(); accounts.MoveNext()) {
    // A later row with the same type and key overwrites an earlier one.
    book.fringeAccounts_[{WholeField(accounts, "TYPE"), WholeField(accounts, "BUDKEY")}] =
        TrimmedText(FieldText(accounts, "ACCOUNT"));
  }
  CloseRecordset(accounts);
  return book;
}

const BudgetLine* BudgetBook::Find(std::int32_t key) const {
  auto it = byKey_.find(key);
  return it == byKey_.end() ? nullptr : &lines_[it->second];
}

const std::vector<const BudgetLine*>& BudgetBook::Children(std::int32_t parentKey) const {
  auto it = children_.find(parentKey);
  return it == children_.end() ? kNoLines : it->second;
}

// For a line whose parent is a top-level account, the first step finds that account and gives
// depth 2. The account's parentKey is 0, so the loop stops there. A parent key with no line stops
// the count early.
int BudgetBook::Depth(const BudgetLine& line) const {
  int depth = 1;
  const BudgetLine* at = &line;
  // A parent chain longer than the budget would be a loop in the stored tree: stop there.
  while (at->parentKey != 0 && depth <= static_cast<int>(lines_.size())) {
    at = Find(at->parentKey);
    if (!at) break;
    ++depth;
  }
  return depth;
}

// Walks depth-first with an explicit stack, and the starting key itself is never in the result.
// Only "+" lines are expanded, and the visited set keeps an account reached twice from being
// expanded again.
std::vector<std::int32_t> BudgetBook::DescendantKeys(std::int32_t key, bool withFringes) const {
  std::vector<std::int32_t> keys;
  std::set<std::int32_t> visited{key};
  std::vector<std::int32_t> pending{key};
  while (!pending.empty()) {
    std::int32_t parent = pending.back();
    pending.pop_back();
    for (const BudgetLine* line : Children(parent)) {
      if (line->IsSubtotal() || line->IsText()) continue;
      if (line->IsFringe() && !withFringes) continue;
      keys.push_back(line->key);
      if (line->IsAccount() && visited.insert(line->key).second) pending.push_back(line->key);
    }
  }
  return keys;
}

double BudgetBook::FringeTotal(const std::vector<std::int32_t>& keys) const {
  double sum = 0;
  for (std::int32_t key : keys) {
    const BudgetLine* line = Find(key);
    // Keys with no line are skipped.
    if (line && line->IsFringe()) sum += line->total;
  }
  return sum;
}

bool BudgetBook::HasFringeLines(std::int32_t key) const {
  for (std::int32_t k : DescendantKeys(key, true)) {
    const BudgetLine* line = Find(k);
    if (line && line->IsFringe()) return true;
  }
  return false;
}

std::optional<std::string> BudgetBook::UnitName(std::int32_t recid, bool plural) const {
  auto it = units_.find(recid);
  if (it == units_.end()) return std::nullopt;
  const std::string& name = plural ? it->second.plural : it->second.singular;
  // An empty plural falls back to the singular. An empty singular gives an empty string rather
  // than nothing.
  return name.empty() ? it->second.singular : name;
}

std::string BudgetBook::FringeNames(std::int32_t key) const {
  auto it = fringeNames_.find(key);
  return it == fringeNames_.end() ? std::string() : it->second;
}

// With method 2 and section 3, the lookup is (2, 3). Method 3 ignores both arguments and looks up
// (3, 0). Any other method, 0 included, yields "" without a lookup.
std::string BudgetBook::FringeAccount(std::int32_t accountKey, std::int32_t section) const {
  std::int32_t key = 0;
  switch (postingMethod_) {
    case 1:
      key = accountKey;
      break;
    case 2:
      key = section;
      break;
    case 3:
      key = 0;
      break;
    default:
      return "";
  }
  auto it = fringeAccounts_.find({postingMethod_, key});
  return it == fringeAccounts_.end() ? std::string() : it->second;
}

}  // namespace vantprint
