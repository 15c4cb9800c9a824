#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

class zvFrogPlayer;

/// The sphere in front of an older frog's body. Does nothing yet.
// TODO(older frogs): the bumper itself; only its frog is declared.
class zvCharacterBumper : public Component {
  ZV_TYPE(zvCharacterBumper, Component);

 public:
  Ref<zvFrogPlayer> frogPlayer;
  bool updateBody = false;  ///< Set by the frog's body while it walks slowly.

  /// The own body, looked up on first use.
  Ref<RigidBody> GetBody();
  /// Does nothing yet.
  void Fix() { LogNotBuilt("zvCharacterBumper.Fix"); }
  /// Does nothing yet.
  void Release() { LogNotBuilt("zvCharacterBumper.Release"); }
  /// Does nothing yet.
  void SetScale(float /*scale*/, bool /*immediate*/) { LogNotBuilt("zvCharacterBumper.SetScale"); }

 private:
  Ref<RigidBody> body;
};

}  // namespace game
