// Runs the command-line tool as a separate process and collects what it printed.
#pragma once

#include <string>

namespace vantprint::testing {

class TempDir;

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

// What `vantprint ARGUMENTS -o out.pdf` did with its settings and data kept in home: what it
// said (standard output and error), its exit status, and the text of the PDF it wrote.
struct PrintedPdf {
  std::string out;
  int status = -1;
  std::string text;  // the PDF's text; empty when the tool failed
};
PrintedPdf PrintToPdf(const TempDir& home, const std::string& arguments);

// A word quoted for the shell.
std::string ShellQuote(const std::string& word);

}  // namespace vantprint::testing
