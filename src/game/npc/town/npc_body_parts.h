#pragma once

#include "game/prelude.h"

namespace game {

/// Sounds for the animation events of an NPC frog.
class zvFrogNPCSoundPlayer : public Component {
  ZV_TYPE(zvFrogNPCSoundPlayer, Component);

 public:
  List<Ref<AudioClip>> fartClips;
  List<Ref<AudioClip>> footStepClips;
  Ref<SceneObject> fartParticle;
  float minFartPitch = 0.8f;
  float maxFartPitch = 1.5f;

  void footStep(const Vec3& position, float volume);
  void playFart(const Ref<SceneObject>& transform);

 protected:
  void Started() override;
};

/// Wobbles a worn thing as its NPC walks.
class zvNPCAnimationComponent : public Component {
  ZV_TYPE(zvNPCAnimationComponent, Component);

 public:
  Ref<SceneObject> animationTransform;  ///< What wobbles; its own object when not set.
  float animPassed = 0;                 ///< Degrees.
  bool isAnimating = false;

  /// Each frame, with the NPC's speed.
  void UpdateAnimationSpeed(float speed);

 protected:
  void Started() override;
  void Disabled() override { isAnimating = false; }
  /// While it wobbles, poses `animationTransform` in each frame's animation phase.
  void Animate() override;
};

/// Notes when a camera last drew an NPC's mesh.
class zvCheckRenderState : public Component {
  ZV_TYPE(zvCheckRenderState, Component);

 public:
  bool isRenderable = false;
  float renderInterval = 1;  ///< Seconds undrawn after which it is not renderable.
  float lastRenderTime = 0;  ///< Game seconds.

  bool IsRenderableObject();

 protected:
  void Started() override;
  void AboutToBeDrawn(const Ref<Camera>& camera) override;
};

}  // namespace game
