// What a layout data field prints: its DATASOURCE and DATAFIELD read against the system values, the
// layout variables, the detail groups of the run and the fixed name tables of the layouts that
// have them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "layouts/layout_tables.h"

namespace vantprint {

struct Component;

// The four texts a caller leaves in launch record 1 to 4 for a layout run (index 0 unused).
using LayoutArguments = std::array<std::string, 5>;

// A DATASOURCE read: blank, "X", or a type ("SQL", "APP", "SYS", "NRV", "INT", ...) and an ID taken
// from "0TYP:ID" (characters 2-4 and 6 on, upper-cased and trimmed).
struct ParsedDataSource {
  bool blank = false;
  bool byName = false;  // "X"
  std::string type;
  std::string id;
};
ParsedDataSource ParseDataSource(const std::string& dataSource);

// The numeric value of the ID of a stored data source ("0SQL:12" gives 12).
std::int32_t DataSourceId(const std::string& dataSource);

// The field of a layout row to resolve.
struct LayoutField {
  std::string itemName;
  std::string dataSource;
  std::string dataField;
  double detailGroup = 0;
};

// The text to print for the field, or kNothingToPrint. column is set to the detail-body column the
// field becomes (0 for none): SQL and APP fields count up the column number of their detail group;
// layouts 2-6 and 27 give fixed names fixed columns.
std::string ResolveDataSource(Component& c, std::int32_t layoutId, const LayoutField& field,
                              const LayoutArguments& arguments, const VariableTable& variables,
                              DetailGroupTable& groups, int& column);

}  // namespace vantprint
