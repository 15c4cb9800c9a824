#pragma once

#include "game/prelude.h"

namespace game {

class zvCharacterRagdollFrog;
class zvFrogData;
class zvFrogPlayer;
namespace zvCharacterV2 {
class zvRagdollController;
}

/// The point that an older frog's follow camera orbits: above the walking frog, on its head while it lies or sits,
/// gliding between the two, or pinned above an override.
class zvCameraFocusTarget : public Component {
  ZV_TYPE(zvCameraFocusTarget, Component);

 public:
  Ref<zvFrogData> frogData;                         ///< Found upward when empty.
  float headHeight = 1.6f;                          ///< Metres above the walking body.
  float smooth = 30;                                ///< Not read.
  Ref<zvCharacterV2::zvRagdollController> ragdoll;  ///< Gives the head limb.
  Ref<zvCharacterRagdollFrog> character;            ///< The frog's body.
  Vec3 lastTarget{0};                               ///< Where it started.
  float changeTime = 0;                             ///< Game seconds of the last change of mode.
  float changeInterval = 1;                         ///< Seconds of the glide into the current mode.
  int lookAtHead = 0;                               ///< 2 body (walking), 1 head (fixed), 0 head (limp or done for).
  Vec3 headTarget{0};                               ///< The head when started.
  Vec3 avatarTarget{0};                             ///< The body focus when started.
  Ref<SceneObject> targetOculusTransform;           ///< Not read.
  List<Ref<Camera>> deactivateCameras;              ///< Not read.
  bool _hasOverride = false;
  Ref<SceneObject> overrideTransform;

  void StartFrog();
  void UpdatePosition();
  void SetOverride(const Ref<SceneObject>& transform);
  void RemoveOverride() { _hasOverride = false; }
  bool hasOverride() const { return _hasOverride; }
  void SetHasOverride(bool on) { _hasOverride = on; }

 protected:
  void LateFrame() override;

 private:
  void PlaceAtOverride();
};

/// The point that an older frog pays attention to: far along its camera's view, a placement's focus, or something
/// it has found nearby until that moves away.
class zvAvatarFocusTarget : public Component {
  ZV_TYPE(zvAvatarFocusTarget, Component);

 public:
  Ref<zvFrogPlayer> frogPlayer;            ///< Found upward when empty.
  Ref<SceneObject> followTargetTransform;  ///< What it focuses on.
  bool hasFollowTarget = false;
  float releaseFocusDistance = 6;  ///< Metres; set to 5 in every late step.
  bool overrideFocus = false;
  Ref<SceneObject> overrideTransform;
  Ref<SceneObject> oldFocus;
  bool hasReturnPoint = false;
  float checkDistance = 500;  ///< Metres along the camera's view.

  void StartOverride(const Ref<SceneObject>& transform);
  void SetOldFocus();

 protected:
  void Started() override;
  void LateFrame() override;

 private:
  /// The follow target, after taking the detected object in its place where that is better.
  void ChooseFollowTarget(const Ref<SceneObject>& detected);
};

/// Raises the "ready" flag of an animated camera rig after a delay.
class zvActivateAnimatedCamera : public Component {
  ZV_TYPE(zvActivateAnimatedCamera, Component);

 public:
  Ref<Animator> animator;  ///< Found on its object when empty.
  float delay = 0;         ///< Seconds.
  bool isWaiting = false;

  void GetReady();
  void Reset();

 private:
  Ref<Animator> FindAnimator();
  Routine WaitAndGetReady();
};

}  // namespace game
