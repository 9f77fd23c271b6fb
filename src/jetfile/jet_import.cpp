// Copying a Jet file into a new SQLite file: the tables, their rows, then their indexes, in one
// transaction on a file under a temporary name that becomes the output only at the end.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "data/database.h"
#include "data/row_writer.h"
#include "jetfile/jet_header.h"
#include "jetfile/jet_reader.h"
#include "jetfile/jet_schema.h"
#include "jetfile/jetfile.h"

namespace vantprint::jet {

namespace fs = std::filesystem;

namespace {

// Progress is reported every so many rows, and at each table's end.
constexpr long kProgressStep = 256;

// A new empty file beside the output (a file of no bytes is an empty SQLite database), removed
// when the object goes unless it was kept.
class PartFile {
 public:
  explicit PartFile(const std::string& output) {
    std::string pattern = output + ".part-XXXXXX";
    int fd = mkstemp(pattern.data());
    if (fd < 0) throw DatabaseError("Cannot write \"" + output + "\": " + std::strerror(errno));
    ::close(fd);
    path_ = pattern;
  }
  ~PartFile() {
    if (!kept_) {
      std::error_code ec;
      fs::remove(path_, ec);
    }
  }
  PartFile(const PartFile&) = delete;
  PartFile& operator=(const PartFile&) = delete;

  const std::string& Path() const { return path_; }

  // Gives the finished file its permissions and its name.
  void Keep(const std::string& output, unsigned mode, bool replace) {
    ::chmod(path_.c_str(), static_cast<mode_t>(mode));
    if (replace) {
      if (std::rename(path_.c_str(), output.c_str()) != 0) Fail(output);
    } else {
      // link() does not replace: an output that appeared meanwhile is left alone.
      if (::link(path_.c_str(), output.c_str()) != 0) Fail(output);
      std::error_code ec;
      fs::remove(path_, ec);
    }
    kept_ = true;
  }

 private:
  [[noreturn]] static void Fail(const std::string& output) {
    throw DatabaseError("Cannot write \"" + output + "\": " + std::strerror(errno));
  }

  std::string path_;
  bool kept_ = false;
};

}  // namespace

bool IsJetFile(const std::string& path) {
  return ReadJetHeader(path).has_value();
}

std::vector<JetTableSummary> ListJetTables(const std::string& jetPath) {
  JetFile file(jetPath);
  std::vector<JetTableSummary> tables;
  for (const std::string& name : file.TableNames()) {
    tables.push_back({name, file.Shape(name).rowCount});
  }
  return tables;
}

ImportSummary ImportJetFile(const std::string& jetPath, const std::string& sqlitePath,
                            const ImportOptions& options) {
  std::error_code ec;
  if (!options.replace && fs::exists(sqlitePath, ec)) {
    throw DatabaseError("\"" + sqlitePath + "\" already exists; the import writes a new file.");
  }
  JetFile file(jetPath);
  std::vector<JetTableShape> tables;
  ImportProgress progress;
  for (const std::string& name : file.TableNames()) {
    tables.push_back(file.Shape(name));
    progress.rowsTotal += tables.back().rowCount;
  }
  const std::vector<std::vector<std::string>> indexNames = IndexNames(tables);

  PartFile part(sqlitePath);
  ImportSummary summary;
  {
    std::shared_ptr<Database> db = Database::Open(part.Path(), OpenMode::ReadWrite);
    // The part file is thrown away on any failure, so it needs no rollback journal.
    db->ExecuteScript("PRAGMA journal_mode = OFF; BEGIN;");
    for (const JetTableShape& table : tables) {
      db->ExecuteScript(CreateTableSql(table));
      std::vector<std::string> columns;
      for (const JetColumn& column : table.columns) columns.push_back(column.name);
      RowWriter writer(*db, table.name, columns);
      JetTableRows rows = file.Rows(table.name);
      std::vector<Value> values;
      progress.table = table.name;
      if (options.onProgress) options.onProgress(progress);
      while (rows.Next(values)) {
        writer.Add(values);
        ++summary.rows;
        if (++progress.rowsDone % kProgressStep == 0 && options.onProgress) {
          options.onProgress(progress);
        }
      }
      ++summary.tables;
    }
    for (size_t t = 0; t < tables.size(); ++t) {
      for (size_t i = 0; i < tables[t].indexes.size(); ++i) {
        try {
          db->ExecuteScript(CreateIndexSql(tables[t], tables[t].indexes[i], indexNames[t][i]));
        } catch (const DatabaseError& e) {
          throw DatabaseError("The index " + tables[t].indexes[i].name + " of the table " +
                              tables[t].name + " cannot be made: " + e.what());
        }
        ++summary.indexes;
      }
    }
    file.CheckComplaints();
    db->ExecuteScript("COMMIT;");
    if (options.onProgress) options.onProgress(progress);
  }
  part.Keep(sqlitePath, options.fileMode, options.replace);
  return summary;
}

}  // namespace vantprint::jet
