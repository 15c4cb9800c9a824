#pragma once

#include "game/prelude.h"

namespace game {

class zvCameraFocusTarget;
class zvCharacterAnimationFrog;
class zvCharacterControls;
class zvExoSkeleton;
class zvFollowCamera;
class zvFrogControllerBase;
class zvFrogPlayer;
namespace zvCharacterV2 {
class zvRagdollController;
}

/// The working parts of an older frog, under its root, which it wires and starts in a fixed order.
class zvFrogSystem : public Component {
  ZV_TYPE(zvFrogSystem, Component);

 public:
  Ref<zvFrogPlayer> frogPlayer;
  Ref<zvCharacterControls> fControls;
  Ref<zvFrogControllerBase> fCharacter;
  Ref<zvCharacterV2::zvRagdollController> fRagdoll;
  Ref<zvCharacterAnimationFrog> fAnimation;
  Ref<zvFollowCamera> followCamera;
  Ref<zvCameraFocusTarget> cameraFocus;
  Ref<zvExoSkeleton> exoSkeleton;  ///< Carried for other parts.
  float frogScale = 1;             ///< The last scale taken from the frog.
  bool started = false;
  Ref<SceneObject> stuckBall;  ///< The ball that a stuck frog is rescued in.

  /// Finds what is not authored, then starts the animation, the camera focus, the controls and the ragdoll.
  void StartFrog();
  void ScaleFrog(float scale);
  void CheckScale();

 protected:
  void Frame() override;

 private:
  /// Gives the body, the animation and the ragdoll `frogScale`, once they have started.
  void ScaleParts();

  float _partsScale = 1;  ///< The scale the parts were last given.
};

}  // namespace game
