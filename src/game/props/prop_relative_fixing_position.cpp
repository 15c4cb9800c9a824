/*
 * Answers where a prop is joined to its fixing and which IK targets go with a hold style. Init
 * indexes the listed groups by style, and the style queries go through GetPropIKTargetGroup, which
 * runs Init first, so they work even before Started. When no group is found, the position's own
 * limit and join point serve instead.
 */
#include "game/props/prop_relative_fixing_position.h"

namespace game {

ZV_DESCRIBE(zvPropIKTargetGroup, "zvProps") {
  ZV_FIELDS(style, fixTransform, frameworkMovementFactorLimit, targets, bendGoalTargets);
}
ZV_DESCRIBE(zvPropRelativeFixingPosition, "zvProps") {
  ZV_FIELDS(fixingLocation, propFixingLocation, propIKTargetGroups, frameworkMovementFactorLimit, joinTransform,
            usePropFramework, usePlacementLocation);
}
ZV_DESCRIBE(zvPropRelativeFixingPositions, "zvProps") {}

void zvPropIKTargetGroup::Init() {
  if (inited) return;
  inited = true;
  iKTargets = targets;
  iKBendGoalsTargets = bendGoalTargets;
}

Ref<SceneObject> zvPropIKTargetGroup::fixingTransform() {
  if (!fixTransform) fixTransform = Owner();
  return fixTransform;
}

void zvPropRelativeFixingPosition::Init() {
  if (inited) return;
  inited = true;
  // Needed even when there are no groups, since GetRelativeFixingPositionTransform falls back to
  // it.
  if (!joinTransform) joinTransform = Owner();
  for (const Ref<zvPropIKTargetGroup>& group : propIKTargetGroups) {
    if (!group) continue;
    group->Init();
    // The first group listed for a style wins; a later duplicate is initialised but can't be
    // reached by style.
    if (!propIKTargetGroupByStyle.Contains(group->style)) propIKTargetGroupByStyle.Set(group->style, group);
  }
}

Ref<zvPropIKTargetGroup> zvPropRelativeFixingPosition::GetPropIKTargetGroup(zvPropHoldStyle style) {
  Init();
  if (const auto group = propIKTargetGroupByStyle.Get(style)) return group;
  // HOLD has already been looked up here, so its absence ends the search. Another style tries the
  // HOLD group and may still get null, which the callers turn into empty lists or the position's
  // own values.
  if (style == zvPropHoldStyle::HOLD) return nullptr;
  return propIKTargetGroupByStyle.Get(zvPropHoldStyle::HOLD);
}

List<zvIKTarget> zvPropRelativeFixingPosition::GetIKTargets(zvPropHoldStyle style) {
  const auto group = GetPropIKTargetGroup(style);
  return group ? group->GetIKTargets() : List<zvIKTarget>{};
}

List<zvIKBendGoalTarget> zvPropRelativeFixingPosition::GetIKBendGoalTargets(zvPropHoldStyle style) {
  const auto group = GetPropIKTargetGroup(style);
  return group ? group->GetIKBendGoalTargets() : List<zvIKBendGoalTarget>{};
}

float zvPropRelativeFixingPosition::MovementFactorLimit(zvPropHoldStyle style) {
  const auto group = GetPropIKTargetGroup(style);
  return group ? group->frameworkMovementFactorLimit : frameworkMovementFactorLimit;
}

Ref<SceneObject> zvPropRelativeFixingPosition::GetRelativeFixingPositionTransform(zvPropHoldStyle style) {
  const auto group = GetPropIKTargetGroup(style);
  return group ? group->fixingTransform() : joinTransform;
}

}  // namespace game
