#include "progress/command_socket.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "component/component.h"
#include "progress/wait_box.h"
#include "support/fixture_db.h"
#include "support/scripted_ui.h"

// The mode of every socket file the moment bind made it: this bind stands in front of the C
// library's for the whole test program and passes every call on.
static std::vector<mode_t>& ModesAtBind() {
  static std::vector<mode_t> modes;
  return modes;
}

extern "C" int bind(int fd, const sockaddr* address, socklen_t length) {
  using Bind = int (*)(int, const sockaddr*, socklen_t);
  static const Bind real = reinterpret_cast<Bind>(dlsym(RTLD_NEXT, "bind"));
  const int rc = real(fd, address, length);
  if (rc == 0 && address->sa_family == AF_UNIX) {
    struct stat info {};
    if (stat(reinterpret_cast<const sockaddr_un*>(address)->sun_path, &info) == 0)
      ModesAtBind().push_back(info.st_mode & 0777);
  }
  return rc;
}

namespace vantprint {
namespace {

// Points XDG_RUNTIME_DIR at a fresh folder for one test.
class RuntimeDir {
 public:
  RuntimeDir() {
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    if (old) old_ = old;
    hadOld_ = old != nullptr;
    setenv("XDG_RUNTIME_DIR", dir_.path().c_str(), 1);
  }
  ~RuntimeDir() {
    if (hadOld_) {
      setenv("XDG_RUNTIME_DIR", old_.c_str(), 1);
    } else {
      unsetenv("XDG_RUNTIME_DIR");
    }
  }
  const std::string& path() const { return dir_.path(); }

 private:
  testing::TempDir dir_;
  std::string old_;
  bool hadOld_ = false;
};

int Connect(const std::string& path) {
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

void Send(int fd, const std::string& text) {
  ASSERT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

TEST(CommandSocket, LivesInTheRuntimeDirectoryOnlyWhileTheWindowIsLoaded) {
  RuntimeDir runtime;
  testing::ScriptedUi ui;
  Component c;
  c.ui = &ui;
  WaitBox& window = ShowProgressWindow(c);
  const std::string path = window.CommandSocketPath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(std::filesystem::path(path).parent_path(), runtime.path());
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_TRUE(S_ISSOCK(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  window.Unload();
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(window.CommandSocketPath(), "");
}

TEST(CommandSocket, NeverExistsWithWiderRightsThanTheOwners) {
  // Even under a umask that lets everyone in, the socket is born owner-only, not widened and then
  // narrowed by chmod.
  RuntimeDir runtime;
  const mode_t old = umask(0);
  ModesAtBind().clear();
  mode_t after = 0777;
  {
    CommandSocket socket;
    EXPECT_FALSE(socket.Path().empty());
    after = umask(0);
  }
  umask(old);
  EXPECT_EQ(after, 0u);  // the process's own umask is back
  ASSERT_EQ(ModesAtBind().size(), 1u);
  EXPECT_EQ(ModesAtBind()[0] & 077, 0u) << std::oct << ModesAtBind()[0];
}

TEST(CommandSocket, WithoutARuntimeDirectoryThereIsNoSocket) {
  RuntimeDir runtime;
  unsetenv("XDG_RUNTIME_DIR");
  CommandSocket socket;
  EXPECT_EQ(socket.Path(), "");
  int calls = 0;
  socket.Poll([&](const std::string&) { ++calls; });
  EXPECT_EQ(calls, 0);
}

TEST(CommandSocket, HandsOverCompleteLinesAndDropsMalformedOnes) {
  RuntimeDir runtime;
  CommandSocket socket;
  ASSERT_FALSE(socket.Path().empty());
  int first = Connect(socket.Path());
  int second = Connect(socket.Path());
  ASSERT_GE(first, 0);
  ASSERT_GE(second, 0);
  Send(first, "*|a|10\r\nDDEWBOX|a|12 0.");
  Send(second, std::string(kMaxCommandLine + 10, 'x') + "\n*|b|11\n");
  Send(second, std::string("*|b|1 bad\x01\n*|b|101\n"));
  std::vector<std::string> lines;
  socket.Poll([&](const std::string& line) { lines.push_back(line); });
  // The half line waits for its end; the long line and the one with a control character are
  // dropped whole.
  EXPECT_EQ(lines, (std::vector<std::string>{"*|a|10", "*|b|11", "*|b|101"}));
  lines.clear();
  Send(first, "5\n");
  close(first);
  close(second);
  socket.Poll([&](const std::string& line) { lines.push_back(line); });
  EXPECT_EQ(lines, std::vector<std::string>{"DDEWBOX|a|12 0.5"});
}

TEST(CommandSocket, CommandsReachTheWindowWhenItYields) {
  RuntimeDir runtime;
  testing::ScriptedUi ui;
  Component c;
  c.ui = &ui;
  WaitBox& window = ShowProgressWindow(c);
  int fd = Connect(window.CommandSocketPath());
  ASSERT_GE(fd, 0);
  Send(fd, "DDEWBOX|host|12 0.25\nother|host|12 0.75\n");
  window.setProgressBarVisible(true);  // any update yields and takes the waiting commands
  EXPECT_EQ(window.ProgressValue(), 25);
  close(fd);
}

}  // namespace
}  // namespace vantprint
