// The crew directory: names, category numbers, assigned people, locations, addresses and phones
// from the project's tables (CATEGORIES, ATTRIBUTES, PEOPLE, PEOPLEATTRIBS, PHONES, ADDRESSES,
// Locations, SUBLOCS). Multi-line answers (addresses, phone lists) separate their lines with a
// line feed. Database errors propagate.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "component/companion.h"

namespace vantprint {

class Recordset;

class CrewDirectory : public Companion {
 public:
  // The number of the category with this name ("Cast", "Crew"; any case); 0 when there is none.
  virtual std::int32_t CategoryNumber(std::string_view categoryName) = 0;
  // The id of the element of a category with this name; 0 when there is none.
  virtual std::int32_t ElementId(std::int32_t category, std::string_view elementName) = 0;
  std::int32_t ElementId(std::string_view categoryName, std::string_view elementName) {
    return ElementId(CategoryNumber(categoryName), elementName);
  }
  // The names of the people linked to an element (in name order, joined with ", "); "" for none.
  virtual std::string AssignedPersonText(std::int32_t elementId) = 0;
  // The location's name, followed by " - " and the sub-location's when there is one; "" when the
  // location is unknown.
  virtual std::string LocationName(std::int32_t locationId, std::int32_t subLocationId) = 0;
  // A person's name in forward order ("Ann B. Cole"); "" for an unknown person.
  virtual std::string PersonName(std::int32_t personId) = 0;
  // The forward-order name built from the current row of a query over PEOPLE.
  virtual std::string ForwardName(const Recordset& peopleRow) = 0;
  // The address lines: street lines, "City, State Zip", country; "" for an unknown address.
  virtual std::string AddressText(std::int32_t addressId) = 0;
  // One line per phone of the person, "Type: number" (or the number alone), in order.
  virtual std::string PhoneList(std::int32_t personId) = 0;
  // The first person linked to the element with this name (the job title) in the category; 0
  // when nobody holds it.
  virtual std::int32_t FirstPersonWithJobTitle(std::int32_t category,
                                               std::string_view jobTitle) = 0;
  std::int32_t FirstPersonWithJobTitle(std::string_view categoryName, std::string_view jobTitle) {
    return FirstPersonWithJobTitle(CategoryNumber(categoryName), jobTitle);
  }
};

// A new crew directory over the project, given the host's references.
std::unique_ptr<CrewDirectory> CreateCrewDirectory(Component& c);

}  // namespace vantprint
