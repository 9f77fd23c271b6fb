// The days of the schedule as calendar events, for the reports that print them (the one-line
// schedule, the calendar, the call sheet) to hand to the shooting calendar (c.shootingDays) as
// they print those days. Every report makes a day's event the same way here, so exports from any
// of them agree.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "output/day_calendar.h"

namespace vantprint {

struct Component;

// One dated separator of the board and its event.
struct BoardDay {
  double seqNum = 0;  // SEQ_NUM of the separator
  std::int32_t stripId = 0;
  long date = 0;          // date serial
  bool shooting = false;  // a day break, not a rehearsal, travel or holiday day
  DayEvent event;
};

class DayEvents {
 public:
  // Reads the board's dated separators (shooting days, rehearsal, travel and holiday days), the
  // sets of each shooting day and the locations. Separators without a date have no event.
  explicit DayEvents(Component& c);
  ~DayEvents();

  // The days of a stretch of the board that ends at the day break at `through`: the days whose
  // separators stand after board position `after` up to `through` inclusive, and the rehearsal,
  // travel and holiday days between the day break before them and the first of them.
  std::vector<const BoardDay*> Between(double after, double through) const;
  // The days on dates first to last inclusive (date serials).
  std::vector<const BoardDay*> OnDates(long first, long last) const;
  // The day of the separator at board position seqNum; null when it has no event.
  const BoardDay* At(double seqNum) const;

  // Hands the days to the calendar of the run, when there is one.
  static void Add(Component& c, const std::vector<const BoardDay*>& days);

 private:
  std::vector<BoardDay> days_;
};

// A time of day as the day record keeps it ("7:30 AM", "12:00 PM", "19:15") as the fraction of a
// day; a negative number when the text is not a time.
double TimeOfDayFraction(const std::string& text);

}  // namespace vantprint
