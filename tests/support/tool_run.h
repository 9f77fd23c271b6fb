// Runs the command-line tool as a separate process and collects what it printed.
#pragma once

#include <string>

namespace vantprint::testing {

struct ToolRun {
  std::string out;  // standard output
  std::string err;  // standard error
  int status = -1;  // exit status
};

// Runs `vantprint ARGUMENTS` with the environment assignments given (such as
// "XDG_CONFIG_HOME=/tmp/x"). Arguments are passed to the shell as they are.
ToolRun RunTool(const std::string& environment, const std::string& arguments);

// A word quoted for the shell.
std::string ShellQuote(const std::string& word);

}  // namespace vantprint::testing
