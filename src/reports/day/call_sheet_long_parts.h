// What the long-form call sheet reads beyond the call sheet: the production office, location
// addresses of the schedule rows, the elements of a day with their scenes, and the days that
// follow.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantprint {

struct Component;
struct CallSheetDay;

// The production office (SYSDATA41): the street (DATA1 columns 1-20), the city (SUBKEYUPLO), the
// state (columns 21-22) and postcode (from column 23), phone (DATA2) and fax (DATA3).
struct ProductionOffice {
  std::string street, city, state, postcode, phone, fax;
  // The second address line: "City, ST 12345" with what there is.
  std::string CityLine() const;
};
ProductionOffice LoadProductionOffice(Component& c);

// The address of each schedule row of the day (consecutive strips of the same set and day or
// night, as the call sheet groups them): "ADDRESS1, CITY, STATE" of the row's location, "" for
// none.
std::vector<std::string> ScheduleRowAddresses(Component& c, const CallSheetDay& day);

// An element of the day's breakdown in a category, with the scene numbers of the day's strips
// that hold it, in board order.
struct ElementScenes {
  std::int32_t element = 0;
  std::int32_t category = 0;
  std::string name;
  std::vector<std::string> scenes;
};
std::vector<ElementScenes> DayElementScenes(Component& c, const CallSheetDay& day,
                                            const std::vector<std::int32_t>& categories);
// "(Sc. 12)  " with one scene, "(Scs. 12, 14)  " with several, "" with none.
std::string SceneNote(const std::vector<std::string>& scenes);

// A breakdown category as the elements block names it: the caption of its "[*BDITM*]" row and
// the note (DATA4) printed with its elements.
struct ElementCategory {
  std::int32_t number = 0;
  std::string caption;
  std::string note;
};
std::vector<ElementCategory> ElementCategories(Component& c);

// The SEQ_NUMs of up to count day breaks after the board position seq.
std::vector<float> FollowingDayBreaks(Component& c, float seq, int count);

}  // namespace vantprint
