// The small operations every report reads the project through.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/database.h"

namespace vantprint {

struct Component;

// Opens a query read-only as a snapshot on db (the project when db is null). With no text the
// component's SqlText is used. Empty text shows "Empty SQL passed to ROsqlString" (critical,
// "WARNING!!!") and the open is still attempted, so the engine's error follows.
Recordset ROsqlString(Component& c, std::optional<std::string_view> sql = std::nullopt,
                      Database* db = nullptr);
// A query with ? marks for whole numbers, read-only on the project (Database::OpenRecordset).
Recordset ROsqlString(Component& c, std::string_view sql, const std::vector<std::int64_t>& numbers);
// The same, opened as an updatable dynaset.
Recordset RWsqlString(Component& c, std::optional<std::string_view> sql = std::nullopt,
                      Database* db = nullptr);

// The field's value as text; "" for Null and for any error (no such field, no current row).
std::string FieldText(const Recordset& rs, std::string_view field);

// Closes an open recordset; does nothing to a closed one.
void CloseRecordset(Recordset& rs);

// The text with every double quote doubled, in double quotes: ab"c gives "ab""c".
std::string SqlQuote(std::string_view text);

// The field (DATA1 when empty) of the first DATA row whose KEY and SUBKEY equal key and subKey
// (upper-cased, trimmed). Its XREFNUM goes to xref. No row: "" and xref unchanged.
std::string DataLookup(Component& c, std::string_view key, std::string_view subKey,
                       std::string_view field, std::string* xref = nullptr);

// A text that may continue in USTRINGS rows of the given TYPE and ID.
std::string ReadLongText(Component& c, Database* db, const Recordset& rs, std::string_view field,
                         std::int16_t type, std::int32_t id);

// A value of the path registry (DATAPATHS, DATAVALUES): "" at the first missing node.
std::string DataRegistryRead(Component& c, std::string_view path, std::string_view valueName,
                             Database* db = nullptr);

// Writes the edited record and tells the host the project changed.
void SaveRecord(Component& c, Recordset& rs);
void SetDirtyFlag(Component& c, const std::string& flag);

}  // namespace vantprint
