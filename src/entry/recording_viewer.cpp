/*
 * Records one report run and turns the recorded pages into files. ConnectOutputDevice gives the
 * component this viewer's PageRecorder as its output device, so the run draws into it, and
 * ShowResult later takes the document it holds. DocumentSwitch turns on keeping a copy; keeping,
 * or markChanges, makes ShowResult build a KeptRecord. With markChanges, Revised finds the last
 * comparable printing through LastKeptPrinting and marks the differences. ShowResult then writes
 * the host's result path, saves the PDF and its kept list in the report directory, and reports the
 * files through the ViewerOptions callbacks.
 */
#include "entry/recording_viewer.h"

#include <sys/stat.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <tuple>

#include "component/component.h"
#include "component/query_helpers.h"
#include "dialog/dialog.h"
#include "output/dates.h"
#include "output/page_recorder.h"
#include "output/render.h"
#include "output/value_format.h"
#include "revisions/revisions.h"

namespace vantprint {

namespace fs = std::filesystem;

namespace {

// Strips only spaces, not tabs, from both ends; an empty or all-space text gives "". For "  Ab "
// first is 2 and the last non-space is 3, so substr(2, 2) gives "Ab".
std::string Trimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Takes the component's clock when one is set, else the system clock, so a run given a fixed clock
// stamps fixed moments.
std::tm Now(const Component& c) {
  return c.clock ? c.clock->Now() : SystemClock().Now();
}

// A recorded moment ("YYYY-MM-DD HH:MM:SS") as the footers write dates; as it is when unreadable.
std::string PrintedText(const std::string& printed) {
  // The text is the stamp Record writes; std::tm counts years from 1900 and months from 0, so
  // month 3 in the text becomes tm_mon 2.
  std::tm moment{};
  if (std::sscanf(printed.c_str(), "%d-%d-%d %d:%d:%d", &moment.tm_year, &moment.tm_mon,
                  &moment.tm_mday, &moment.tm_hour, &moment.tm_min, &moment.tm_sec) != 6)
    return printed;
  moment.tm_year -= 1900;
  moment.tm_mon -= 1;
  return FormatDate(SerialOf(moment), "General Date");
}

}  // namespace

// The recorder is a preview-kind device tied to the component's ui, and the directory starts as
// the default until SetReportDirectory replaces it.
RecordingViewer::RecordingViewer(Component& c, ViewerOptions options)
    : c_(c),
      options_(std::move(options)),
      recorder_(std::make_unique<PageRecorder>(DeviceKind::Preview, c.ui)),
      directory_(DefaultReportDirectory()) {}

RecordingViewer::~RecordingViewer() = default;

void RecordingViewer::SetReportDirectory(const std::string& directory) {
  // A trailing "/" is added so that directory_ plus a file name forms a path.
  directory_ = directory.empty() ? DefaultReportDirectory() : directory;
  if (directory_.back() != '/') directory_ += '/';
}

void RecordingViewer::ConnectOutputDevice(OutputDevice*& device) {
  device = recorder_.get();
}

// Only kCreateDocument turns keeping on; other values are ignored, and nothing here turns it off
// again.
void RecordingViewer::DocumentSwitch(int value) {
  if (value != kCreateDocument) return;
  createDocument_ = true;
  // The switch comes before the run, while the dialog stands as the user chose.
  if (options_.reportOptions.empty() && c_.printingDialog)
    options_.reportOptions = ReportOptionsAsSet(*c_.printingDialog);
}

std::string RecordingViewer::SavedDocumentPath() const {
  // Without a component clock the name takes an all-zero std::tm, not the system time that Record
  // falls back to.
  std::tm now = c_.clock ? c_.clock->Now() : std::tm{};
  std::string base = directory_ + SavedReportName(documentName_, now);
  std::string path = base + ".pdf";
  // Counts from 2 until a name is free: "Name.pdf", then "Name (2).pdf", "Name (3).pdf" and so on.
  for (int n = 2; fs::exists(path); ++n) path = base + " (" + std::to_string(n) + ").pdf";
  return path;
}

// The project fields are filled only when a project database is present; with title "Show" and
// number "12" the project reads "Show - PROD# 12", and with no number just "Show". The printed
// stamp uses the layout PrintedText and LastKeptPrinting read back.
KeptRecord RecordingViewer::Record() const {
  KeptRecord record;
  record.report = documentName_;
  record.options = options_.reportOptions;
  if (c_.prjDatabase) {
    const std::string title = Trimmed(DataLookup(c_, "[*PROJECT_TITLE*]", "", "DATA1"));
    const std::string number = Trimmed(DataLookup(c_, "[*PROJECT_TITLE*]", "", "DATA3"));
    record.project = number.empty() ? title : title + " - PROD# " + number;
    record.projectFile = c_.prjDatabase->Path();
  }
  char stamp[32];
  std::tm now = Now(c_);
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &now);
  record.printed = stamp;
  return record;
}

