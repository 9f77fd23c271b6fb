// libical, which makes iCalendar files, loaded when a calendar is first written.
#pragma once

#include <libical/ical.h>

namespace vantprint {

// The functions of libical that the shooting calendar file is made with, under their own names.
struct IcalLibrary {
  decltype(&::icalcomponent_add_component) icalcomponent_add_component = nullptr;
  decltype(&::icalcomponent_add_property) icalcomponent_add_property = nullptr;
  decltype(&::icalcomponent_as_ical_string_r) icalcomponent_as_ical_string_r = nullptr;
  decltype(&::icalcomponent_free) icalcomponent_free = nullptr;
  decltype(&::icalcomponent_new_vcalendar) icalcomponent_new_vcalendar = nullptr;
  decltype(&::icalcomponent_new_vevent) icalcomponent_new_vevent = nullptr;
  decltype(&::icalmemory_free_buffer) icalmemory_free_buffer = nullptr;
  decltype(&::icalproperty_new_calscale) icalproperty_new_calscale = nullptr;
  decltype(&::icalproperty_new_description) icalproperty_new_description = nullptr;
  decltype(&::icalproperty_new_dtend) icalproperty_new_dtend = nullptr;
  decltype(&::icalproperty_new_dtstamp) icalproperty_new_dtstamp = nullptr;
  decltype(&::icalproperty_new_dtstart) icalproperty_new_dtstart = nullptr;
  decltype(&::icalproperty_new_location) icalproperty_new_location = nullptr;
  decltype(&::icalproperty_new_prodid) icalproperty_new_prodid = nullptr;
  decltype(&::icalproperty_new_summary) icalproperty_new_summary = nullptr;
  decltype(&::icalproperty_new_transp) icalproperty_new_transp = nullptr;
  decltype(&::icalproperty_new_uid) icalproperty_new_uid = nullptr;
  decltype(&::icalproperty_new_version) icalproperty_new_version = nullptr;
  decltype(&::icaltime_from_timet_with_zone) icaltime_from_timet_with_zone = nullptr;
  decltype(&::icaltime_null_date) icaltime_null_date = nullptr;
  decltype(&::icaltimezone_get_utc_timezone) icaltimezone_get_utc_timezone = nullptr;
};

// The library, loaded on the first call and kept for the rest of the process (see
// component/loaded_library.h). Throws OutputError naming the library when it cannot be loaded.
const IcalLibrary& Ical();

}  // namespace vantprint
