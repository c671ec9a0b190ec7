/*
 * Turns each download event into a debug log line and a shorter status text, and sends both
 * through Report. The log line also says whether the callback came on the main thread; the byte
 * counts and names that the SDK passes are not used. The status text reaches the screen through
 * the Example, if that still exists.
 */
#include "game/online/AppDownloadListener.h"

#include "engine/core/Log.h"
#include "game/online/Example.h"

// Logging comes first and does not depend on the Example. SetInformation drops text that arrives
// off the main thread, so an event from another thread leaves only its log line.
void AppDownloadListener::Report(const std::string& logText, const std::string& statusText) {
  engine::Log::debug(Example::kLogPrefix, logText);
  if (Example* front = example.get())
    front->SetInformation(statusText);
}

void AppDownloadListener::onIdle() {
  // OnMainThread gives the text "True" or "False", so it can be joined straight onto the message.
  Report(std::string("OnIdle 下载未开始 on main thread: ") + Example::OnMainThread(),
         "OnIdle，下载未开始");
}

void AppDownloadListener::onDownloadActive(std::int64_t, std::int64_t, const std::string&,
                                           const std::string&) {
  Report(std::string("OnDownloadActive 下载中，点击下载区域暂停  on main thread: ") +
             Example::OnMainThread(),
         "下载中，点击下载区域暂停");
}

void AppDownloadListener::onDownloadPaused(std::int64_t, std::int64_t, const std::string&,
                                           const std::string&) {
  Report(std::string("OnDownloadPaused 下载暂停，点击下载区域继续  on main thread: ") +
             Example::OnMainThread() + " ",
         "下载暂停，点击下载区域继续");
}

void AppDownloadListener::onDownloadFailed(std::int64_t, std::int64_t, const std::string&,
                                           const std::string&) {
  Report(std::string("OnDownloadFailed 下载失败，点击下载区域重新下载  on main thread: ") +
             Example::OnMainThread(),
         "下载失败，点击下载区域重新下载");
}

void AppDownloadListener::onDownloadFinished(std::int64_t, const std::string&, const std::string&) {
  Report(std::string("OnDownloadFinished 下载完成  on main thread: ") + Example::OnMainThread(),
         "下载完成");
}

void AppDownloadListener::onInstalled(const std::string&, const std::string&) {
  Report(std::string("OnInstalled 安装完成，点击下载区域打开  on main thread: ") +
             Example::OnMainThread(),
         "安装完成，点击下载区域打开");
}
