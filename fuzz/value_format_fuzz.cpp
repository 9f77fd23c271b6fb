// Formatting values and stored dates: number and date format patterns from layouts and settings,
// values of every kind, and the stored-date texts of day breaks under the date-format table.
#include <cstring>

#include "data/jet_format.h"
#include "fuzz_input.h"
#include "output/date_formats.h"
#include "output/dates.h"
#include "output/value_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantprint;
  if (size < sizeof(double)) return 0;
  double number = 0;
  std::memcpy(&number, data, sizeof number);
  const std::vector<std::string> parts =
      fuzz::Parts(fuzz::Text(data + sizeof number, size - sizeof number), 3);
  const std::string& format = parts[0];
  const std::string text = parts.size() > 1 ? parts[1] : std::string();

  FormatNumber(number, format);
  FormatDate(DateSerial{number}, format);
  IsDateFormat(format);
  const std::int64_t whole =
      number >= -9e18 && number <= 9e18 ? static_cast<std::int64_t>(number) : 0;
  for (const Value& v :
       {Value(number), Value(DateSerial{number}), Value(text), Value(), Value(whole)})
    FormatValue(v, format);

  // The stored date of a day break, read and printed by each entry of a date-format table whose
  // patterns come from the settings.
  DateFormatTable table;
  ApplyDefaultDateFormats(table);
  if (parts.size() > 2) table[5] = parts[2];
  const DateSerial stored = ParseStoredDate(text);
  FormatSlashDate(table, stored);
  FormatLongDate(table, text);
  FormatShortDayDate(table, text);
  FormatFullDayDate(table, text);
  FormatSlashDate(table, text);
  FormatMonthDay(table, text);
  return 0;
}
