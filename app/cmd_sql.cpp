// vantprint sql "TEXT": one Jet SQL query, read-only, printed as tab-separated lines.
#include <cstdio>

#include "component/query_helpers.h"
#include "tool.h"

namespace vantprint::tool {

void AddSqlCommand(CLI::App& app, Tool& tool, ExitCode& code) {
  auto* cmd = app.add_subcommand("sql", "run one Jet SQL query read-only and print its rows");
  auto text = std::make_shared<std::string>();
  cmd->add_option("TEXT", *text, "the query")->required();
  cmd->callback([&tool, &code, text] {
    if (!IsReadOnlyQuery(*text)) {
      std::fprintf(stderr, "Only queries that read can run here; the project was not changed.\n");
      code = 1;
      return;
    }
    // A query needs the database alone: any project file can be read, a production's or not.
    Recordset rs = tool.database().OpenRecordset(*text, RecordsetKind::Snapshot);
    const auto& names = rs.FieldNames();
    std::string line;
    for (size_t i = 0; i < names.size(); ++i) line += (i ? "\t" : "") + names[i];
    std::puts(line.c_str());
    for (; !rs.IsEOF(); rs.MoveNext()) {
      line.clear();
      for (size_t i = 0; i < names.size(); ++i) line += (i ? "\t" : "") + FieldText(rs, names[i]);
      std::puts(line.c_str());
    }
  });
}

}  // namespace vantprint::tool
