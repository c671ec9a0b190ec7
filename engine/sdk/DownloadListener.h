/*
 * Declares an interface of pure virtual callbacks, so a listener must define all six, even those
 * it has no use for, before it can be created.
 */
#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Follows the download of the app that a video advertises.
class DownloadListener {
 public:
  // Virtual so that a listener can be deleted through a pointer to this class.
  virtual ~DownloadListener() = default;
  virtual void onIdle() = 0;
  virtual void onDownloadActive(std::int64_t totalBytes, std::int64_t currBytes,
                                const std::string& fileName, const std::string& appName) = 0;
  virtual void onDownloadPaused(std::int64_t totalBytes, std::int64_t currBytes,
                                const std::string& fileName, const std::string& appName) = 0;
  virtual void onDownloadFailed(std::int64_t totalBytes, std::int64_t currBytes,
                                const std::string& fileName, const std::string& appName) = 0;
  // Carries no current byte count, unlike the three reports before it.
  virtual void onDownloadFinished(std::int64_t totalBytes, const std::string& fileName,
                                  const std::string& appName) = 0;
  virtual void onInstalled(const std::string& fileName, const std::string& appName) = 0;
};

}  // namespace engine
