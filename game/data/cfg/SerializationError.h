#pragma once

#include <stdexcept>

namespace cfg {

// A table row whose JSON member is missing or of the wrong kind.
class SerializationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace cfg
