// The board loader: the strips of a board range in board order with everything a strip shows
// (set, location, scenes, length, elements, colours), the elements of the chosen categories, and
// the counts. The production board prints from it and the day-out-of-days chart reads it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "output/display_list.h"

namespace vantprint {

struct Component;

namespace board {

// Scene strip or separator strip.
enum class StripKind { Scene, Separator };

// The day kinds of a separator, by the first character of its FLAGS.
namespace day_kind {
inline constexpr char kTravel = '0';
inline constexpr char kRehearsal = '1';
inline constexpr char kDayEnd = '2';
inline constexpr char kHoliday = '3';
inline constexpr char kBanner = '4';
}  // namespace day_kind

struct BoardStrip {
  StripKind kind = StripKind::Scene;
  // The first character of FLAGS (a separator's day kind; '\0' when FLAGS is empty).
  char dayKind = '\0';
  RgbColor textColour = kBlack;
  RgbColor fillColour = kWhite;
  std::string set;           // NAME; for a separator, its day record
  std::string location;      // the location's name (" - " and the sub-location's when there is one)
  std::string city;          // CITY of the location's address
  std::string sceneNumbers;  // "12" or, for a combined strip, "12, 12A"
  std::string dayNight, intExt;  // DAY_NITE, INT_EXT as stored
  std::string synopsis;          // DESC
  std::string storyDay;          // STORYDAY
  std::string scriptPage;        // PAGE
  std::string pageText;          // the length as PageText ("2-3/8"); "" for none
  int eighths = 0;               // the same length in eighths
  bool lengthUncertain = false;  // a part of the strip has no length ("?")
  bool completed = false, omitted = false;
  std::int32_t shotsAvailable = 0;
  std::int32_t stripId = 0;
  double seqNum = 0;
  // For a day-end separator: its running number on the board and the length of its day (the
  // scene strips since the previous separator, omitted scenes left out), in eighths and as
  // PageText ("?" after it when a strip of the day has no length).
  int shootingDay = 0;
  int dayEighths = 0;
  std::string dayPageText;
  // Per chosen category (same order as Board::categories), the SEQ_NUMs of the strip's elements,
  // ascending.
  std::vector<std::vector<std::int32_t>> elementNumbers;
};

struct BoardCategory {
  std::int32_t number = 0;
  std::string name;          // CATEGORIES DESCRIPT
  std::string abbreviation;  // ABBREV; "" when none is set
  std::int32_t type = 0;     // TYPE: 1 performers, 2 crew, 0 other
};

struct BoardElement {
  std::int32_t category = 0;
  std::int32_t id = 0;      // ATTRIBUTE
  std::int32_t number = 0;  // SEQ_NUM
  std::string name;         // DESCRIPT
};

// Which strips: everything after the board position `after` up to and including `through`; -1
// for either means no bound (the whole board with both).
struct BoardRange {
  double after = -1;
  double through = -1;
};

struct Board {
  std::vector<BoardStrip> strips;
  std::vector<BoardCategory> categories;  // the chosen categories, in the order chosen
  std::vector<BoardElement> elements;     // per chosen category in order, by SEQ_NUM
  int sceneCount = 0;
  int separatorCount = 0;
  int dayCount = 0;  // day-end separators in the range
};

// The board range of one day: the strips after the separator before it through the day itself.
BoardRange DayRange(Component& c, double daySeqNum);

// Reads the strips of the range in board order, with the elements of the chosen categories
// (category numbers; an empty list means "Cast"). Colours follow the strip's own FORECOLOR and
// BACKCOLOR when FORECOLOR is set, else the component's StripColorTable. Reads the board in a
// fixed number of queries whatever its size. Database errors propagate.
Board LoadBoardStrips(Component& c, const BoardRange& range,
                      const std::vector<std::int32_t>& categories);

}  // namespace board
}  // namespace vantprint
