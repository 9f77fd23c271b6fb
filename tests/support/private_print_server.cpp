/*
 * Runs a private CUPS scheduler for tests. The constructor picks a free loopback port, writes a
 * complete configuration inside its own temporary folder, starts cupsd in the foreground as a
 * child process and points this process's CUPS client at it. The queues are raw and print to files
 * under out/, and finished jobs and their spool files are kept, so a test can wait for a job by id
 * and read back the bytes it sent. When cupsd cannot run, the reason goes into cannotRun_ and the
 * client's server is left as it was. The destructor restores the default server and stops the
 * child.
 */
#include "support/private_print_server.h"

#include <arpa/inet.h>
#include <cups/cups.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace vantprint::testing {

namespace fs = std::filesystem;

namespace {

// Also bounds how long the destructor waits for cupsd to exit after SIGTERM.
constexpr auto kStartTimeout = std::chrono::seconds(15);
constexpr auto kJobTimeout = std::chrono::seconds(10);
constexpr auto kPoll = std::chrono::milliseconds(50);

// Where Debian and a source build put the scheduler.
const char* const kCupsdPlaces[] = {"/usr/sbin/cupsd", "/usr/local/sbin/cupsd"};

// A port of the loopback address that nobody listens on now.
int FreePort() {
  // Binding to port 0 lets the kernel choose one. The socket is closed before cupsd binds, so the
  // port is only known to be free at that moment; 0 means none was found.
  int s = socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return 0;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 0;
  if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  close(s);
  return port;
}

bool SocketAnswers(const std::string& path) {
  int s = socket(AF_UNIX, SOCK_STREAM, 0);
  if (s < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address was zero-filled and one byte is held back, so the path stays terminated; a longer
  // path is cut.
  path.copy(address.sun_path, sizeof address.sun_path - 1);
  bool answers = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(s);
  return answers;
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
}

}  // namespace

std::string FileBytes(const std::string& path) {
  // A file that cannot be opened gives an empty string.
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

PrivatePrintServer::PrivatePrintServer(const std::vector<PrintQueue>& queues) {
  // The port comes first because both the address and the configuration are built from it.
  port_ = FreePort();
  address_ = "127.0.0.1:" + std::to_string(port_);
  WriteConfiguration(queues);
  if (!Start()) return;
  // Reached only after a successful start, so a failed server never redirects the client.
  cupsSetServer(address_.c_str());
}

PrivatePrintServer::~PrivatePrintServer() {
  // Back to the environment's server for whatever runs next in this process.
  cupsSetServer(nullptr);
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  for (auto end = std::chrono::steady_clock::now() + kStartTimeout;
       std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(kPoll)) {
    // A child that has exited is reaped here and needs no SIGKILL.
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
  }
  kill(pid_, SIGKILL);
  // Blocking wait so the killed child does not stay a zombie.
  waitpid(pid_, nullptr, 0);
}

void PrivatePrintServer::WriteConfiguration(const std::vector<PrintQueue>& queues) {
  for (const char* sub : {"conf", "spool", "spool/tmp", "cache", "state", "log", "out"}) {
    fs::create_directories(dir_.File(sub));
  }
  // The scheduler writes file devices as the user it runs jobs as.
  fs::permissions(dir_.File("out"), fs::perms::all);

  // Every writable place is inside the temporary folder; programs and data are read from the
  // system's CUPS locations.
  std::string files = "ServerRoot " + dir_.File("conf") + "\nStateDir " + dir_.File("state") +
                      "\nCacheDir " + dir_.File("cache") + "\nRequestRoot " + dir_.File("spool") +
                      "\nTempDir " + dir_.File("spool/tmp") +
                      "\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                      "DocumentRoot /usr/share/cups/doc-root\nAccessLog " +
                      dir_.File("log/access_log") + "\nErrorLog " + dir_.File("log/error_log") +
                      "\nPageLog " + dir_.File("log/page_log") +
                      "\nFileDevice Yes\nPrintcap /dev/null\n";
  // Not root: the scheduler runs everything as this user, who is also its administrator.
  if (geteuid() != 0) {
    // If either lookup fails, that directive is left out.
    const passwd* user = getpwuid(geteuid());
    const group* grp = getgrgid(getegid());
    if (user) files += std::string("User ") + user->pw_name + "\n";
    if (grp) files += std::string("Group ") + grp->gr_name + "\nSystemGroup " + grp->gr_name + "\n";
  }
  WriteFile(dir_.File("conf/cups-files.conf"), files);

  // cupsd listens both on the TCP address the clients use and on a Unix socket in the folder,
  // which Start polls to know the scheduler is up.
  WriteFile(dir_.File("conf/cupsd.conf"),
            "LogLevel info\nListen " + address_ + "\nListen " + dir_.File("cups.sock") +
                "\nBrowsing Off\nWebInterface No\nPreserveJobFiles Yes\nPreserveJobHistory Yes\n"
                "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n");

  // Raw queues (no PPD): the scheduler keeps the document's bytes as they came.
  std::string printers;
  for (const PrintQueue& q : queues) {
    const char* tag = q.isDefault ? "DefaultPrinter" : "Printer";
    // Each queue writes to a file in out/ named after the queue.
    printers += std::string("<") + tag + " " + q.name + ">\nInfo " + q.info + "\nLocation " +
                q.location + "\nDeviceURI file://" + dir_.File("out/" + q.name) +
                "\nState Idle\nAccepting Yes\nShared No\n</" + tag + ">\n";
  }
  WriteFile(dir_.File("conf/printers.conf"), printers);
}

bool PrivatePrintServer::Start() {
  std::string cupsd;
  for (const char* place : kCupsdPlaces) {
    // The loop does not stop at the first hit, so when both are present the later place in the
    // list is used.
    if (access(place, X_OK) == 0) cupsd = place;
  }
  if (cupsd.empty()) {
    cannotRun_ = "cupsd is not installed (Debian package cups-daemon; scripts/setup installs it)";
    return false;
  }
  if (port_ == 0) {
    cannotRun_ = "no free port on the loopback address for a private cupsd";
    return false;
  }
  const std::string conf = dir_.File("conf/cupsd.conf");
  const std::string files = dir_.File("conf/cups-files.conf");
  const std::string output = dir_.File("log/cupsd.out");
  // -f keeps cupsd in the foreground, so the child's pid is the scheduler itself and waitpid and
  // kill reach it.
  pid_ = fork();
  if (pid_ == 0) {
    int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) {
      dup2(fd, STDOUT_FILENO);
      dup2(fd, STDERR_FILENO);
    }
    execl(cupsd.c_str(), "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(),
          static_cast<char*>(nullptr));
    // Only reached when exec fails; _exit leaves the parent's state in the copied process
    // untouched.
    _exit(127);
  }
  if (pid_ < 0) {
    cannotRun_ = "cannot start cupsd: fork failed";
    return false;
  }
  // Ends at whichever comes first: the socket answering, the child exiting, or the timeout.
  for (auto end = std::chrono::steady_clock::now() + kStartTimeout;
       std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(kPoll)) {
    if (SocketAnswers(dir_.File("cups.sock"))) return true;
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
      // The child is already reaped, so the destructor must not signal this pid.
      pid_ = -1;
      cannotRun_ = "cupsd would not run on this machine:\n" + FileBytes(output) + ErrorLog();
      return false;
    }
  }
  // pid_ is kept, so the destructor still stops a slow cupsd.
  cannotRun_ = "cupsd did not open its socket in time:\n" + ErrorLog();
  return false;
}

