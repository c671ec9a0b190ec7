/*
 * Puts each pass in its sorted place on arrival, so walking the list needs no sort. The pointers
 * are borrowed: a pass must live until clear().
 */
#include "engine/render/PassQueue.h"

#include <algorithm>

namespace engine {

void PassQueue::enqueuePass(RenderPass* pass) {
  if (!pass)
    return;
  // Kept sorted; stable for equal events.
  auto at = std::upper_bound(passes_.begin(), passes_.end(), pass,
                             [](const RenderPass* a, const RenderPass* b) {
                               return a->renderPassEvent < b->renderPassEvent;
                             });
  passes_.insert(at, pass);
}

}  // namespace engine
