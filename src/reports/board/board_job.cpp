// Launch code 7: the production board as the report dialog sets it up: the day of Combo3 (or the
// whole board), the categories of pbCombo, the strip design of Combo13, the paper of Combo8, the
// colour set of Combo14 and "Scene Desc at bottom of strips".
#include <optional>

#include "component/component.h"
#include "component/job_registry.h"
#include "dialog/dialog.h"
#include "dialog/print_procedures.h"
#include "dialog/printing_dialog.h"
#include "reports/board/board.h"

namespace vantprint {

namespace {

// What the dialog asks for, read before the document opens.
struct BoardRequest {
  board::BoardRange range;
  std::vector<std::int32_t> categories;
  board::BoardOptions options;
  std::optional<board::StripLayout> layout;
};

std::string CategoryCaption(const dialog::PrintingDialog& d, const board::Board& loaded) {
  if (d.pbCombo.ListIndex() > 0) return d.pbCombo.Text();
  if (loaded.categories.size() + 1 >= d.PbCategoryTable.size() && loaded.categories.size() > 1) {
    return "All";
  }
  std::string caption;
  for (const board::BoardCategory& category : loaded.categories) {
    caption += (caption.empty() ? "" : ", ") + category.name;
  }
  return caption;
}

bool ReadRequest(Component& c, dialog::PrintingDialog& d, BoardRequest& request) {
  if (!board::BoardFitsMargins(c)) return false;
  const std::int32_t design = d.Combo13.SelectedItemData();
  if (design > 0) {
    request.layout = board::LoadStripLayout(c, design);
    if (!request.layout) return false;
  }
  if (d.Combo3.ListIndex() > 0) {
    std::vector<dialog::PrintItem> day = dialog::SelectedDays(d, d.Combo3);
    if (!day.empty()) request.range = board::DayRange(c, day.front().seq);
  }
  request.categories = dialog::SelectedCategories(d);
  if (request.layout) {
    // The categories the layout's items show are read as well.
    for (const board::StripLayoutItem& item : request.layout->items) {
      if (item.category != 0) request.categories.push_back(item.category);
    }
  }
  board::BoardOptions& o = request.options;
  const bool stripPaper = d.Combo8.ListIndex() == dialog::kStripPaperIndex;
  o.headerboard =
      stripPaper ? board::HeaderboardMode::OnItsOwn : board::HeaderboardMode::WithStrips;
  o.perforated = stripPaper;
  const int colourSet = d.Combo14.ListIndex();
  if (colourSet > dialog::kCurrentColourSetIndex) o.printMode = colourSet - 1;
  o.synopsisAtFoot = d.Check6.Value() != 0 && d.Check6.enabled;
  o.upright = design != dialog::kStandardHorizontalItem;
  return true;
}

bool PrintProductionBoardJob(Component& c) {
  dialog::PrintingDialog& d = dialog::PrintDialogInstance(c);
  BoardRequest request;
  return dialog::PrintProductionBoard(
      d, [&] { return ReadRequest(c, d, request); },
      [&] {
        if (c.ui) c.ui->SetPointer(Pointer::Hourglass);
        board::Board loaded = board::LoadBoardStrips(c, request.range, request.categories);
        request.options.layout = request.layout ? &*request.layout : nullptr;
        request.options.categoryCaption = CategoryCaption(d, loaded);
        const bool printed = board::PrintBoard(c, loaded, request.options);
        if (c.ui) c.ui->SetPointer(Pointer::Default);
        return printed;
      });
}

}  // namespace

void RegisterBoardJobs(JobRegistry& registry) {
  registry.Register(launch_code::kProductionBoard, [](Component& c, const LaunchArguments&) {
    return PrintProductionBoardJob(c);
  });
}

}  // namespace vantprint
