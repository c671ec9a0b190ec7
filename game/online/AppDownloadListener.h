/*
 * Declares the receiver of the SDK's app download events, tied to the one Example whose status
 * line it updates. The SDK calls the overrides, and each passes its two texts to Report.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/sdk/DownloadListener.h"

// Declared here without its header; the source file includes the full class, which it needs for
// the calls.
class Example;

// Follows the download of the app that the shown video advertises: a log line and
// a status line per step.
class AppDownloadListener : public engine::DownloadListener {
 public:
  // In the initializer the outer name is the member and the inner one the parameter, which hides
  // it.
  explicit AppDownloadListener(Example& example) : example(&example) {}

  void onIdle() override;
  void onDownloadActive(std::int64_t totalBytes, std::int64_t currBytes,
                        const std::string& fileName, const std::string& appName) override;
  void onDownloadPaused(std::int64_t totalBytes, std::int64_t currBytes,
                        const std::string& fileName, const std::string& appName) override;
  void onDownloadFailed(std::int64_t totalBytes, std::int64_t currBytes,
                        const std::string& fileName, const std::string& appName) override;
  void onDownloadFinished(std::int64_t totalBytes, const std::string& fileName,
                          const std::string& appName) override;
  void onInstalled(const std::string& fileName, const std::string& appName) override;

  // May be empty by the time an event arrives, so Report tests it before use.
  engine::Ref<Example> example;

 private:
  // Takes two texts because the log line carries the event name and thread, which the status line
  // leaves out.
  void Report(const std::string& logText, const std::string& statusText);
};
