#pragma once

#include "game/prelude.h"

namespace game {

class zvPlayer;

/// Something to do with a carried thing, such as sitting in the seat that it brings. Only the calls of a carried thing
/// are declared, with their plain forms.
// TODO(carried-object activity): the activities themselves and their pods.
class zvCarriedObjectActivity : public Component {
  ZV_TYPE(zvCarriedObjectActivity, Component);

 public:
  virtual void StartCarry() {}
  /// Whether the player asks for the activity in this frame.
  virtual bool UpdateInteraction(const Ref<zvPlayer>& player);
  virtual Ref<SceneObject> GetPlacementPod() { return nullptr; }
  virtual List<Ref<SceneObject>> GetPlacementTargets() { return {}; }
  virtual Ref<SceneObject> GetOverideCameraFocus() { return nullptr; }
};

}  // namespace game
