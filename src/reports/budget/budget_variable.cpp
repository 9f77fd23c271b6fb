// The budget header variables of the budget layouts and of the topsheet's header.
#include <cmath>

#include "component/component.h"
#include "component/number_text.h"
#include "component/query_helpers.h"
#include "data/recordset.h"
#include "output/date_formats.h"
#include "output/dates.h"
#include "output/text_block.h"
#include "output/value_format.h"
#include "reports/budget/budget_book.h"
#include "reports/budget/budget_reports.h"
#include "reports/budget/budget_text.h"

namespace vantprint {

namespace {

constexpr const char* kUntitledAccount = "Untitled Account";

// Mode 0 gives " (Planned)", 1 " (Actual)" and 2 " (Comparison)"; any other mode adds nothing to
// the account heading.
std::string ModeSuffix(std::int16_t mode) {
  switch (mode) {
    case 0:
      return " (Planned)";
    case 1:
      return " (Actual)";
    case 2:
      return " (Comparison)";
    default:
      return "";
  }
}

// Takes the time from the component's clock when one is set, otherwise from a local system clock,
// and formats that moment's date serial with the given format.
std::string Today(Component& c, std::string_view format) {
  SystemClock system;
  const Clock& clock = c.clock ? *c.clock : system;
  return FormatDate(SerialOf(clock.Now()), format);
}

// The budget's number: the text's leading number, or the active budget's for a blank text.
std::int32_t BudgetNumber(Component& c, const std::string& budgetID) {
  if (!TrimmedText(budgetID).empty()) return ToInt32(LeadingNumber(budgetID));
  // A blank budget text falls back to the active budget; with none active the number is 0.
  std::optional<ActiveBudget> active = FindActiveBudget(c);
  return active ? active->id : 0;
}

std::string AccountHeading(Component& c, std::int32_t accountKey, std::int16_t mode) {
  Recordset rs = ROsqlString(
      c, "SELECT ACCOUNT, [DESC] FROM BUD WHERE BUDKEY = " + std::to_string(accountKey));
  // The heading stays "Untitled Account" when no BUD row has the key; ACCOUNT is trimmed but DESC
  // is used as stored.
  std::string heading = kUntitledAccount;
  if (!rs.IsEOF()) heading = TrimmedText(FieldText(rs, "ACCOUNT")) + " - " + FieldText(rs, "DESC");
  CloseRecordset(rs);
  return heading + ModeSuffix(mode);
}

// The day counts and finish date of the budget's SYSDATA39 row.
std::string DaysVariable(Component& c, const std::string& key, const std::string& budgetID) {
  // Only the first matching row is read; no row leaves every key's value empty.
  Recordset rs = ROsqlString(c, "SELECT * FROM DATA WHERE KEY = " + SqlQuote("SYSDATA39") +
                                    " AND XREFNUM = " + std::to_string(BudgetNumber(c, budgetID)));
  std::string value;
  if (!rs.IsEOF()) {
    const std::string shooting = TrimmedText(FieldText(rs, "SUBKEY"));
    const std::string travel = TrimmedText(FieldText(rs, "SUBKEYUPLO"));
    const std::string holiday = TrimmedText(FieldText(rs, "DATA1"));
    const std::string rehearsal = TrimmedText(FieldText(rs, "DATA2"));
    // Exactly one key can match, so the later tests never overwrite an earlier value.
    if (key == "SD") value = shooting;
    if (key == "TH") value = travel;
    if (key == "HD") value = holiday;
    if (key == "RH") value = rehearsal;
    // TTL adds the leading numbers of the four counts, so "10", "2", "1" and "3" give 16, then
    // formats the sum with QuantityText.
    if (key == "TTL") {
      value = QuantityText(LeadingNumber(shooting) + LeadingNumber(travel) +
                           LeadingNumber(holiday) + LeadingNumber(rehearsal));
    }
    if (key == "FD") {
      const std::string stored = TrimmedText(FieldText(rs, "DATA3"));
      // A finish date that is not in the stored form prints as it was typed.
      value = ParseStoredDate(stored).days == 0 ? stored : FormatLongDate(c.DateFormats, stored);
    }
  }
  CloseRecordset(rs);
  return value;
}

}  // namespace

std::string BudgetVariable(Component& c, const std::string& name, std::int16_t mode,
                           std::int32_t accountKey, const std::string& budgetID) {
  // Names are trimmed and upper-cased, so "sd" and " SD " select the same variable.
  const std::string key = UpperCased(TrimmedText(name));
  // An account key of 0 means the heading is not for a single account's page.
  const bool withAccount = accountKey != 0;
  if (key == "P2HD")
    return DataLookup(c, "[*PROJECT_TITLE*]", "", "DATA1") + "  " + Today(c, "mm-dd-yyyy");
  if (key == "P2HD2") return AccountHeading(c, accountKey, mode);
  if (key == "PGH") return withAccount ? "No." : "";
  if (key == "QTH") {
    // With an account, QTH carries kBlockBreakMark between its parts.
    if (withAccount) return "DAYS/WEEKS/" + std::string(kBlockBreakMark) + "QUANTITY/%";
    // Without an account, only comparison mode prints a PLAN heading.
    return mode == 2 ? std::string(kBlockBreakMark) + "PLAN" : "";
  }
  if (key == "TH1") {
    if (!withAccount) return "";
    if (mode == 0 || mode == 1) return "RATE/AMOUNT";
    return mode == 2 ? "ACTUAL" : "";
  }
  if (key == "TH2") {
    if (mode == 0 || mode == 1) return "TOTALS";
    return mode == 2 ? "VARIANCE" : "";
  }
  if (key == "SD" || key == "TH" || key == "HD" || key == "RH" || key == "TTL" || key == "FD")
    return DaysVariable(c, key, budgetID);
  // Any unknown name gives an empty string.
  return "";
}

}  // namespace vantprint
