/*
 * Reads typed values out of one component's JSON node. Each overload looks its name up, leaves the
 * value alone when the entry is null, and throws a JsonError naming the field when the kind is
 * wrong. The fixed-size vectors, rotations and colours go through numbers, whose count check is
 * what makes the indexing after it valid. Object references are only queued here, with the
 * callback that will assign them, because their targets may not exist yet.
 */
#include "engine/assets/JsonFieldReader.h"

namespace engine {

namespace {

[[noreturn]] void wrongKind(std::string_view name, const char* expected) {
  throw JsonError("field \"" + std::string(name) + "\": expected " + expected);
}

}  // namespace

void JsonFieldReader::field(std::string_view name, bool& value) {
  Json v = node_[name];
  if (v.isNull())
    return;
  if (!v.isBool())
    wrongKind(name, "true or false");
  value = v.asBool();
}

void JsonFieldReader::field(std::string_view name, int& value) {
  Json v = node_[name];
  if (v.isNull())
    return;
  if (!v.isNumber())
    wrongKind(name, "a number");
  value = v.asInt();
}

void JsonFieldReader::field(std::string_view name, float& value) {
  Json v = node_[name];
  if (v.isNull())
    return;
  if (!v.isNumber())
    wrongKind(name, "a number");
  value = v.asFloat();
}

void JsonFieldReader::field(std::string_view name, double& value) {
  Json v = node_[name];
  if (v.isNull())
    return;
  if (!v.isNumber())
    wrongKind(name, "a number");
  value = v.asDouble();
}

void JsonFieldReader::field(std::string_view name, std::string& value) {
  Json v = node_[name];
  if (v.isNull())
    return;
  if (!v.isString())
    wrongKind(name, "a string");
  value = v.asString();
}

// Both bounds are inclusive. A null entry is an error here, not a reason to keep the default, so
// the callers test for null first.
std::vector<float> JsonFieldReader::numbers(std::string_view name, std::size_t minCount,
                                            std::size_t maxCount) {
  Json v = node_[name];
  if (!v.isArray() || v.size() < minCount || v.size() > maxCount) {
    throw JsonError("field \"" + std::string(name) + "\": expected an array of " +
                    std::to_string(minCount) + " to " + std::to_string(maxCount) + " numbers");
  }
  std::vector<float> out;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!v.at(i).isNumber())
      wrongKind(name, "numbers only");
    out.push_back(v.at(i).asFloat());
  }
  return out;
}

void JsonFieldReader::field(std::string_view name, Vec2& value) {
  if (node_[name].isNull())
    return;
  auto n = numbers(name, 2, 2);
  value = {n[0], n[1]};
}

void JsonFieldReader::field(std::string_view name, Vec3& value) {
  if (node_[name].isNull())
    return;
  auto n = numbers(name, 3, 3);
  value = {n[0], n[1], n[2]};
}

void JsonFieldReader::field(std::string_view name, Vec4& value) {
  if (node_[name].isNull())
    return;
  auto n = numbers(name, 4, 4);
  value = {n[0], n[1], n[2], n[3]};
}

void JsonFieldReader::field(std::string_view name, Quat& value) {
  if (node_[name].isNull())
    return;
  auto n = numbers(name, 3, 3);
  // Rotations are three Euler angles in the data, not four quaternion components, so an array of
  // four is refused.
  value = Quat::euler(n[0], n[1], n[2]);
}

void JsonFieldReader::field(std::string_view name, Color& value) {
  if (node_[name].isNull())
    return;
  auto n = numbers(name, 3, 4);
  // Alpha may be left out and is then opaque: [1, 0.5, 0] becomes 1, 0.5, 0, 1.
  value = {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1.0f};
}

void JsonFieldReader::field(std::string_view name, std::vector<int>& value) {
  if (node_[name].isNull())
    return;
  // Called for its checks and the element count; the largest size_t means no upper limit. Its
  // floats are then overwritten one by one through asInt, since a float cannot hold every int:
  // 16777217 would come back as 16777216.
  auto n = numbers(name, 0, static_cast<std::size_t>(-1));
  value.assign(n.begin(), n.end());
  Json v = node_[name];
  for (std::size_t i = 0; i < v.size(); ++i)
    value[i] = v.at(i).asInt();
}

void JsonFieldReader::field(std::string_view name, std::vector<float>& value) {
  if (node_[name].isNull())
    return;
  value = numbers(name, 0, static_cast<std::size_t>(-1));
}

void JsonFieldReader::field(std::string_view name, std::vector<std::string>& value) {
  Json v = node_[name];
  if (v.isNull())
    return;
  if (!v.isArray())
    wrongKind(name, "an array of strings");
  // Cleared only once the entry is known to be an array. The data replaces the constructor's list
  // and is not appended to it, so an empty array gives an empty list.
  value.clear();
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!v.at(i).isString())
      wrongKind(name, "an array of strings");
    value.push_back(v.at(i).asString());
  }
}

// Works on a bare node instead of a named field, so it also serves for elements inside an array;
// `what` opens the error message in place of a field name.
Vec3 JsonFieldReader::toVec3(const Json& node, std::string_view what) {
  if (!node.isArray() || node.size() != 3 || !node.at(0).isNumber() || !node.at(1).isNumber() ||
      !node.at(2).isNumber()) {
    throw JsonError(std::string(what) + ": expected [x, y, z]");
  }
  return {node.at(0).asFloat(), node.at(1).asFloat(), node.at(2).asFloat()};
}

void JsonFieldReader::field(std::string_view name, std::vector<Vec3>& value) {
  Json v = node_[name];
  if (v.isNull())
    return;
  if (!v.isArray())
    wrongKind(name, "an array of [x, y, z]");
  value.clear();
  for (std::size_t i = 0; i < v.size(); ++i) {
    value.push_back(toVec3(v.at(i), "field \"" + std::string(name) + "\""));
  }
}

void JsonFieldReader::field(std::string_view name, Json& value) {
  // A view into the template, shared by every copy made from it: read it, and copy
  // it (deepCopy) before changing it.
  Json v = node_[name];
  if (!v.isNull())
    value = v;
}

void JsonFieldReader::objectRef(std::string_view name, GameObject* /*current*/, Assign assign) {
  Json v = node_[name];
  if (v.isNull())
    return;
  if (!v.isString())
    wrongKind(name, "an object path");
  // Only the kind is checked here; whether the path leads to an object shows when the queue is
  // worked off. The callback holds a reference to the component's Ref, so the component must stay
  // alive and in place until then.
  refs_.push_back({v, std::move(assign), nullptr});
}

void JsonFieldReader::objectRefList(std::string_view name, const std::vector<GameObject*>&,
                                    AssignList assign) {
  Json v = node_[name];
  if (v.isNull())
    return;
  if (!v.isArray())
    wrongKind(name, "an array of object paths");
  // The entries are not checked here. JsonFieldWriter writes null for an empty reference in a
  // list, so whoever resolves the queue meets nulls as well as strings.
  refs_.push_back({v, nullptr, std::move(assign)});
}

}  // namespace engine
