#pragma once

#include "game/core/scriptable_object.h"
#include "game/core/tween.h"
#include "game/prelude.h"
#include "game/props/prop_fixing_location.h"

namespace game {

class zvBodyPosition;
class zvPropExoskeleton;

/// The hold styles that an exoskeleton has a placement for.
ZV_ENUM(zvExoHoldStyle, HOLD = 0, AIM = 1, ATTACK = 2, ATTACKTARGET = 3);

/// One stored placement of an exoskeleton.
struct zvExoskeletonTarget {
  ZV_STRUCT(zvExoskeletonTarget);

  zvExoHoldStyle exoHoldStyle = zvExoHoldStyle::HOLD;
  Vec3 localPosition;
  Quat localRotation = kIdentity;
};

/// An exoskeleton's placements, stored to be put back on it or on another.
class zvExoskeletonData : public zvScriptableObject {
  ZV_TYPE(zvExoskeletonData, zvScriptableObject);

 public:
  List<zvExoskeletonTarget> targets;

  void SetLocation(const List<zvExoskeletonTarget>& newTargets) { targets = newTargets; }
  /// Takes the exoskeleton's placements; nothing without one or its positions.
  void UpdateValues(const Ref<zvPropExoskeleton>& exoskeleton);
};

/// Which point of a prop is fixed to the exoskeleton in one style, and from where.
struct zvPropExoskeletonInfo {
  ZV_STRUCT(zvPropExoskeletonInfo);

  Ref<SceneObject> fixPosition;  ///< On the prop.
  bool useBodyPosition = false;
  Ref<zvBodyPosition> bodyPosition;  ///< Of the wearer.
  Ref<zvExoskeletonData> overrideExoskeletonData;
};

/// Says, for each hold style, how a prop sits on an exoskeleton.
class zvPropRelativeExoskeletonPosition : public Component {
  ZV_TYPE(zvPropRelativeExoskeletonPosition, Component);

 public:
  zvPropExoskeletonInfo holdInfo;
  bool useAimInfo = false;
  zvPropExoskeletonInfo aimInfo;
  bool useAttackInfo = false;
  zvPropExoskeletonInfo attackInfo;

  /// The aim info for AIM and the attack info for ATTACK when they are used; the hold info otherwise.
  const zvPropExoskeletonInfo& GetExoskeletonInfo(zvPropHoldStyle style) const;
  Ref<zvExoskeletonData> GetOverrideExoskeletonData() const { return holdInfo.overrideExoskeletonData; }
  Ref<zvExoskeletonData> GetOverrideExoskeletonData(zvPropHoldStyle style) const;
  Ref<SceneObject> GetRelativeTransform() const { return holdInfo.fixPosition; }
  Ref<SceneObject> GetRelativeTransform(zvPropHoldStyle style) const;
  bool UseBodyPosition() const { return holdInfo.useBodyPosition; }
  bool UseBodyPosition(zvPropHoldStyle style) const;
  Ref<zvBodyPosition> GetBodyPosition() const { return holdInfo.bodyPosition; }
  /// From the hold info, whatever the style.
  Ref<zvBodyPosition> GetBodyPosition(zvExoHoldStyle exoStyle) const;
  Ref<zvBodyPosition> GetBodyPosition(zvPropHoldStyle style) const;

 protected:
  void Started() override;
};

/// One placement of an exoskeleton: the transform that a hold style puts its active transform on.
struct zvPropExoskeletonPosition {
  ZV_STRUCT(zvPropExoskeletonPosition);

  std::string name;
  zvExoHoldStyle holdStyle = zvExoHoldStyle::HOLD;
  Ref<SceneObject> target;
};

/// What the driver of an exoskeleton asks of it.
struct zvPropExoskeletonInput {
  ZV_STRUCT(zvPropExoskeletonInput);

  bool attack = false;
  bool aim = false;
  Vec3 move;
};

/// A short motion of a transform between two others, eased, with an event part of the way through.
class zvExoskeletonAnimation : public Record {
  ZV_TYPE(zvExoskeletonAnimation, Record);

 public:
  std::string name;
  float duration = 0.4f;  ///< Seconds.
  zvTweenMode interpMode = zvTweenMode::OutBackCubic;
  float startTime = 0;
  float currentTime = 0;
  float eventTime = 0.7f;  ///< A share of the duration.
  bool eventPassed = false;
  Ref<SceneObject> startTarget;
  Ref<SceneObject> endTarget;

  bool isAnimating() const { return _isAnimating; }
  void SetAnimating(bool animating) { _isAnimating = animating; }
  /// Starts it, unless it runs already.
  virtual void Play();
  /// Moves `target` along; true once, in the call in which the event point is first passed.
  bool UpdateAnimation(const Ref<SceneObject>& target);

 private:
  bool _isAnimating = false;
};

/// A rig of placement transforms for a held prop, one for each hold style, with an active transform that follows the
/// current style, aims at a target or plays a short attack.
class zvPropExoskeleton : public Component {
  ZV_TYPE(zvPropExoskeleton, Component);

 public:
  bool allowEditing = false;
  Ref<zvExoskeletonData> defaultExoskeletonData;
  List<zvPropExoskeletonPosition> positions;  ///< At least one.
  zvPropExoskeletonPosition currentPlacementPosition;
  zvPropExoskeletonInput input;
  Ref<SceneObject> aimTransform;      ///< What the aim looks at.
  Ref<SceneObject> aimPoseTransform;  ///< Where the aim's up points.
  bool isAttacking = false;
  float startAttackTime = 0;
  float attackDuration = 20.35f;  // Unused.
  Ref<SceneObject> activeTransform;
  Ref<SceneObject> bodyTrack;  // Unused.
  std::shared_ptr<zvExoskeletonAnimation> attackAnimation = std::make_shared<zvExoskeletonAnimation>();

  void ReleaseInput() { input = {}; }
  zvExoHoldStyle GetCurrentPlacementStyle() const { return currentPlacementPosition.holdStyle; }
  Ref<SceneObject> GetCurrentPlacementTransform() const { return activeTransform; }
  Ref<SceneObject> GetPlacementTransform(zvExoHoldStyle style) const;
  /// The current placement, with a log line, when there is none of that style.
  zvPropExoskeletonPosition GetPlacementByStyle(zvExoHoldStyle style) const;
  /// One step of whoever drives it.
  void UpdateExoskeleton();
  void UpdateHold();
  void UpdateAim();
  void UpdateAttack();
  void SetDataToExoskeleton(const Ref<zvExoskeletonData>& data);
  void UpdateValues(const Ref<zvExoskeletonData>& data);
  void SetDefault() { SetDataToExoskeleton(defaultExoskeletonData); }
  void SetExoSkeletonToDefaultData() { UpdateValues(defaultExoskeletonData); }

 protected:
  void Started() override;

 private:
  static constexpr float kSamePlace = 1e-5f;

  /// Moves the active transform onto the placement of `style`.
  void TakePlacement(zvExoHoldStyle style, bool move);
};

}  // namespace game
