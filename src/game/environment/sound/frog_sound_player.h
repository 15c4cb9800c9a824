#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// Makes an older frog's own noises. Does nothing yet.
// TODO(older frogs): the noises themselves; only the head's pop is declared.
class zvFrogSoundPlayer : public Component {
  ZV_TYPE(zvFrogSoundPlayer, Component);

 public:
  /// Does nothing yet.
  void playSlipUp() { LogNotBuilt("zvFrogSoundPlayer.playSlipUp"); }
  void playHeadPop(const Ref<SceneObject>& /*head*/) { LogNotBuilt("zvFrogSoundPlayer.playHeadPop"); }
};

}  // namespace game
