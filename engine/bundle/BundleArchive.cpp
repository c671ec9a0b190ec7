/*
 * Reads a bundle as a zip file whose index member lists the assets. open checks each member's name
 * and declared sizes first, then reads the index into lookup tables, which loads only read
 * afterwards. load finds an entry, then under the mutex makes its asset on first use, through
 * make, inflate and readMember. Inflated bytes and made assets are cached, so entries naming one
 * member share them. Failures are thrown through fail, which names the bundle file.
 */
#include "engine/bundle/BundleArchive.h"

#include <zip.h>

#include <new>
#include <system_error>

#include "engine/bundle/AssetOf.h"
#include "engine/bundle/BundleError.h"
#include "engine/bundle/BundleManifest.h"
#include "engine/bundle/RelativeName.h"
#include "engine/bundle/TemplateAsset.h"
#include "engine/json/Json.h"

namespace engine {

namespace {

// zip_open reports failure as a bare code, with no archive to ask for the text. The text is copied
// before zip_error_fini, which may free it.
std::string openErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

struct FileCloser {
  void operator()(zip_file_t* member) const { zip_fclose(member); }
};

// The JsonError thrown here is caught in readIndex, which reports the index as damaged.
std::string field(const Json& entry, const char* key) {
  if (!entry[key].isString())
    throw JsonError(std::string("an index entry has no \"") + key + "\"");
  return entry[key].asString();
}

// An asset of the entry's kind. `made` is an asset made before from the same
// member and of the same kind, whose parsed form this one shares; null for the first.
std::shared_ptr<const Asset> makeAsset(const BundleArchive::Entry& entry,
                                       std::shared_ptr<const std::string> bytes, const Asset* made,
                                       const std::string& bundleName) {
  switch (entry.type) {
    case AssetType::Template: {
      // The cast holds because make looks up earlier assets by member and type together. Parsing
      // has to come before bytes is moved into the new asset.
      Json description = made ? static_cast<const TemplateAsset*>(made)->description()
                              : TemplateAsset::parse(*bytes);
      return std::make_shared<TemplateAsset>(entry.name, std::move(bytes), description, bundleName);
    }
    case AssetType::Manifest: {
      auto lists =
          made ? static_cast<const BundleManifest*>(made)->lists() : BundleManifest::parse(*bytes);
      return std::make_shared<BundleManifest>(entry.name, std::move(bytes), std::move(lists));
    }
    case AssetType::Texture:
      return std::make_shared<TextureAsset>(entry.name, std::move(bytes));
    case AssetType::Material:
      return std::make_shared<MaterialAsset>(entry.name, std::move(bytes));
    case AssetType::AudioClip:
      return std::make_shared<AudioClipAsset>(entry.name, std::move(bytes));
    case AssetType::Text:
      return std::make_shared<TextAsset>(entry.name, std::move(bytes));
  }
  // Each enumerator returns above, so only a value outside the enum gets here.
  throw JsonError("unknown asset type");
}

}  // namespace

void BundleArchive::ArchiveCloser::operator()(zip* archive) const {
  zip_discard(archive);  // nothing is ever written back
}

BundleArchive::BundleArchive(std::filesystem::path file) : file_(std::move(file)) {}

BundleArchive::~BundleArchive() = default;

std::shared_ptr<BundleArchive> BundleArchive::open(const std::filesystem::path& file) {
  std::shared_ptr<BundleArchive> archive(new BundleArchive(file));
  try {
    int code = 0;
    archive->archive_.reset(zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive->archive_)
      archive->fail(openErrorText(code));
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(file, ec);
    // The budget for all inflated assets together is a multiple of the bundle's own size. A size
    // that is zero or cannot be read counts as one byte.
    archive->budget_ = kMaxInflationRatio * (ec || size == 0 ? 1 : size);
    // The directory comes first because readIndex looks up both the index and each asset's file in
    // members_.
    archive->readDirectory();
    archive->readIndex();
  } catch (const std::bad_alloc&) {
    archive->fail("does not fit in memory");
  }
  return archive;
}

void BundleArchive::readDirectory() {
  zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // libzip sets a bit in valid for each field it filled in; a field without its bit must not be
    // used.
    if (zip_stat_index(archive_.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_NAME))
      fail(std::string("unreadable member name: ") + zip_strerror(archive_.get()));
    std::string name = stat.name;
    // Checked before folder entries are skipped, so a folder's name has to pass too.
    if (!staysInsideFolder(name))
      failMember(name, "would lead outside the bundle; refused");
    if (name.ends_with('/'))
      continue;  // a folder entry
    // The limits below compare both sizes. An empty member passes, as 0 is not more than 0, but
    // one that declares 1 byte from 0 stored bytes is refused.
    if (!(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_COMP_SIZE))
      failMember(name, "declares no size");
    if (stat.size > kMaxMemberBytes)
      failMember(name, "declares " + std::to_string(stat.size) + " bytes, past the limit of " +
                           std::to_string(kMaxMemberBytes) + "; refused");
    // With the size under the limit, a stored size past it passes the ratio anyway.
    if (stat.comp_size <= kMaxMemberBytes && stat.size > stat.comp_size * kMaxInflationRatio)
      failMember(name, "would inflate from " + std::to_string(stat.comp_size) +
                           " stored bytes to " + std::to_string(stat.size) + ", more than " +
                           std::to_string(kMaxInflationRatio) + " times; refused");
    // The position is kept so that readMember opens the very entry whose sizes were checked. A
    // repeated name keeps its later entry.
    members_[name] = {static_cast<std::uint64_t>(i), stat.size, stat.comp_size};
  }
}

