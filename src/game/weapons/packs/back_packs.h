#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

class zvFrogPlayer;

/// A jet pack worn on a frog's back. Does nothing yet.
// TODO(packs): the thrust itself.
class zvJetPack : public Component {
  ZV_TYPE(zvJetPack, Component);

 public:
  /// The fraction of the meter left after this step's thrust.
  float UpdateImpulse(const Ref<zvFrogPlayer>& /*frog*/) {
    LogNotBuilt("zvJetPack.UpdateImpulse");
    return 0;
  }
};

/// Balloons tied to a frog's back. Does nothing yet.
// TODO(packs): the balloons themselves.
class zvBalloonPack : public Component {
  ZV_TYPE(zvBalloonPack, Component);

 public:
  void AddBalloon(const Ref<zvFrogPlayer>& /*frog*/) { LogNotBuilt("zvBalloonPack.AddBalloon"); }
  void RemoveBalloon(const Ref<zvFrogPlayer>& /*frog*/) { LogNotBuilt("zvBalloonPack.RemoveBalloon"); }
  void RemoveAllBalloons() { LogNotBuilt("zvBalloonPack.RemoveAllBalloons"); }
};

}  // namespace game
