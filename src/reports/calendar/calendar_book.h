// What the calendar prints on each date, read once from the project: the shooting days (day
// breaks with their date, number, location and scenes), the other separators (travel, rehearsal,
// holiday) and the marked days of MARKED_DAYS.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace vantprint {

struct Component;

// One thing that happens on a date.
struct CalendarEntry {
  std::string heading;   // "Day 4", "Travel Day", "-Holiday-"
  std::string location;  // a shooting day's location ("" when it has none)
  std::string scenes;    // "Sc. 12" or "Scs. 12, 14 (Other Place), 15"; "" for none
  std::string note;      // the marked day's own description
  bool shooting = false;
};

// The date key of a date serial: "yyyy-mm-dd", as day breaks carry it at the start of NAME.
std::string CalendarDateKey(long date);

class CalendarBook {
 public:
  // Reads the board and the marked days.
  explicit CalendarBook(Component& c);

  // What the date holds: every shooting day on it, in board order; else its marked day (travel,
  // rehearsal, holiday); else the first other separator on it; else nothing.
  std::vector<CalendarEntry> EntriesOn(long date) const;

 private:
  void ReadShootingDays(Component& c);
  void ReadMarkedDays(Component& c);
  void ReadOtherSeparators(Component& c);

  std::multimap<std::string, CalendarEntry> shootingDays_;  // by date key, board order
  std::map<long, CalendarEntry> markedDays_;                // by date serial
  std::map<std::string, CalendarEntry> otherSeparators_;    // by date key, the first
};

}  // namespace vantprint
