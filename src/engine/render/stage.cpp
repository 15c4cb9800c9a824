/*
 * Keeps renderers in a vector and each one's index in the renderer itself, so removal needs no
 * search but changes the order.
 */
#include "engine/render/stage.h"

#include "engine/render/renderer.h"

namespace engine {

void Stage::Add(Renderer& renderer) {
  renderer._place = static_cast<int>(_renderers.size());
  _renderers.push_back(&renderer);
}

void Stage::Remove(Renderer& renderer) {
  if (renderer._place < 0) return;
  _renderers[renderer._place] = _renderers.back();
  _renderers.back()->_place = renderer._place;
  _renderers.pop_back();
  // Must come last: when the renderer is itself the last one, the swap writes its old place back.
  renderer._place = -1;
}

}  // namespace engine
