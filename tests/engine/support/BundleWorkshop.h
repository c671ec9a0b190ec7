#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/json/Json.h"
#include "engine/runtime/Engine.h"

namespace enginetest {

// Source files for bundles, packed by the project's bundle builder into the
// streaming-assets folder of a throw-away asset folder, which the engine uses
// while this lives.
//
// The fixture most tests use: a hero that holds a sword, both made of a shared
// material, and a sound, each in a bundle of its own (the templates carry a Probe,
// which the test's engine must know):
//   materials (Materials/, Textures/)   sword -> materials   hero -> materials, sword
//   sound (Sound/)
class BundleWorkshop {
 public:
  BundleWorkshop() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() /
            ("fs-bundles-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(root_ / "source");
    std::filesystem::create_directories(root_ / "assets");
    engine::Paths::setAssets(root_ / "assets");
  }
  ~BundleWorkshop() {
    engine::Paths::setAssets({});
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  BundleWorkshop(const BundleWorkshop&) = delete;
  BundleWorkshop& operator=(const BundleWorkshop&) = delete;

  void write(const std::string& relative, const std::string& text) const {
    auto path = root_ / "source" / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  void writeStandardSources() const {
    write("Materials/Shared/Stone.json",
          R"({ "shader": "lit", "color": [0.5, 0.5, 0.5], "texture": "Textures/Shared/Stone" })");
    write("Textures/Shared/Stone.json", R"({ "size": [4, 4], "layers": [] })");
    write("Prefabs/sword/sword_01.json",
          R"({ "name": "sword_01", "position": [0, 1, 0],
               "components": [ { "type": "Probe", "label": "sword", "material": "Materials/Shared/Stone" } ] })");
    write("Prefabs/hero/hero_01.json",
          R"({ "name": "hero_01", "position": [1, 2, 3], "rotation": [0, 90, 0],
               "components": [ { "type": "Probe", "label": "hero", "material": "Materials/Shared/Stone",
                                 "weapon": "Prefabs/sword/sword_01" } ],
               "children": [ { "name": "Body" } ] })");
    write("Sound/Swing.json", R"({ "notes": [ { "tone": 440, "seconds": 0.1 } ] })");
  }

  // Runs the builder; false (with its output in the test log) when it fails.
  bool build(std::initializer_list<std::string> bundles) const {
    std::string command = "python3 " + quoted(FS_BUNDLE_BUILDER) + " --assets " +
                          quoted((root_ / "source").string()) + " --out " +
                          quoted(streamingAssets().string());
    for (const auto& b : bundles)
      command += " " + quoted(b);
    command += " > " + quoted((root_ / "builder.log").string()) + " 2>&1";
    int rc = std::system(command.c_str());
    if (rc != 0) {
      std::ifstream log(root_ / "builder.log");
      ADD_FAILURE() << "bundle builder failed:\n"
                    << std::string(std::istreambuf_iterator<char>(log), {});
    }
    return rc == 0;
  }
  bool buildStandard() const {
    writeStandardSources();
    return build({"materials=Materials,Textures", "sword=Prefabs/sword", "hero=Prefabs/hero",
                  "sound=Sound"});
  }

  // A zip archive of exactly these members, which the builder would never write
  // (hostile member names, say), stored uncompressed.
  bool packRaw(const std::string& name,
               const std::vector<std::pair<std::string, std::string>>& members) const {
    std::vector<Member> list;
    for (const auto& [member, text] : members)
      list.push_back({member, text, ""});
    return pack(name, list, false);
  }

  // A member for pack(): its bytes are the text, or what the Python expression
  // gives ("b' ' * (8 << 20)"), so that a test can pack megabytes without spelling them.
  struct Member {
    std::string name;
    std::string text;
    std::string generated;
  };
  bool pack(const std::string& name, const std::vector<Member>& members, bool deflate) const {
    engine::Json list = engine::Json::array();
    for (const Member& m : members) {
      engine::Json triple = engine::Json::array();
      triple.push(m.name);
      triple.push(m.text);
      triple.push(m.generated);
      list.push(triple);
    }
    std::filesystem::create_directories(streamingAssets());
    std::ofstream(root_ / "members.json") << list.dump();
    std::ofstream(root_ / "pack.py")
        << "import json, random, sys, zipfile\n"
           "method = zipfile.ZIP_DEFLATED if sys.argv[3] == 'deflate' else zipfile.ZIP_STORED\n"
           "with zipfile.ZipFile(sys.argv[2], 'w', compression=method) as z:\n"
           "    for name, text, generated in json.load(open(sys.argv[1])):\n"
           "        z.writestr(name, eval(generated) if generated else text.encode())\n";
    std::string command = "python3 " + quoted((root_ / "pack.py").string()) + " " +
                          quoted((root_ / "members.json").string()) + " " +
                          quoted(bundle(name).string()) + (deflate ? " deflate" : " store");
    return std::system(command.c_str()) == 0;
  }

