#include "jetfile/jet_reader.h"

#include <mdbtools.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "jetfile/jetfile.h"

namespace vantprint::jet {

namespace {

// Memo texts are converted into a buffer of libmdb's bind size; a text that fills it is read again
// with a larger one, up to the largest memo Jet keeps.
constexpr size_t kFirstBindSize = 256 * 1024;
constexpr size_t kLargestBindSize = size_t{1} << 30;
// Row pointers on a data page keep flags in their top bits.
constexpr int kRowOffsetMask = 0x1fff;

// What libmdb writes while the file is read: libmdb's way of saying the file is damaged. The text
// goes to a buffer instead of the terminal.
class Complaints {
 public:
  Complaints() : stream_(open_memstream(&text_, &size_)) {}
  ~Complaints() {
    if (stream_) std::fclose(stream_);
    std::free(text_);
  }
  Complaints(const Complaints&) = delete;
  Complaints& operator=(const Complaints&) = delete;

  FILE* Stream() const { return stream_; }

  // The first line libmdb wrote; "" when it wrote nothing.
  std::string First() {
    if (!stream_) return "";
    std::fflush(stream_);
    std::string all(text_ ? text_ : "", size_);
    size_t start = all.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return "";
    size_t end = all.find_first_of("\r\n", start);
    return all.substr(start, end == std::string::npos ? std::string::npos : end - start);
  }

 private:
  char* text_ = nullptr;
  size_t size_ = 0;
  FILE* stream_ = nullptr;
};

// While alive, the C library's standard error and output streams are the complaints buffer
// (libmdb writes some of its complaints to standard output too). The GNU C library lets stderr and
// stdout be assigned; only libmdb's calls run inside one of these.
class QuietLibrary {
 public:
  explicit QuietLibrary(Complaints& complaints) : savedErr_(stderr), savedOut_(stdout) {
    if (!complaints.Stream()) return;
    std::fflush(stdout);
    stderr = complaints.Stream();
    stdout = complaints.Stream();
  }
  ~QuietLibrary() {
    stderr = savedErr_;
    stdout = savedOut_;
  }
  QuietLibrary(const QuietLibrary&) = delete;
  QuietLibrary& operator=(const QuietLibrary&) = delete;

 private:
  FILE* savedErr_;
  FILE* savedOut_;
};

std::string Quoted(const std::string& path) {
  return "\"" + path + "\"";
}

MdbColumn* ColumnAt(MdbTableDef* table, unsigned i) {
  return static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
}

// The file's catalog of tables, read from its object table (always on page 2) into mdb->catalog as
// libmdb's own catalog reading does, without the objects' property blobs: those are not needed here
// (a table's rows and indexes do not depend on them), and decoding a damaged blob can make libmdb
// allocate without bound. False when the object table cannot be read.
bool ReadTableCatalog(MdbHandle* mdb) {
  if (mdb->catalog) mdb_free_catalog(mdb);
  mdb->catalog = g_ptr_array_new();
  mdb->num_catalog = 0;
  constexpr unsigned kObjectTablePage = 2;
  MdbCatalogEntry objects{};
  objects.mdb = mdb;
  objects.object_type = MDB_TABLE;
  objects.table_pg = kObjectTablePage;
  std::snprintf(objects.object_name, sizeof objects.object_name, "%s", "MSysObjects");
  std::unique_ptr<MdbTableDef, void (*)(MdbTableDef*)> table(mdb_read_table(&objects),
                                                             mdb_free_tabledef);
  if (!table || !mdb_read_columns(table.get())) return false;
  // libmdb writes each bound column as text of up to the bind size.
  std::vector<char> id(mdb->bind_size), name(mdb->bind_size), type(mdb->bind_size),
      flags(mdb->bind_size);
  const std::pair<const char*, char*> bindings[] = {
      {"Id", id.data()}, {"Name", name.data()}, {"Type", type.data()}, {"Flags", flags.data()}};
  for (const auto& [column, buffer] : bindings) {
    if (mdb_bind_column_by_name(table.get(), const_cast<char*>(column), buffer, nullptr) == -1)
      return false;
  }
  mdb_rewind_table(table.get());
  while (mdb_fetch_row(table.get())) {
    if (std::atoi(type.data()) != MDB_TABLE) continue;
    auto* entry = g_new0(MdbCatalogEntry, 1);
    entry->mdb = mdb;
    std::snprintf(entry->object_name, sizeof entry->object_name, "%s", name.data());
    entry->object_type = MDB_TABLE;
    // The object's id is its first page; the top byte holds flags.
    entry->table_pg = std::strtoul(id.data(), nullptr, 10) & 0x00FFFFFF;
    entry->flags = static_cast<int>(std::strtol(flags.data(), nullptr, 10));
    g_ptr_array_add(mdb->catalog, entry);
    ++mdb->num_catalog;
  }
  return true;
}

// A C string libmdb allocated, taken over and freed.
std::string TakeText(char* text) {
  if (!text) return "";
  std::string out(text);
  g_free(text);
  return out;
}

}  // namespace

struct JetFileData {
  std::string path;
  JetHeader header;
  Complaints complaints;
  MdbHandle* mdb = nullptr;
  std::vector<std::string> tableNames;
  std::vector<MdbCatalogEntry*> tableEntries;

