#pragma once

#include "game/avatar/controllers/seated_avatar_controller.h"
#include "game/prelude.h"

namespace game {

class zvUIKioskMenuLayer;
class zvUnlockAchievementAvatarControllable;
class zvZoomTargetAvatarCameraController;

/// What a kiosk's player asks for: no more than any seat.
struct zvKioskSeatedInput : zvSeatedInput {};

/// The seat at a kiosk terminal, which opens the kiosk's menu for its player.
class zvKioskTerminalAvatarController : public zvSeatedViewedAvatarController {
  ZV_TYPE(zvKioskTerminalAvatarController, zvSeatedViewedAvatarController);

 public:
  Ref<zvUIKioskMenuLayer> kioskMenu;

  zvKioskSeatedInput& input() override { return _input; }
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void Unsubscribe() override;

 private:
  zvKioskSeatedInput _input;
};

/// The seat at the console that holds the launch codes. Sitting down collects them.
class zvLaunchCodesAvatarController : public zvSeatedViewedAvatarController {
  ZV_TYPE(zvLaunchCodesAvatarController, zvSeatedViewedAvatarController);

 public:
  zvPlayerControlStyle controlStyle() override { return zvPlayerControlStyle::SIT; }
  bool useMovementFocus() override { return true; }
};

/// Shows the launch codes lying on the console until they are collected, and in the hand while they are taken.
class zvLaunchCodesRenderer : public Component {
  ZV_TYPE(zvLaunchCodesRenderer, Component);

 public:
  Ref<Renderer> launchCodes;
  Ref<Renderer> heldLaunchCodes;
  Ref<zvUnlockAchievementAvatarControllable> achievementAvatarControllable;  ///< Its own object's when empty.
  bool inited = false;

 protected:
  void Enabled() override;

 private:
  void HideCodes();
  void ShowHeldCodes();
  void HideHeldCodes();
};

/// What a telescope's player turns it with.
struct zvTelecopeInput : zvSeatedInput {
  void Reset() override {
    spin = 0;
    pitch = 0;
    zoom = 0;
    zvSeatedInput::Reset();
  }

  float spin = 0;   ///< The look stick across.
  float pitch = 0;  ///< The look stick up and down.
  float zoom = 0;
};

/// The seat behind a telescope. The look stick turns its spin and pitch axes within their limits, and the angles stay
/// for the next visitor.
class zvTelescopeSeatAvatarController : public zvSeatedAvatarController {
  ZV_TYPE(zvTelescopeSeatAvatarController, zvSeatedAvatarController);

 public:
  Ref<zvZoomTargetAvatarCameraController> zoomCamera;
  bool isViewing = false;
  Ref<SceneObject> pitchAxis;  ///< Turned about its local x.
  Ref<SceneObject> spinAxis;   ///< Turned about its local y.
  // Degrees, and degrees a second for a full stick.
  float currentPitch = 0;
  float pitchSpeed = 10;
  float minPitch = -20;
  float maxPitch = 40;
  float currentSpin = 0;
  float spinSpeed = 20;
  float minSpin = -40;
  float maxSpin = 40;

  zvPlayerControlStyle controlStyle() override { return zvPlayerControlStyle::VIEW; }
  zvTelecopeInput& input() override { return _input; }
  void Init() override;
  /// With an exit point it goes back to walking where it sits, and not before the least stay.
  void Release() override;
  void Unsubscribe() override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessUpdate(const Ref<zvAvatar>& avatar) override;
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override { OnProcessPhysics(avatar); }

 private:
  zvTelecopeInput _input;
};

/// A bench. Jump, GetOut or Menu lifts the avatar off it.
class zvSittingAvatarController : public zvSeatedAvatarController {
  ZV_TYPE(zvSittingAvatarController, zvSeatedAvatarController);

 public:
  void Release() override;
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
};

}  // namespace game
