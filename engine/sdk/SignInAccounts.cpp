/*
 * Keeps the device's sign-in accounts in memory and converts them to and from a JSON file. load()
 * gives the list, signIn() finds or adds an account and makes it current, and save() writes the
 * result; signIn() itself writes nothing, so a caller must save afterwards.
 */
#include "engine/sdk/SignInAccounts.h"

#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/platform/DurableFile.h"

namespace engine {

namespace {

// Takes the first free number: if ".damaged-1" exists the result ends in ".damaged-2", so earlier
// copies are not overwritten.
std::filesystem::path asideName(const std::filesystem::path& file) {
  for (int n = 1;; ++n) {
    std::filesystem::path aside = file;
    aside += ".damaged-" + std::to_string(n);
    if (!std::filesystem::exists(aside))
      return aside;
  }
}

SignInAccounts::Account accountFrom(const Json& j) {
  return {j["objectId"].asString(), j["nickname"].asString(), j["avatar"].asString()};
}

}  // namespace

SignInAccounts SignInAccounts::load(const std::filesystem::path& file) {
  SignInAccounts out;
  std::ifstream in(file, std::ios::binary);
  if (!in)
    return out;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Closed before the rename below, since Windows generally refuses to rename a file that is open.
  in.close();
  try {
    Json doc = Json::parse(text);
    Json list = doc["accounts"];
    for (std::size_t i = 0; i < list.size(); ++i) {
      Account account = accountFrom(list.at(i));
      // An entry without an object id is skipped, while the rest of the list still loads.
      if (!account.objectId.empty())
        out.accounts_.push_back(std::move(account));
    }
    out.currentId_ = doc["current"].isString() ? doc["current"].asString() : "";
  } catch (const JsonError& e) {
    std::filesystem::path aside = asideName(file);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    Log::error("the sign-in accounts file does not read (", e.what(), "); kept as ",
               aside.filename().string());
    // A fresh object, so accounts read before the error are not returned as a partial list.
    return SignInAccounts{};
  }
  return out;
}

void SignInAccounts::save(const std::filesystem::path& file) const {
  Json doc = Json::object();
  doc.set("current", currentId_);
  Json list = Json::array();
  for (const Account& a : accounts_) {
    Json j = Json::object();
    j.set("objectId", a.objectId);
    j.set("nickname", a.nickname);
    j.set("avatar", a.avatar);
    list.push(j);
  }
  doc.set("accounts", list);
  DurableFile::replace(file, doc.dump(2));
}

// The pointer leads into accounts_, and adding an account may invalidate it.
const SignInAccounts::Account* SignInAccounts::current() const {
  for (const Account& a : accounts_) {
    if (a.objectId == currentId_)
      return &a;
  }
  return nullptr;
}

// Nicknames are compared exactly, so a difference in case makes another account. The returned
// reference lasts until the next account is added.
const SignInAccounts::Account& SignInAccounts::signIn(const std::string& nickname) {
  for (const Account& a : accounts_) {
    if (a.nickname == nickname) {
      currentId_ = a.objectId;
      return a;
    }
  }
  accounts_.push_back({newObjectId(), nickname, ""});
  currentId_ = accounts_.back().objectId;
  return accounts_.back();
}

std::string SignInAccounts::newObjectId() {
  static const char* kDigits = "0123456789abcdef";
  std::random_device source;
  std::string id;
  // Each digit carries 4 random bits, 96 in all, which makes a clash between ids very unlikely.
  for (int i = 0; i < 24; ++i)
    id += kDigits[source() % 16];
  return id;
}

}  // namespace engine
