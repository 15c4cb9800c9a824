#pragma once

#include "game/core/stop_watch.h"
#include "game/prelude.h"
#include "game/weapons/ballistics/ballistic_impact.h"
#include "game/wraps/worn/wraps_asset_behaviour.h"

namespace game {

class zvBodyHelper;
class zvJawClamp;
class zvSharkJawImpactDetection;

ZV_ENUM(zvCharacterJawState, OPEN, CLOSED, ATTACK, BITE);

/// The jaws of a biting creature: they open and shut a mouth bone, bite, and hold what they caught.
class zvCharacterJaws : public zvWRAPSAssetBehaviour {
  ZV_TYPE(zvCharacterJaws, zvWRAPSAssetBehaviour);

 public:
  static constexpr float kHoldSeconds = 15;
  static constexpr float kMostCaughtMass = 100;
  static constexpr float kShove = 1000;

  Ref<SceneObject> mouth;
  float closed = 10;  ///< Degrees of the mouth when shut.
  float open = 50;
  float biteReach = 1.5f;
  float biteDuration = 0.5f;  ///< Seconds of one bite.
  float mouthValue = 10;
  float mouthValueTarget = 10;
  zvCharacterJawState jawState = zvCharacterJawState::CLOSED;
  bool hasMouth = false;
  bool hasTargetBody = false;
  Ref<zvBodyHelper> targetBody;
  Ref<SceneObject> fixedPoint;  ///< Where a caught body is held.
  Ref<zvSharkJawImpactDetection> jawImpact;
  Vec3 heldTargetPosition;
  float lerpSpeed = 45;

  /// The avatar's size, drawn anew from its rig options when they have any.
  float scaleFactor();
  zvStopWatch& attackTime() { return *_attackTime; }
  zvStopWatch& biteTime() { return *_biteTime; }
  zvStopWatch& holdTime() { return *_holdTime; }

  void InitAsset(const Ref<zvWRAPSAsset>& piece) override;
  void AssignToRig(const Ref<zvCharacterRig>& rig) override;
  void ProcessUpdate(const Ref<zvAvatar>& wearer) override;
  void ProcessPhysics(const Ref<zvAvatar>& wearer) override;
  void SetState(zvCharacterJawState state);
  void Bite();
  void JawImpact(const zvBallisticImpact& impact);

 private:
  void MoveMouth();

  zvLazyStopWatch _attackTime;
  zvLazyStopWatch _biteTime;
  zvLazyStopWatch _holdTime;
  float _scaleFactor = 1;
};

class zvJaws : public zvWRAPSAssetBehaviour {
  ZV_TYPE(zvJaws, zvWRAPSAssetBehaviour);
};

class zvJawBiter : public zvWRAPSAssetBehaviour {
  ZV_TYPE(zvJawBiter, zvWRAPSAssetBehaviour);

 public:
  bool hasItem = false;

  void InitAsset(const Ref<zvWRAPSAsset>& piece) override { Base::InitAsset(piece); }
};

class zvJawClamp : public zvWRAPSAssetBehaviour {
  ZV_TYPE(zvJawClamp, zvWRAPSAssetBehaviour);

 public:
  bool hasItem = false;

  void InitAsset(const Ref<zvWRAPSAsset>& piece) override { Base::InitAsset(piece); }
};

/// Sucks bodies towards a point, harder the farther they are.
class zvJawSucker : public zvWRAPSAssetBehaviour {
  ZV_TYPE(zvJawSucker, zvWRAPSAssetBehaviour);

 public:
  static constexpr float kMostSpunMass = 50;

  float power = 10;
  bool activeSuck = false;
  Ref<zvJawClamp> clamp;
  float powerMagnification = 1;
  float scaleMagnification = 1;
  Ref<SceneObject> targetPosition;

  void InitAsset(const Ref<zvWRAPSAsset>& piece) override;
  virtual void ProcessSuck(const Ref<Collider>& other);
};

/// Hands whatever stays in its trigger to the sucker.
class zvJawSuckDetection : public Component {
  ZV_TYPE(zvJawSuckDetection, Component);

 public:
  Ref<zvJawSucker> jawSucker;

 protected:
  void TriggerStayed(const Ref<Collider>& other) override {
    if (jawSucker) jawSucker->ProcessSuck(other);
  }
};

/// Marks a body that some jaws have caught.
class zvJawTarget : public Component {
  ZV_TYPE(zvJawTarget, Component);

 public:
  bool inUse = false;
};

}  // namespace game
