// Errors of the database engine, raised with a message that names what failed.
#pragma once

#include <stdexcept>
#include <string>

namespace vantprint {

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vantprint
