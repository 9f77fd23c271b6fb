/*
 * Tests cVantrelReports. SetPointers takes the host's database, tables, paths and user folder,
 * then loads print margins and eight date formats from the settings store and the project.
 * ShowPrintingDialog splits the strip element and copies the pass array into the launch record
 * before the dialog runs. DoPaginateScript reports through the progress window.
 * GetCallsheetVariable and the saved-report viewer forward to functions held in the component's
 * job registry. Members that read the project throw until SetPointers has run.
 */
#include "vantprint/vantprint.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "component/component.h"
#include "component/nothing_to_print.h"
#include "component/report_viewer.h"
#include "data/recordset.h"
#include "data/settings_store.h"
#include "progress/wait_box.h"
#include "support/component_fixture.h"

namespace vantprint {
namespace {

using testing::ComponentFixture;
using testing::FixtureDatabase;

// The date formats used when nothing is stored, index 0 being empty.
const std::array<std::string, 8> kDefaults = {
    "",         "mmmm d, yyyy", "ddd mmm d, yyyy", "dddd mmmm d, yyyy",
    "m-d-yyyy", "mm/dd/yy",     "ddd m-d-yy",      "mm/dd"};

TEST(SetPointers, TakesTheHostsReferences) {
  ComponentFixture f;
  Component& c = f.component();
  EXPECT_EQ(c.prjDatabase, f.project.db);
  EXPECT_TRUE(c.tbSCD.IsOpen());
  EXPECT_EQ(c.tbBKDN.Name(), "BD");
  EXPECT_EQ(c.tbSCRIPT.Name(), "SCR");
  EXPECT_EQ(c.apPath, "/ap/");
  EXPECT_EQ(c.wkPath, "/wk/");
  EXPECT_EQ(c.prjDbType, "SQLite");
  EXPECT_EQ(c.host, &f.host);
  EXPECT_EQ(c.UserPath, "/nowhere/user/");
  // SetPointers asks the host for the user path exactly once.
  EXPECT_EQ(f.host.userPathCalls, 1);
  // Nothing stored: margins 0, every date format its default.
  EXPECT_EQ(c.printMargins.top, 0);
  EXPECT_EQ(c.printMargins.right, 0);
  EXPECT_EQ(c.DateFormats, kDefaults);
}

TEST(SetPointers, ReadsTheMarginsAsNumbersOnly) {
  ComponentFixture f;
  {
    SettingsStore store(f.settingsPath);
    store.WriteLong(kCurrentUserRoot, kComponentSettingsKey, "PrintMarginTop", 720);
    store.WriteString(kCurrentUserRoot, kComponentSettingsKey, "PrintMarginBottom", "1440");
    store.WriteLong(kCurrentUserRoot, kComponentSettingsKey, "PrintMarginLeft", -5);
    // This value is written under another root, and SetPointers reads only kCurrentUserRoot, so it
    // is not seen.
    store.WriteLong(kCurrentUserRoot + 1, kComponentSettingsKey, "PrintMarginRight", 99);
  }
  // SetPointers runs again after the store is closed, so the margins are read anew.
  f.SetPointers(f.project);
  const PrintMargins& m = f.component().printMargins;
  EXPECT_EQ(m.top, 720);
  EXPECT_EQ(m.bottom, 0);  // stored as a string: read as 0
  EXPECT_EQ(m.left, -5);
  EXPECT_EQ(m.right, 0);  // under another root
}

TEST(SetPointers, LoadsTheProjectsDateFormatsAndReloadsThemForTheNextProject) {
  // SYSDATA75 fills formats 1 to 6 from DATA1, DATA2, DATA3, DATA4, SUBKEY and SUBKEYUPLO in that
  // order, and SYSDATA76's DATA1 fills format 7.
  ComponentFixture f(R"(
    INSERT INTO DATA (KEY, DATA1, DATA2, DATA3, DATA4, SUBKEY, SUBKEYUPLO)
      VALUES ('SYSDATA75', 'd mmmm yyyy', NULL, '', 'd-m-yyyy', 'dd/mm/yy', 'ddd d-m-yy');
    INSERT INTO DATA (KEY, DATA1) VALUES ('SYSDATA76', 'dd/mm');
  )");
  const auto& formats = f.component().DateFormats;
  EXPECT_EQ(formats[1], "d mmmm yyyy");
  EXPECT_EQ(formats[2], kDefaults[2]);  // Null
  EXPECT_EQ(formats[3], kDefaults[3]);  // empty
  EXPECT_EQ(formats[4], "d-m-yyyy");
  EXPECT_EQ(formats[5], "dd/mm/yy");
  EXPECT_EQ(formats[6], "ddd d-m-yy");
  EXPECT_EQ(formats[7], "dd/mm");

  // The next project stores an empty format 7, so every slot falls back to its default.
  FixtureDatabase other("INSERT INTO DATA (KEY, DATA1) VALUES ('SYSDATA76', '');");
  f.SetPointers(other);
  EXPECT_EQ(f.component().prjDatabase, other.db);
  // formats refers to the component's own array, so it shows the reloaded values and no format
  // from the first project survives.
  EXPECT_EQ(formats, kDefaults);
}

// Element 3 holds seq:id. The text after the first colon becomes the id and replaces element 3 in
// the array and in the record.
TEST(ShowPrintingDialog, CutsTheStripElementAndCopiesTheArray) {
  struct Case {
    const char* element3;
    std::int32_t seq, id;
    const char* copied3;
  } cases[] = {
      {"12:345", 12, 345, "345"},
      {"12", 12, 0, ""},
      {"12:345:6", 12, 345, "345:6"},  // cut at the first colon only
  };
  for (const Case& k : cases) {
    ComponentFixture f;
    std::vector<std::string> pass = {"zero", "one", "2", k.element3, "7"};
    f.reports->ShowPrintingDialog(pass);
    // displayMode comes from element 2 and categoryListIndex from element 4.
    EXPECT_EQ(f.reports->displayMode, 2);
    EXPECT_EQ(f.reports->currentStripSEQ, k.seq) << k.element3;
    EXPECT_EQ(f.reports->currentStripID, k.id) << k.element3;
    EXPECT_EQ(f.reports->categoryListIndex, 7);
    EXPECT_EQ(pass[3], k.copied3);
    const LaunchRecord& record = f.component().launchRecord;
    EXPECT_EQ(record[0], "");  // index 0 is never copied
    EXPECT_EQ(record[1], "one");
    EXPECT_EQ(record[3], k.copied3);
  }
}

// With elements 2 to 4 empty, the strip and category properties keep their earlier values, while
// displayMode reads 0.
TEST(ShowPrintingDialog, EmptyElementsLeaveThePropertiesAndOnly25AreCopied) {
  ComponentFixture f;
  f.reports->currentStripSEQ = 5;
  f.reports->currentStripID = 6;
  f.reports->categoryListIndex = 8;
  // This array has 31 elements, but only indexes up to 25 reach the launch record.
  std::vector<std::string> pass(31);
  for (size_t i = 5; i < pass.size(); ++i) pass[i] = "p" + std::to_string(i);
  f.reports->ShowPrintingDialog(pass);
  EXPECT_EQ(f.reports->displayMode, 0);
  EXPECT_EQ(f.reports->currentStripSEQ, 5);
  EXPECT_EQ(f.reports->currentStripID, 6);
  EXPECT_EQ(f.reports->categoryListIndex, 8);
  const LaunchRecord& record = f.component().launchRecord;
  EXPECT_EQ(record[5], "p5");
  EXPECT_EQ(record[25], "p25");  // 26 to 30 have no place
}

TEST(ShowPrintingDialog, NeedsElementsTwoToFour) {
  ComponentFixture f;
  f.component().launchRecord[1] = "kept";
  bool dialogShown = false;
  f.component().jobs.printDialog = [&](Component&) { dialogShown = true; };
  std::vector<std::string> pass = {"", "one", "2", "3:4"};
  // With only four elements the call throws before changing anything, so the record, element 3 and
  // the dialog are all left untouched.
  EXPECT_THROW(f.reports->ShowPrintingDialog(pass), std::out_of_range);
  EXPECT_FALSE(dialogShown);
  EXPECT_EQ(f.component().launchRecord[1], "kept");
  EXPECT_EQ(pass[3], "3:4");

  // A fifth element, even an empty one, is enough for the dialog to run.
  pass.push_back("");
  f.reports->ShowPrintingDialog(pass);
  EXPECT_TRUE(dialogShown);
}

TEST(ShowPrintingDialog, LoadsTheStripColours) {
  ComponentFixture f;
  std::vector<std::string> pass(5);
  f.reports->ShowPrintingDialog(pass);
  EXPECT_EQ(f.component().StripColorTable[21], 0x00FFFF);  // exterior day: yellow
}

TEST(DoPaginateScript, ShowsAndClosesTheProgressWindowWithSuccess) {
  ComponentFixture f;
  f.reports->DoPaginateScript();
  EXPECT_EQ(f.component().launchRecord[1], "Y");
  EXPECT_EQ(f.component().launchRecord[2], "");
  EXPECT_EQ(f.ui.modalShows, 1);
  EXPECT_EQ(f.ui.progressClosings, 1);
  // The window is unloaded by the time DoPaginateScript returns.
  EXPECT_FALSE(ProgressWindow(f.component()).IsLoaded());
}

TEST(GetCallsheetVariable, ForwardsToTheEvaluator) {
  ComponentFixture f;
  // With no evaluator registered, the call returns kNothingToPrint.
  EXPECT_EQ(f.reports->GetCallsheetVariable("DAYNUM", 12), kNothingToPrint);
  f.component().jobs.callsheetVariable = [](Component&, const std::string& name, float seq) {
    // The seq reaches the evaluator as the float 12 and is printed here as the integer 12.
    return name + "@" + std::to_string(static_cast<int>(seq));
  };
  EXPECT_EQ(f.reports->GetCallsheetVariable("DAYNUM", 12), "DAYNUM@12");
}

TEST(Members, NeedTheProjectFirst) {
  testing::ScriptedUi ui;
  // No SetPointers call is made, and the settings path does not exist.
  cVantrelReports reports(ui, "/nonexistent/settings.db");
  std::vector<std::string> pass(5);
  // Members that need the project throw logic_error, while DoPaginateScript still records Y.
  EXPECT_THROW(reports.ShowPrintingDialog(pass), std::logic_error);
  EXPECT_THROW(reports.GetCallsheetVariable("X", 1), std::logic_error);
  reports.DoPaginateScript();  // needs nothing of the project
  EXPECT_EQ(reports.component().launchRecord[1], "Y");
}

class FakeViewer : public ReportViewer {
 public:
  explicit FakeViewer(std::string& log) : log_(log) {}
  void SetReportDirectory(const std::string& directory) override { log_ += "dir=" + directory; }
  void ConnectOutputDevice(OutputDevice*& device) override {
    // Any non-null pointer marks a device as connected, so the null check afterwards shows that
    // ShowSavedReportViewer resets it.
    device = reinterpret_cast<OutputDevice*>(this);
    log_ += ";device";
  }
  void BrowseSavedReports() override { log_ += ";browse"; }

 private:
  std::string& log_;
};

TEST(ShowSavedReportViewer, BrowsesWithTheReportFolderAndClearsTheDevice) {
  ComponentFixture f;
  {
    SettingsStore store(f.settingsPath);
    store.WriteString(kCurrentUserRoot, kComponentSettingsKey, "ReportDir", "/reports");
  }
  // Without a viewer factory, a single message is shown and no viewer call is made.
  f.component().jobs.reportViewer = nullptr;
  f.reports->ShowSavedReportViewer();
  ASSERT_EQ(f.ui.messages.size(), 1u);  // no viewer
  EXPECT_EQ(f.ui.messages[0].text, "The saved-report viewer is not available.");

  std::string log;
  f.component().jobs.reportViewer = [&](Component&) { return std::make_unique<FakeViewer>(log); };
  f.reports->ShowSavedReportViewer();
  // The stored ReportDir is set first, then the device is connected, then the saved reports are
  // browsed.
  EXPECT_EQ(log, "dir=/reports;device;browse");
  EXPECT_EQ(f.component().outputDevice, nullptr);
}

}  // namespace
}  // namespace vantprint
