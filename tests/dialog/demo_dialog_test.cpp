// The selection dialog over the demo project the build makes.
#include <gtest/gtest.h>

#include "dialog/dialog_fixture.h"
#include "dialog/printing_dialog.h"

namespace vantprint::dialog {
namespace {

struct DemoDialog {
  // Opens the demo project and its user folder, then loads and activates the dialog in the given
  // mode, so each test starts from the dialog as a user first sees it.
  DemoDialog(const char* mode) : clock(testing::FixtureNow()) {
    c.ui = &ui;
    c.clock = &clock;
    c.prjDatabase = Database::Open(std::string(VANTPRINT_DEMO_DIR) + "/project.db");
    c.UserPath = std::string(VANTPRINT_DEMO_DIR) + "/user/";
    c.launchRecord[2] = mode;
    // Created only after c is filled in, since the dialog is built over the component.
    dialog = std::make_unique<PrintingDialog>(c);
    dialog->Load();
    dialog->Activate();
  }
  testing::RecordingUi ui;
  FixedClock clock;
  Component c;
  std::unique_ptr<PrintingDialog> dialog;
};

TEST(DemoDialog, StripBoardContextOverTheDemoProject) {
  DemoDialog demo("2");
  PrintingDialog& d = *demo.dialog;
  EXPECT_EQ(d.ReportList.ListCount(), 7);
  EXPECT_EQ(d.SelectedReportName(), "Production Board");
  // Twelve shooting days and "<All Days>".
  EXPECT_EQ(d.Combo3.ListCount(), 13);
  // The last entry must start with "Day 12: ", which rfind at position 0 tests.
  EXPECT_EQ(d.Combo3.List(12).rfind("Day 12: ", 0), 0u);
  EXPECT_EQ(d.pbCombo.List(1), "Cast");
  EXPECT_EQ(d.castCategory, 1);
  EXPECT_GT(d.Combo16.ListCount(), 0);
  EXPECT_GE(d.Combo13.ListCount(), 2);
  EXPECT_TRUE(demo.ui.messages.empty());
}

TEST(DemoDialog, EveryReportOfListAllPreparesWithoutAMessage) {
  DemoDialog demo("0");
  PrintingDialog& d = *demo.dialog;
  EXPECT_EQ(d.ssOptions, "YYNNN");
  // Each report in the list must show at least one option panel once selected.
  for (int i = 0; i < d.ReportList.ListCount(); ++i) {
    d.ReportList.SetListIndex(i);
    int shown = 0;
    for (Frame* panel : d.OptionPanels()) shown += panel->visible;
    EXPECT_GT(shown, 0) << d.ReportList.List(i);
  }
  EXPECT_TRUE(demo.ui.messages.empty());
  EXPECT_GT(d.AccountList.ListCount(), 1);  // the demo has an active budget
}

}  // namespace
}  // namespace vantprint::dialog