// onChanges hears of every outcome: "" and no changes when nothing was kept, else the compared
// file and its changes.
Document RecordingViewer::Revised(const Document& printed, const KeptRecord& record) {
  const std::string last = LastKeptPrinting(directory_, record);
  if (last.empty()) {
    if (options_.onChanges) options_.onChanges("", {});
    return printed;
  }
  KeptDocument kept = ReadKeptDocument(last);
  Revision revision = CompareDocuments(kept.document, printed);
  if (options_.onChanges) options_.onChanges(last, revision.changes);
  // An unchanged printing comes back unmarked and gets no change-list pages.
  if (!revision.Differs()) return printed;
  const std::string revised = "REVISED " + FormatDate(SerialOf(Now(c_)), "General Date");
  const std::string title =
      record.report + ": changes since the printing of " + PrintedText(kept.record.printed);
  Document marked = printed;
  FontSystem& fonts = recorder_->Fonts();
  MarkRevision(marked, revision, c_.printMargins, revised, fonts);
  std::vector<Page> pages =
      ChangeListPages(marked, title, revision.changes, c_.printMargins, revised, fonts);
  // The change list is moved in front of the marked pages, so it becomes the first pages of the
  // document.
  marked.pages.insert(marked.pages.begin(), std::make_move_iterator(pages.begin()),
                      std::make_move_iterator(pages.end()));
  return marked;
}

void RecordingViewer::ShowResult() {
  const Document& printed = recorder_->document();
  // The record is needed both to save a copy and to find the comparable earlier printing.
  const bool keepRecord = createDocument_ || options_.markChanges;
  const KeptRecord record = keepRecord ? Record() : KeptRecord{};
  Document revised;
  const Document* doc = &printed;
  if (options_.markChanges) {
    revised = Revised(printed, record);
    doc = &revised;
  }
  std::vector<std::string> files;
  // The result-path files are listed first, the kept PDF and its list after them.
  if (!options_.resultPath.empty()) files = WriteDocument(*doc, options_.resultPath);
  if (createDocument_) {
    std::error_code ec;
    fs::create_directories(directory_, ec);
    // A directory that cannot be made stops the run with OutputError before any kept file is
    // written.
    if (ec)
      throw OutputError("cannot make the report directory " + directory_ + ": " + ec.message());
    std::string saved = SavedDocumentPath();
    RenderPdf(*doc, saved);
    files.push_back(saved);
    // What was printed, without the marks: the next printing is compared with it.
    std::string list = KeptListPathFor(saved);
    WriteKeptDocument(list, record, printed);
    files.push_back(list);
  }
  // The callback receives the document that was written, the revised one when changes were marked.
  if (options_.onResult) options_.onResult(*doc, files);
}

void RecordingViewer::BrowseSavedReports() {
  if (options_.onBrowse) options_.onBrowse(ListSavedReports(directory_));
}

std::string DefaultReportDirectory() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // An empty XDG_DATA_HOME counts as unset, and without HOME the base is "./.local/share".
  std::string base =
      dataHome && *dataHome ? dataHome : std::string(home ? home : ".") + "/.local/share";
  return base + "/vantprint/reports/";
}

std::vector<SavedReport> ListSavedReports(const std::string& directory) {
  std::vector<SavedReport> reports;
  std::error_code ec;
  // With the error-code form a missing or unreadable directory yields an empty list instead of an
  // exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(directory, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".pdf") continue;
    struct stat status {};
    // stat supplies the modification time as time_t; a file whose stat fails is left out.
    if (stat(entry.path().c_str(), &status) != 0) continue;
    reports.push_back({entry.path().string(), entry.path().stem().string(), status.st_mtime});
  }
  std::sort(reports.begin(), reports.end(), [](const SavedReport& a, const SavedReport& b) {
    // Newer times sort first; equal times sort by name in descending order.
    return a.modified != b.modified ? a.modified > b.modified : a.name > b.name;
  });
  return reports;
}

// Considers only regular files whose path ends in kKeptListExtension and is longer than it, and
// whose head reads well and describes the same printing. The printed stamp compares as text in
// time order because its fields are fixed-width; equal stamps fall back to the file's write time,
// then to the path.
std::string LastKeptPrinting(const std::string& directory, const KeptRecord& like) {
  struct Candidate {
    std::string path, printed;
    fs::file_time_type written;
  };
  std::optional<Candidate> last;
  std::error_code ec;
  const std::string extension = kKeptListExtension;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory, ec)) {
    const std::string path = entry.path().string();
    if (!entry.is_regular_file() || path.size() <= extension.size() ||
        path.compare(path.size() - extension.size(), extension.size(), extension) != 0)
      continue;
    KeptHead head = ReadKeptHead(path);
    if (!head.ok || !head.record.SamePrinting(like)) continue;
    Candidate c{path, head.record.printed, entry.last_write_time(ec)};
    if (!last ||
        std::tie(c.printed, c.written, c.path) > std::tie(last->printed, last->written, last->path))
      last = std::move(c);
  }
  return last ? last->path : "";
}

// Takes only options whose after field is empty, each as its caption, "=" and its default value.
std::vector<std::string> ReportOptionsAsSet(dialog::PrintingDialog& d) {
  std::vector<std::string> set;
  for (const dialog::ReportOption& option : dialog::ReportOptions(d))
    if (option.after.empty()) set.push_back(option.caption + "=" + option.defaultValue);
  return set;
}

std::vector<std::string> PrinterCollection() {
  return {"PDF", "PNG", "SVG"};
}

// An empty name becomes "Report"; "/", "\\", ":" and control characters become "-", so "A/B"
// starts "A-B". The stamp adds a space, the date and the time down to seconds.
std::string SavedReportName(const std::string& reportName, const std::tm& moment) {
  std::string name = reportName.empty() ? "Report" : reportName;
  for (char& ch : name) {
    if (ch == '/' || ch == '\\' || ch == ':' || static_cast<unsigned char>(ch) < 32) ch = '-';
  }
  char stamp[32];
  std::strftime(stamp, sizeof stamp, " %Y-%m-%d %H%M%S", &moment);
  return name + stamp;
}

}  // namespace vantprint
