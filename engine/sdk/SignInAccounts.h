#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// The accounts that signed in on this device, kept in one small file of the data
// folder: every nickname keeps its object id, so signing in again under the same
// name gives the same account (and the same save), and the account that signed
// in last is the current one.
class SignInAccounts {
 public:
  struct Account {
    std::string objectId;
    std::string nickname;
    std::string avatar;
  };

  // No file gives no accounts. A file that does not read is moved aside (never
  // deleted) with a log line, and reads as no accounts.
  static SignInAccounts load(const std::filesystem::path& file);
  // Replaces the file in one step; throws std::runtime_error when it cannot be written.
  void save(const std::filesystem::path& file) const;

  // The account signed in last, or null.
  const Account* current() const;
  // The account of that nickname, created with a new random object id when there
  // is none, becomes the current one.
  const Account& signIn(const std::string& nickname);
  const std::vector<Account>& accounts() const { return accounts_; }

  // 24 lower-case hexadecimal digits from the system's random source.
  static std::string newObjectId();

 private:
  std::vector<Account> accounts_;
  std::string currentId_;
};

}  // namespace engine
