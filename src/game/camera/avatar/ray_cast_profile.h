#pragma once

#include "game/prelude.h"

namespace game {

/// An aiming ray, what it can hit, and how near and far its aim point may lie.
struct zvRayCastProfile {
  ZV_STRUCT(zvRayCastProfile);

  Vec3 pos;
  Vec3 dir;
  LayerMask targetLayers;
  float minClipDistance = 0;
  float maxClipDistance = 0;
};

}  // namespace game
