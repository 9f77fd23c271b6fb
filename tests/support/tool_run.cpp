#include "support/tool_run.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/fixture_db.h"

namespace vantprint::testing {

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

ToolRun RunTool(const std::string& environment, const std::string& arguments) {
  TempDir dir;
  const std::string errFile = dir.File("stderr");
  ToolRun run;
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

}  // namespace vantprint::testing
