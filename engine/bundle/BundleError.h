#pragma once

#include <stdexcept>

namespace engine {

// A bundle file that is missing or damaged, or a use of a bundle that was unloaded.
// The message names the file.
class BundleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
