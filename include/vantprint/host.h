// What the component asks of the application that hosts it.
#pragma once

#include <string>

namespace vantprint {

class Host {
 public:
  virtual ~Host() = default;

  // The folder of the user's own files (the reports database lives there); ends in "/".
  virtual std::string GetUserPath() = 0;

  // Told "Y" after the component saved a change to the project.
  virtual void SetDirtyFlag(const std::string& flag) = 0;
};

}  // namespace vantprint
