// The shooting calendar as an iCalendar file, made with libical.
#include "output/ical_library.h"

#include <cmath>
#include <ctime>
#include <memory>

#include "data/civil_date.h"
#include "output/atomic_file.h"
#include "output/data_files.h"
#include "output/output_device.h"

namespace vantprint {

namespace {

// The PRODID written once on the VCALENDAR, naming the program that made the file.
constexpr const char* kProductId = "-//vantprint//Shooting calendar//EN";

// An all-day value (is_date set) built from libical's null date, so the fields not set here stay
// at their empty values. Like every function here, it goes through Ical(), so the first use loads
// the library.
icaltimetype DateOf(long serial) {
  const CivilDate d = CivilOfSerialDay(serial);
  icaltimetype t = Ical().icaltime_null_date();
  t.year = d.year;
  t.month = d.month;
  t.day = d.day;
  t.is_date = 1;
  return t;
}

// A local ("floating") time on the date: the production's own clock, whatever the reader's zone.
icaltimetype TimeOf(long serial, double fraction) {
  icaltimetype t = DateOf(serial);
  // The fraction is of a day, rounded to whole minutes. For example, 0.75 gives 1080 minutes, so
  // 18:00. The modulo turns a fraction of 1.0 into 00:00 of the same date rather than 24:00.
  const long minutes = std::lround(fraction * 24 * 60) % (24 * 60);
  // DateOf set is_date; clearing it makes this a date-time.
  t.is_date = 0;
  t.hour = static_cast<int>(minutes / 60);
  t.minute = static_cast<int>(minutes % 60);
  t.second = 0;
  return t;
}

// Deleter for the unique_ptr, so the root component is freed when the function leaves, including
// by an exception.
struct ComponentFree {
  void operator()(icalcomponent* c) const { Ical().icalcomponent_free(c); }
};

}  // namespace

void WriteICalendar(const DayCalendar& calendar, const std::string& path, const std::tm& stamp) {
  std::unique_ptr<icalcomponent, ComponentFree> root(Ical().icalcomponent_new_vcalendar());
  Ical().icalcomponent_add_property(root.get(), Ical().icalproperty_new_version("2.0"));
  Ical().icalcomponent_add_property(root.get(), Ical().icalproperty_new_prodid(kProductId));
  Ical().icalcomponent_add_property(root.get(), Ical().icalproperty_new_calscale("GREGORIAN"));
  // The stamp is the local moment of the export; the file gives it in UTC, as it must.
  std::tm local = stamp;
  // With -1, mktime works out for itself whether daylight saving applies to the local stamp.
  local.tm_isdst = -1;
  const icaltimetype now = Ical().icaltime_from_timet_with_zone(
      std::mktime(&local), 0, Ical().icaltimezone_get_utc_timezone());
  for (const DayEvent& day : calendar.Events()) {
    icalcomponent* event = Ical().icalcomponent_new_vevent();
    Ical().icalcomponent_add_property(event, Ical().icalproperty_new_uid(day.uid.c_str()));
    Ical().icalcomponent_add_property(event, Ical().icalproperty_new_dtstamp(now));
    // With a start time, the event runs from that time to 00:00 of the next day; for example, a
    // start of 0.25 gives 06:00 to midnight. Without one, it is an all-day event whose DTEND is
    // the following date.
    if (day.start) {
      Ical().icalcomponent_add_property(
          event, Ical().icalproperty_new_dtstart(TimeOf(day.date, *day.start)));
      Ical().icalcomponent_add_property(event,
                                        Ical().icalproperty_new_dtend(TimeOf(day.date + 1, 0)));
    } else {
      Ical().icalcomponent_add_property(event, Ical().icalproperty_new_dtstart(DateOf(day.date)));
      Ical().icalcomponent_add_property(event, Ical().icalproperty_new_dtend(DateOf(day.date + 1)));
    }
    Ical().icalcomponent_add_property(event, Ical().icalproperty_new_summary(day.summary.c_str()));
    // An empty location or description adds no property at all.
    if (!day.location.empty())
      Ical().icalcomponent_add_property(event,
                                        Ical().icalproperty_new_location(day.location.c_str()));
    if (!day.description.empty())
      Ical().icalcomponent_add_property(
          event, Ical().icalproperty_new_description(day.description.c_str()));
    // TRANSPARENT keeps these days from showing as busy time in a reader's calendar.
    Ical().icalcomponent_add_property(event,
                                      Ical().icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    Ical().icalcomponent_add_component(root.get(), event);
  }
  // The _r form returns a buffer that the caller must release. It is copied into ics first and
  // then freed with icalmemory_free_buffer.
  char* text = Ical().icalcomponent_as_ical_string_r(root.get());
  if (!text) throw OutputError("cannot write " + path + ": the calendar could not be made");
  const std::string ics(text);
  Ical().icalmemory_free_buffer(text);
  AtomicFile file(path);
  file.Write(ics.data(), ics.size());
  // Commit comes only after the whole text is written.
  file.Commit();
}

}  // namespace vantprint