void BundleArchive::readIndex() {
  auto index = members_.find(kIndexMember);
  if (index == members_.end())
    fail(std::string("no ") + kIndexMember + "; not a bundle");
  try {
    // Read directly, not through inflate, so the index is neither cached in bytes_ nor counted in
    // inflated_.
    Json assets = Json::parse(readMember(kIndexMember, index->second))["assets"];
    if (!assets.isArray())
      throw JsonError("no \"assets\" list");
    for (std::size_t i = 0; i < assets.size(); ++i) {
      Json item = assets.at(i);
      // Text only fills the field until the type's name has been looked up below.
      Entry entry{field(item, "name"), field(item, "file"), AssetType::Text};
      std::string typeName = field(item, "type");
      auto type = assetTypeNamed(typeName);
      if (!type)
        fail("asset \"" + entry.name + "\" has the unknown type \"" + typeName + "\"");
      entry.type = *type;
      if (!members_.count(entry.member))
        fail("asset \"" + entry.name + "\" names the missing member \"" + entry.member + "\"");
      // entries_.size() is the position this entry is about to take, so both tables must be filled
      // before it is pushed.
      byName_[entry.name].push_back(entries_.size());
      byShortName_[std::string(Asset::shortName(entry.name))].push_back(entries_.size());
      entries_.push_back(std::move(entry));
    }
  } catch (const JsonError& e) {
    fail(std::string(kIndexMember) + " is damaged: " + e.what());
  }
  // One slot for each entry, null until first loaded. The size stays fixed from here on, so an
  // entry's index is also its asset's.
  assets_.resize(entries_.size());
}

std::optional<std::size_t> BundleArchive::find(std::string_view name,
                                               const std::optional<AssetType>& type) const {
  // Positions are tried in index order, so the first entry of a fitting type wins. The result is
  // an optional because position 0 is a real match. A full name that exists only with another type
  // still falls through to the short names.
  auto first = [&](const std::unordered_map<std::string, std::vector<std::size_t>>& entries)
      -> std::optional<std::size_t> {
    auto found = entries.find(std::string(name));
    if (found == entries.end())
      return std::nullopt;
    for (std::size_t i : found->second) {
      if (!type || entries_[i].type == *type)
        return i;
    }
    return std::nullopt;
  };
  // A full name wins over a short one, so that two files of one short name stay reachable.
  if (auto byName = first(byName_))
    return byName;
  return first(byShortName_);
}

