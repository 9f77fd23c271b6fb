// The source of "now" for footers, "Today" and saved-report names.
#pragma once

#include <ctime>

namespace vantprint {

class Clock {
 public:
  virtual ~Clock() = default;
  // Local calendar time.
  virtual std::tm Now() const = 0;
};

class SystemClock : public Clock {
 public:
  std::tm Now() const override {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
  }
};

// A clock that always answers the same moment (tests, --now).
class FixedClock : public Clock {
 public:
  explicit FixedClock(std::tm moment) : moment_(moment) {}
  std::tm Now() const override { return moment_; }

 private:
  std::tm moment_;
};

}  // namespace vantprint