std::string PrivatePrintServer::Environment() const {
  // A command prefix for client tools: it unsets LPDEST and PRINTER, which would otherwise choose
  // the destination, and points the tools at this server and its configuration.
  return "env -u LPDEST -u PRINTER CUPS_SERVER=" + address_ +
         " CUPS_SERVERROOT=" + dir_.File("conf");
}

std::optional<ServerJob> PrivatePrintServer::FinishedJob(int id) const {
  // Polls until the job is completed or kJobTimeout passes, then returns the last state seen;
  // nullopt means the server never listed the job.
  for (auto end = std::chrono::steady_clock::now() + kJobTimeout;;
       std::this_thread::sleep_for(kPoll)) {
    cups_job_t* jobs = nullptr;
    // CUPS_HTTP_DEFAULT uses the server set with cupsSetServer; asking for all jobs includes
    // completed ones, which the configuration preserves.
    int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    std::optional<ServerJob> found;
    for (int i = 0; i < count; ++i) {
      if (jobs[i].id != id) continue;
      found = ServerJob{jobs[i].dest, jobs[i].title, jobs[i].format,
                        jobs[i].state == IPP_JSTATE_COMPLETED};
    }
    cupsFreeJobs(count, jobs);
    if ((found && found->completed) || std::chrono::steady_clock::now() >= end) return found;
  }
}

std::string PrivatePrintServer::SpooledDocument(int id) const {
  char name[32];
  // The first document of a job: id 7 reads spool/d00007-001, kept because PreserveJobFiles is on.
  std::snprintf(name, sizeof name, "spool/d%05d-001", id);
  return FileBytes(dir_.File(name));
}

std::string PrivatePrintServer::ErrorLog() const {
  return FileBytes(dir_.File("log/error_log"));
}

}  // namespace vantprint::testing
