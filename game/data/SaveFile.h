#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// One account's save on disk: the save itself, the previous save kept as a
// backup beside it, and the temporary file a save is written to first (a new
// name each time, see DurableFile::writeTemporary, so two writers never share
// one). Replacing the save is write-temp, flush, copy the old save to the
// backup, rename the temp over the save; a crash at any point leaves the old
// save or the new one in place, and the backup readable.
class SaveFile {
 public:
  explicit SaveFile(std::filesystem::path path);

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path backupPath() const;

  // Throws std::runtime_error (or std::filesystem::filesystem_error) when the
  // folder cannot be written; the previous save then stays as it was.
  void write(const std::string& bytes) const;

  // A real record is a few kilobytes; a file far above that is not a save.
  static constexpr std::uintmax_t kMaxBytes = 1 << 20;
  enum class Found { Nothing, File, NotAFile, TooLarge };
  // What stands at `file`: nothing, a file to read, or something no save can be.
  static Found inspect(const std::filesystem::path& file);

  // The whole content as raw bytes; empty when there is no such file.
  static std::optional<std::string> readBytes(const std::filesystem::path& file);
  // Moves a file that does not read as a save out of the way under a new name
  // beside it (never deleting it) and gives that name.
  static std::filesystem::path keepAside(const std::filesystem::path& file);

 private:
  static std::filesystem::path withSuffix(const std::filesystem::path& file,
                                          const std::string& suffix);
  void copyToBackup() const;

  std::filesystem::path path_;
};
