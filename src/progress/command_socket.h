// The progress window's command transport: a Unix-domain stream socket in the user's runtime
// directory ($XDG_RUNTIME_DIR), mode 0600, that takes one command per line from any number of
// local senders. Nothing blocks: Poll() accepts waiting senders and hands over the complete lines
// that have arrived. A line longer than kMaxCommandLine bytes, or holding a control character, is
// dropped whole.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vantprint {

inline constexpr size_t kMaxCommandLine = 1024;
inline constexpr size_t kMaxCommandSenders = 8;

class CommandSocket {
 public:
  // Creates the socket file at a name unique to this process and object. Without a runtime
  // directory, or when the socket cannot be made, there is no transport (Path() is empty).
  CommandSocket();
  // Removes the socket file.
  ~CommandSocket();
  CommandSocket(const CommandSocket&) = delete;
  CommandSocket& operator=(const CommandSocket&) = delete;

  // Where senders connect; "" when there is no transport.
  const std::string& Path() const { return path_; }

  // Accepts waiting senders and passes every complete line received to the handler, in order.
  void Poll(const std::function<void(const std::string&)>& handler);

 private:
  struct Sender {
    int fd = -1;
    std::string pending;
    bool discarding = false;  // inside a line that grew too long
  };
  void ReadFrom(Sender& sender, std::vector<std::string>& lines, bool& closed);

  int listenFd_ = -1;
  std::string path_;
  std::vector<Sender> senders_;
};

}  // namespace vantprint
