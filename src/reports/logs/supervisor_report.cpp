// The script supervisor's daily report: per shooting day, the cover page, the editor-notes pages
// and the chyron page, on legal paper, every page numbered "Page n of m" at its foot.
#include "reports/logs/supervisor_report.h"
#include "companions/crew_directory.h"
#include "component/component.h"
#include "component/query_helpers.h"
#include "progress/progress.h"
#include "reports/logs/logs.h"
#include "schedule/blank_text.h"

namespace vantprint {

namespace {

using schedule_text::Trim;

// The takes of one report in timecode order, the notes and marks of the takes chosen for the cover
// or the editor read whole.
std::vector<Take> ReadReportTakes(Component& c, const std::string& where) {
  return ReadTakes(
      c, where, "NDFTC, TAKEDATE, TAKETIME, SC, TK", [&c](const Recordset& rs, Take& take) {
        if (!take.noteToEditor && !take.showOnCoverPage) return;
        take.notes =
            Trim(ReadLongText(c, nullptr, rs, "TAKENOTES", kTakeNotesTextType, take.recid));
        take.marks =
            Trim(ReadLongText(c, nullptr, rs, "SSMARKS", kSupervisorMarksTextType, take.recid));
      });
}

}  // namespace

bool PrintSupervisorReport(Component& c,
                           const std::optional<std::vector<std::int32_t>>& shootDays) {
  if (!HasOutputDevice(c)) return false;
  std::unique_ptr<CrewDirectory> crew = CreateCrewDirectory(c);
  std::vector<std::vector<Take>> reports;
  if (!shootDays) {
    reports.push_back(ReadReportTakes(c, "True"));
  } else {
    for (std::int32_t day : *shootDays)
      reports.push_back(ReadReportTakes(c, "SHOOTDAYID = " + std::to_string(day)));
  }
  std::erase_if(reports, [](const std::vector<Take>& takes) { return takes.empty(); });
  if (reports.empty()) {
    if (c.ui) c.ui->Notify(kNoTakesToPrint);
    return false;
  }

  OutputDevice& d = *c.outputDevice;
  d.SetPaperSize(kPaperLegal);
  if (!ConfirmPrinter(c)) return false;
  WaitBox& progress = ShowProgressWindow(c);
  progress.setCaptionLine("Printing Supervisor's Daily Report");
  progress.setCancelButtonVisible(true);
  progress.setProgressBarPercent(0);
  progress.setProgressBarVisible(true);

  d.StartDoc();
  d.SetForeColor(kBlack);
  SheetPages pages(c);
  VideoAssistFrames frames(c, VideoAssistFolder(c, false));
  bool printed = true;
  for (std::size_t i = 0; i < reports.size() && printed; ++i) {
    if (i > 0) pages.NewPage();
    const SupervisorDay day = ReadSupervisorDay(c, *crew, std::move(reports[i]));
    PrintCoverPage(pages, day);
    printed = PrintEditorNotes(pages, day, frames, progress);
  }
  d.EndDoc();
  PrintPageOfPagesFooters(c);
  progress.setProgressBarPercent(1);
  return printed;
}

}  // namespace vantprint
