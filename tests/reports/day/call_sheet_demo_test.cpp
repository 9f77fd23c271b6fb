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

// The demo's third shooting day: day break STRIPID 104 at board position 17.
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
  Print(17, 104);
  const std::string pdf = dir.File("call3.pdf");
  RenderPdf(device.document(), pdf);
  if (const char* keep = std::getenv("CALLSHEET_KEEP")) RenderPdf(device.document(), keep);
  const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' -");
  EXPECT_NE(text.find("C A L L   S H E E T"), std::string::npos) << text;
}

}  // namespace
}  // namespace vantprint
