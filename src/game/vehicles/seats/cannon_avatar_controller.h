#pragma once

#include "game/avatar/controllers/seated_avatar_controller.h"
#include "game/prelude.h"

namespace game {

class zvAvatarCameraController;
class zvCannonMechanics;

/// What the avatar in a cannon asks of it.
struct zvCannonInput : zvSeatedInput {
  float rotation = 0;
  float elevation = 0;
  bool launch = false;

  void Reset() override {
    rotation = elevation = 0;
    launch = false;
    zvSeatedInput::Reset();
  }
};

/// A cannon that the avatar climbs into and leaves only by being fired out of it, along the muzzle's up axis. The
/// player aims it with the stick and fires with Jump; a bot fires itself after a few seconds.
class zvCannonAvatarController : public zvSeatedAvatarController {
  ZV_TYPE(zvCannonAvatarController, zvSeatedAvatarController);

 public:
  static constexpr float kImpulse = 2500;         ///< Newton seconds at a `power` of 1.
  static constexpr float kLoadingSeconds = 0.5f;  ///< Jump does nothing this soon after climbing in.

  float power = 1;
  Ref<AudioClip> cannonSoundClip;
  Ref<zvCannonMechanics> cannonMechanics;  ///< Found on its object when empty; it may have none.
  Ref<SceneObject> projectilePosition;     ///< The muzzle.
  float botWaitTime = 5;                   ///< Seconds.
  bool fired = false;
  Ref<zvAvatarCameraController> cannonCamera;
  bool isViewing = false;

  zvCannonInput& cannonInput() { return _cannonInput; }

  zvPlayerControlStyle controlStyle() override { return zvPlayerControlStyle::LAUNCH; }
  bool available() override;
  void Init() override;
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void Unsubscribe() override;
  void SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) override;
  bool CanChangeFrom(const Ref<zvAvatarController>& from) override;
  void ProcessBot(const Ref<zvBot>& bot) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  zvSeatedInput& input() override { return _cannonInput; }

  /// Throws the avatar out of the muzzle, once in a stay.
  void FireCannon();

 private:
  Random _chance{0xCA77};  ///< Its own, so that a bot's wait changes nothing else that chance decides.
  zvCannonInput _cannonInput;
};

}  // namespace game
