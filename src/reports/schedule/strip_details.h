// What the strip blocks of the shooting schedule and the scene list print besides the strip
// itself: the breakdown elements by category, the planned shots, the pictures of the elements and
// the location texts. Each kind is read from the project once per run, the first time it is
// needed, with one query over its whole table; the blocks then look strips up in memory, so a
// report's cost grows with the board and not with the board times the strips.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/picture.h"

namespace vantprint {

struct Component;
class CrewDirectory;

// An element linked to a strip.
struct StripElement {
  std::int32_t category = 0;
  std::int32_t attribute = 0;
  std::string descript;
  std::int32_t number = 0;  // ATTRIBUTES.SEQ_NUM: the cast number for the cast
};

// The elements of one breakdown category on a strip, ready to print.
struct ElementList {
  std::string category;            // the printed category name
  std::vector<std::string> lines;  // one per element
};

class StripDetails {
 public:
  StripDetails(Component& c, CrewDirectory& crew);
  ~StripDetails();

  // The element lists of a strip by breakdown category ("[*BDITM*]" rows, in SEQ_NUM order), only
  // categories with elements; elements in ATTRIBUTES.SEQ_NUM order, the cast as "7. NORA".
  std::vector<ElementList> ElementLists(std::int32_t stripId);
  // Every element linked to the strip, categories in breakdown order.
  std::vector<StripElement> Elements(std::int32_t stripId);
  // True when the element is linked to the strip.
  bool Uses(std::int32_t stripId, std::int32_t attribute);
  // The planned shots of a scene strip, by SETUP then SEQ_NUM.
  const std::vector<std::string>& PlannedShots(std::int32_t stripId);
  // The IMAGEIDs of an element's pictures, in IMAGEID order.
  const std::vector<std::int32_t>& PictureIds(std::int32_t category, std::int32_t attribute);
  // The picture, decoded once per run; the text "Cannot Display This File Format." in its place
  // when it does not decode.
  std::shared_ptr<const Picture> LoadPicture(std::int32_t imageId, std::string& failure);
  // The location name of the crew directory ("" when unknown).
  std::string LocationName(std::int32_t locationId, std::int32_t subLocationId);
  // The CITY of the location's address ("" when the location or its address is missing).
  std::string LocationCity(std::int32_t locationId);

 private:
  struct Breakdown;
  void LoadBreakdown();
  void LoadShots();
  void LoadPictures();
  void LoadCities();

  Component& c_;
  CrewDirectory& crew_;
  std::int32_t castCategory_ = 0;
  std::unique_ptr<Breakdown> breakdown_;
  std::optional<std::map<std::int32_t, std::vector<std::string>>> shots_;
  std::optional<std::map<std::pair<std::int32_t, std::int32_t>, std::vector<std::int32_t>>>
      pictures_;
  std::map<std::int32_t, std::pair<std::shared_ptr<const Picture>, std::string>> decoded_;
  std::optional<std::map<std::int32_t, std::string>> cities_;
  std::map<std::pair<std::int32_t, std::int32_t>, std::string> locationNames_;
};

}  // namespace vantprint
