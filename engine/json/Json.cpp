/*
 * Wraps nlohmann's ordered JSON behind a handle made of a shared document and a pointer to one
 * node inside it. Parsing, the value constructors and deepCopy create a document; at and
 * operator[] hand out further handles on the same one and keep it alive. A lookup that misses
 * gives a handle without a node, which reads as null, so lookups can be chained and the typed
 * getter at the end throws JsonError.
 */
#include "engine/json/Json.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

using Ordered = nlohmann::ordered_json;

struct Json::Doc {
  Ordered root;
};

namespace {

const Ordered& nullNode() {
  static const Ordered kNull;
  return kNull;
}

// Lets the readers work without a null check of their own: a handle without a node is answered by
// the one shared null value.
const Ordered& view(const void* p) {
  return p ? *static_cast<const Ordered*>(p) : nullNode();
}

// Copying, printing and walking a document recurse once per level: a document
// nested deeper than any real one is refused before it is read.
constexpr int kMaxDepth = 512;

// Counts open brackets without building anything, so 512 nested levels pass and the 513th opening
// bracket throws. Other malformed text is left for the parser to report.
void checkDepth(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // The byte after a backslash is skipped, so an escaped quote does not end the string and
      // brackets inside strings stay uncounted.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) {
        throw JsonError("nested deeper than " + std::to_string(kMaxDepth) + " levels at byte " +
                        std::to_string(i));
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
}

[[noreturn]] void outOfRange(const Ordered& n, const char* what) {
  throw JsonError("number " + n.dump() + " is outside the range of " + what);
}

}  // namespace

// A default handle owns no document until it is first written: reading it costs nothing.
Json::Json() = default;
// node_ is initialised from doc_, which works because the header declares doc_ first; keep that
// order.
Json::Json(bool v) : doc_(std::make_shared<Doc>(Doc{Ordered(v)})), node_(&doc_->root) {}
Json::Json(int v) : doc_(std::make_shared<Doc>(Doc{Ordered(v)})), node_(&doc_->root) {}
Json::Json(std::int64_t v) : doc_(std::make_shared<Doc>(Doc{Ordered(v)})), node_(&doc_->root) {}
Json::Json(double v) : doc_(std::make_shared<Doc>(Doc{Ordered(v)})), node_(&doc_->root) {}
// Without this overload a string literal would convert to bool, since a pointer conversion is
// preferred to building a std::string.
Json::Json(const char* v) : Json(std::string(v)) {}
Json::Json(std::string v)
    : doc_(std::make_shared<Doc>(Doc{Ordered(std::move(v))})), node_(&doc_->root) {}
Json::~Json() = default;
Json::Json(const Json&) = default;
Json& Json::operator=(const Json&) = default;
Json::Json(std::shared_ptr<Doc> doc, void* node) : doc_(std::move(doc)), node_(node) {}

Json Json::parse(std::string_view text) {
  checkDepth(text);
  try {
    auto doc = std::make_shared<Doc>(Doc{Ordered::parse(text.begin(), text.end())});
    // The address is taken before doc is moved from; it stays valid because the Doc itself does
    // not move on the heap.
    void* root = &doc->root;
    return Json(std::move(doc), root);
  } catch (const nlohmann::json::exception& e) {
    throw JsonError(e.what());
  }
}

Json Json::object() {
  auto doc = std::make_shared<Doc>(Doc{Ordered::object()});
  void* root = &doc->root;
  return Json(std::move(doc), root);
}

Json Json::array() {
  auto doc = std::make_shared<Doc>(Doc{Ordered::array()});
  void* root = &doc->root;
  return Json(std::move(doc), root);
}

void* Json::node() const {
  return node_;
}

void* Json::mutableNode() {
  if (!node_)
    throw JsonError("cannot write into an absent member");
  return node_;
}

bool Json::isNull() const {
  return view(node_).is_null();
}
bool Json::isBool() const {
  return view(node_).is_boolean();
}
bool Json::isNumber() const {
  return view(node_).is_number();
}
bool Json::isString() const {
  return view(node_).is_string();
}
bool Json::isArray() const {
  return view(node_).is_array();
}
bool Json::isObject() const {
  return view(node_).is_object();
}

