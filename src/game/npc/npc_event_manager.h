#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// Tells the town's NPC frogs what happens around them. Does nothing yet.
// TODO(npc ragdolls): knocking over the standing townsfolk near a blast.
class zvNPCEventManager : public Component {
  ZV_TYPE(zvNPCEventManager, Component);

 public:
  static Ref<zvNPCEventManager> GetInstance();

  /// Makes the NPCs within `radius` metres of `position` collapse.
  void ExplosionEvent(const Vec3& /*position*/, float /*radius*/) { LogNotBuilt("zvNPCEventManager.ExplosionEvent"); }

 private:
  static inline Static<Ref<zvNPCEventManager>> s_instance;
};

}  // namespace game
