#pragma once

#include "game/prelude.h"

namespace game {

/// A frog that something is keeping track of. Lists of them sort nearest first.
struct zvFrogTrackElement {
  Ref<SceneObject> location;
  bool isNPC = false;
  Ref<SceneObject> frogTarget;
  float dist = 0;

  int CompareTo(const zvFrogTrackElement& other) const { return (dist > other.dist) - (dist < other.dist); }
  bool operator<(const zvFrogTrackElement& other) const { return CompareTo(other) < 0; }
};

}  // namespace game
