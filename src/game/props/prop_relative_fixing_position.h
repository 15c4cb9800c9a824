#pragma once

#include "game/body/pose/ik_target.h"
#include "game/prelude.h"
#include "game/props/prop_fixing_location.h"

namespace game {

/// The IK goals of a held prop for one hold style.
class zvPropIKTargetGroup : public Component {
  ZV_TYPE(zvPropIKTargetGroup, Component);

 public:
  zvPropHoldStyle style = zvPropHoldStyle::HOLD;
  Ref<SceneObject> fixTransform;
  float frameworkMovementFactorLimit = 0.85f;
  List<zvIKTarget> targets;
  List<zvIKBendGoalTarget> bendGoalTargets;
  bool inited = false;

  void Init();
  /// The group's own object unless set.
  Ref<SceneObject> fixingTransform();
  void SetFixingTransform(const Ref<SceneObject>& transform) { fixTransform = transform; }
  List<zvIKTarget>& GetIKTargets() { return iKTargets; }
  List<zvIKBendGoalTarget>& GetIKBendGoalTargets() { return iKBendGoalsTargets; }

  List<zvIKTarget> iKTargets;
  List<zvIKBendGoalTarget> iKBendGoalsTargets;

 protected:
  void Started() override { Init(); }
};

/// Where a prop wants to ride on a body, and which of its points is joined to the fixing.
class zvPropRelativeFixingPosition : public Component {
  ZV_TYPE(zvPropRelativeFixingPosition, Component);

 public:
  zvFixingLocation fixingLocation = zvFixingLocation::Carry;
  zvPropFixingLocation propFixingLocation = zvPropFixingLocation::Right_Hand;
  List<Ref<zvPropIKTargetGroup>> propIKTargetGroups;
  OrderedMap<zvPropHoldStyle, Ref<zvPropIKTargetGroup>> propIKTargetGroupByStyle;
  float frameworkMovementFactorLimit = 0.85f;
  Ref<SceneObject> joinTransform;  ///< Its own object unless set.
  bool usePropFramework = false;
  bool inited = false;
  bool usePlacementLocation = false;

  void Init();
  /// A style without a group borrows the `HOLD` group.
  Ref<zvPropIKTargetGroup> GetPropIKTargetGroup(zvPropHoldStyle style);
  List<zvIKTarget> GetIKTargets(zvPropHoldStyle style);
  List<zvIKBendGoalTarget> GetIKBendGoalTargets(zvPropHoldStyle style);
  float MovementFactorLimit(zvPropHoldStyle style);
  Ref<SceneObject> GetRelativeFixingPositionTransform(zvPropHoldStyle style);

 protected:
  void Started() override { Init(); }
};

/// Marks a prop's object that holds its relative fixing positions.
class zvPropRelativeFixingPositions : public Component {
  ZV_TYPE(zvPropRelativeFixingPositions, Component);
};

}  // namespace game
