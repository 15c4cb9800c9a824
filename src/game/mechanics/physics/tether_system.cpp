#include "game/mechanics/physics/tether_system.h"

namespace game {

ZV_DESCRIBE(zvTetherSource, "zvPhysics") { ZV_FIELDS(pair); }
ZV_DESCRIBE(zvTetherPair, "zvPhysics") { ZV_FIELDS(sourceA, sourceB, visualId); }

void zvTetherPair::SwapSource(const Ref<zvTetherSource>& from, const Ref<zvTetherSource>& to) {
  if (!to) return;
  if (sourceA == from) {
    sourceA = to;
  } else if (sourceB == from) {
    sourceB = to;
  } else {
    return;
  }
  if (from) from->pair = nullptr;
  to->pair = this;
}

Ref<zvTetherPair> zvTetherSystem::CreateTetherPair(const Ref<zvTetherSource>& a, const Ref<zvTetherSource>& b,
                                                   std::string_view visualId) {
  if (!a || !b) return nullptr;
  const Ref<zvTetherPair> pair = SceneObject::Create("tether")->Add<zvTetherPair>();
  pair->sourceA = a;
  pair->sourceB = b;
  pair->visualId = std::string(visualId);
  a->pair = pair;
  b->pair = pair;
  return pair;
}

}  // namespace game
