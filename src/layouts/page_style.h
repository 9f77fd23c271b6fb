// On which pages a layout item prints.
#pragma once

#include <cstdint>

namespace vantprint {

class Ui;

// Page kinds of a layout call.
inline constexpr std::int16_t kFirstPage = 1;
inline constexpr std::int16_t kContinuationPage = 2;

// PAGESTYLE 0 prints on both kinds, 1 on the first page only, 2 on continuation pages only; any
// other style on neither. On a continuation page a printable item's page-2 adjustment is copied
// into adjustment. A page kind other than 1 or 2 shows a message and answers false.
bool IsPageStylePrintable(Ui& ui, std::int16_t pageStyle, std::int16_t pageKind,
                          std::int32_t page2Adjust, std::int32_t& adjustment);

}  // namespace vantprint
