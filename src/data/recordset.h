// A query's rows with a current position, in the three kinds the reports use:
//  - Snapshot: read-only; every row is read when it opens, so counts and moves are exact.
//  - Dynaset: a snapshot that can also edit its rows and add rows, writing through to the table.
//  - Table: a whole table that can Seek on one of its named indexes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/value.h"

namespace vantprint {

class Database;
struct RecordsetData;

enum class RecordsetKind { Snapshot, Dynaset, Table };

class Recordset {
 public:
  Recordset();  // closed
  ~Recordset();
  Recordset(Recordset&&) noexcept;
  Recordset& operator=(Recordset&&) noexcept;
  Recordset(const Recordset&) = delete;
  Recordset& operator=(const Recordset&) = delete;

  bool IsOpen() const;
  RecordsetKind Kind() const;
  // The table name for a table recordset or a query over one table; "" otherwise.
  const std::string& Name() const;

  // Position. A new recordset stands on its first row (or at EOF when it is empty).
  bool IsEOF() const;
  bool IsBOF() const;
  long RecordCount() const;
  long AbsolutePosition() const;  // 0-based; -1 at BOF or EOF
  void MoveFirst();
  void MoveLast();
  void MoveNext();
  void MovePrevious();

  // Fields of the current row by name (any case). Throws DatabaseError for an unknown field or
  // when there is no current row.
  const Value& Field(std::string_view name) const;
  // The same by column number, for loops over many rows: FieldIndex looks the name up once (it
  // throws as Field does), Field(column) then reads the current row's value at that column.
  int FieldIndex(std::string_view name) const;
  const Value& Field(int column) const;
  bool HasField(std::string_view name) const;
  const std::vector<std::string>& FieldNames() const;
  // The defined size of a text field (TEXT(50) gives 50); 0 for other fields.
  int FieldSize(std::string_view name) const;

  // Jet criteria such as: NAME = "X" AND PARENT = 0. FindFirst searches from the first row,
  // FindNext from the row after the current one. On no match the position stays and NoMatch()
  // is true.
  void FindFirst(std::string_view criteria);
  void FindNext(std::string_view criteria);
  bool NoMatch() const;

  // Table recordsets: the index to seek on, by name (such as "SCD6"), then the comparison
  // ("=", ">=", ">", "<=", "<") and the key values of the index's leading columns.
  void SetIndex(std::string_view indexName);
  void Seek(std::string_view comparison, const std::vector<Value>& keys);

  // Editing (dynaset and table). Edit starts changing the current row, AddNew a new row; SetField
  // changes the buffer; Update writes it in one transaction; CancelUpdate drops it.
  void Edit();
  void AddNew();
  void SetField(std::string_view name, Value value);
  void Update();
  void CancelUpdate();

  void Close();

 private:
  friend class Database;
  explicit Recordset(std::unique_ptr<RecordsetData> data);
  std::unique_ptr<RecordsetData> d_;
};

}  // namespace vantprint
