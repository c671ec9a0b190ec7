#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A zip archive of these members, stored uncompressed with true checksums, so that a
// fuzz target can reach what lies behind the archive (an index, the assets) with
// inputs the fuzzer mutates as plain text: most mutations of a real archive only
// break a checksum.
inline std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& members) {
  auto crc32 = [](const std::string& bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (unsigned char byte : bytes) {
      crc ^= byte;
      for (int bit = 0; bit < 8; ++bit)
        crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
  };
  auto put = [](std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
      out += static_cast<char>((value >> (8 * i)) & 0xff);
  };
  // The fields a local header and a central directory entry share, from the version needed.
  auto common = [&](std::string& out, const std::string& name, const std::string& data) {
    put(out, 20, 2);    // version needed
    put(out, 0, 2);     // flags
    put(out, 0, 2);     // stored
    put(out, 0, 2);     // time
    put(out, 0x21, 2);  // 1980-01-01
    put(out, crc32(data), 4);
    put(out, static_cast<std::uint32_t>(data.size()), 4);
    put(out, static_cast<std::uint32_t>(data.size()), 4);
    put(out, static_cast<std::uint32_t>(name.size()), 2);
    put(out, 0, 2);  // no extra field
  };
  std::string archive;
  std::string directory;
  for (const auto& [name, data] : members) {
    std::uint32_t offset = static_cast<std::uint32_t>(archive.size());
    put(archive, 0x04034b50, 4);
    common(archive, name, data);
    archive += name;
    archive += data;
    put(directory, 0x02014b50, 4);
    put(directory, 20, 2);  // made by
    common(directory, name, data);
    put(directory, 0, 2);  // no comment
    put(directory, 0, 2);  // disk
    put(directory, 0, 2);  // internal attributes
    put(directory, 0, 4);  // external attributes
    put(directory, offset, 4);
    directory += name;
  }
  std::uint32_t directoryAt = static_cast<std::uint32_t>(archive.size());
  archive += directory;
  put(archive, 0x06054b50, 4);
  put(archive, 0, 2);
  put(archive, 0, 2);
  put(archive, static_cast<std::uint32_t>(members.size()), 2);
  put(archive, static_cast<std::uint32_t>(members.size()), 2);
  put(archive, static_cast<std::uint32_t>(directory.size()), 4);
  put(archive, directoryAt, 4);
  put(archive, 0, 2);  // no comment
  return archive;
}
