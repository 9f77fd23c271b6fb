// Strip layouts: a strip design kept in the reports database's FORMS table. The items are drawn
// on every strip as a layout draws them on a page, in strip coordinates: LEFT and X run along the
// strip from its head, TOP and Y across it, so one design serves strips standing up (text turned
// to read upwards) and strips lying across the page.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "output/display_list.h"
#include "reports/board/board_strips.h"

namespace vantprint {

struct Component;

namespace board {

inline constexpr const char* kStripLayoutNotFound = "Internal Error - cannot find that layout.";

// What a data item of a strip layout shows (DATAFIELD, any case).
//   SCENE / SCENENUM   "Sc. 12" or "Scs. 12, 12A" (the prefix only when DISPLAYPREFIX is blank)
//   SET / NAME         the set          SYNOPSIS / DESC   the synopsis
//   LOCATION, CITY, DAY_NITE, INT_EXT, STORYDAY, PAGE (the script page), SHOTSAVAIL, STRIPID
//   PAGES / LENGTH     the length with " pg." / " pgs."
//   DAYNUM             a day-end separator's shooting-day number
//   SEPARATOR          a separator's text ("End Day 3 -- 4 pgs.", "Travel Day", ...)
//   ELEMENTS           the elements of the item's CATEGORY: DISPLAYMODE 0 their numbers, 1 their
//                      names, 2 how many
// DISPLAYPREFIX, when set, stands before a value that is not empty.
struct StripLayoutItem {
  std::int32_t recId = 0;
  std::int16_t itemType = 0;  // 1 text, 2 rectangle, 3 data field, 4-6 line
  std::string itemName;
  std::string text;  // TEXT with its continuation rows
  std::int16_t pageStyle = 0;
  std::int32_t page2Adjust = 0;
  std::string dataSource, dataField;
  std::int16_t detailGroup = 0;
  std::string linkField;
  double linkMode = 0;
  double lineSpacing = 0;
  double left = 0, top = 0, width = 0, objWidth = 0, height = 0;
  std::string break1Field, break1Title;
  std::int16_t alignment = 0, vAlignment = 0;
  FontSpec font;
  RgbColor foreColor = kBlack;
  double drawWidth = 1;
  std::int16_t drawStyle = 0;
  RgbColor fillColor = kWhite;
  std::int16_t fillStyle = 1;
  bool sepLineAfter = false;       // a line across the strip at the item's far end
  bool splitStripSep = false;      // drawn on separator strips rather than scene strips
  std::int16_t splitSepType = -1;  // the separator day kind it is for (-1: any)
  std::int32_t category = 0;       // ELEMENTS: the category shown
  std::int16_t displayMode = 0;
  std::string displayPrefix;
  std::string heading;  // the item's caption on the headerboard
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct StripLayout {
  std::int32_t id = 0;
  std::vector<StripLayoutItem> items;  // in ITEMNAME, SEQ_NUM order
  // The strip width the layout was drawn for (the largest OBJWIDTH), 0 when none is set.
  double stripWidth = 0;
  // The elements of the categories the items show, by category, in SEQ_NUM, DESCRIPT order.
  std::map<std::int32_t, std::vector<BoardElement>> elements;
};

// Reads strip layout layoutId from the reports database (c.UserPath + "FORMS.MDB"). No rows (or
// no reports database): the critical message kStripLayoutNotFound and nullopt. Database errors
// propagate.
std::optional<StripLayout> LoadStripLayout(Component& c, std::int32_t layoutId);

}  // namespace board
}  // namespace vantprint
