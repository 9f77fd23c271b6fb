/*
 * Builds the one CallSheetBoard the call sheet consults for the whole board: every SCD strip,
 * every distinct BD strip-element pair, and each element's first and last use on scene strips.
 * ReadCallSheetBoard passes a lambda running the three readers in turn to c.boardFacts.Get with
 * the project database, so the queries run only when that call invokes it.
 */
#include "reports/day/call_sheet_facts.h"

#include <algorithm>
#include <cmath>

#include "component/component.h"
#include "component/query_helpers.h"
#include "data/recordset.h"
#include "reports/day/call_sheet_day.h"

namespace vantprint {

namespace {

// A scene strip on the board, as the first- and last-use counts take it.
constexpr const char* kUsesJoin =
    " FROM BD INNER JOIN SCD ON BD.STRIPID = SCD.STRIPID WHERE SCD.SEPARATOR_STRIP = False AND "
    "SCD.BOARD_STRIP = True";

// Null gives 0; other values are rounded, so 12.6 gives 13.
std::int32_t IdOf(const Value& v) {
  return v.IsNull() ? 0 : static_cast<std::int32_t>(std::lround(v.Number()));
}

// Keeps Null apart from 0, which counts as a real SEQ_NUM.
std::optional<double> NumberOrNone(const Value& v) {
  if (v.IsNull()) return std::nullopt;
  return v.Number();
}

void ReadStrips(Component& c, CallSheetBoard& board) {
  Recordset rs = ROsqlString(c, "SELECT STRIPID, SEQ_NUM, BDPARENT, MISC1 FROM SCD");
  for (; !rs.IsEOF(); rs.MoveNext()) {
    if (rs.Field("STRIPID").IsNull()) continue;
    // emplace keeps the first row read for a STRIPID that appears twice.
    board.strips.emplace(IdOf(rs.Field("STRIPID")),
                         BoardStrip{NumberOrNone(rs.Field("SEQ_NUM")), IdOf(rs.Field("BDPARENT")),
                                    Trimmed(FieldText(rs, "MISC1"))});
  }
  CloseRecordset(rs);
}

void ReadBreakdowns(Component& c, CallSheetBoard& board) {
  Recordset rs = ROsqlString(c, "SELECT DISTINCT STRIPID, ATTRIBUTE FROM BD");
  for (; !rs.IsEOF(); rs.MoveNext()) {
    // Rows with a Null id are skipped rather than stored as id 0.
    if (rs.Field("STRIPID").IsNull() || rs.Field("ATTRIBUTE").IsNull()) continue;
    board.breakdowns.insert(
        CallSheetBoard::BreakdownKey(IdOf(rs.Field("STRIPID")), IdOf(rs.Field("ATTRIBUTE"))));
  }
  CloseRecordset(rs);
}

void ReadUses(Component& c, CallSheetBoard& board) {
  Recordset first =
      ROsqlString(c, std::string("SELECT BD.ATTRIBUTE, MIN(SCD.SEQ_NUM) AS FIRSTUSE") + kUsesJoin +
                         " AND SCD.SEQ_NUM > 0 GROUP BY BD.ATTRIBUTE");
  for (; !first.IsEOF(); first.MoveNext()) {
    if (first.Field("ATTRIBUTE").IsNull()) continue;
    board.uses[IdOf(first.Field("ATTRIBUTE"))].firstAfterStart =
        NumberOrNone(first.Field("FIRSTUSE"));
  }
  CloseRecordset(first);
  Recordset last = ROsqlString(c, std::string("SELECT BD.ATTRIBUTE, MAX(SCD.SEQ_NUM) AS LASTUSE") +
                                      kUsesJoin + " GROUP BY BD.ATTRIBUTE");
  for (; !last.IsEOF(); last.MoveNext()) {
    // uses[] creates the entry when needed, so an element with no strip above 0 keeps
    // firstAfterStart empty but still gets its last use.
    if (last.Field("ATTRIBUTE").IsNull()) continue;
    board.uses[IdOf(last.Field("ATTRIBUTE"))].last = NumberOrNone(last.Field("LASTUSE"));
  }
  CloseRecordset(last);
}

}  // namespace

const CallSheetBoard& ReadCallSheetBoard(Component& c) {
  // Throws before consulting the cache, so there is no board without an open project.
  if (!c.prjDatabase) throw DatabaseError("No project database is open.");
  return c.boardFacts.Get<CallSheetBoard>(*c.prjDatabase, [&c] {
    CallSheetBoard board;
    ReadStrips(c, board);
    ReadBreakdowns(c, board);
    ReadUses(c, board);
    return board;
  });
}

}  // namespace vantprint
