#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"

namespace engine {

// The named fields of a component, read from a template or written for a clone.
// A component lists them once in serialize(); the same list serves both ways.
// A field absent from the data keeps the value the constructor gave it.
class Fields {
 public:
  virtual ~Fields() = default;
  virtual bool reading() const = 0;

  virtual void field(std::string_view name, bool& value) = 0;
  virtual void field(std::string_view name, int& value) = 0;
  virtual void field(std::string_view name, float& value) = 0;
  virtual void field(std::string_view name, double& value) = 0;
  virtual void field(std::string_view name, std::string& value) = 0;
  virtual void field(std::string_view name, Vec2& value) = 0;
  virtual void field(std::string_view name, Vec3& value) = 0;
  virtual void field(std::string_view name, Vec4& value) = 0;
  virtual void field(std::string_view name, Quat& value) = 0;  // Euler degrees in data
  virtual void field(std::string_view name, Color& value) = 0;
  virtual void field(std::string_view name, std::vector<int>& value) = 0;
  virtual void field(std::string_view name, std::vector<float>& value) = 0;
  virtual void field(std::string_view name, std::vector<std::string>& value) = 0;
  virtual void field(std::string_view name, std::vector<Vec3>& value) = 0;
  // Free-form data; when reading, a view shared with the template (copy before changing).
  virtual void field(std::string_view name, Json& value) = 0;

  template <class E>
  requires std::is_enum_v<E>
  void field(std::string_view name, E& value) {
    int v = static_cast<int>(value);
    field(name, v);
    value = static_cast<E>(v);
  }

  // A reference to an object of the same template or scene, by path.
  template <class T>
  void field(std::string_view name, Ref<T>& ref) {
    GameObject* current = ref ? objectOf(ref.get()) : nullptr;
    objectRef(name, current, [&ref](GameObject* object) { ref = resolve<T>(object); });
  }
  template <class T>
  void field(std::string_view name, std::vector<Ref<T>>& refs) {
    std::vector<GameObject*> current;
    for (auto& r : refs)
      current.push_back(r ? objectOf(r.get()) : nullptr);
    objectRefList(name, current, [&refs](const std::vector<GameObject*>& objects) {
      refs.clear();
      for (GameObject* o : objects)
        refs.push_back(resolve<T>(o));
    });
  }

 protected:
  using Assign = std::function<void(GameObject*)>;
  using AssignList = std::function<void(const std::vector<GameObject*>&)>;
  virtual void objectRef(std::string_view name, GameObject* current, Assign assign) = 0;
  virtual void objectRefList(std::string_view name, const std::vector<GameObject*>& current,
                             AssignList assign) = 0;

 private:
  static GameObject* objectOf(GameObject* o) { return o; }
  static GameObject* objectOf(Transform* t) { return &t->gameObject(); }
  static GameObject* objectOf(Component* c) { return &c->gameObject(); }

  template <class T>
  static T* resolve(GameObject* object) {
    if (!object)
      return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
      return object;
    } else if constexpr (std::is_same_v<T, Transform>) {
      return &object->transform();
    } else {
      return object->getComponent<T>();
    }
  }
};

}  // namespace engine