  ~JetFileData() {
    if (mdb) {
      QuietLibrary quiet(complaints);
      mdb_close(mdb);
    }
  }

  [[noreturn]] void Damaged(const std::string& what) {
    throw JetFileError(Quoted(path) + " is damaged: " + what);
  }

  MdbCatalogEntry* Entry(const std::string& table) {
    for (size_t i = 0; i < tableNames.size(); ++i) {
      if (tableNames[i] == table) return tableEntries[i];
    }
    throw JetFileError("The table " + table + " is not in " + Quoted(path));
  }
};

struct JetTableData {
  JetFileData* file = nullptr;
  MdbTableDef* table = nullptr;
  std::vector<char> oleChunk;

  ~JetTableData() {
    if (table) {
      QuietLibrary quiet(file->complaints);
      mdb_free_tabledef(table);
    }
  }
};

JetFile::JetFile(const std::string& path) : d_(std::make_unique<JetFileData>()) {
  d_->path = path;
  d_->header = RequireJetFile(path);
  {
    QuietLibrary quiet(d_->complaints);
    d_->mdb = mdb_open(path.c_str(), MDB_NOFLAGS);
    if (d_->mdb) {
      mdb_set_bind_size(d_->mdb, kFirstBindSize);
      if (!ReadTableCatalog(d_->mdb)) {
        CheckComplaints();
        d_->Damaged("its catalog cannot be read");
      }
    }
  }
  CheckComplaints();
  if (!d_->mdb) d_->Damaged("it cannot be opened");
  for (unsigned i = 0; i < d_->mdb->num_catalog; ++i) {
    auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(d_->mdb->catalog, i));
    if (entry->object_type != MDB_TABLE || !mdb_is_user_table(entry)) continue;
    d_->tableNames.emplace_back(entry->object_name);
    d_->tableEntries.push_back(entry);
  }
}

JetFile::~JetFile() = default;

const std::string& JetFile::Path() const {
  return d_->path;
}

const std::vector<std::string>& JetFile::TableNames() const {
  return d_->tableNames;
}

void JetFile::CheckComplaints() {
  std::string first = d_->complaints.First();
  if (!first.empty()) d_->Damaged(first);
}

