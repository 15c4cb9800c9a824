#pragma once

#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "game/prelude.h"

namespace game {

class zvPunchAnimation;

/// A springy surface that throws back what lands on it with an explosion-style push, and punches a visual.
class zvSurfaceBouncer : public Component {
  ZV_TYPE(zvSurfaceBouncer, Component);

 public:
  static constexpr int kContactsExamined = 6;
  static constexpr float kGatherRadius = 1.8f;  ///< Metres around `scaleTarget`.
  static constexpr float kSoundSeconds = 0.8f;  ///< Least time between bounce sounds.
  static constexpr float kSoundVolume = 0.584f;

  bool useSpherical = false;
  bool useNormal = false;
  bool useImpactNormal = false;
  Vec3 impactNormalFactor;
  bool useProximityBodies = true;  ///< Throw the bodies near `scaleTarget` rather than the lander's own.
  float jumpPower = 8;             ///< Push per metre a second of impact speed.
  ForceMode forceMode = ForceMode::Impulse;
  float minCreatureJump = 20;  ///< Metres a second counted at least for creatures and held props.
  float maxJumpPower = 100;    ///< Cap on impact speed × `jumpPower`.
  Ref<SceneObject> scaleTarget;
  float scaleFactor = 1;
  float scaleMinInteraction = 20;  ///< Metres a second above which the punch plays.
  Ref<zvPunchAnimation> punchAnimation;
  Vec3 localNormal{0, 1, 0};
  bool useScale = false;  ///< Play the punch on strong impacts.
  bool onlyBounceOffMask = false;
  LayerMask bounceMask;
  Ref<AudioClip> soundClip;
  float lastSoundPlay = 0;  ///< Seconds of game time.
  LayerMask forceMask;
  float ForceLimpThreshold = 0;  ///< Metres a second above which a creature goes limp.
  bool isScaling = false;
  float scaleTime = 0;
  float sinH = 0;

  void ProcessCollision(const Collision& collision);
  static float easeOutSine(float start, float end, float value);

 protected:
  void Started() override;
  void Disabled() override { isScaling = false; }
  void CollisionBegan(const Collision& collision) override { ProcessCollision(collision); }
};

/// A mattress: the same law with its own factors, and a wobble of its visual.
class zvMatressBouncer : public Component {
  ZV_TYPE(zvMatressBouncer, Component);

 public:
  static constexpr float kWobbleSeconds = 1.5f;
  static constexpr float kLeastCreatureSpeed = 40;  ///< Metres a second.
  static constexpr float kPigFactor = 5;

  bool useSpherical = false;
  bool useNormal = false;
  bool useImpactNormal = false;
  Vec3 impactNormalFactor;
  bool useProximityBodies = true;
  float jumpPower = 8;
  Ref<SceneObject> scaleTarget;  ///< Centre of the gathering, and what wobbles.
  float maxJumpPower = 100;
  ForceMode forceMode = ForceMode::Impulse;
  float scaleFactor = 1;
  Ref<zvPunchAnimation> punchAnimation;
  Vec3 localNormal{0, 1, 0};
  bool scaleY = false;  ///< Punch instead of wobbling.
  bool scaleX = false;  ///< Wobble the x axis instead of the y axis.
  bool onlyBounceOffMask = false;
  LayerMask bounceMask;
  Ref<AudioClip> soundClip;
  float lastSoundPlay = 0;
  LayerMask forceMask;
  float ForceLimpThreshold = 0;
  bool isScaling = false;  ///< A wobble is running.
  float scaleTime = 0;     ///< Game time the running wobble started.
  float sinH = 0;

  void ProcessCollision(const Collision& collision) { ProcessCollisionV3(collision); }
  void ProcessCollisionV3(const Collision& collision);
  Routine ScaleRoutineX();
  Routine ScaleRoutine();
  static float easeOutSine(float start, float end, float value) {
    return zvSurfaceBouncer::easeOutSine(start, end, value);
  }

 protected:
  void Started() override;
  void Disabled() override { isScaling = false; }
  void CollisionBegan(const Collision& collision) override { ProcessCollisionV3(collision); }

 private:
  Routine Wobble(int axis);
};

/// On a child collider of a surface bouncer: hands it the collisions that begin there.
class zvCollisionPassUpwardsBouncer : public Component {
  ZV_TYPE(zvCollisionPassUpwardsBouncer, Component);

 public:
  Ref<zvSurfaceBouncer> target;

 protected:
  void Started() override;
  void CollisionBegan(const Collision& collision) override;
};

/// On a child collider of a mattress: hands it the collisions that begin there.
class zvCollisionPassUpwardsMatress : public Component {
  ZV_TYPE(zvCollisionPassUpwardsMatress, Component);

 public:
  Ref<zvMatressBouncer> target;

 protected:
  void Started() override;
  void CollisionBegan(const Collision& collision) override;
};

}  // namespace game
