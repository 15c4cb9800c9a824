#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// The kinds of the town's NPC frogs.
ZV_ENUM(zvNPCFrogType, CASUAL, BUSINESS, POLICE, ROBBER, GYM, MIME, WALLY, SANTA, ELVES, KING, BEACH, SUPERFAN, ZOMBIE,
        ANT, COFFEESHOP, MOONFROG_INTERIOR, MOONFROG_EXTERIOR, CELEBRITY_CRIMINAL, PROTESTER, BOBA, JOKE, SKELETON, PIG,
        ZOMBIE_PIG, HALLOWEEN);

/// A standing town NPC frog. Does nothing yet.
// TODO(NPC frogs): the controller itself; only its collapse is declared.
class zvNPCLightController : public Component {
  ZV_TYPE(zvNPCLightController, Component);

 public:
  /// Into its ragdoll.
  virtual void Collapse() { LogNotBuilt("zvNPCLightController.Collapse"); }
};

}  // namespace game
