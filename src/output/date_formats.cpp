/*
 * Loads the seven date formats from two DATA rows into the component, filling empty ones with
 * defaults, and formats dates with them. Each Format* function reads one slot and falls back to
 * its own default when that slot is empty. The string_view overloads parse a stored date first and
 * give "" for text that reads as no date.
 */
#include "output/date_formats.h"

#include "component/component.h"
#include "component/query_helpers.h"
#include "data/recordset.h"
#include "output/dates.h"
#include "output/value_format.h"

namespace vantprint {

namespace {

// Format n of the table, or fallback when it is empty.
std::string Format(const DateFormatTable& f, int n, DateSerial d, const char* fallback) {
  const std::string& pattern = f[static_cast<std::size_t>(n)];
  // Any exception thrown by FormatDate yields an empty text, so one bad format prints as a blank
  // instead of stopping the caller.
  try {
    return FormatDate(d, pattern.empty() ? fallback : pattern);
  } catch (...) {
    return "";
  }
}

// The date of a StoredDate text in a format; "" for blank text and for text that reads as no date
// (31/02/2027, 0000-00-00, garbage), which must not print as the zero date.
template <typename Formatter>
std::string FormatStored(std::string_view s, Formatter format) {
  const DateSerial d = ParseStoredDate(s);
  return d.days == 0 ? "" : format(d);
}

}  // namespace

void ApplyDefaultDateFormats(DateFormatTable& formats) {
  // Slot 0 is unused; slots 1 to 7 are filled, so the table must have at least eight entries.
  for (std::size_t n = 1; n <= 7; ++n)
    if (formats[n].empty()) formats[n] = kDefaultDateFormats[n];
}

void LoadDateFormats(Component& c) {
  DateFormatTable formats{};
  struct Source {
    const char* key;
    const char* field;
    int format;
  };
  // SYSDATA75 supplies six formats and SYSDATA76 one; a missing row leaves its slots empty for the
  // defaults to fill.
  const Source sources[] = {{"SYSDATA75", "DATA1", 1},  {"SYSDATA75", "DATA2", 2},
                            {"SYSDATA75", "DATA3", 3},  {"SYSDATA75", "DATA4", 4},
                            {"SYSDATA75", "SUBKEY", 5}, {"SYSDATA75", "SUBKEYUPLO", 6},
                            {"SYSDATA76", "DATA1", 7}};
  for (const char* key : {"SYSDATA75", "SYSDATA76"}) {
    Recordset rs = ROsqlString(c, "SELECT * FROM DATA WHERE KEY = " + SqlQuote(key));
    if (!rs.IsEOF()) {
      for (const Source& s : sources)
        if (std::string_view(s.key) == key)
          formats[static_cast<std::size_t>(s.format)] = FieldText(rs, s.field);
    }
    // The recordset is closed whether or not a row came back.
    CloseRecordset(rs);
  }
  ApplyDefaultDateFormats(formats);
  // The component receives the table only after the defaults have been applied.
  c.DateFormats = formats;
}

std::string FormatLongDate(const DateFormatTable& f, DateSerial d) {
  return Format(f, 1, d, kDefaultDateFormats[1]);
}
// Format 2's own default pads the day, unlike the table default.
std::string FormatShortDayDate(const DateFormatTable& f, DateSerial d) {
  return Format(f, 2, d, "ddd mmm dd, yyyy");
}
std::string FormatFullDayDate(const DateFormatTable& f, DateSerial d) {
  return Format(f, 3, d, kDefaultDateFormats[3]);
}
std::string FormatDashDate(const DateFormatTable& f, DateSerial d) {
  return Format(f, 4, d, kDefaultDateFormats[4]);
}
std::string FormatSlashDate(const DateFormatTable& f, DateSerial d) {
  return Format(f, 5, d, kDefaultDateFormats[5]);
}
std::string FormatMonthDay(const DateFormatTable& f, DateSerial d) {
  return Format(f, 7, d, kDefaultDateFormats[7]);
}

// Each text overload parses the date and then hands it to its DateSerial counterpart.
std::string FormatLongDate(const DateFormatTable& f, std::string_view s) {
  return FormatStored(s, [&f](DateSerial d) { return FormatLongDate(f, d); });
}
std::string FormatShortDayDate(const DateFormatTable& f, std::string_view s) {
  return FormatStored(s, [&f](DateSerial d) { return FormatShortDayDate(f, d); });
}
std::string FormatFullDayDate(const DateFormatTable& f, std::string_view s) {
  return FormatStored(s, [&f](DateSerial d) { return FormatFullDayDate(f, d); });
}
std::string FormatSlashDate(const DateFormatTable& f, std::string_view s) {
  return FormatStored(s, [&f](DateSerial d) { return FormatSlashDate(f, d); });
}
std::string FormatMonthDay(const DateFormatTable& f, std::string_view s) {
  return FormatStored(s, [&f](DateSerial d) { return FormatMonthDay(f, d); });
}

}  // namespace vantprint
