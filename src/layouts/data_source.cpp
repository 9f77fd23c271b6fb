/*
 * Works out what a layout field prints and which detail-body column it takes. ResolveDataSource
 * parses the DATASOURCE with ParseDataSource. It sends blank fields, and "X" fields in layouts 2
 * to 4, to ByName's fixed name tables, SQL and APP fields to their detail group's column counter,
 * SYS fields to SystemValue, and NRV fields to ReplaceVariable. The column comes back through an
 * out parameter, and the matching group's columnCount goes up, so the order in which fields are
 * resolved decides their column numbers.
 */
#include "layouts/data_source.h"

#include <map>
#include <utility>

#include "component/component.h"
#include "component/query_helpers.h"
#include "layouts/links.h"
#include "layouts/row_values.h"
#include "layouts/variables.h"
#include "output/date_formats.h"
#include "output/dates.h"
#include "output/output_device.h"
#include "output/text_block.h"

namespace vantprint {

namespace {

const std::string kNothing(kNothingToPrint);

// The crew job titles of system values 6 to 13.
const std::map<std::string, std::string> kCrewTitles = {
    {"6", "Producer"}, {"7", "Director"},  {"8", "1st A.D."},           {"9", "Production Manager"},
    {"10", "Camera"},  {"11", "2nd A.D."}, {"12", "Script Supervisor"}, {"13", "Script Assistant"}};

constexpr const char* kProjectTitleKey = "[*PROJECT_TITLE*]";
constexpr const char* kCompanyKey = "[*PRODUCTION_COMPANY*]";

// IDs are compared as text, so "05" matches nothing and gives the nothing-to-print marker.
std::string SystemValue(Component& c, const std::string& id) {
  if (id == "1") return DataLookup(c, kProjectTitleKey, "", "DATA3");
  if (id == "2") return DataLookup(c, kCompanyKey, "", "DATA1");
  if (id == "3") return DataLookup(c, kProjectTitleKey, "", "DATA1");
  if (id == "4") return DataLookup(c, kProjectTitleKey, "", "DATA2");
  if (id == "5") return FormatFullDayDate(c.DateFormats, SerialOf(c.clock->Now()));
  // IDs 6 to 13 ask the crew directory for the holder of the title; nobody holding it gives "".
  if (auto title = kCrewTitles.find(id); title != kCrewTitles.end())
    return LayoutCrew(c).CrewMemberName(title->second);
  // The page number is empty when no output device is set.
  if (id == "14")
    return c.outputDevice ? std::to_string(c.outputDevice->CurrentPage()) : std::string();
  if (id == "15") return FormatDashDate(c.DateFormats, SerialOf(c.clock->Now()));
  return kNothing;
}

using NameTable = std::map<std::string, int>;

const NameTable kCallsheetNames = {
    {"SETDESC", 1},   {"SCENENOS", 2},  {"CAST", 3},       {"DAYNITE", 4},     {"PAGES", 5},
    {"LOCATION", 6},  {"CAST2", 101},   {"PARTOF", 102},   {"LEAVECALL", 103}, {"MAKEUPCALL", 104},
    {"SETCALL", 105}, {"REMARKS", 106}, {"EXTRAINFO", 201}};
const NameTable kBudgetNames = {{"ACCOUNT", 1}, {"DESC", 2}, {"PG", 3},
                                {"QT", 4},      {"TR1", 5},  {"TR2", 6}};
const NameTable kLayout5Names = {{"VARIABLETEXT1", 1}, {"VARIABLETEXT3", 2}};
const NameTable kLayout6Names = {{"VARIABLETEXT4", 1}, {"VARIABLETEXT5", 2}, {"VARIABLETEXT6", 3}};

// The fixed name table of the layout: the column of a listed name, or the layout's fallback value
// for any other name.
std::string ByName(Component& c, std::int32_t layoutId, const std::string& itemName,
                   const LayoutArguments& arguments, int& column) {
  // Names are trimmed and upper-cased before the lookup, so " cast " finds CAST.
  std::string name = Upper(TrimBlanks(itemName));
  auto lookUp = [&](const NameTable& table) {
    auto it = table.find(name);
    if (it == table.end()) return false;
    column = it->second;
    return true;
  };
  switch (layoutId) {
    case 2:
      if (lookUp(kCallsheetNames)) return kNothing;
      // Names not in the callsheet table are shoot-day variables of the day whose number leads
      // argument 1.
      return ShootDayVariable(c, name, static_cast<float>(LeadingNumber(arguments[1])));
    case 3:
    case 4:
      if (lookUp(kBudgetNames)) return kNothing;
      return BudgetVariable(c, name, arguments[4], Int16Of(Value(arguments[1])),
                            Int32Of(Value(arguments[2])));
    case 5:
      // Layouts 5 and 6 print nothing from the name itself; a listed name only sets the column.
      lookUp(kLayout5Names);
      return kNothing;
    case 6:
      lookUp(kLayout6Names);
      return kNothing;
    case 27:
      // "B1" to "B14" give columns 1 to 14; "B01" matches nothing, since to_string writes no
      // leading zero.
      if (name.size() >= 2 && name[0] == 'B') {
        std::string digits = name.substr(1);
        for (int n = 1; n <= 14; ++n) {
          if (digits == std::to_string(n)) {
            column = n;
            return kNothing;
          }
        }
      }
      // Unlike the other cases, an unknown name in layout 27 answers "" rather than the
      // nothing-to-print marker.
      return "";
    default:
      return kNothing;
  }
}

}  // namespace

ParsedDataSource ParseDataSource(const std::string& dataSource) {
  ParsedDataSource source;
  std::string text = TrimBlanks(dataSource);
  if (text.empty()) {
    source.blank = true;
  } else if (Upper(text) == "X") {
    source.byName = true;
  } else {
    // Characters 0 and 4 are skipped unchecked: "0SQL:12" gives type "SQL" and ID "12".
    if (text.size() > 1) source.type = Upper(TrimBlanks(text.substr(1, 3)));
    if (text.size() > 5) source.id = Upper(TrimBlanks(text.substr(5)));
  }
  return source;
}

std::int32_t DataSourceId(const std::string& dataSource) {
  std::string text = TrimBlanks(dataSource);
  // "0SQL:12" gives 12; text of five characters or fewer converts an empty value.
  return Int32Of(Value(text.size() > 5 ? text.substr(5) : std::string()));
}

std::string ResolveDataSource(Component& c, std::int32_t layoutId, const LayoutField& field,
                              const LayoutArguments& arguments, const VariableTable& variables,
                              DetailGroupTable& groups, int& column) {
  // Reset first, so every path without a column leaves 0.
  column = 0;
  ParsedDataSource source = ParseDataSource(field.dataSource);
  // In other layouts "X" is read as an SQL source.
  bool nameLayout = layoutId == 2 || layoutId == 3 || layoutId == 4;
  if (source.blank || (source.byName && nameLayout))
    return ByName(c, layoutId, field.itemName, arguments, column);

  std::string type = source.byName ? "SQL" : source.type;
  if (type == "SQL" || type == "APP") {
    for (DetailGroup& group : groups) {
      // The first group with an equal DETAILGROUP counts up: a group that already has 2 columns
      // gives this field column 3.
      if (group.detailGroup == field.detailGroup) {
        column = ++group.columnCount;
        return kNothing;
      }
    }
    // With no matching group, "X" falls back to the name tables; any other SQL or APP field gets
    // column 0.
    if (source.byName) return ByName(c, layoutId, field.itemName, arguments, column);
    return kNothing;
  }
  if (type == "SYS") return SystemValue(c, source.id);
  // NRV replaces variables in the DATAFIELD text; the ID is not used.
  if (type == "NRV") return ReplaceVariable(*c.ui, field.dataField, variables);
  return kNothing;
}

}  // namespace vantprint
