/*
 * Answers the reports' questions about people and places by querying the project's tables through
 * the component: category and element numbers, the people assigned to an element, location and
 * person names, addresses, phone lists and the holder of a job title. Category and element
 * numbers, assigned people, location names and person names go through Kept, which stores each
 * answer in the component's board facts under a key built from the call's arguments. Address,
 * phone and job-title lookups query every time. Text fields are trimmed of spaces, and empty parts
 * are dropped when joined, so no separator is ever doubled. SetPointers must set the component
 * before any lookup, because every query goes through it.
 */
#include "companions/crew_directory.h"

#include <functional>
#include <string>
#include <vector>

#include "component/component.h"
#include "component/number_text.h"
#include "component/query_helpers.h"
#include "data/recordset.h"

namespace vantprint {

namespace {

// Only spaces are stripped, not tabs; an all-space text gives "". For example, "  Stage 4 "
// becomes "Stage 4".
std::string Trim(std::string text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// The non-empty parts joined with the separator.
std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string text;
  // For example, {"Ann", "", "Lee"} with " " gives "Ann Lee", not "Ann  Lee".
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!text.empty()) text += separator;
    text += part;
  }
  return text;
}

// Texts the directory looks up again and again over a run (the people of an element on every
// call sheet, a set's location on every row), kept in the component's board facts by their
// keys until the project changes.
struct AssignedPeople {
  // Each lookup kind has its own type to pass to boardFacts.Get, because the same key text recurs
  // across kinds, such as "7" as a person and as an element.
  std::string value;
};
struct PersonNameFact {
  std::string value;
};
struct LocationNameFact {
  std::string value;
};
struct CategoryNumberFact {
  std::int32_t value = 0;
};
struct ElementIdFact {
  std::int32_t value = 0;
};

class ProjectCrewDirectory : public CrewDirectory {
 public:
  void SetPointers(Component& c) override { c_ = &c; }

  std::int32_t CategoryNumber(std::string_view categoryName) override {
    // The name is trimmed before it becomes both the key and the query value, so " Cast " and
    // "Cast" share one entry.
    const std::string name = Trim(std::string(categoryName));
    return Kept<CategoryNumberFact>(name, [&] { return ReadCategoryNumber(name); });
  }

  std::int32_t ElementId(std::int32_t category, std::string_view elementName) override {
    const std::string name = Trim(std::string(elementName));
    // The key joins both arguments, so category 3 and "Bob" give "3~Bob".
    return Kept<ElementIdFact>(std::to_string(category) + "~" + name,
                               [&] { return ReadElementId(category, name); });
  }

  std::int32_t ReadCategoryNumber(const std::string& categoryName) {
    // When several categories share a description, ORDER BY makes the lowest category number win;
    // an unknown name gives 0.
    return FirstNumber("SELECT CATEGORY FROM CATEGORIES WHERE DESCRIPT = " +
                       SqlQuote(categoryName) + " ORDER BY CATEGORY");
  }

  std::int32_t ReadElementId(std::int32_t category, const std::string& elementName) {
    // Among duplicate names in a category, the lowest SEQ_NUM, then the lowest ATTRIBUTE, wins.
    return FirstNumber(
        "SELECT ATTRIBUTE FROM ATTRIBUTES WHERE CATEGORY = " + std::to_string(category) +
        " AND DESCRIPT = " + SqlQuote(elementName) + " ORDER BY SEQ_NUM, ATTRIBUTE");
  }

  std::string AssignedPersonText(std::int32_t elementId) override {
    return Kept<AssignedPeople>(std::to_string(elementId),
                                [&] { return ReadAssignedPersonText(elementId); });
  }

  std::string LocationName(std::int32_t locationId, std::int32_t subLocationId) override {
    return Kept<LocationNameFact>(std::to_string(locationId) + "~" + std::to_string(subLocationId),
                                  [&] { return ReadLocationName(locationId, subLocationId); });
  }

  std::string PersonName(std::int32_t personId) override {
    return Kept<PersonNameFact>(std::to_string(personId), [&] { return ReadPersonName(personId); });
  }

 private:
  template <class Fact, class Read>
  auto Kept(const std::string& key, const Read& read) -> decltype(Fact::value) {
    // Without an open project database nothing is kept, and each call reads afresh.
    if (!c_->prjDatabase) return read();
    return c_->boardFacts
        .Get<Fact>(*c_->prjDatabase, key, std::function<Fact()>([&] { return Fact{read()}; }))
        .value;
  }

  std::string ReadAssignedPersonText(std::int32_t elementId) {
    // These are the people linked to the element through PEOPLEATTRIBS, ordered by name and then
    // id, and joined as, for example, "Ann Lee, Bo Ng".
    Recordset rs = ROsqlString(
        *c_,
        "SELECT * FROM PEOPLE WHERE PERSONID IN (SELECT PERSONID FROM PEOPLEATTRIBS WHERE "
        "ATTRIBUTE = " +
            std::to_string(elementId) + ") ORDER BY LASTNAME, FIRSTNAME, MIDDLEINIT, PERSONID");
    std::vector<std::string> names;
    for (; !rs.IsEOF(); rs.MoveNext()) names.push_back(ForwardName(rs));
    CloseRecordset(rs);
    return Joined(names, ", ");
  }

