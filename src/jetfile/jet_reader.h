// A Jet database file open through libmdb, read-only: its user tables, their columns and indexes,
// and their rows as values.
//
// libmdb tells what it finds wrong with a file on the standard error stream and reads on with
// what it has. The reader keeps those complaints out of the user's terminal and treats the first
// one as the file being damaged, so a damaged file gives one clear error rather than half a copy.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/value.h"
#include "jetfile/jet_header.h"

namespace vantprint::jet {

// libmdb's column types (mdbtools.h), named as Jet names them.
enum class JetType {
  YesNo = 0x01,
  Byte = 0x02,
  Integer = 0x03,
  Long = 0x04,
  Currency = 0x05,
  Single = 0x06,
  Double = 0x07,
  DateTime = 0x08,
  Binary = 0x09,
  Text = 0x0a,
  Ole = 0x0b,
  Memo = 0x0c,
  ReplicationId = 0x0f,
  Decimal = 0x10,
  Complex = 0x12,
};

struct JetColumn {
  std::string name;
  JetType type = JetType::Text;
  int definedSize = 0;  // characters, for text columns
};

struct JetIndexKey {
  std::string column;
  bool descending = false;
};

struct JetIndex {
  std::string name;
  bool primaryKey = false;
  bool unique = false;
  std::vector<JetIndexKey> keys;
};

struct JetTableShape {
  std::string name;
  long rowCount = 0;  // as the table's definition gives it
  std::vector<JetColumn> columns;
  std::vector<JetIndex> indexes;  // relationships' references left out
};

struct JetFileData;
struct JetTableData;

class JetTableRows;

class JetFile {
 public:
  // Opens the file read-only. Throws JetFileError naming it when it is missing, not a Jet file,
  // cut short or damaged.
  explicit JetFile(const std::string& path);
  ~JetFile();
  JetFile(const JetFile&) = delete;
  JetFile& operator=(const JetFile&) = delete;

  const std::string& Path() const;

  // The names of the user tables, in the file's order.
  const std::vector<std::string>& TableNames() const;

  // The table's columns, indexes and row count. Throws JetFileError when it cannot be read.
  JetTableShape Shape(const std::string& table);

  // The table's rows, one at a time.
  JetTableRows Rows(const std::string& table);

  // Throws JetFileError naming the file and libmdb's first complaint when there was one.
  void CheckComplaints();

 private:
  friend class JetTableRows;
  std::unique_ptr<JetFileData> d_;
};

class JetTableRows {
 public:
  ~JetTableRows();
  JetTableRows(JetTableRows&&) noexcept;
  JetTableRows(const JetTableRows&) = delete;
  JetTableRows& operator=(const JetTableRows&) = delete;

  // Reads the next row into values (one per column, in the shape's order). False after the last.
  // Throws JetFileError when the file turns out damaged.
  bool Next(std::vector<Value>& values);

 private:
  friend class JetFile;
  explicit JetTableRows(std::unique_ptr<JetTableData> d);
  std::unique_ptr<JetTableData> d_;
};

}  // namespace vantprint::jet
