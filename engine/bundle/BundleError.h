#pragma once

#include <stdexcept>

namespace engine {

// A bundle file that is missing or damaged, a member of it that is damaged or too
// large to inflate, a bundle name that would lead outside the bundle folder, or a
// use of a bundle that was unloaded. The message names the file (and the member).
class BundleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
