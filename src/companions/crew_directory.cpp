#include "companions/crew_directory.h"

#include <string>
#include <vector>

#include "component/component.h"
#include "component/number_text.h"
#include "component/query_helpers.h"
#include "data/recordset.h"

namespace vantprint {

namespace {

std::string Trim(std::string text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// The non-empty parts joined with the separator.
std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string text;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!text.empty()) text += separator;
    text += part;
  }
  return text;
}

class ProjectCrewDirectory : public CrewDirectory {
 public:
  void SetPointers(Component& c) override { c_ = &c; }

  std::int32_t CategoryNumber(std::string_view categoryName) override {
    return FirstNumber("SELECT CATEGORY FROM CATEGORIES WHERE DESCRIPT = " +
                       SqlQuote(Trim(std::string(categoryName))) + " ORDER BY CATEGORY");
  }

  std::int32_t ElementId(std::int32_t category, std::string_view elementName) override {
    return FirstNumber(
        "SELECT ATTRIBUTE FROM ATTRIBUTES WHERE CATEGORY = " + std::to_string(category) +
        " AND DESCRIPT = " + SqlQuote(Trim(std::string(elementName))) +
        " ORDER BY SEQ_NUM, ATTRIBUTE");
  }

  std::string AssignedPersonText(std::int32_t elementId) override {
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

  std::string LocationName(std::int32_t locationId, std::int32_t subLocationId) override {
    Recordset rs = ROsqlString(
        *c_, "SELECT NAME FROM Locations WHERE LOCATIONID = " + std::to_string(locationId));
    if (rs.IsEOF()) {
      CloseRecordset(rs);
      return "";
    }
    std::string name = Trim(FieldText(rs, "NAME"));
    CloseRecordset(rs);
    if (subLocationId == 0) return name;
    rs = ROsqlString(
        *c_, "SELECT DESCRIPT FROM SUBLOCS WHERE SUBLOCID = " + std::to_string(subLocationId) +
                 " AND LOCATIONID = " + std::to_string(locationId));
    std::string sub = rs.IsEOF() ? "" : Trim(FieldText(rs, "DESCRIPT"));
    CloseRecordset(rs);
    return Joined({name, sub}, " - ");
  }

  std::string PersonName(std::int32_t personId) override {
    Recordset rs =
        ROsqlString(*c_, "SELECT * FROM PEOPLE WHERE PERSONID = " + std::to_string(personId));
    std::string name = rs.IsEOF() ? "" : ForwardName(rs);
    CloseRecordset(rs);
    return name;
  }

  std::string ForwardName(const Recordset& row) override {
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
      lines.push_back(
          Joined({Trim(FieldText(rs, "PHONETYPE")), Trim(FieldText(rs, "PHONE"))}, ": "));
    }
    CloseRecordset(rs);
    return Joined(lines, "\n");
  }

  std::int32_t FirstPersonWithJobTitle(std::int32_t category, std::string_view jobTitle) override {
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
    std::int32_t number = rs.IsEOF() ? 0 : TextToInt32(FieldText(rs, rs.FieldNames().front()));
    CloseRecordset(rs);
    return number;
  }

  Component* c_ = nullptr;
};

}  // namespace

std::unique_ptr<CrewDirectory> CreateCrewDirectory(Component& c) {
  auto directory = std::make_unique<ProjectCrewDirectory>();
  ForwardPointers(c, *directory);
  return directory;
}

}  // namespace vantprint