  std::filesystem::path streamingAssets() const { return engine::Paths::streamingAssets(); }
  std::filesystem::path bundle(const std::string& name) const { return streamingAssets() / name; }
  std::filesystem::path root() const { return root_; }

  // Damage done to a built bundle file.
  void overwrite(const std::string& name, const std::string& bytes) const {
    std::ofstream(bundle(name), std::ios::binary | std::ios::trunc) << bytes;
  }
  void truncate(const std::string& name) const {
    std::filesystem::resize_file(bundle(name), std::filesystem::file_size(bundle(name)) / 2);
  }
  // Flips a byte in the middle of a member's packed data.
  void corruptMember(const std::string& name, const std::string& member) const {
    std::string bytes = read(bundle(name));
    auto at = bytes.find(member);  // the name in the member's local header comes first
    ASSERT_NE(at, std::string::npos) << member;
    ASSERT_GE(at, 30u);
    auto little = [&bytes](std::size_t i) {
      return std::size_t(static_cast<unsigned char>(bytes[i])) |
             std::size_t(static_cast<unsigned char>(bytes[i + 1])) << 8;
    };
    std::size_t header = at - 30;
    std::size_t packed = little(header + 18) | little(header + 20) << 16;
    std::size_t data = at + member.size() + little(header + 28);
    ASSERT_GT(packed, 0u);
    bytes[data + packed / 2] = static_cast<char>(bytes[data + packed / 2] ^ 0x55);
    std::ofstream(bundle(name), std::ios::binary | std::ios::trunc) << bytes;
  }

  // Runs frames until the condition holds, giving the bundle workers real time (a
  // headless frame takes next to none); false after five seconds.
  static bool runUntil(engine::Engine& engine, const std::function<bool()>& condition) {
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > give_up)
        return false;
      engine.runFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Changes the checksum a member is stored with (in its local header and in the
  // central directory alike), so that its intact data no longer matches it.
  void corruptChecksum(const std::string& name, const std::string& member) const {
    std::string bytes = read(bundle(name));
    int changed = 0;
    for (auto at = bytes.find(member); at != std::string::npos; at = bytes.find(member, at + 1)) {
      if (at >= 30 && bytes.compare(at - 30, 4, "PK\3\4") == 0) {
        bytes[at - 30 + 14] = static_cast<char>(bytes[at - 30 + 14] ^ 0x01);
        ++changed;
      } else if (at >= 46 && bytes.compare(at - 46, 4, "PK\1\2") == 0) {
        bytes[at - 46 + 16] = static_cast<char>(bytes[at - 46 + 16] ^ 0x01);
        ++changed;
      }
    }
    ASSERT_EQ(changed, 2) << member;
    std::ofstream(bundle(name), std::ios::binary | std::ios::trunc) << bytes;
  }

  // Changes the inflated size a member declares, or its stored (compressed) size,
  // in its local header and in the central directory alike, leaving its data as it is.
  void setDeclaredSize(const std::string& name, const std::string& member,
                       std::uint32_t size) const {
    patchHeaders(name, member, 22, 24, size);
  }
  void setStoredSize(const std::string& name, const std::string& member, std::uint32_t size) const {
    patchHeaders(name, member, 18, 20, size);
  }

  static std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  // Writes a four-byte field at these offsets of the member's local header and of
  // its central directory entry.
  void patchHeaders(const std::string& name, const std::string& member, std::size_t local,
                    std::size_t central, std::uint32_t value) const {
    std::string bytes = read(bundle(name));
    auto put = [&bytes, value](std::size_t at) {
      for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
    };
    int changed = 0;
    for (auto at = bytes.find(member); at != std::string::npos; at = bytes.find(member, at + 1)) {
      if (at >= 30 && bytes.compare(at - 30, 4, "PK\3\4") == 0) {
        put(at - 30 + local);
        ++changed;
      } else if (at >= 46 && bytes.compare(at - 46, 4, "PK\1\2") == 0) {
        put(at - 46 + central);
        ++changed;
      }
    }
    ASSERT_EQ(changed, 2) << member;
    std::ofstream(bundle(name), std::ios::binary | std::ios::trunc) << bytes;
  }

  static std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text)
      out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
  }

  std::filesystem::path root_;
};

}  // namespace enginetest
