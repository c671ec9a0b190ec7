/*
 * Cuts a scene's name out of its path; a path without a slash is returned whole.
 */
#include "engine/core/Scene.h"

namespace engine {

std::string Scene::name() const {
  auto slash = path_.find_last_of('/');
  return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

}  // namespace engine
