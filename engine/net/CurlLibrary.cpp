/*
 * Opens libcurl at run time and fills a table of function pointers, which callers then use in
 * place of linked functions. The first call of `get` does the work and the outcome, table or null,
 * holds for the rest of the process. A missing library is therefore not looked for again.
 */
#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The pointer type comes from the table's own member, so each symbol is cast to the signature
// declared in curl's header.
template <typename F>
bool bind(void* library, const char* name, F& function) {
  function = reinterpret_cast<F>(dlsym(library, name));
  if (!function)
    Log::error("the network library lacks ", name, "; the game runs offline");
  return function != nullptr;
}

const CurlLibrary* load() {
  static CurlLibrary curl;
  void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    Log::error("no network library (", dlerror(), "); the game runs offline");
    return nullptr;
  }
  // The chain stops at the first missing function, so one name is logged and a partly filled table
  // is never handed out.
  bool complete = bind(library, "curl_global_init", curl.globalInit) &&
                  bind(library, "curl_multi_init", curl.multiInit) &&
                  bind(library, "curl_multi_cleanup", curl.multiCleanup) &&
                  bind(library, "curl_multi_add_handle", curl.multiAddHandle) &&
                  bind(library, "curl_multi_remove_handle", curl.multiRemoveHandle) &&
                  bind(library, "curl_multi_perform", curl.multiPerform) &&
                  bind(library, "curl_multi_info_read", curl.multiInfoRead) &&
                  bind(library, "curl_easy_init", curl.easyInit) &&
                  bind(library, "curl_easy_cleanup", curl.easyCleanup) &&
                  bind(library, "curl_easy_setopt", curl.easySetopt) &&
                  bind(library, "curl_easy_getinfo", curl.easyGetinfo) &&
                  bind(library, "curl_easy_strerror", curl.easyStrerror);
  if (!complete)
    return nullptr;
  // Kept loaded for the process's life, like a library linked with it.
  curl.globalInit(CURL_GLOBAL_DEFAULT);
  return &curl;
}

}  // namespace

const CurlLibrary* CurlLibrary::get() {
  static std::once_flag once;
  static const CurlLibrary* loaded = nullptr;
  // Threads that arrive during the first load wait for it to end, then read the same result.
  std::call_once(once, [] { loaded = load(); });
  return loaded;
}

}  // namespace engine
