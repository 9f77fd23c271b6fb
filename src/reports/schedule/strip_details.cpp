/*
 * Caches what strip blocks print besides the strip. Each Load step runs one query over its whole
 * table the first time an accessor needs it; later calls only search the maps in memory. The
 * breakdown keeps the categories in SEQ_NUM order and each strip's elements sorted by category
 * rank, and ElementLists groups those elements into printable lists. Decoded pictures, with any
 * failure text, are kept per image id, and location names and cities are kept per key. Accessors
 * that return references point into these maps, which are not changed after loading, or into
 * shared empty vectors.
 */
#include "reports/schedule/strip_details.h"

#include <algorithm>

#include "companions/crew_directory.h"
#include "component/component.h"
#include "component/query_helpers.h"
#include "component/stored_image.h"
#include "reports/schedule/schedule_sheet.h"

namespace vantprint {

namespace {

// A null field reads as 0, so rows without an id all go under key 0; the number is narrowed to 32
// bits.
std::int32_t Id(const Recordset& rs, const char* field) {
  const Value& v = rs.Field(field);
  return v.IsNull() ? 0 : static_cast<std::int32_t>(v.Number());
}

// Shared empty results, so lookups that find nothing can still return a reference.
const std::vector<std::string> kNoShots;
const std::vector<std::int32_t> kNoPictures;

}  // namespace

// The breakdown categories and every strip's elements, built once by LoadBreakdown.
struct StripDetails::Breakdown {
  struct Category {
    std::int32_t number = 0;
    std::string name;
  };
  std::vector<Category> categories;            // in SEQ_NUM order
  std::map<std::int32_t, std::size_t> rankOf;  // category number -> index in categories
  std::map<std::int32_t, std::vector<StripElement>> byStrip;  // categories in breakdown order
};

StripDetails::StripDetails(Component& c, CrewDirectory& crew)
    : c_(c), crew_(crew), castCategory_(crew.CategoryNumber("Cast")) {}

StripDetails::~StripDetails() = default;

void StripDetails::LoadBreakdown() {
  // A non-null breakdown_ means it is already loaded; the loaded data is never reread during the
  // run.
  if (breakdown_) return;
  breakdown_ = std::make_unique<Breakdown>();
  Breakdown& b = *breakdown_;
  Recordset items =
      ROsqlString(c_, "SELECT XREFNUM, SUBKEYUPLO FROM DATA WHERE KEY = " + SqlQuote("[*BDITM*]") +
                          " ORDER BY SEQ_NUM");
  for (; !items.IsEOF(); items.MoveNext()) {
    const std::int32_t number = Id(items, "XREFNUM");
    // A repeated XREFNUM keeps its first row, and so its lowest SEQ_NUM position.
    if (b.rankOf.count(number)) continue;
    b.rankOf[number] = b.categories.size();
    b.categories.push_back({number, TrimBlanks(FieldText(items, "SUBKEYUPLO"))});
  }
  CloseRecordset(items);

  // Every link of the board at once; DISTINCT keeps an element once per strip and category.
  Recordset links = ROsqlString(
      c_,
      "SELECT DISTINCT BD.STRIPID, BD.CATEGORY, ATTRIBUTES.ATTRIBUTE, ATTRIBUTES.DESCRIPT, "
      "ATTRIBUTES.SEQ_NUM FROM BD INNER JOIN ATTRIBUTES ON BD.ATTRIBUTE = ATTRIBUTES.ATTRIBUTE "
      "ORDER BY BD.STRIPID, ATTRIBUTES.SEQ_NUM, ATTRIBUTES.ATTRIBUTE");
  for (; !links.IsEOF(); links.MoveNext()) {
    StripElement e;
    e.category = Id(links, "CATEGORY");
    e.attribute = Id(links, "ATTRIBUTE");
    e.descript = TrimBlanks(FieldText(links, "DESCRIPT"));
    e.number = Id(links, "SEQ_NUM");
    // Rows come ordered by STRIPID, SEQ_NUM and ATTRIBUTE, so each strip's vector starts in
    // element order.
    b.byStrip[Id(links, "STRIPID")].push_back(std::move(e));
  }
  CloseRecordset(links);
  // Categories in breakdown order (those outside it last), elements keeping their order within.
  auto rank = [&b](std::int32_t category) {
    auto found = b.rankOf.find(category);
    // A category outside the breakdown ranks after all known ones: with two categories ranked 0
    // and 1, any other category gets rank 2.
    return found == b.rankOf.end() ? b.categories.size() : found->second;
  };
  for (auto& [strip, elements] : b.byStrip) {
    // stable_sort keeps the SEQ_NUM order of elements that share a category.
    std::stable_sort(elements.begin(), elements.end(),
                     [&](const StripElement& x, const StripElement& y) {
                       return rank(x.category) < rank(y.category);
                     });
  }
}

std::vector<StripElement> StripDetails::Elements(std::int32_t stripId) {
  LoadBreakdown();
  auto found = breakdown_->byStrip.find(stripId);
  // Returns a copy, and an empty vector for a strip that has no links.
  return found == breakdown_->byStrip.end() ? std::vector<StripElement>{} : found->second;
}

bool StripDetails::Uses(std::int32_t stripId, std::int32_t attribute) {
  LoadBreakdown();
  auto found = breakdown_->byStrip.find(stripId);
  if (found == breakdown_->byStrip.end()) return false;
  return std::any_of(found->second.begin(), found->second.end(),
                     [&](const StripElement& e) { return e.attribute == attribute; });
}

// Walks the categories, and for each one the strip's elements, so the lists follow breakdown
// order. Elements whose category is not in the breakdown appear in Elements but never here.
std::vector<ElementList> StripDetails::ElementLists(std::int32_t stripId) {
  LoadBreakdown();
  std::vector<ElementList> lists;
  auto found = breakdown_->byStrip.find(stripId);
  if (found == breakdown_->byStrip.end()) return lists;
  const std::vector<StripElement>& elements = found->second;
  for (const Breakdown::Category& category : breakdown_->categories) {
    ElementList list;
    list.category = category.name;
    for (const StripElement& e : elements) {
      if (e.category != category.number) continue;
      // Cast elements carry their number: SEQ_NUM 7 with the description NORA prints as "7. NORA".
      list.lines.push_back(category.number == castCategory_
                               ? std::to_string(e.number) + ". " + e.descript
                               : e.descript);
    }
    // Categories with no element on this strip are left out.
    if (!list.lines.empty()) lists.push_back(std::move(list));
  }
  return lists;
}

void StripDetails::LoadShots() {
  if (shots_) return;
  // The map is created before the query, so a table with no rows still counts as loaded.
  shots_.emplace();
  Recordset rs = ROsqlString(
      c_, "SELECT SCENEID, DESCRIPT FROM PLANNEDSHOTS ORDER BY SCENEID, SETUP, SEQ_NUM");
  for (; !rs.IsEOF(); rs.MoveNext())
    (*shots_)[Id(rs, "SCENEID")].push_back(TrimBlanks(FieldText(rs, "DESCRIPT")));
  CloseRecordset(rs);
}

const std::vector<std::string>& StripDetails::PlannedShots(std::int32_t stripId) {
  LoadShots();
  auto found = shots_->find(stripId);
  return found == shots_->end() ? kNoShots : found->second;
}

void StripDetails::LoadPictures() {
  if (pictures_) return;
  pictures_.emplace();
  Recordset rs =
      ROsqlString(c_,
                  "SELECT IMAGEID, CATEGORY, ATTRIBUTE FROM IMAGES WHERE CATEGORY Is Not "
                  "Null AND ATTRIBUTE Is Not Null ORDER BY IMAGEID");
  for (; !rs.IsEOF(); rs.MoveNext())
    (*pictures_)[{Id(rs, "CATEGORY"), Id(rs, "ATTRIBUTE")}].push_back(Id(rs, "IMAGEID"));
  CloseRecordset(rs);
}

const std::vector<std::int32_t>& StripDetails::PictureIds(std::int32_t category,
                                                          std::int32_t attribute) {
  LoadPictures();
  auto found = pictures_->find({category, attribute});
  return found == pictures_->end() ? kNoPictures : found->second;
}

std::shared_ptr<const Picture> StripDetails::LoadPicture(std::int32_t imageId,
                                                         std::string& failure) {
  auto found = decoded_.find(imageId);
  // Failures are cached like successes, so an image that does not decode is only read once.
  if (found == decoded_.end()) {
    std::variant<Picture, std::string> loaded = LoadStoredImage(c_, imageId);
    std::pair<std::shared_ptr<const Picture>, std::string> entry;
    if (auto* picture = std::get_if<Picture>(&loaded)) {
      entry.first = std::make_shared<const Picture>(std::move(*picture));
    } else {
      // On failure the entry holds an empty Picture and the text returned by LoadStoredImage.
      entry.first = std::make_shared<const Picture>();
      entry.second = std::get<std::string>(loaded);
    }
    found = decoded_.emplace(imageId, std::move(entry)).first;
  }
  // The failure text is overwritten on every call and is empty for a picture that decoded.
  failure = found->second.second;
  return found->second.first;
}

std::string StripDetails::LocationName(std::int32_t locationId, std::int32_t subLocationId) {
  auto key = std::make_pair(locationId, subLocationId);
  auto found = locationNames_.find(key);
  if (found == locationNames_.end())
    found = locationNames_.emplace(key, crew_.LocationName(locationId, subLocationId)).first;
  return found->second;
}

void StripDetails::LoadCities() {
  if (cities_) return;
  cities_.emplace();
  Recordset rs = ROsqlString(c_,
                             "SELECT Locations.LOCATIONID, ADDRESSES.CITY FROM Locations INNER "
                             "JOIN ADDRESSES ON Locations.ADDRESSID = ADDRESSES.ADDRESSID");
  for (; !rs.IsEOF(); rs.MoveNext())
    (*cities_)[Id(rs, "LOCATIONID")] = TrimBlanks(FieldText(rs, "CITY"));
  CloseRecordset(rs);
}

std::string StripDetails::LocationCity(std::int32_t locationId) {
  LoadCities();
  auto found = cities_->find(locationId);
  return found == cities_->end() ? "" : found->second;
}

}  // namespace vantprint
