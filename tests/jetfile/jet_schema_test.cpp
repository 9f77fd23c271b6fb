// Index names: Jet's belong to a table, SQLite's share one namespace with the tables.
#include <gtest/gtest.h>

#include "jetfile/jet_schema.h"

namespace vantprint::jet {
namespace {

JetTableShape Table(const std::string& name, std::vector<std::string> indexes) {
  JetTableShape table;
  table.name = name;
  for (std::string& index : indexes) table.indexes.push_back({std::move(index), false, false, {}});
  return table;
}

TEST(JetSchema, IndexNamesStayUnlessAnotherIndexOrTableHasThem) {
  const std::vector<JetTableShape> tables = {
      Table("SCD", {"PrimaryKey", "SCD6", "City"}),
      Table("ADDRESSES", {"PrimaryKey", "city"}),  // SQLite names ignore case
      Table("BD", {"BD5", "SCD"}),                 // an index named as a table is
  };
  const std::vector<std::vector<std::string>> expected = {
      {"SCD.PrimaryKey", "SCD6", "SCD.City"},
      {"ADDRESSES.PrimaryKey", "ADDRESSES.city"},
      {"BD5", "BD.SCD"},
  };
  EXPECT_EQ(IndexNames(tables), expected);
}

TEST(JetSchema, IndexSqlKeepsOrderUniquenessAndDirection) {
  JetTableShape table = Table("Order Details", {});
  JetIndex index{"PrimaryKey", true, true, {{"OrderID", false}, {"Product \"Id\"", true}}};
  EXPECT_EQ(CreateIndexSql(table, index, "Order Details.PrimaryKey"),
            "CREATE UNIQUE INDEX \"Order Details.PrimaryKey\" ON \"Order Details\" (\"OrderID\", "
            "\"Product \"\"Id\"\"\" DESC)");
}

}  // namespace
}  // namespace vantprint::jet