bool Json::asBool() const {
  const auto& n = view(node_);
  if (!n.is_boolean())
    throw JsonError("expected a boolean, found " + std::string(n.type_name()));
  return n.get<bool>();
}

std::int64_t Json::asInt64() const {
  const auto& n = view(node_);
  // Unsigned comes first because nlohmann's is_number_integer is also true for unsigned values,
  // and one above INT64_MAX would wrap to a negative number.
  if (n.is_number_unsigned()) {
    if (n.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
      outOfRange(n, "a 64-bit integer");
    return n.get<std::int64_t>();
  }
  if (n.is_number_integer())
    return n.get<std::int64_t>();
  if (n.is_number_float()) {
    // Truncates before the range test, so -2.7 gives -2. The test is written as a negation so that
    // NaN, which fails every comparison, is refused too.
    double v = std::trunc(n.get<double>());
    // 2^63 is exact as a double; every double below it in size converts.
    if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0))
      outOfRange(n, "a 64-bit integer");
    return static_cast<std::int64_t>(v);
  }
  throw JsonError("expected a number, found " + std::string(n.type_name()));
}

int Json::asInt() const {
  // Fractions are already gone here: 2.9 gives 2, while 2147483648 throws.
  std::int64_t v = asInt64();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    outOfRange(view(node_), "an integer");
  return static_cast<int>(v);
}

float Json::asFloat() const {
  double v = asDouble();
  // An infinite double passes through as an infinite float; only a finite value too large for a
  // float, such as 1e39, throws.
  if (std::isfinite(v) && std::abs(v) > std::numeric_limits<float>::max())
    outOfRange(view(node_), "a float");
  return static_cast<float>(v);
}

double Json::asDouble() const {
  const auto& n = view(node_);
  if (!n.is_number())
    throw JsonError("expected a number, found " + std::string(n.type_name()));
  return n.get<double>();
}

std::string Json::asString() const {
  const auto& n = view(node_);
  if (!n.is_string())
    throw JsonError("expected a string, found " + std::string(n.type_name()));
  return n.get<std::string>();
}

std::size_t Json::size() const {
  const auto& n = view(node_);
  // nlohmann reports a size of 1 for a plain value such as a number, hence the test for
  // containers.
  return n.is_array() || n.is_object() ? n.size() : 0;
}

Json Json::at(std::size_t index) const {
  const auto& n = view(node_);
  if (!n.is_array() || index >= n.size())
    return Json(doc_, nullptr);
  return Json(doc_, const_cast<Ordered*>(&n[index]));
}

Json Json::operator[](std::string_view key) const {
  const auto& n = view(node_);
  if (!n.is_object())
    return Json(doc_, nullptr);
  auto it = n.find(key);
  if (it == n.end())
    return Json(doc_, nullptr);
  return Json(doc_, const_cast<Ordered*>(&*it));
}

bool Json::has(std::string_view key) const {
  const auto& n = view(node_);
  // True for a member whose value is null, which operator[] followed by isNull cannot tell from an
  // absent one.
  return n.is_object() && n.find(key) != n.end();
}

std::vector<std::string> Json::keys() const {
  std::vector<std::string> out;
  const auto& n = view(node_);
  if (n.is_object()) {
    for (auto it = n.begin(); it != n.end(); ++it)
      out.push_back(it.key());
  }
  return out;
}

void Json::set(std::string_view key, const Json& value) {
  auto& n = *static_cast<Ordered*>(mutableNode());
  if (n.is_null())
    n = Ordered::object();
  // Stores a copy, so later writes through value's handle do not reach this document. An absent
  // value is stored as null.
  n[std::string(key)] = view(value.node_);
}

void Json::push(const Json& value) {
  auto& n = *static_cast<Ordered*>(mutableNode());
  if (n.is_null())
    n = Ordered::array();
  n.push_back(view(value.node_));
}

Json Json::deepCopy() const {
  auto doc = std::make_shared<Doc>(Doc{view(node_)});
  void* root = &doc->root;
  return Json(std::move(doc), root);
}

std::string Json::dump(int indent) const {
  // Invalid UTF-8 is written as the replacement character instead of throwing, and non-ASCII text
  // is left unescaped.
  return view(node_).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
