#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/bundle/Asset.h"

struct zip;

namespace engine {

// An open bundle file: a zip archive of asset files under their resource paths and
// the index "AssetBundleIndex.json", which lists each asset as
//   { "name": "Prefabs/hero/hero_01", "file": "Prefabs/hero/hero_01.json", "type": "GameObject" }.
// A bundle comes from outside the game, so its size is never trusted: opening reads
// the archive's directory and the index only, and a member is inflated when the
// first asset that names it is loaded, checked against its checksum and the limits
// below, and then shared by every asset that names it. The file stays open until
// the archive is destroyed. Every call may come from any thread.
class BundleArchive {
 public:
  static constexpr const char* kIndexMember = "AssetBundleIndex.json";
  // No member may inflate past this, nor past this many times its stored size; and
  // the members together inflate to no more than the ratio times the file's size
  // (members whose stored data overlap would otherwise multiply it).
  static constexpr std::uint64_t kMaxMemberBytes = std::uint64_t{64} << 20;
  static constexpr std::uint64_t kMaxInflationRatio = 200;

  struct Entry {
    std::string name;    // "Prefabs/hero/hero_01"
    std::string member;  // "Prefabs/hero/hero_01.json"
    AssetType type;
  };

  // Throws BundleError naming the file when it is missing or damaged, when a
  // member's name would lead outside the archive (".." or an absolute path), when
  // a member declares a size past the limits, or when the index is damaged or
  // names a member the archive lacks.
  static std::shared_ptr<BundleArchive> open(const std::filesystem::path& file);
  ~BundleArchive();
  BundleArchive(const BundleArchive&) = delete;
  BundleArchive& operator=(const BundleArchive&) = delete;

  const std::filesystem::path& file() const { return file_; }
  const std::vector<Entry>& entries() const { return entries_; }  // in index order

  // The asset of that full name ("Prefabs/hero/hero_01") or last segment
  // ("hero_01"), of that type when one is given; a full name wins over a short one.
  // Null when there is none. The same object every time. Throws BundleError naming
  // the file and the member when the member is damaged or passes the limits.
  std::shared_ptr<const Asset> load(std::string_view name, std::optional<AssetType> type);

 private:
  struct Member {
    std::uint64_t index;
    std::uint64_t size;        // as the archive declares it
    std::uint64_t storedSize;  // compressed
  };
  struct ArchiveCloser {
    void operator()(zip* archive) const;
  };

  explicit BundleArchive(std::filesystem::path file);
  void readDirectory();
  void readIndex();
  std::optional<std::size_t> find(std::string_view name,
                                  const std::optional<AssetType>& type) const;
  std::shared_ptr<const Asset> make(const Entry& entry);
  std::shared_ptr<const std::string> inflate(const std::string& member);
  std::string readMember(const std::string& member, const Member& declared);
  [[noreturn]] void fail(const std::string& what) const;
  [[noreturn]] void failMember(const std::string& member, const std::string& what) const;

  std::filesystem::path file_;
  std::uint64_t budget_ = 0;  // what the members may inflate to together
  std::unique_ptr<zip, ArchiveCloser> archive_;
  std::map<std::string, Member> members_;
  std::vector<Entry> entries_;
  // The entries of each full name and of each last segment, in index order, so that a
  // load from an index of many entries finds its asset without reading them all.
  std::unordered_map<std::string, std::vector<std::size_t>> byName_;
  std::unordered_map<std::string, std::vector<std::size_t>> byShortName_;

  std::mutex mutex_;  // guards reading the archive and everything below
  std::uint64_t inflated_ = 0;
  std::map<std::string, std::shared_ptr<const std::string>> bytes_;  // by member
  // The first asset made of each member and type, whose parsed form later entries share.
  std::map<std::pair<std::string, AssetType>, std::shared_ptr<const Asset>> madeFrom_;
  std::vector<std::shared_ptr<const Asset>> assets_;  // by entry, once loaded
};

}  // namespace engine
