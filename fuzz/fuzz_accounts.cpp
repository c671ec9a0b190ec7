// The sign-in accounts file as the game finds it in the data folder: read, signed in
// to, saved and read back, which must give the same accounts and the same current one.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Paths.h"
#include "engine/sdk/SignInAccounts.h"
#include "fuzz/FuzzQuiet.h"

namespace {

bool same(const engine::SignInAccounts& a, const engine::SignInAccounts& b) {
  if (a.accounts().size() != b.accounts().size())
    return false;
  for (std::size_t i = 0; i < a.accounts().size(); ++i) {
    const auto& x = a.accounts()[i];
    const auto& y = b.accounts()[i];
    if (x.objectId != y.objectId || x.nickname != y.nickname || x.avatar != y.avatar)
      return false;
  }
  return (a.current() ? a.current()->objectId : "") == (b.current() ? b.current()->objectId : "");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzQuiet("accounts");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  const fs::path folder = engine::Paths::persistentData();
  // A file that does not read is moved aside: start each input in an empty folder.
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path file = folder / "signin_accounts.json";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  engine::SignInAccounts accounts = engine::SignInAccounts::load(file);
  accounts.signIn("fuzz");
  accounts.save(file);
  if (!same(engine::SignInAccounts::load(file), accounts)) {
    std::fprintf(stderr, "the accounts changed on their way through the file\n");
    std::abort();
  }
  return 0;
}
