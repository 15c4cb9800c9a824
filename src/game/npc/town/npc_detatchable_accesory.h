#pragma once

#include "game/prelude.h"

namespace game {

/// An accessory worn by an NPC frog that falls off as a loose body, and that a frog or an NPC may then pick up.
class zvNPCDetatchableAccesory : public Component {
  ZV_TYPE(zvNPCDetatchableAccesory, Component);

 public:
  static constexpr float kCollectDelay = 1.5f;  ///< Seconds after the fall before it can be picked up.

  float expectedMass = 20;           ///< Kilograms once it falls off.
  List<Ref<SceneObject>> colliders;  ///< Take the accessory's layer when it falls off.
  bool isDetached = false;
  bool isEgg = false;
  bool canBeCollected = false;
  float lastDrop = 0;              ///< Game seconds of the fall.
  Ref<SceneObject> spawnOnDetach;  ///< Made in its place instead of dropping it.

  void DetatchObject();
  void ExplosionEvent() {}

 protected:
  void CollisionBegan(const Collision& collision) override;
};

}  // namespace game
