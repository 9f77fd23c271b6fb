// The call sheet of one shooting day: the front page (who is called, when, for which scenes and
// where) and the back page (the crew by department with their calls, comments and signatures).
// Both pages draw on the component's output device with absolute positions.
#pragma once

#include <cstdint>
#include <vector>

namespace vantprint {

struct Component;

// Draws the front page of the day whose separator strip has this SEQ_NUM and STRIPID: one
// page, and continuation sheets headed with the day, its date and "(continued)" when the blocks do
// not fit on one. Database and device errors propagate.
void PrintCallSheetFront(Component& c, float stripSEQ, std::int32_t dayStripId);

// Draws the back page(s) of the day whose separator strip has this STRIPID; starts new pages
// itself when the crew list runs over.
void PrintCallSheetBack(Component& c, float stripSEQ, std::int32_t dayStripId);

// Fills ids with the STRIPIDs of the day's scene strips in board order and returns the SEQ_NUM of
// the separator before the day (of any kind but a banner), or -1 when there is none.
float DayStripIds(Component& c, float stripSEQ, std::vector<std::int32_t>& ids);

}  // namespace vantprint
