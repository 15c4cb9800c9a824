#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// An alligator, which the toilet can make rideable. Does nothing yet.
// TODO(alligators): the alligator itself; only what the toilet calls is declared.
class zvAlligatorController : public Component {
  ZV_TYPE(zvAlligatorController, Component);

 public:
  /// True frees any rider and shows the saddle; false hides it.
  void PrepareMagic(bool /*isMagic*/) { LogNotBuilt("zvAlligatorController.PrepareMagic"); }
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