std::shared_ptr<const Asset> BundleArchive::load(std::string_view name,
                                                 std::optional<AssetType> type) {
  auto index = find(name, type);
  if (!index)
    return nullptr;
  // Held while the asset is made, so two threads asking for the same one get one object, and reads
  // of the zip handle and changes to the caches do not overlap.
  std::lock_guard lock(mutex_);
  std::shared_ptr<const Asset>& asset = assets_[*index];
  if (!asset) {
    try {
      // If this throws, the slot stays null and a later load tries again.
      asset = make(entries_[*index]);
    } catch (const std::bad_alloc&) {
      failMember(entries_[*index].member, "does not fit in memory");
    }
  }
  return asset;
}

std::shared_ptr<const Asset> BundleArchive::make(const Entry& entry) {
  const std::string bundleName = file_.filename().string();
  auto key = std::make_pair(entry.member, entry.type);
  try {
    // Two entries with the same member and type share bytes and parsed form. With the same member
    // but different types they share only the bytes, through inflate.
    auto made = madeFrom_.find(key);
    if (made != madeFrom_.end())
      return makeAsset(entry, made->second->sharedBytes(), made->second.get(), bundleName);
    auto asset = makeAsset(entry, inflate(entry.member), nullptr, bundleName);
    // Stored only after the asset was made, so a member that failed to parse leaves nothing here.
    madeFrom_.emplace(key, asset);
    return asset;
  } catch (const JsonError& e) {
    failMember(entry.member, "asset \"" + entry.name + "\" is damaged: " + e.what());
  }
}

std::shared_ptr<const std::string> BundleArchive::inflate(const std::string& member) {
  auto cached = bytes_.find(member);
  if (cached != bytes_.end())
    return cached->second;
  // readIndex refused entries whose member is missing, so at finds it.
  const Member& declared = members_.at(member);
  // With a budget of 1000 and 900 used, a member of 100 bytes fits and one of 101 is refused
  // before any of it is read. inflated_ cannot pass budget_, so the subtraction does not wrap.
  if (declared.size > budget_ - inflated_)
    failMember(member, "would take the bundle past " + std::to_string(budget_) +
                           " bytes inflated, " + std::to_string(kMaxInflationRatio) +
                           " times its file; refused");
  auto bytes = std::make_shared<const std::string>(readMember(member, declared));
  // Counted after a successful read, so a failed one uses up no budget. readMember returns exactly
  // the declared size, the same number that was checked.
  inflated_ += bytes->size();
  bytes_.emplace(member, bytes);
  return bytes;
}

// Reads to the end, so that libzip compares the member with its checksum, and never
// past the size the archive declares, whatever the compressed data would inflate to.
std::string BundleArchive::readMember(const std::string& member, const Member& declared) {
  std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive_.get(), declared.index, 0));
  if (!file)
    failMember(member, std::string("cannot be opened: ") + zip_strerror(archive_.get()));
  std::string bytes;
  // readDirectory has already held the declared size to kMaxMemberBytes, which bounds this
  // allocation.
  bytes.reserve(declared.size);
  char buffer[16384];
  for (;;) {
    zip_int64_t got = zip_fread(file.get(), buffer, sizeof buffer);
    if (got < 0)
      failMember(member,
                 std::string("is damaged: ") + zip_error_strerror(zip_file_get_error(file.get())));
    if (got == 0)
      break;
    // Compared before appending, so bytes never outgrows the declared size. For 20000 declared
    // bytes, a first read of 16384 leaves 3616, and a second read of 3617 would be refused.
    if (static_cast<std::uint64_t>(got) > declared.size - bytes.size())
      failMember(member,
                 "inflates past its declared " + std::to_string(declared.size) + " bytes; refused");
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  // Data that ends early gets past the loop's check, so the total is compared as well.
  if (bytes.size() != declared.size)
    failMember(member, "inflates to " + std::to_string(bytes.size()) + " bytes, not its declared " +
                           std::to_string(declared.size));
  return bytes;
}

// Always throws; callers rely on that and go on as if the checked condition held.
void BundleArchive::fail(const std::string& what) const {
  throw BundleError("bundle file \"" + file_.string() + "\": " + what);
}

void BundleArchive::failMember(const std::string& member, const std::string& what) const {
  fail("member \"" + member + "\" " + what);
}

}  // namespace engine
