// The call sheet of a demo day, rendered to PDF and read back.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "output/output.h"
#include "reports/day/day_reports.h"
#include "support/component_fixture.h"

namespace vantprint {
namespace {

std::string CommandOutput(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
  pclose(pipe);
  return out;
}

// The demo's sixth shooting day (day break STRIPID 109 at board position 37): the marina, extras,
// crew needed by the strips, the day's comments.
struct DemoCallSheet : ::testing::Test {
  testing::ComponentFixture f{testing::SourceFile("demo/project.sql")};
  PageRecorder device{DeviceKind::Printer, &f.ui};
  testing::TempDir dir;

  void Print(float seq, std::int32_t id) {
    Component& c = f.component();
    c.outputDevice = &device;
    device.StartDoc();
    PrintCallSheetFront(c, seq, id);
    device.NewPage();
    PrintCallSheetBack(c, seq, id);
    device.EndDoc();
  }
};

TEST_F(DemoCallSheet, ReadsBackFromPdf) {
  Print(37, 109);
  const std::string pdf = dir.File("call6.pdf");
  RenderPdf(device.document(), pdf);
  if (const char* keep = std::getenv("CALLSHEET_KEEP")) RenderPdf(device.document(), keep);
  const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' -");
  // The rehearsal day, five shooting days and the travel day come before it.
  for (const char* part : {"CALL SHEET",
                           "DAY 8",
                           "Monday, May 24, 2027",
                           "START DATE:",
                           "05/14/27",
                           "06/02/27",
                           "TODAY'S SCHEDULE",
                           "EXT. SALT HARBOR MARINA - DOCK C - DAY",
                           "TOTAL PAGES",
                           "1. Elena R Marsh",
                           "NORA VALE",
                           "STAND-INS / ATMOSPHERE (EXTRAS)",
                           "FISHERMEN",
                           "Next Shoot - Tuesday May 25, 2027: Scene(s) 1, 37",
                           "Camera",
                           "Stunts & Marine",
                           "Marine Coordinator",
                           "N. Egeland",
                           "Marina work all day",
                           "APPROVED:"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  }
  EXPECT_TRUE(f.ui.messages.empty());
  // The logo, scaled into its box.
  const auto pictures = device.document().PageAt(1).OpsOf<PictureOp>();
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_LE(pictures[0]->width, 2800);
  EXPECT_LE(pictures[0]->height, 1000);
  EXPECT_TRUE(pictures[0]->width == 2800 || pictures[0]->height == 1000);
}

}  // namespace
}  // namespace vantprint
