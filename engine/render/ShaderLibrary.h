#pragma once

#include <string>

namespace engine {

class Shader;

// The shaders by name, each read from "Shaders/<name>.json" on first use and
// kept. The renderer empties it when it starts, so a test's asset folder counts.
class ShaderLibrary {
 public:
  // Null when the shader is missing or its description is damaged; that is
  // logged once per name.
  static const Shader* find(const std::string& name);
  // As find, and also null when the shader has no pass `pass` (logged once).
  static const Shader* findWithPass(const std::string& name, int pass);
  static void clear();
  // Logs `message` the first time it is reported (failures met every frame).
  static void reportOnce(const std::string& message);
};

}  // namespace engine
