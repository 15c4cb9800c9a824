#pragma once

#include "game/prelude.h"

namespace game {

class zvCharacterInteraction;
class zvFrogPlayer;

/// A bulb over a frog's head that lights while the frog faces something that it could use or pick up.
class zvLightBulb : public Component {
  ZV_TYPE(zvLightBulb, Component);

 public:
  static constexpr float kLift = 0.5f;  ///< Metres above the target, along its up.

  Ref<zvFrogPlayer> frogPlayer;  ///< Found above it when not authored.
  Ref<zvCharacterInteraction> characterInteraction;
  Ref<SceneObject> targetBody;  ///< What the bulb floats over.
  Ref<SceneObject> asset;       ///< The bulb.
  float lastHide = 0;           ///< Engine seconds.

  void ShowObject();
  void HideObject();

 protected:
  void Started() override;
  void LateFrame() override;
};

}  // namespace game
