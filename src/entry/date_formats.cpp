/*
 * Fills the component's date formats 1 to 7 from the project's SYSDATA75 row (six fields) and
 * SYSDATA76 row (DATA1), giving each slot left empty its entry from kDefaultDateFormats.
 */
#include "entry/date_formats.h"

#include <string>

#include "data/query_helpers.h"
#include "data/recordset.h"
#include "entry/component.h"
#include "entry/date_format_defaults.h"

namespace vantprint {

namespace {

Recordset SettingsRow(Component& c, int number) {
  return ROsqlString(
      c, "SELECT * FROM DATA WHERE KEY = " + SqlQuote("SYSDATA" + std::to_string(number)));
}

}  // namespace

void LoadDateFormats(Component& c) {
  // Every slot is cleared first, so a missing row falls back to the defaults instead of keeping
  // formats loaded earlier.
  for (std::string& format : c.DateFormats) format.clear();

  Recordset rs = SettingsRow(c, 75);
  if (!rs.IsEOF()) {
    const char* fields[] = {"DATA1", "DATA2", "DATA3", "DATA4", "SUBKEY", "SUBKEYUPLO"};
    // Slots 1 to 4 come from DATA1 to DATA4, slot 5 from SUBKEY and slot 6 from SUBKEYUPLO.
    for (int i = 1; i <= 6; ++i) c.DateFormats[i] = FieldText(rs, fields[i - 1]);
  }
  CloseRecordset(rs);
  for (int i = 1; i <= 6; ++i) {
    if (c.DateFormats[i].empty()) c.DateFormats[i] = kDefaultDateFormats[i];
  }

  rs = SettingsRow(c, 76);
  if (!rs.IsEOF()) c.DateFormats[7] = FieldText(rs, "DATA1");
  CloseRecordset(rs);
  if (c.DateFormats[7].empty()) c.DateFormats[7] = kDefaultDateFormats[7];
}

}  // namespace vantprint
