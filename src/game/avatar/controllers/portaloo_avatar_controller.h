#pragma once

#include "game/avatar/controllers/animated_avatar_controller.h"
#include "game/avatar/controllers/seated_avatar_controller.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"
#include "game/vehicles/seats/physical_seat_avatar_controller.h"

namespace game {

class zvAutoDoorTrigger;
class zvAvatar;
class zvAvatarCameraController;
class zvTeleporterEntranceAvatarControllable;

/// What is asked of a toilet.
struct zvPortalooInput {
  bool change = false;
  bool exit = false;

  void Reset() { change = exit = false; }
};

/// Shuts an avatar in a toilet cubicle, may pass it on to a next controller such as a wardrobe, and tumbles it out.
class zvPortalooAvatarController : public zvAnimatedAvatarController {
  ZV_TYPE(zvPortalooAvatarController, zvAnimatedAvatarController);

 public:
  Event<Ref<zvAvatar>> OnPreExitPortaloo;  ///< Just before the avatar is thrown out.
  Event<Ref<zvAvatar>> OnEnterPortaloo;
  Ref<zvAutoDoorTrigger> doorController;  ///< Kept shut while the toilet is.
  Ref<SceneObject> entryHelper;           ///< Shown while the toilet can be entered.
  Ref<SceneObject> exitHelper;            ///< Shown while it is being left.
  bool inWardrobe = false;  ///< The avatar was passed on, or thrown out; one that comes back is thrown out.
  Ref<SceneObject> seatedAnimatorPosition;
  Ref<zvAvatarController> destination;  ///< The next controller.
  bool goNextController = false;
  bool autoExit = false;  ///< Out as soon as the entry delay has passed.
  bool allowExit = true;  ///< Collect or Jump may ask to leave.
  float entryDelay = 2;   ///< Seconds inside before anything happens.
  Ref<zvAvatarCameraController> avatarCamera;
  bool cameraInUse = false;
  bool isViewing = false;

  zvPortalooInput& input() { return _input; }
  void SetInput(const zvPortalooInput& input) { _input = input; }
  zvStopWatch& entryTime() { return *_entryTime; }

  bool allowDefaultPropControls() override { return false; }
  bool available() override;
  void Init() override;
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void Unsubscribe() override;
  void SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) override;
  void AnimatorMove() override {}
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;

  void EnterRagdoll();
  void ExitProcess(const Ref<zvAvatar>& avatar);

 protected:
  void Created() override;

 private:
  Routine ResetToilet();
  void SetDoorEnabled(bool enabled);

  zvPortalooInput _input;
  zvLazyStopWatch _entryTime;
  bool _passedOn = false;  ///< Its avatar was handed to `destination`, and is expected back.
};

/// A viewed seat in a pipe, which bots leave after a while.
class zvPipeAvatarController : public zvSeatedViewedAvatarController {
  ZV_TYPE(zvPipeAvatarController, zvSeatedViewedAvatarController);

 public:
  float botWaitTime = 5;  ///< Seconds; drawn anew for each bot that comes in.

  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void ProcessBot(const Ref<zvBot>& bot) override;
};

/// Holds an avatar on a pad for a while, then hands it to the pad's destination, or throws it out limp.
class zvTeleportPadAvatarController : public zvSeatedAvatarController {
  ZV_TYPE(zvTeleportPadAvatarController, zvSeatedAvatarController);

 public:
  Event<Ref<zvAvatar>> OnPreExitTeleport;
  bool useDestination = true;  ///< The avatar of this stay goes on to the destination.
  float entranceInterval = 3;  ///< Seconds on the pad before it leaves.
  Ref<zvAvatarCameraController> avatarCamera;
  bool cameraInUse = false;
  bool isViewing = false;
  Ref<zvTeleporterEntranceAvatarControllable> entrance;  ///< Holds the destination.

  bool allowDestination() const { return _allowDestination; }
  void SetAllowDestination(bool allow) { _allowDestination = allow; }

  bool allowHeldProps() override { return true; }
  bool allowLookAtCamera() override { return true; }
  bool useMovementFocus() override { return true; }
  void CollectControllables() override;
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void Unsubscribe() override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;

  void ExitProcess(const Ref<zvAvatar>& avatar);

 private:
  bool _allowDestination = true;  ///< Cleared for one stay by a pad that sends an avatar here.
};

/// The seat inside a zorb, which bots leave after ten seconds.
class zvZorbAvatarController : public zvPhysicalSeatAvatarController {
  ZV_TYPE(zvZorbAvatarController, zvPhysicalSeatAvatarController);

 public:
  zvPlayerControlStyle controlStyle() override { return zvPlayerControlStyle::ZORB; }
  void SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) override;
  void ProcessBot(const Ref<zvBot>& bot) override;
};

}  // namespace game
