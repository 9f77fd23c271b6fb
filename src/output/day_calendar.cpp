/*
 * Merges events that share a UID and returns them in date order.
 */
#include "output/day_calendar.h"

#include <algorithm>

namespace vantprint {

void DayCalendar::Add(DayEvent event) {
  for (DayEvent& known : events_) {
    // Linear scan: the first event with this UID keeps its date and summary, and only gains the
    // start, location or description it lacks.
    if (known.uid != event.uid) continue;
    if (!known.start) known.start = event.start;
    if (known.location.empty()) known.location = event.location;
    if (known.description.empty()) known.description = event.description;
    return;
  }
  events_.push_back(std::move(event));
}

std::vector<DayEvent> DayCalendar::Events() const {
  std::vector<DayEvent> events = events_;
  std::stable_sort(events.begin(), events.end(),
                   [](const DayEvent& a, const DayEvent& b) { return a.date < b.date; });
  return events;
}

}  // namespace vantprint
