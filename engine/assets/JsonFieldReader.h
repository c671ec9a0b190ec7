/*
 * Declares the reading side of Fields, which fills a component from JSON in two steps. Plain
 * values are set during serialize, while object references go into a list that belongs to the
 * caller. The caller runs the queued callbacks after the objects have been created, so a component
 * may refer to one that comes later in the tree.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"

namespace engine {

// Reads a component's fields from its JSON node. Object references are queued
// and resolved once the whole tree exists.
class JsonFieldReader : public Fields {
 public:
  // One of the two callbacks is set and the other is empty, matching the shape of path: assign for
  // a single string, assignList for an array.
  struct PendingRef {
    Json path;  // a string, or an array of strings for lists
    Fields::Assign assign;
    Fields::AssignList assignList;
  };

  JsonFieldReader(Json node, std::vector<PendingRef>& refs) : node_(std::move(node)), refs_(refs) {}

  bool reading() const override { return true; }
  // Declaring field here hides the base class's templates for enums and references; the
  // using-declaration after the overloads brings them back.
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

  static Vec3 toVec3(const Json& node, std::string_view what);

 protected:
  void objectRef(std::string_view name, GameObject* current, Assign assign) override;
  void objectRefList(std::string_view name, const std::vector<GameObject*>& current,
                     AssignList assign) override;

 private:
  std::vector<float> numbers(std::string_view name, std::size_t minCount, std::size_t maxCount);
  Json node_;
  // Not owned: the list must outlive the reader, and several readers can fill the same one.
  std::vector<PendingRef>& refs_;
};

}  // namespace engine
