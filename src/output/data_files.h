// Writers of the data forms of a report: the tables as an XLSX workbook or as CSV, the shooting
// days as an iCalendar file. Each file is written under a temporary name and renamed into place
// once complete; a file that cannot be written throws OutputError naming it.
#pragma once

#include <ctime>
#include <string>

#include "output/day_calendar.h"
#include "output/table_book.h"

namespace vantprint {

// What a path's extension asks for: a document of pages (.pdf, .png, .svg, .json and anything
// else), the tables (.xlsx, .csv) or the shooting calendar (.ics). Case does not matter.
enum class OutputForm { Pages, Tables, Calendar };
OutputForm OutputFormOf(const std::string& path);

// One sheet per table, named after it: the header row in bold and frozen (with the table's
// frozen columns), cells typed (numbers, amounts, dates and times as such), shaded cells greyed,
// each column as wide as its longest text.
void WriteXlsx(const TableBook& book, const std::string& path);

// RFC 4180 CSV in UTF-8: fields separated by commas, lines by CRLF, a field with a comma, a quote
// or a line break quoted (quotes doubled). Dates are yyyy-mm-dd, times HH:MM, numbers plain. A
// book of several tables gets a leading "Section" column naming each row's table; a header row
// opens the file, and again each section whose header differs from the one before.
void WriteCsv(const TableBook& book, const std::string& path);

// The tables in the format of the path's extension (.xlsx or .csv).
void WriteTables(const TableBook& book, const std::string& path);

// An iCalendar file (RFC 5545) with one event per day: an all-day event, or one from the crew
// call to the end of the day when the call is known. `stamp` is the moment of the export.
void WriteICalendar(const DayCalendar& calendar, const std::string& path, const std::tm& stamp);

}  // namespace vantprint
