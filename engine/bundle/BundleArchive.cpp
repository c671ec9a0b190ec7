#include "engine/bundle/BundleArchive.h"

#include <zip.h>

#include <map>

#include "engine/bundle/AssetOf.h"
#include "engine/bundle/BundleError.h"
#include "engine/bundle/BundleManifest.h"
#include "engine/bundle/TemplateAsset.h"
#include "engine/json/Json.h"

namespace engine {

namespace {

using Members = std::map<std::string, std::string>;

[[noreturn]] void fail(const std::filesystem::path& file, const std::string& what) {
  throw BundleError("bundle file \"" + file.string() + "\": " + what);
}

std::string openErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

// Closes the archive however reading ends; nothing is ever written back.
struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct FileCloser {
  void operator()(zip_file_t* member) const { zip_fclose(member); }
};

// Reads to the end, so that libzip compares the member with its checksum.
std::string readMember(zip_t* archive, zip_uint64_t index, const std::filesystem::path& file,
                       const std::string& name) {
  std::unique_ptr<zip_file_t, FileCloser> member(zip_fopen_index(archive, index, 0));
  if (!member)
    fail(file, "cannot open member \"" + name + "\": " + zip_strerror(archive));
  std::string bytes;
  char buffer[16384];
  for (;;) {
    zip_int64_t got = zip_fread(member.get(), buffer, sizeof buffer);
    if (got < 0) {
      fail(file, "member \"" + name +
                     "\" is damaged: " + zip_error_strerror(zip_file_get_error(member.get())));
    }
    if (got == 0)
      break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return bytes;
}

Members readMembers(const std::filesystem::path& file) {
  int code = 0;
  Archive archive(zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
  if (!archive)
    fail(file, openErrorText(code));
  Members members;
  zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* raw = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0);
    if (!raw)
      fail(file, std::string("unreadable member name: ") + zip_strerror(archive.get()));
    std::string name = raw;
    if (!BundleArchive::safeMemberName(name))
      fail(file, "member \"" + name + "\" would lead outside the bundle; refused");
    if (name.ends_with('/'))
      continue;  // a folder entry
    members[name] = readMember(archive.get(), static_cast<zip_uint64_t>(i), file, name);
  }
  return members;
}

std::shared_ptr<const Asset> makeAsset(const std::string& name, AssetType type, std::string bytes,
                                       const std::string& bundleName) {
  switch (type) {
    case AssetType::Template:
      return std::make_shared<TemplateAsset>(name, std::move(bytes), bundleName);
    case AssetType::Manifest:
      return std::make_shared<BundleManifest>(name, std::move(bytes));
    case AssetType::Texture:
      return std::make_shared<TextureAsset>(name, std::move(bytes));
    case AssetType::Material:
      return std::make_shared<MaterialAsset>(name, std::move(bytes));
    case AssetType::AudioClip:
      return std::make_shared<AudioClipAsset>(name, std::move(bytes));
    case AssetType::Text:
      return std::make_shared<TextAsset>(name, std::move(bytes));
  }
  throw JsonError("unknown asset type");
}

std::string field(const Json& entry, const char* key, const std::filesystem::path& file) {
  if (!entry[key].isString())
    fail(file, std::string("an index entry has no \"") + key + "\"");
  return entry[key].asString();
}

}  // namespace

bool BundleArchive::safeMemberName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
      name.find('\0') != std::string::npos)
    return false;
  // "C:foo" is absolute on some systems.
  auto colon = name.find(':');
  if (colon != std::string::npos && colon < name.find('/'))
    return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string::npos)
      end = name.size();
    if (name.compare(start, end - start, "..") == 0)
      return false;
    start = end + 1;
  }
  return true;
}

BundleArchive::Contents BundleArchive::read(const std::filesystem::path& file) {
  Members members = readMembers(file);
  auto index = members.find(kIndexMember);
  if (index == members.end())
    fail(file, std::string("no ") + kIndexMember + "; not a bundle");
  Contents contents{file, {}};
  std::string bundleName = file.filename().string();
  try {
    Json assets = Json::parse(index->second)["assets"];
    if (!assets.isArray())
      fail(file, std::string(kIndexMember) + " has no \"assets\" list");
    for (std::size_t i = 0; i < assets.size(); ++i) {
      Json entry = assets.at(i);
      std::string name = field(entry, "name", file);
      std::string member = field(entry, "file", file);
      std::string typeName = field(entry, "type", file);
      auto type = assetTypeNamed(typeName);
      if (!type)
        fail(file, "asset \"" + name + "\" has the unknown type \"" + typeName + "\"");
      auto bytes = members.find(member);
      if (bytes == members.end())
        fail(file, "asset \"" + name + "\" names the missing member \"" + member + "\"");
      try {
        contents.assets.push_back(makeAsset(name, *type, bytes->second, bundleName));
      } catch (const JsonError& e) {
        fail(file, "asset \"" + name + "\" is damaged: " + e.what());
      }
    }
  } catch (const JsonError& e) {
    fail(file, std::string(kIndexMember) + " is damaged: " + e.what());
  }
  return contents;
}

}  // namespace engine
