#pragma once

#include <curl/curl.h>

namespace engine {

// libcurl, loaded when the first request is sent rather than with the game: most
// starts show no network work in their first frame, and libcurl brings some thirty
// libraries that would all be loaded and linked before it.
struct CurlLibrary {
  decltype(&curl_global_init) globalInit = nullptr;
  decltype(&curl_multi_init) multiInit = nullptr;
  decltype(&curl_multi_cleanup) multiCleanup = nullptr;
  decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
  decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
  decltype(&curl_multi_perform) multiPerform = nullptr;
  decltype(&curl_multi_info_read) multiInfoRead = nullptr;
  decltype(&curl_easy_init) easyInit = nullptr;
  decltype(&curl_easy_cleanup) easyCleanup = nullptr;
  decltype(&curl_easy_setopt) easySetopt = nullptr;
  decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
  decltype(&curl_easy_strerror) easyStrerror = nullptr;

  // The library, loaded and initialised by the first call; null (logged once) when
  // it is not installed or lacks a function.
  static const CurlLibrary* get();
};

}  // namespace engine
