/*
 * Listens on a Unix socket in the user's runtime directory for text commands from other processes.
 * Each Poll accepts waiting senders up to a limit and reads a bounded amount from each. It splits
 * every sender's bytes into lines and calls the handler once per complete line. When the
 * constructor fails, nothing is listening and Poll returns at once.
 */
#include "progress/command_socket.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vantprint {

namespace {

// Rejects a line holding DEL or any control character other than tab. Bytes of 0x80 and above
// pass, so UTF-8 text is kept.
bool IsCleanLine(const std::string& line) {
  for (unsigned char ch : line) {
    if (ch < 0x20 && ch != '\t') return false;
    if (ch == 0x7f) return false;
  }
  return true;
}

}  // namespace

CommandSocket::CommandSocket() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return;
  char name[96];
  // The process id and this object's address keep the name distinct between processes and between
  // sockets within one process.
  std::snprintf(name, sizeof name, "/vantprint-progress-%ld-%p.sock", static_cast<long>(getpid()),
                static_cast<const void*>(this));
  std::string path = std::string(runtime) + name;
  sockaddr_un address{};
  // sun_path must hold the path and its terminating zero; a path too long for it leaves the socket
  // unmade rather than cut short.
  if (path.size() >= sizeof address.sun_path) return;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);

  // Non-blocking, so the accept loop in Poll ends when no connection waits instead of stalling the
  // caller.
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  unlink(path.c_str());  // a file left by an earlier process of the same number
  // Bound under a umask that leaves only the owner's bits, so the socket never exists with wider
  // rights, not even between bind and chmod.
  const mode_t previousMask = umask(0177);
  const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  umask(previousMask);
  // On any failure the socket is closed and any file bind made is removed; listenFd_ is set only
  // on success.
  if (!bound || chmod(path.c_str(), 0600) != 0 ||
      listen(fd, static_cast<int>(kMaxCommandSenders)) != 0) {
    close(fd);
    unlink(path.c_str());
    return;
  }
  listenFd_ = fd;
  path_ = path;
}

CommandSocket::~CommandSocket() {
  for (Sender& sender : senders_) close(sender.fd);
  if (listenFd_ >= 0) {
    close(listenFd_);
    unlink(path_.c_str());
  }
}

void CommandSocket::ReadFrom(Sender& sender, std::vector<std::string>& lines, bool& closed) {
  // A bounded amount per poll, so that a sender that never stops cannot hold the window.
  char buffer[4096];
  // At most 16 reads of 4096 bytes, 64 KiB per sender per poll; the rest waits in the socket for
  // the next Poll.
  for (int reads = 0; reads < 16; ++reads) {
    ssize_t got = read(sender.fd, buffer, sizeof buffer);
    if (got == 0) {
      closed = true;
      return;
    }
    if (got < 0) {
      if (errno == EINTR) continue;
      // EAGAIN means nothing more for now; any other error ends the sender as a close does.
      if (errno != EAGAIN && errno != EWOULDBLOCK) closed = true;
      return;
    }
    for (ssize_t i = 0; i < got; ++i) {
      char ch = buffer[i];
      if (ch == '\n') {
        if (!sender.discarding) {
          // Drops one trailing carriage return, so CRLF senders give the same lines as LF ones.
          if (!sender.pending.empty() && sender.pending.back() == '\r') sender.pending.pop_back();
          if (IsCleanLine(sender.pending)) lines.push_back(sender.pending);
        }
        sender.pending.clear();
        sender.discarding = false;
      } else if (!sender.discarding) {
        // An overlong line is dropped whole: what came so far is cleared, and the rest is skipped
        // up to its newline.
        if (sender.pending.size() >= kMaxCommandLine) {
          sender.pending.clear();
          sender.discarding = true;
        } else {
          sender.pending += ch;
        }
      }
    }
  }
}

void CommandSocket::Poll(const std::function<void(const std::string&)>& handler) {
  if (listenFd_ < 0) return;
  for (;;) {
    int fd = accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) break;
    // Connections over the limit are accepted only to be closed, so they don't wait in the
    // backlog.
    if (senders_.size() >= kMaxCommandSenders) {
      close(fd);
      continue;
    }
    senders_.push_back(Sender{fd, {}, false});
  }
  std::vector<std::string> lines;
  for (size_t i = 0; i < senders_.size();) {
    bool closed = false;
    ReadFrom(senders_[i], lines, closed);
    if (closed) {
      close(senders_[i].fd);  // an unfinished last line is dropped with its sender
      senders_.erase(senders_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  // Lines are handed out only after every sender is read, in sender order, then in arrival order.
  for (const std::string& line : lines) handler(line);
}

}  // namespace vantprint
