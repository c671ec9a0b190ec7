#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// An RGBA8 volume (x fastest, then y, then z), sampled with wrapping in all three
// directions. Its voxels may come from a generator, run the first time anything
// reads them, so that a run that never uploads the volume never pays for it.
class Texture3D {
 public:
  using Generator =
      std::function<void(std::vector<std::uint8_t>& rgba, int width, int height, int depth)>;

  Texture3D(int width, int height, int depth, Generator generator = {})
      : width_(width),
        height_(height),
        depth_(depth),
        generator_(std::move(generator)),
        id_(nextId()) {}

  int width() const { return width_; }
  int height() const { return height_; }
  int depth() const { return depth_; }
  std::uint64_t id() const { return id_; }
  const std::vector<std::uint8_t>& voxels() const;

 private:
  static std::uint64_t nextId() {
    static std::atomic<std::uint64_t> counter{1};
    return counter++;
  }
  int width_, height_, depth_;
  Generator generator_;
  std::uint64_t id_;
  mutable std::vector<std::uint8_t> voxels_;
  mutable bool filled_ = false;
};

}  // namespace engine
