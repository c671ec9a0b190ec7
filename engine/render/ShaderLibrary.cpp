/*
 * Loads shader descriptions on demand and keeps the outcome under the shader's name, failures
 * included. A null entry therefore means the load was tried and failed, and it is not tried again
 * until the library is cleared. Errors do not reach the caller as exceptions from the description:
 * they become a logged message and a null pointer.
 */
#include "engine/render/ShaderLibrary.h"

#include <memory>
#include <set>
#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderPreprocessor.h"

namespace engine {

namespace {

std::unordered_map<std::string, std::unique_ptr<Shader>>& shaders() {
  static std::unordered_map<std::string, std::unique_ptr<Shader>> map;
  return map;
}

std::set<std::string>& reported() {
  static std::set<std::string> messages;
  return messages;
}

std::unique_ptr<Shader> load(const std::string& name) {
  try {
    std::string path = "Shaders/" + name + ".json";
    if (!Resources::exists(path))
      throw ShaderError("no shader \"" + name + "\" (" + path + ")");
    return Shader::fromJson(name, Json::parse(Resources::loadText(path)));
  } catch (const ShaderError& e) {
    ShaderLibrary::reportOnce(e.what());
  } catch (const std::exception& e) {
    ShaderLibrary::reportOnce("shader \"" + name + "\" is damaged: " + e.what());
  }
  return nullptr;
}

}  // namespace

const Shader* ShaderLibrary::find(const std::string& name) {
  auto& map = shaders();
  auto it = map.find(name);
  if (it == map.end())
    it = map.emplace(name, load(name)).first;
  return it->second.get();
}

const Shader* ShaderLibrary::findWithPass(const std::string& name, int pass) {
  const Shader* shader = find(name);
  if (shader && (pass < 0 || pass >= static_cast<int>(shader->passes().size()))) {
    reportOnce("shader \"" + name + "\" has no pass " + std::to_string(pass));
    return nullptr;
  }
  return shader;
}

// Destroys the shaders, so pointers from find and variants that hold them must not be used
// afterwards. Forgetting the messages lets a failure that is still there be logged again.
void ShaderLibrary::clear() {
  shaders().clear();
  reported().clear();
}

void ShaderLibrary::reportOnce(const std::string& message) {
  if (reported().insert(message).second)
    Log::error(message);
}

}  // namespace engine
