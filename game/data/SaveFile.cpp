#include "game/data/SaveFile.h"

#include "engine/platform/DurableFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

SaveFile::SaveFile(std::filesystem::path path) : path_(std::move(path)) {}

std::filesystem::path SaveFile::withSuffix(const std::filesystem::path& file,
                                           const std::string& suffix) {
  std::filesystem::path out = file;
  out += suffix;
  return out;
}

std::filesystem::path SaveFile::backupPath() const {
  return withSuffix(path_, ".bak");
}

void SaveFile::write(const std::string& bytes) const {
  // On the disk before the rename, so that a power cut cannot leave an empty save.
  const std::filesystem::path temp = engine::DurableFile::writeTemporary(path_, bytes);
  try {
    if (std::filesystem::exists(path_))
      copyToBackup();
    // Rename within one folder replaces the save in a single step.
    std::filesystem::rename(temp, path_);
  } catch (...) {
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    throw;
  }
  engine::DurableFile::syncFolder(path_.parent_path());
}

void SaveFile::copyToBackup() const {
  // Through a temporary name, so that a crash midway cannot leave a half backup
  // under the backup's name. A second link to the save costs no copy; folders
  // that do not support links get a real copy.
  std::filesystem::path partial = engine::DurableFile::temporaryName(backupPath());
  std::error_code ec;
  std::filesystem::create_hard_link(path_, partial, ec);
  if (ec)
    std::filesystem::copy_file(path_, partial, std::filesystem::copy_options::overwrite_existing);
  std::filesystem::rename(partial, backupPath());
}

SaveFile::Found SaveFile::inspect(const std::filesystem::path& file) {
  std::error_code ec;
  auto status = std::filesystem::status(file, ec);
  if (!std::filesystem::exists(status))
    return Found::Nothing;
  if (!std::filesystem::is_regular_file(status))
    return Found::NotAFile;
  std::uintmax_t size = std::filesystem::file_size(file, ec);
  return !ec && size > kMaxBytes ? Found::TooLarge : Found::File;
}

std::optional<std::string> SaveFile::readBytes(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec))
    return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in)
    return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::filesystem::path SaveFile::keepAside(const std::filesystem::path& file) {
  for (int n = 1;; ++n) {
    std::filesystem::path aside = withSuffix(file, ".damaged-" + std::to_string(n));
    if (!std::filesystem::exists(aside)) {
      std::filesystem::rename(file, aside);
      return aside;
    }
  }
}
