#include "game/frog/ragdoll/invert_scale.h"

namespace game {

ZV_DESCRIBE(zvInvertScale, "") { ZV_OPERATIONS(InvertScale); }

void zvInvertScale::InvertScale(float scale) {
  // A frog scaled to nothing leaves the object as it was rather than infinitely large.
  if (scale != 0) Owner()->SetLocalScale(Vec3(1 / scale));
}

}  // namespace game
