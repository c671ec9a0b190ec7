/*
 * Declares the writing side of Fields, used with the same serialize call that reads a component.
 * It knows nothing about the object tree: the caller supplies a function that names each
 * referenced object, and so decides how references inside and outside the copied tree are told
 * apart.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"

namespace engine {

// Writes a component's fields to JSON. References are written by the path that
// `pathOf` gives (a path inside the tree being copied, or an outside handle).
class JsonFieldWriter : public Fields {
 public:
  using PathOf = std::function<std::string(GameObject*)>;
  // There is no getter for the result; the fields are set on the node handed in here.
  JsonFieldWriter(Json node, PathOf pathOf) : node_(std::move(node)), pathOf_(std::move(pathOf)) {}

  // Lets a serialize method that must behave differently when loading tell the two directions
  // apart.
  bool reading() const override { return false; }
  void field(std::string_view name, bool& value) override;
  void field(std::string_view name, int& value) override;
  void field(std::string_view name, float& value) override;
  void field(std::string_view name, double& value) override;
  void field(std::string_view name, std::string& value) override;
  void field(std::string_view name, Vec2& value) override;
  void field(std::string_view name, Vec3& value) override;
  void field(std::string_view name, Vec4& value) override;
  void field(std::string_view name, Quat& value) override;
  void field(std::string_view name, Color& value) override;
  void field(std::string_view name, std::vector<int>& value) override;
  void field(std::string_view name, std::vector<float>& value) override;
  void field(std::string_view name, std::vector<std::string>& value) override;
  void field(std::string_view name, std::vector<Vec3>& value) override;
  void field(std::string_view name, Json& value) override;
  using Fields::field;

 protected:
  void objectRef(std::string_view name, GameObject* current, Assign assign) override;
  void objectRefList(std::string_view name, const std::vector<GameObject*>& current,
                     AssignList assign) override;

 private:
  void numbers(std::string_view name, std::initializer_list<float> values);
  Json node_;
  // Must hold a callable as soon as a component has a non-null reference, since calling an empty
  // std::function throws.
  PathOf pathOf_;
};

}  // namespace engine