JetTableShape JetFile::Shape(const std::string& name) {
  MdbCatalogEntry* entry = d_->Entry(name);
  JetTableShape shape;
  shape.name = name;
  {
    QuietLibrary quiet(d_->complaints);
    MdbTableDef* table = mdb_read_table(entry);
    if (!table) {
      CheckComplaints();
      d_->Damaged("the table " + name + " cannot be read");
    }
    std::unique_ptr<MdbTableDef, void (*)(MdbTableDef*)> owned(table, mdb_free_tabledef);
    // mdb_read_indices answers nothing useful; the list it fills says whether it read.
    if (!mdb_read_columns(table) || (mdb_read_indices(table), !table->indices)) {
      CheckComplaints();
      d_->Damaged("the columns of the table " + name + " cannot be read");
    }
    shape.rowCount = table->num_rows;
    const bool jet3 = d_->mdb->f->jet_version == MDB_VER_JET3;
    for (unsigned i = 0; i < table->num_cols; ++i) {
      MdbColumn* col = ColumnAt(table, i);
      JetColumn column;
      column.name = col->name;
      column.type = static_cast<JetType>(col->col_type);
      // Jet 4 keeps text as UCS-2: its defined size is in bytes, two to a character.
      if (column.type == JetType::Text)
        column.definedSize = jet3 ? col->col_size : col->col_size / 2;
      shape.columns.push_back(std::move(column));
    }
    for (unsigned i = 0; i < table->num_idxs; ++i) {
      auto* idx = static_cast<MdbIndex*>(g_ptr_array_index(table->indices, i));
      // Type 2 is the foreign side of a relationship: no index of this table's own.
      constexpr unsigned char kPrimaryKey = 1, kReference = 2;
      if (idx->index_type == kReference || idx->num_keys == 0) continue;
      JetIndex index;
      index.name = idx->name;
      index.primaryKey = idx->index_type == kPrimaryKey;
      index.unique = index.primaryKey || (idx->flags & MDB_IDX_UNIQUE);
      for (unsigned k = 0; k < idx->num_keys && k < MDB_MAX_IDX_COLS; ++k) {
        int column = idx->key_col_num[k];
        if (column < 1 || static_cast<unsigned>(column) > table->num_cols) {
          d_->Damaged("the index " + index.name + " of the table " + name +
                      " names a column it does not have");
        }
        index.keys.push_back({ColumnAt(table, column - 1)->name, idx->key_col_order[k] != MDB_ASC});
      }
      shape.indexes.push_back(std::move(index));
    }
  }
  CheckComplaints();
  return shape;
}

JetTableRows JetFile::Rows(const std::string& name) {
  MdbCatalogEntry* entry = d_->Entry(name);
  auto rows = std::make_unique<JetTableData>();
  rows->file = d_.get();
  {
    QuietLibrary quiet(d_->complaints);
    rows->table = mdb_read_table(entry);
    if (rows->table && mdb_read_columns(rows->table)) mdb_rewind_table(rows->table);
  }
  CheckComplaints();
  if (!rows->table || !rows->table->columns) d_->Damaged("the table " + name + " cannot be read");
  return JetTableRows(std::move(rows));
}

JetTableRows::JetTableRows(std::unique_ptr<JetTableData> d) : d_(std::move(d)) {}
JetTableRows::~JetTableRows() = default;
JetTableRows::JetTableRows(JetTableRows&&) noexcept = default;

namespace {

// One field of the current row: where its bytes lie on the data page.
struct RowField {
  bool isNull = false;
  int start = 0;
  int size = 0;
};

std::int64_t Int64At(const unsigned char* bytes) {
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | bytes[i];
  return static_cast<std::int64_t>(v);
}

// A single as the shortest decimal that reads back as the same single: 0.15, not 0.150000006.
double SingleAsDecimal(float f) {
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof text - 1, f);
  if (ec != std::errc()) return f;
  *end = '\0';
  return std::strtod(text, nullptr);
}

// A memo's text; the bind size grows until the whole text fits.
std::string MemoText(MdbHandle* mdb, const RowField& field) {
  for (;;) {
    std::string text =
        TakeText(mdb_col_to_string(mdb, mdb->pg_buf, field.start, MDB_MEMO, field.size));
    if (text.size() + 8 < mdb->bind_size || mdb->bind_size >= kLargestBindSize) return text;
    mdb_set_bind_size(mdb, mdb->bind_size * 4);
  }
}

// The bytes of an OLE field, read chunk by chunk through the column's bind buffer.
Bytes OleBytes(MdbHandle* mdb, MdbColumn* col, const RowField& field, std::vector<char>& chunk) {
  Bytes bytes;
  if (field.size < MDB_MEMO_OVERHEAD) return bytes;
  char header[MDB_MEMO_OVERHEAD];
  std::memcpy(header, mdb->pg_buf + field.start, MDB_MEMO_OVERHEAD);
  chunk.resize(mdb->bind_size);
  col->bind_ptr = chunk.data();
  struct Unbind {
    MdbColumn* col;
    ~Unbind() { col->bind_ptr = nullptr; }
  } unbind{col};
  for (size_t n = mdb_ole_read(mdb, col, header, chunk.size()); n > 0;
       n = mdb_ole_read_next(mdb, col, header)) {
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<long>(n));
  }
  return bytes;
}

