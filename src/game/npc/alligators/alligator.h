#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

class zvPlayer;

/// An alligator, which the toilet can make rideable. Does nothing yet.
// TODO(alligators): the alligator itself; only what the toilet calls is declared.
class zvAlligatorController : public Component {
  ZV_TYPE(zvAlligatorController, Component);

 public:
  /// True frees any rider and shows the saddle; false hides it.
  void PrepareMagic(bool /*isMagic*/) { LogNotBuilt("zvAlligatorController.PrepareMagic"); }
  // TODO(alligators): a rider's steering, which a ridden seek target hands over.
  /// Reads the rider's actions into its input, steering from `carrotStick`.
  void UpdateInteraction(const Ref<zvPlayer>& /*player*/, const Ref<SceneObject>& /*carrotStick*/) {
    LogNotBuilt("zvAlligatorController.UpdateInteraction");
  }
  void SetControlled() { LogNotBuilt("zvAlligatorController.SetControlled"); }
  /// Ends the rider's control and zeroes its input.
  void ReleaseControls() { LogNotBuilt("zvAlligatorController.ReleaseControls"); }
};

/// One limb of an alligator.
// TODO(alligators): the limb itself.
class zvAlligatorLimb : public Component {
  ZV_TYPE(zvAlligatorLimb, Component);

 public:
  /// The alligator's object, whose toilet object stands for all of its limbs.
  Ref<SceneObject> GetMysteryParent() {
    LogNotBuilt("zvAlligatorLimb.GetMysteryParent");
    return nullptr;
  }
};

}  // namespace game
