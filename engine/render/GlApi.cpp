/*
 * Defines the function pointers listed in the header, null until load() fills them.
 */
#include "engine/render/GlApi.h"

#include <string>

namespace engine::gl {

#define FS_GL_DEFINE(type, name) type name = nullptr;
FS_GL_FUNCTIONS(FS_GL_DEFINE)
#undef FS_GL_DEFINE

bool load(void* (*lookup)(const char*), const char** missing) {
// For Clear this looks up "glClear"; a failure returns at once, leaving the later pointers unset.
#define FS_GL_LOAD(type, name)                       \
  name = reinterpret_cast<type>(lookup("gl" #name)); \
  if (!name) {                                       \
    if (missing)                                     \
      *missing = "gl" #name;                         \
    return false;                                    \
  }
  FS_GL_FUNCTIONS(FS_GL_LOAD)
#undef FS_GL_LOAD
  return true;
}

}  // namespace engine::gl
