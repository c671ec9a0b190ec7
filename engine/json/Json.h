#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A handle on a node of a JSON document that keeps members in file order.
// Copies share the document (use deepCopy() for an independent one); a member
// that is absent reads as a null node, which is neither number, string nor array.
class Json {
 public:
  Json();  // null
  Json(bool v);
  Json(int v);
  Json(std::int64_t v);
  Json(double v);
  Json(const char* v);
  Json(std::string v);
  ~Json();
  Json(const Json&);
  Json& operator=(const Json&);

  static Json parse(std::string_view text);  // throws JsonError naming the position
  static Json object();
  static Json array();

  bool isNull() const;
  bool isBool() const;
  bool isNumber() const;
  bool isString() const;
  bool isArray() const;
  bool isObject() const;

  bool asBool() const;
  // A fraction is dropped toward zero; a number outside the type's range throws.
  int asInt() const;
  std::int64_t asInt64() const;
  double asDouble() const;
  float asFloat() const;
  std::string asString() const;

  std::size_t size() const;  // elements of an array or members of an object
  Json at(std::size_t index) const;
  Json operator[](std::string_view key) const;
  bool has(std::string_view key) const;
  std::vector<std::string> keys() const;

  // Mutation; a null node becomes an object or an array on first use.
  void set(std::string_view key, const Json& value);
  void push(const Json& value);

  Json deepCopy() const;
  // Stands for this node while any handle on its document lives: caches key on it.
  const void* identity() const { return node_; }
  std::string dump(int indent = -1) const;  // indent < 0: compact

 private:
  struct Doc;
  Json(std::shared_ptr<Doc> doc, void* node);
  void* node() const;
  void* mutableNode();

  std::shared_ptr<Doc> doc_;
  void* node_ = nullptr;  // inside doc_; null means "absent member", read as JSON null
};

}  // namespace engine
