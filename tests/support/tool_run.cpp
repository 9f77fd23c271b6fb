/*
 * Runs shell commands and the command-line tool as child processes through popen and collects what
 * they print. ShellQuote protects single words, CommandOutput reads a command's whole standard
 * output, and PdfText and PrintToPdf build on CommandOutput to render the tool's PDF as text.
 */
#include "support/tool_run.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/fixture_db.h"

namespace vantprint::testing {

// Each embedded quote becomes '\'', which closes the quoted run, adds an escaped quote and reopens
// it: it's becomes 'it'\''s'.
std::string ShellQuote(const std::string& word) {
  std::string out = "'";
  for (char ch : word) {
    if (ch == '\'') {
      out += "'\\''";
    } else {
      out += ch;
    }
  }
  return out + "'";
}

std::string CommandOutput(const std::string& command, int* status) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[4096];
  while (pipe) {
    size_t n = fread(buffer, 1, sizeof buffer, pipe);
    if (n == 0) break;
    out.append(buffer, n);
  }
  // If popen fails, the output is empty.
  int raw = pipe ? pclose(pipe) : -1;
  if (status) *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

std::string PdfText(const std::string& pdf) {
  return CommandOutput("pdftotext -layout " + ShellQuote(pdf) + " -");
}

ToolRun RunTool(const std::string& environment, const std::string& arguments) {
  TempDir dir;
  const std::string errFile = dir.File("stderr");
  ToolRun run;
  // Standard error goes to a file because popen reads only standard output, and /dev/null stops
  // the tool from waiting for input.
  std::string command = environment + " " + std::string(VANTPRINT_TOOL) + " " + arguments + " 2>" +
                        ShellQuote(errFile) + " </dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[4096];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) run.out += buffer;
  int status = pipe ? pclose(pipe) : -1;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream err(errFile);
  std::stringstream text;
  text << err.rdbuf();
  run.err = text.str();
  return run;
}

PrintedPdf PrintToPdf(const TempDir& home, const std::string& arguments) {
  PrintedPdf p;
  const std::string pdf = home.File("out.pdf");
  // 2>&1 puts standard error into p.out too.
  p.out = CommandOutput("env XDG_CONFIG_HOME=" + home.File("config") +
                            " XDG_DATA_HOME=" + home.File("data") + " " + VANTPRINT_TOOL + " " +
                            arguments + " -o " + pdf + " 2>&1",
                        &p.status);
  // The PDF is read only after a zero exit, so text stays empty on failure.
  if (p.status == 0) p.text = PdfText(pdf);
  return p;
}

}  // namespace vantprint::testing
