// Revision marks drawn into the pages of a new printing: every page's content is moved into the
// printable area less a strip at the left for the revision bars and a band at the top for the
// "REVISED" line, drawn a little smaller where it does not fit, so that all stays inside. Lines
// that are new or different get a bar beside them, changed cells a box, and pages with a mark the
// "REVISED" line. The change list in words goes on pages of its own, put first.
#pragma once

#include <string>
#include <vector>

#include "component/component.h"
#include "output/display_list.h"
#include "output/font_system.h"
#include "revisions/revision.h"

namespace vantprint {

// revised is the header text of a marked page: "REVISED" with the date and time of this printing.
void MarkRevision(Document& doc, const Revision& revision, const PrintMargins& margins,
                  const std::string& revised, FontSystem& fonts);

// The pages listing the changes, on the paper of the document's first page: a title, then one
// paragraph per change, as many pages as they need, each with the revised line at the top.
std::vector<Page> ChangeListPages(const Document& doc, const std::string& title,
                                  const std::vector<std::string>& changes,
                                  const PrintMargins& margins, const std::string& revised,
                                  FontSystem& fonts);

}  // namespace vantprint
