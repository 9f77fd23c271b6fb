// The shooting calendar as data: one event per day of the schedule (shooting days, rehearsal,
// travel and holiday days) that the reports printing those days add as they print them, for the
// iCalendar writer. Each event has a UID that stays the same from one export to the next, so a
// calendar program that reads a new export updates its events instead of adding them again.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vantprint {

struct DayEvent {
  std::string uid;
  long date = 0;  // date serial of the day
  std::string summary;
  std::string location;
  std::string description;
  // The crew call as the fraction of a day, when it is known: the event starts then.
  std::optional<double> start;
};

class DayCalendar {
 public:
  // Adds the event; one with the same UID already there is kept, taking the other's start time
  // and location when it had none (the call sheet knows the crew call, the schedule does not).
  void Add(DayEvent event);
  // The events by date, in the order added within a date.
  std::vector<DayEvent> Events() const;
  bool Empty() const { return events_.empty(); }

 private:
  std::vector<DayEvent> events_;
};

}  // namespace vantprint
