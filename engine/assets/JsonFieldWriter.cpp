/*
 * Writes a component's fields into a JSON node in the forms JsonFieldReader accepts: a rotation as
 * three Euler angles, a colour as four numbers, a reference as a path. The values come in by
 * non-const reference because the interface is shared with reading, but they are not changed here.
 * A null reference or null free-form value is left out, so reading the node back keeps the
 * constructor's value for it.
 */
#include "engine/assets/JsonFieldWriter.h"

namespace engine {

void JsonFieldWriter::field(std::string_view name, bool& value) {
  node_.set(name, Json(value));
}
void JsonFieldWriter::field(std::string_view name, int& value) {
  node_.set(name, Json(value));
}
void JsonFieldWriter::field(std::string_view name, float& value) {
  node_.set(name, Json(static_cast<double>(value)));
}
void JsonFieldWriter::field(std::string_view name, double& value) {
  node_.set(name, Json(value));
}
void JsonFieldWriter::field(std::string_view name, std::string& value) {
  node_.set(name, Json(value));
}

void JsonFieldWriter::numbers(std::string_view name, std::initializer_list<float> values) {
  Json a = Json::array();
  for (float v : values)
    a.push(Json(static_cast<double>(v)));
  node_.set(name, a);
}

void JsonFieldWriter::field(std::string_view name, Vec2& v) {
  numbers(name, {v.x, v.y});
}
void JsonFieldWriter::field(std::string_view name, Vec3& v) {
  numbers(name, {v.x, v.y, v.z});
}
void JsonFieldWriter::field(std::string_view name, Vec4& v) {
  numbers(name, {v.x, v.y, v.z, v.w});
}
void JsonFieldWriter::field(std::string_view name, Quat& q) {
  // The reader rebuilds the rotation with Quat::euler, so the angles must be in the order and unit
  // that function takes.
  Vec3 e = q.eulerAngles();
  numbers(name, {e.x, e.y, e.z});
}
void JsonFieldWriter::field(std::string_view name, Color& c) {
  numbers(name, {c.r, c.g, c.b, c.a});
}

void JsonFieldWriter::field(std::string_view name, std::vector<int>& value) {
  // An empty list is still written as an empty array. Left out, it would let the constructor's
  // default list reappear on reading.
  Json a = Json::array();
  for (int v : value)
    a.push(Json(v));
  node_.set(name, a);
}

void JsonFieldWriter::field(std::string_view name, std::vector<float>& value) {
  Json a = Json::array();
  for (float v : value)
    a.push(Json(static_cast<double>(v)));
  node_.set(name, a);
}

void JsonFieldWriter::field(std::string_view name, std::vector<std::string>& value) {
  Json a = Json::array();
  for (const auto& v : value)
    a.push(Json(v));
  node_.set(name, a);
}

void JsonFieldWriter::field(std::string_view name, std::vector<Vec3>& value) {
  Json a = Json::array();
  for (Vec3 v : value) {
    Json p = Json::array();
    p.push(Json(static_cast<double>(v.x)));
    p.push(Json(static_cast<double>(v.y)));
    p.push(Json(static_cast<double>(v.z)));
    a.push(p);
  }
  node_.set(name, a);
}

void JsonFieldWriter::field(std::string_view name, Json& value) {
  if (!value.isNull())
    node_.set(name, value);
}

void JsonFieldWriter::objectRef(std::string_view name, GameObject* current, Assign) {
  // pathOf_ is asked only about real objects and never has to handle null.
  if (current)
    node_.set(name, Json(pathOf_(current)));
}

void JsonFieldWriter::objectRefList(std::string_view name, const std::vector<GameObject*>& current,
                                    AssignList) {
  // Empty references keep their place as null, so the positions survive: two objects with a null
  // between them give three entries, not two.
  Json a = Json::array();
  for (GameObject* o : current)
    a.push(o ? Json(pathOf_(o)) : Json());
  node_.set(name, a);
}

}  // namespace engine
