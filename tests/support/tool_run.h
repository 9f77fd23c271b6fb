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

// Standard output of a shell command; its exit status goes to status when given.
std::string CommandOutput(const std::string& command, int* status = nullptr);

// The text of a PDF file as pdftotext reads it with its layout kept (pages end in a form feed).
std::string PdfText(const std::string& pdf);

// A word quoted for the shell.
std::string ShellQuote(const std::string& word);

}  // namespace vantprint::testing