Value FieldValue(MdbHandle* mdb, MdbColumn* col, const RowField& field, std::vector<char>& chunk) {
  const auto type = static_cast<JetType>(col->col_type);
  // A yes/no field has no bytes: its null bit is its value, set for yes.
  if (type == JetType::YesNo) return Value(field.isNull ? 0 : -1);
  if (field.isNull) return Value();
  const unsigned char* at = mdb->pg_buf + field.start;
  switch (type) {
    case JetType::Byte:
      return Value(static_cast<int>(at[0]));
    case JetType::Integer:
      return Value(
          static_cast<int>(static_cast<std::int16_t>(mdb_get_int16(mdb->pg_buf, field.start))));
    case JetType::Long:
    case JetType::Complex:
      return Value(static_cast<std::int64_t>(
          static_cast<std::int32_t>(mdb_get_int32(mdb->pg_buf, field.start))));
    case JetType::Currency:
      // Ten-thousandths of a unit in a 64-bit integer.
      return Value(static_cast<double>(Int64At(at)) / 10000.0);
    case JetType::Single:
      return Value(SingleAsDecimal(mdb_get_single(mdb->pg_buf, field.start)));
    case JetType::Double:
      return Value(mdb_get_double(mdb->pg_buf, field.start));
    case JetType::DateTime:
      // Jet keeps the serial day itself: no calendar conversion, so every date it can hold
      // (years 100 to 9999) comes across as it is.
      return Value(DateSerial{mdb_get_double(mdb->pg_buf, field.start)});
    case JetType::Text:
    case JetType::ReplicationId:
      return Value(
          TakeText(mdb_col_to_string(mdb, mdb->pg_buf, field.start, col->col_type, field.size)));
    case JetType::Memo:
      return Value(MemoText(mdb, field));
    case JetType::Decimal:
      return Value(std::strtod(
          TakeText(mdb_numeric_to_string(mdb, field.start, col->col_scale, col->col_prec)).c_str(),
          nullptr));
    case JetType::Ole:
      return Value(OleBytes(mdb, col, field, chunk));
    case JetType::YesNo:
    case JetType::Binary:
      break;
  }
  return Value(Bytes(at, at + field.size));
}

}  // namespace

bool JetTableRows::Next(std::vector<Value>& values) {
  JetFileData& file = *d_->file;
  MdbTableDef* table = d_->table;
  MdbHandle* mdb = file.mdb;
  {
    QuietLibrary quiet(file.complaints);
    if (!mdb_fetch_row(table)) {
      std::string first = file.complaints.First();
      if (!first.empty()) file.Damaged(first);
      return false;
    }
    // mdb_fetch_row has the row's page loaded and its number one behind cur_row. Its fields are
    // cracked again here because only the cracked fields tell an empty text from a Null.
    int rowStart = 0;
    size_t rowSize = 0;
    if (table->cur_row == 0 ||
        mdb_find_row(mdb, static_cast<int>(table->cur_row) - 1, &rowStart, &rowSize) != 0) {
      file.Damaged("a row of the table " + std::string(table->name) + " cannot be found");
    }
    MdbField fields[MDB_MAX_COLS];
    int count = mdb_crack_row(table, rowStart & kRowOffsetMask, rowSize, fields);
    if (count < 0 || static_cast<unsigned>(count) < table->num_cols) {
      file.Damaged("a row of the table " + std::string(table->name) + " cannot be read");
    }
    values.assign(table->num_cols, Value());
    const int pageSize = static_cast<int>(mdb->fmt->pg_size);
    for (unsigned i = 0; i < table->num_cols; ++i) {
      const MdbField& f = fields[i];
      if (f.colnum < 0 || static_cast<unsigned>(f.colnum) >= table->num_cols || f.start < 0 ||
          f.siz < 0 || f.start + f.siz > pageSize) {
        file.Damaged("a row of the table " + std::string(table->name) + " lies outside its page");
      }
      RowField field{f.is_null != 0, f.start, f.siz};
      values[f.colnum] = FieldValue(mdb, ColumnAt(table, f.colnum), field, d_->oleChunk);
    }
  }
  std::string first = file.complaints.First();
  if (!first.empty()) file.Damaged(first);
  return true;
}

}  // namespace vantprint::jet
