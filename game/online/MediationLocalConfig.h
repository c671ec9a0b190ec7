#pragma once

// The mediation's local configuration, handed to the advertising service unchanged.
// Its content belongs to the advertising account; this one is a placeholder.
class MediationLocalConfig {
 public:
  static constexpr const char* CONFIG_JSON_STR =
      R"({"cypher":2,"message":"cGxhY2Vob2xkZXIgbWVkaWF0aW9uIGNvbmZpZ3VyYXRpb24="})";
};
