#pragma once

#include "game/prelude.h"

namespace game {

class zvAutoDoorTrigger;
class zvAvatarControllerManager;
class zvCharacterInteraction;
class zvFrogPlayer;
namespace zvDepreciated {
class zvPinHoleTransition;
}
using zvDepreciated::zvPinHoleTransition;
class zvPlayer;
class zvTriggerAvatarDetection;

namespace zvInteraction {

/// Starts a pin-hole transition when a player's avatar walks in; a one-shot trigger fires once.
class zvDispatchActivationTrigger : public Component {
  ZV_TYPE(zvDispatchActivationTrigger, Component);

 public:
  Ref<SceneObject> target;  ///< Holds the transition.
  bool isOneShot = true;
  bool isDispatched = false;
  Ref<zvTriggerAvatarDetection> avatarDetection;

  /// The target's transition, found once; empty without a target.
  Ref<zvPinHoleTransition> pinHole();
  void AvatarEnter(const Ref<zvAvatarControllerManager>& manager);

 protected:
  void Started() override;

 private:
  Ref<zvPinHoleTransition> _pinHole;
};

/// Shows a phone alert to a player whose avatar walks in. It needs an avatar detection on its object.
class zvOSNotifcationTrigger : public Component {
  ZV_TYPE(zvOSNotifcationTrigger, Component);

 public:
  static constexpr float kAlertSeconds = 7;

  bool triggerActive = false;
  std::string message = "hello";  ///< The id of a phone alert text.
  bool inited = false;

  void AvatarEnter(const Ref<zvAvatarControllerManager>& manager);
  void ThrowAlert(const Ref<zvPlayer>& player, const std::string& alert);
  std::string GetAssetIdForAccessory(std::string_view /*id*/) { return {}; }

 protected:
  void LateFrame() override;
};

/// A portable toilet that plays a short show when a collection point hands it something.
class zvIsolationPortaloo : public Component {
  ZV_TYPE(zvIsolationPortaloo, Component);

 public:
  Ref<zvAutoDoorTrigger> autoDoor;
  List<Ref<AudioClip>> fartSounds;
  Ref<AudioClip> plopSound;
  Ref<Renderer> fartMist;
  bool isCollecting = false;

  void CollectObject();

 private:
  Routine Collect();
};

}  // namespace zvInteraction

namespace zvInteration {

/// A bulb that floats over a walking frog's head while it senses something that it can use.
class zvLightBulb : public Component {
  ZV_TYPE(zvLightBulb, Component);

 public:
  static constexpr float kHeight = 0.5f;  ///< Metres above the target body.

  Ref<zvFrogPlayer> frogPlayer;
  Ref<zvCharacterInteraction> characterInteraction;
  Ref<SceneObject> targetBody;
  Ref<SceneObject> asset;  ///< The bulb.
  float lastHide = 0;      ///< Engine seconds.

  void ShowObject();
  void HideObject();

 protected:
  void Started() override;
  void LateFrame() override;
};

}  // namespace zvInteration
}  // namespace game
