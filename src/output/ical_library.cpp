/*
 * Loads libical by its library name on the first call that needs it and binds each calendar
 * function into an IcalLibrary table, so the program runs without libical until a calendar is
 * written. Ical passes Load to LoadedOnce, which keeps the table for the rest of the process and
 * reports a failure as OutputError. Callers reach every function through the table, as
 * Ical().name(...).
 */
#include "output/ical_library.h"

#include "component/loaded_library.h"
#include "output/output_device.h"

namespace vantprint {

namespace {

// Each member is bound to the exported symbol of the same name. A new libical function therefore
// needs both a member in IcalLibrary and a Bind line here.
IcalLibrary Load() {
  const LoadedLibrary library("libical.so.3");
  IcalLibrary functions;
  library.Bind(functions.icalcomponent_add_component, "icalcomponent_add_component");
  library.Bind(functions.icalcomponent_add_property, "icalcomponent_add_property");
  library.Bind(functions.icalcomponent_as_ical_string_r, "icalcomponent_as_ical_string_r");
  library.Bind(functions.icalcomponent_free, "icalcomponent_free");
  library.Bind(functions.icalcomponent_new_vcalendar, "icalcomponent_new_vcalendar");
  library.Bind(functions.icalcomponent_new_vevent, "icalcomponent_new_vevent");
  library.Bind(functions.icalmemory_free_buffer, "icalmemory_free_buffer");
  library.Bind(functions.icalproperty_new_calscale, "icalproperty_new_calscale");
  library.Bind(functions.icalproperty_new_description, "icalproperty_new_description");
  library.Bind(functions.icalproperty_new_dtend, "icalproperty_new_dtend");
  library.Bind(functions.icalproperty_new_dtstamp, "icalproperty_new_dtstamp");
  library.Bind(functions.icalproperty_new_dtstart, "icalproperty_new_dtstart");
  library.Bind(functions.icalproperty_new_location, "icalproperty_new_location");
  library.Bind(functions.icalproperty_new_prodid, "icalproperty_new_prodid");
  library.Bind(functions.icalproperty_new_summary, "icalproperty_new_summary");
  library.Bind(functions.icalproperty_new_transp, "icalproperty_new_transp");
  library.Bind(functions.icalproperty_new_uid, "icalproperty_new_uid");
  library.Bind(functions.icalproperty_new_version, "icalproperty_new_version");
  library.Bind(functions.icaltime_from_timet_with_zone, "icaltime_from_timet_with_zone");
  library.Bind(functions.icaltime_null_date, "icaltime_null_date");
  library.Bind(functions.icaltimezone_get_utc_timezone, "icaltimezone_get_utc_timezone");
  return functions;
}

}  // namespace

// The first call runs Load; every later call returns the same table without loading again.
const IcalLibrary& Ical() {
  return LoadedOnce<IcalLibrary, OutputError>(Load);
}

}  // namespace vantprint
