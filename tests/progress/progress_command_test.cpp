#include "progress/progress_command.h"

#include <gtest/gtest.h>

namespace vantprint {
namespace {

TEST(ProgressBarValue, RoundsAndShowsOverflowAs99) {
  struct Case {
    double fraction;
    int value;
  } cases[] = {
      {0, 0},       {0.5, 50},   {0.125, 12},  // 12.5: the half goes to the even 12
      {0.135, 14},                             // 13.5 goes to 14
      {1.0, 100},                              // 100 itself stays 100
      {1.005f, 99},                            // just above 100 shows as 99
      {2.0, 99},    {-0.5, -50},               // no lower bound
  };
  for (const Case& c : cases) EXPECT_EQ(ProgressBarValue(c.fraction), c.value) << c.fraction;
}

TEST(ParseProgressCommand, ReadsTargetSenderAndCommand) {
  struct Case {
    const char* line;
    bool forThisWindow;
    const char* word;
    const char* argument;
  } cases[] = {
      {"DDEWBOX|host|12 0.5", true, "12", "0.5"},
      {"*|x|1 hello", true, "1", "hello"},
      {"  *|x|101  ", true, "101", ""},                      // trimmed, no argument
      {"*|x|abc   some  text ", true, "ABC", "some  text"},  // word upper-cased
      {"*|x|1|2 3", true, "1|2", "3"},                       // only the first two bars split
      {"other|host|12 0.5", false, "", ""},                  // another target
      {"ddewbox|host|10", false, "", ""},                    // the target is exact
      {"DDEWBOX|12", false, "", ""},                         // fewer than two bars
      {"DDEWBOX 12", false, "", ""},
      {"   ", false, "", ""},
      {"", false, "", ""},
  };
  for (const Case& c : cases) {
    auto command = ParseProgressCommand(c.line);
    ASSERT_EQ(command.has_value(), c.forThisWindow) << c.line;
    if (!command) continue;
    EXPECT_EQ(command->word, c.word) << c.line;
    EXPECT_EQ(command->argument, c.argument) << c.line;
  }
}

}  // namespace
}  // namespace vantprint
