#pragma once

#include "game/avatar/controllers/animated_avatar_controller.h"
#include "game/prelude.h"

namespace game {

class zvWRAPSCostumeEntry;
class zvWardrobeCostumeData;

/// What a player in the wardrobe asks for.
struct zvWardrobeInput {
  void Reset() { exit = false; }

  bool exit = false;
};

/// The avatar standing in a wardrobe to change its clothes, seen through the wardrobe's camera. Stand, Collect or Menu
/// hands it on to the wardrobe's exit controller, and the outfit that it wears then is kept.
class zvWardrobeAvatarController : public zvAnimatedAvatarController {
  ZV_TYPE(zvWardrobeAvatarController, zvAnimatedAvatarController);

 public:
  Ref<SceneObject> standingAnimatorPosition;
  Ref<zvAvatarController> exitAvatarController;  ///< In the scene; takes the avatar afterwards.
  Ref<zvAvatarCameraController> viewCamera;
  bool cameraInUse = false;
  bool hasViewCamera = false;
  Ref<zvWardrobeCostumeData> costumeData;  ///< What its picker offers.
  Ref<zvWRAPSCostumeEntry> currentCostumeEntry;

  zvWardrobeInput& input() { return _input; }
  void SetInput(const zvWardrobeInput& input) { _input = input; }

  zvPlayerControlStyle controlStyle() override { return zvPlayerControlStyle::MENU; }
  bool allowDefaultPropControls() override { return false; }
  void Init() override;
  void Unsubscribe() override;
  void SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) override;
  void AnimatorMove() override {}
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessPhysics(const Ref<zvAvatar>& /*avatar*/) override {}
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;

  /// For the wardrobe's own controls: which outfit is chosen, and putting it on.
  void SetCostume(const Ref<zvWRAPSCostumeEntry>& entry) { currentCostumeEntry = entry; }
  void AssignCostumeToAvatar(const Ref<zvAvatar>& avatar, const Ref<zvWRAPSCostumeEntry>& entry);

 private:
  zvWardrobeInput _input;
};

}  // namespace game
