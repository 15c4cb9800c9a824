#pragma once

#include "game/prelude.h"

namespace game {

class zvAlligatorController;
class zvPlayer;

/// What a creature steers at.
class zvSeekTarget : public Component {
  ZV_TYPE(zvSeekTarget, Component);

 public:
  bool hasTarget = false;            ///< Set by subclasses and scenes, never by the base.
  bool useLerp = false;              ///< `currentTarget` answers `lerpedTransform`.
  Ref<SceneObject> lerpedTransform;  ///< A smoothed stand-in for the target; the seeker's own after `Init`.
  Ref<SceneObject> homeTransform;    ///< While set, the base's `UpdateTargeting` clears `hasTarget`.
  float playerCheckrange = 200;      ///< Metres; for subclasses.
  float maxSeekHeight = 30;          ///< Metres; for subclasses.

  /// The target; the seeker's own object when none was given, which then becomes the target.
  Ref<SceneObject> currentTarget();
  void currentTarget(const Ref<SceneObject>& target) { _currentTarget = target; }

  void Init();
  /// Late in each frame, from the creature that owns it.
  virtual void UpdateTargeting();
  void UpdateTransform() {}

 protected:
  Ref<SceneObject> _currentTarget;
};

/// A seek target that a riding player steers.
class zvSeekTargetPlayerOverride : public zvSeekTarget {
  ZV_TYPE(zvSeekTargetPlayerOverride, zvSeekTarget);

 public:
  bool isControlled = false;
  Ref<zvPlayer> player;                  ///< The rider's player, whose actions are read.
  Ref<SceneObject> carrotStick;          ///< The frame that the rider steers from: its forward is straight ahead.
  float yawFactor = 50;                  ///< Degrees of yaw per unit of horizontal stick.
  float pitchFactor = 45;                ///< Degrees of pitch per unit of vertical stick.
  float projectionDistance = 20;         ///< Metres ahead of the carrot stick at which the target is put.
  Ref<zvAlligatorController> alligator;  ///< When set, the alligator reads the rider's input itself.

  /// Entry "frog": the riding frog.
  void ActivatePlayerControl(const Value& table);
  /// Entry "placement": the frog's placement, which lets go.
  void DeactivatePlayerControl(const Value& table);
  void DeactivateControls();

 protected:
  void PhysicsStep() override;
};

}  // namespace game