  std::string ReadLocationName(std::int32_t locationId, std::int32_t subLocationId) {
    Recordset rs = ROsqlString(
        *c_, "SELECT NAME FROM Locations WHERE LOCATIONID = " + std::to_string(locationId));
    // An unknown location gives "" even when a sub-location id is given.
    if (rs.IsEOF()) {
      CloseRecordset(rs);
      return "";
    }
    std::string name = Trim(FieldText(rs, "NAME"));
    CloseRecordset(rs);
    if (subLocationId == 0) return name;
    // The LOCATIONID condition means a sub-location belonging to another location counts as
    // missing.
    rs = ROsqlString(
        *c_, "SELECT DESCRIPT FROM SUBLOCS WHERE SUBLOCID = " + std::to_string(subLocationId) +
                 " AND LOCATIONID = " + std::to_string(locationId));
    std::string sub = rs.IsEOF() ? "" : Trim(FieldText(rs, "DESCRIPT"));
    CloseRecordset(rs);
    // A missing sub-location leaves sub empty, and Joined then drops the " - ". So the result is
    // "Park - North Gate" or just "Park".
    return Joined({name, sub}, " - ");
  }

  std::string ReadPersonName(std::int32_t personId) {
    Recordset rs =
        ROsqlString(*c_, "SELECT * FROM PEOPLE WHERE PERSONID = " + std::to_string(personId));
    std::string name = rs.IsEOF() ? "" : ForwardName(rs);
    CloseRecordset(rs);
    return name;
  }

 public:
  std::string ForwardName(const Recordset& row) override {
    // First name, middle initial and last name; without a middle initial this gives "Ann Lee".
    return Joined({Trim(FieldText(row, "FIRSTNAME")), Trim(FieldText(row, "MIDDLEINIT")),
                   Trim(FieldText(row, "LASTNAME"))},
                  " ");
  }

  std::string AddressText(std::int32_t addressId) override {
    Recordset rs =
        ROsqlString(*c_, "SELECT * FROM ADDRESSES WHERE ADDRESSID = " + std::to_string(addressId));
    if (rs.IsEOF()) {
      CloseRecordset(rs);
      return "";
    }
    std::string stateZip = Joined({Trim(FieldText(rs, "STATE")), Trim(FieldText(rs, "ZIP"))}, " ");
    // City "Burbank", state "CA" and zip "90001" give "Burbank, CA 90001". The line is empty, and
    // so dropped, when all three are blank.
    std::string cityLine = Joined({Trim(FieldText(rs, "CITY")), stateZip}, ", ");
    std::string text = Joined({Trim(FieldText(rs, "ADDRESS1")), Trim(FieldText(rs, "ADDRESS2")),
                               cityLine, Trim(FieldText(rs, "COUNTRY"))},
                              "\n");
    CloseRecordset(rs);
    return text;
  }

  std::string PhoneList(std::int32_t personId) override {
    Recordset rs =
        ROsqlString(*c_, "SELECT * FROM PHONES WHERE PERSONID = " + std::to_string(personId) +
                             " ORDER BY SEQ_NUM");
    std::vector<std::string> lines;
    for (; !rs.IsEOF(); rs.MoveNext()) {
      // One line per phone in SEQ_NUM order, such as "Cell: 555-0100"; a phone without a type
      // gives the number alone.
      lines.push_back(
          Joined({Trim(FieldText(rs, "PHONETYPE")), Trim(FieldText(rs, "PHONE"))}, ": "));
    }
    CloseRecordset(rs);
    return Joined(lines, "\n");
  }

  std::int32_t FirstPersonWithJobTitle(std::int32_t category, std::string_view jobTitle) override {
    // This is the first person holding an element of that description in the category, taken by
    // the element's SEQ_NUM; it gives 0 when nobody does.
    return FirstNumber(
        "SELECT PEOPLEATTRIBS.PERSONID FROM PEOPLEATTRIBS, ATTRIBUTES WHERE "
        "PEOPLEATTRIBS.ATTRIBUTE = ATTRIBUTES.ATTRIBUTE AND ATTRIBUTES.CATEGORY = " +
        std::to_string(category) +
        " AND ATTRIBUTES.DESCRIPT = " + SqlQuote(Trim(std::string(jobTitle))) +
        " ORDER BY ATTRIBUTES.SEQ_NUM, ATTRIBUTES.ATTRIBUTE, PEOPLEATTRIBS.PERSONID");
  }

 private:
  // The first column of the first row as a number; 0 without a row.
  std::int32_t FirstNumber(const std::string& sql) {
    Recordset rs = ROsqlString(*c_, sql);
    // The first column is read by its name from FieldNames.
    std::int32_t number = rs.IsEOF() ? 0 : TextToInt32(FieldText(rs, rs.FieldNames().front()));
    CloseRecordset(rs);
    return number;
  }

  // This stays null until SetPointers sets it; Kept and every query dereference it.
  Component* c_ = nullptr;
};

}  // namespace

std::unique_ptr<CrewDirectory> CreateCrewDirectory(Component& c) {
  auto directory = std::make_unique<ProjectCrewDirectory>();
  ForwardPointers(c, *directory);
  return directory;
}

}  // namespace vantprint
