/*
 * Checks the console user interface: messages and questions go to standard error, and a caption
 * comes before the text with a colon between them. Ask returns the answer given at construction or
 * set later by SetAnswer. The progress window draws only when the console is a terminal.
 */
#include "entry/console_ui.h"

#include <gtest/gtest.h>

#include "component/component.h"
#include "component/query_helpers.h"
#include "progress/wait_box.h"

namespace vantprint {
namespace {

TEST(ConsoleUi, WritesMessagesToStandardError) {
  ConsoleUi ui(/*answerYes=*/false, /*terminal=*/false);
  ::testing::internal::CaptureStderr();
  ui.Notify("There are no days to print.");
  // With a caption, the line reads caption, colon, then text, and the icon adds nothing to the
  // written text.
  ui.Notify("Empty SQL passed to ROsqlString", "WARNING!!!", MessageIcon::Critical);
  bool yes = ui.Ask("Are you sure you want to print the callsheets for ALL days?");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "There are no days to print.\n"
            "WARNING!!!: Empty SQL passed to ROsqlString\n"
            "Are you sure you want to print the callsheets for ALL days?\n");
  // Ask prints the question and returns the answer given to the constructor, here false.
  EXPECT_FALSE(yes);
  ui.SetAnswer(true);
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(ui.Ask("Again?"));
  ::testing::internal::GetCapturedStderr();
}

TEST(ConsoleUi, ShowsTheProgressWindowOnlyOnATerminal) {
  for (bool terminal : {false, true}) {
    ConsoleUi ui(false, terminal);
    Component c;
    c.ui = &ui;
    ::testing::internal::CaptureStderr();
    // The window is reached through the component, so c.ui must point at this console before the
    // call.
    WaitBox& window = ShowProgressWindow(c);
    window.setCaptionLine("Printing layout");
    window.setProgressBarVisible(true);
    window.setProgressBarPercent(0.5f);
    window.Unload();
    std::string shown = ::testing::internal::GetCapturedStderr();
    if (!terminal) {
      EXPECT_EQ(shown, "");
      continue;
    }
    EXPECT_NE(shown.find("Please Wait..."), std::string::npos);
    // A percent of 0.5 is shown as the whole number 50, followed by the caption.
    EXPECT_NE(shown.find(" 50% Printing layout"), std::string::npos) << shown;
    // The last four characters are a carriage return and the erase-to-end-of-line escape, so
    // Unload wipes the bar's line.
    EXPECT_EQ(shown.substr(shown.size() - 4), "\r\033[K");  // the bar is gone at the end
  }
}

}  // namespace
}  // namespace vantprint
