/*
 * Opens queries on the project, or on a given database, through the component. When no text is
 * given, the query text falls back to the component's SqlText. Fields are read as text. DataLookup
 * reads DATA settings, ReadLongText follows a full field into its USTRINGS continuation rows, and
 * DataRegistryRead walks the DATAPATHS tree to a DATAVALUES value. SaveRecord and SetDirtyFlag
 * mark the project as changed both in the component and with the host.
 */
#include "component/query_helpers.h"
#include "data/sql_text.h"

#include <algorithm>
#include <cctype>

#include "component/component.h"

namespace vantprint {

namespace {

// Only spaces are trimmed; tabs and line breaks stay.
std::string Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return std::string(s.substr(b, e - b));
}

Recordset OpenQuery(Component& c, std::optional<std::string_view> sql, Database* db,
                    RecordsetKind kind, const char* who) {
  std::string text = sql ? std::string(*sql) : c.SqlText;
  // A blank query only brings a warning when there is a UI, and it is still sent to the database.
  if (Trim(text).empty() && c.ui) {
    c.ui->Message(std::string("Empty SQL passed to ") + who, "WARNING!!!", MessageIcon::Critical,
                  MessageButtons::Ok);
  }
  // A database passed in takes precedence over the project. With neither, the call throws before
  // anything is opened.
  Database* target = db ? db : c.prjDatabase.get();
  if (!target) throw DatabaseError("No project database is open.");
  return target->OpenRecordset(text, kind);
}

}  // namespace

Recordset ROsqlString(Component& c, std::optional<std::string_view> sql, Database* db) {
  return OpenQuery(c, sql, db, RecordsetKind::Snapshot, "ROsqlString");
}

// This overload always queries the project database, passing the numbers to OpenRecordset beside
// the text; it never falls back to SqlText.
Recordset ROsqlString(Component& c, std::string_view sql,
                      const std::vector<std::int64_t>& numbers) {
  if (!c.prjDatabase) throw DatabaseError("No project database is open.");
  return c.prjDatabase->OpenRecordset(sql, numbers, RecordsetKind::Snapshot);
}

Recordset RWsqlString(Component& c, std::optional<std::string_view> sql, Database* db) {
  // The dynaset shows the same words as the snapshot, as the callers expect.
  return OpenQuery(c, sql, db, RecordsetKind::Dynaset, "ROsqlString");
}

std::string FieldText(const Recordset& rs, std::string_view field) {
  try {
    // A closed recordset, an absent field or any exception while reading all give "", so a missing
    // value reads the same as an empty one.
    if (!rs.IsOpen() || !rs.HasField(field)) return "";
    return rs.Field(field).Text();
  } catch (const std::exception&) {
    return "";
  }
}

void CloseRecordset(Recordset& rs) {
  if (rs.IsOpen()) rs.Close();
}

std::string SqlQuote(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) {
    // Each double quote is doubled inside the quotes: a"b becomes "a""b".
    if (ch == '"') out += '"';
    out += ch;
  }
  return out + "\"";
}

std::string DataLookup(Component& c, std::string_view key, std::string_view subKey,
                       std::string_view field, std::string* xref) {
  // A blank field name reads DATA1.
  std::string name = Trim(field).empty() ? "DATA1" : std::string(field);
  // The key and the sub-key are trimmed and upper-cased before matching, so " lines " looks up
  // LINES.
  std::string sub = AsciiUpper(Trim(subKey));
  // An empty sub-key also matches a row whose SUBKEY was never filled.
  std::string subCondition =
      sub.empty() ? "(SUBKEY = \"\" OR SUBKEY Is Null)" : "SUBKEY = " + SqlQuote(sub);
  Recordset rs =
      ROsqlString(c, "SELECT * FROM DATA WHERE KEY = " + SqlQuote(AsciiUpper(Trim(key))) + " AND " +
                         subCondition);
  // No matching row gives "" and leaves *xref as it was. Otherwise the first matching row is used.
  if (rs.IsEOF()) return "";
  std::string value = FieldText(rs, name);
  if (xref) *xref = FieldText(rs, "XREFNUM");
  CloseRecordset(rs);
  return value;
}

