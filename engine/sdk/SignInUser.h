#pragma once

#include <map>
#include <string>

namespace engine {

// The signed-in account as the sign-in service hands it over: its cloud object id
// and its attributes ("nickname", "avatar").
struct SignInUser {
  std::string objectId;
  std::map<std::string, std::string> attributes;

  // Empty for an attribute the account does not have.
  std::string attribute(const std::string& key) const {
    auto it = attributes.find(key);
    return it == attributes.end() ? std::string() : it->second;
  }
};

}  // namespace engine
