/*
 * Decides whether an item prints on the current page kind: style 0 prints on both kinds, 1 only on
 * the first page and 2 only on continuation pages, where the PAGE2ADJUST is handed back.
 */
#include "layouts/page_style.h"

#include <string>

#include "vantprint/ui.h"

namespace vantprint {

bool IsPageStylePrintable(Ui& ui, std::int16_t pageStyle, std::int16_t pageKind,
                          std::int32_t page2Adjust, std::int32_t& adjustment) {
  // adjustment is left untouched unless a continuation page prints the item.
  if (pageKind == kFirstPage) return pageStyle == 0 || pageStyle == 1;
  if (pageKind == kContinuationPage) {
    bool printable = pageStyle == 0 || pageStyle == 2;
    if (printable) adjustment = page2Adjust;
    return printable;
  }
  // Any other page kind is reported to the user and the item is not printed.
  ui.Notify("System is not programmed to handle PageStyle(" + std::to_string(pageKind) +
            ") in IsPageStylePrintable function.");
  return false;
}

}  // namespace vantprint