std::string ReadLongText(Component& c, Database* db, const Recordset& rs, std::string_view field,
                         std::int16_t type, std::int32_t id) {
  // With a blank field name the size stays 0 and the text stays "", so the whole text comes from
  // USTRINGS.
  int size = 0;
  std::string text;
  if (!Trim(field).empty()) {
    size = rs.FieldSize(field);
    text = FieldText(rs, field);
  }
  // The overflow mark: the last character of a full field is code 255 (stored as UTF-8 "ÿ").
  static const std::string kMark = "\xC3\xBF";
  auto characters = [](const std::string& s) {
    return static_cast<int>(std::count_if(s.begin(), s.end(), [](char ch) {
      // Only bytes that are not UTF-8 continuation bytes are counted, so each character counts
      // once in the comparison with the field size.
      return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    }));
  };
  bool marked = text.size() >= kMark.size() &&
                text.compare(text.size() - kMark.size(), kMark.size(), kMark) == 0;
  // The text continues only when it fills the field and ends with the mark. For a field of size 10
  // holding 10 characters that end in "ÿ", the mark is dropped and the USTRINGS rows are appended
  // in SEQ_NUM order.
  bool continues = text.empty() || (characters(text) == size && marked);
  if (!continues) return text;
  if (!text.empty()) text.erase(text.size() - kMark.size());
  Recordset more = ROsqlString(c,
                               "SELECT * FROM USTRINGS WHERE TYPE = " + std::to_string(type) +
                                   " AND ID = " + std::to_string(id) + " ORDER BY SEQ_NUM",
                               db);
  for (; !more.IsEOF(); more.MoveNext()) text += FieldText(more, "TEXT");
  CloseRecordset(more);
  return text;
}

std::string DataRegistryRead(Component& c, std::string_view path, std::string_view valueName,
                             Database* db) {
  // All nodes are loaded once and searched with FindFirst for each path segment.
  Recordset nodes = RWsqlString(c, "SELECT * FROM DATAPATHS", db);
  std::string rest = Trim(path);
  // The path is normalised to end in one backslash without a leading one: "\Reports\Layout"
  // becomes "Reports\Layout\", and is walked as Reports, then Layout, from parent 0, the top
  // level.
  if (!rest.empty() && rest.front() == '\\') rest.erase(0, 1);
  if (rest.empty() || rest.back() != '\\') rest += '\\';
  std::string parent = "0";
  // The empty path leaves only the trailing "\": the value is looked up at the top level.
  if (rest == "\\") rest.clear();
  while (!rest.empty()) {
    size_t cut = rest.find('\\');
    std::string segment = rest.substr(0, cut);
    rest.erase(0, cut + 1);
    nodes.FindFirst("NAME = " + SqlQuote(segment) + " AND PARENT = " + parent);
    if (nodes.NoMatch()) return "";
    // The RECID of each node found becomes the parent for the next segment. Any segment that is
    // not found ends the read with "".
    parent = NumberText(nodes.Field("RECID").Number());
  }
  nodes.FindFirst("NAME = " + SqlQuote(valueName) + " AND PARENT = " + parent);
  if (nodes.NoMatch()) return "";
  std::string node = NumberText(nodes.Field("RECID").Number());
  CloseRecordset(nodes);
  Recordset values = ROsqlString(c, "SELECT * FROM DATAVALUES WHERE PARENT = " + node, db);
  std::string value;
  // Only the first DATAVALUES row under the node is read, and a null DATA gives "".
  if (!values.IsEOF() && !values.Field("DATA").IsNull()) value = values.Field("DATA").Text();
  CloseRecordset(values);
  return value;
}

void SetDirtyFlag(Component& c, const std::string& flag) {
  c.DirtyFlag = flag;
  // The flag is always kept on the component, but the host hears of it only when one is set.
  if (c.host) c.host->SetDirtyFlag(flag);
}

void SaveRecord(Component& c, Recordset& rs) {
  // The flag is set only after Update returns, so an update that throws leaves the project
  // unmarked.
  rs.Update();
  SetDirtyFlag(c, "Y");
}

}  // namespace vantprint
