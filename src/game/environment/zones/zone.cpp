/*
 * Decides from the activators' positions which zones are active. A zone tests its definitions, and
 * only an active one passes the check to its children; one that turns off turns its children off
 * as well. The box and distance results stay in fields that can be read after a check.
 */
#include "game/environment/zones/zone.h"

namespace game {

ZV_DESCRIBE(zvZoneDefinition, "zvEnvironment") {
  ZV_FIELDS(radius, checkDistance, checkAbove, checkBelow, checkBox, w, h, d, pTransform, useWorldSpace, exclusionZone);
}

ZV_DESCRIBE(zvZone, "zvEnvironment") {
  ZV_FIELDS(priority, OnActivateZone, OnDeactivateZone, zones, childzones, requireAll);
}

ZV_DESCRIBE(zvArea, "zvEnvironment") {}

bool zvZoneDefinition::IsValid(const Vec3& position) {
  detectedValidity = detectedInsideBox = false;
  detectedSqrDistance = kInfinity;
  // Comes before the exclusion test, so even an exclusion zone is not valid without a transform.
  if (!pTransform) return false;

  const Vec3 offset = position - pTransform->Position();
  if (checkBox) {
    // In local space the box turns with its transform; in world space it stays along the axes.
    const Vec3 reach = glm::abs(useWorldSpace ? offset : pTransform->PointToLocal(position));
    detectedInsideBox = reach.x < w / 2 && reach.y < h / 2 && reach.z < d / 2;
  }
  if (checkDistance) detectedSqrDistance = LengthSquared(offset);

  bool inside = detectedInsideBox || detectedSqrDistance < radius * radius;
  const bool hasShape = checkBox || checkDistance;
  // Above or below narrows a shape, or stands alone as half of space when there is none. Above
  // wins if both are set.
  if ((inside || !hasShape) && (checkAbove || checkBelow)) inside = checkAbove ? offset.y >= 0 : offset.y < 0;
  return detectedValidity = inside != exclusionZone;
}

void zvZone::SetIsActive(bool active) {
  // Events fire only on a change, not on each check.
  if (active == _active) return;
  if (active) {
    ActivateZone();
  } else {
    DeactivateZone();
  }
}

void zvZone::ActivateZone() {
  _active = true;
  OnActivateZone(this);
}

void zvZone::DeactivateZone() {
  _active = false;
  OnDeactivateZone(this);
  for (const Ref<zvZone> child : childzones) {
    if (child) child->SetIsActive(false);
  }
}

void zvZone::Validate(const List<Ref<SceneObject>>& activators) {
  detectedInsideBox = false;
  detectedSqrDistance = kInfinity;
  // False for an empty list, so a zone without activators turns off.
  SetIsActive(std::ranges::any_of(activators, [&](const Ref<SceneObject>& each) { return IsValid(each); }));
  if (!_active) return;
  for (const Ref<zvZone> child : childzones) {
    if (child) child->Validate(activators);
  }
}

bool zvZone::IsValid(const Vec3& position) {
  int valid = 0;
  for (zvZoneDefinition& definition : zones) {
    if (!definition.IsValid(position)) continue;
    ++valid;
    detectedInsideBox |= definition.detectedInsideBox;
    detectedSqrDistance = std::min(detectedSqrDistance, definition.detectedSqrDistance);
  }
  // A zone without definitions is never valid, though with `requireAll` its 0 would equal the
  // count of 0.
  return valid > 0 && (!requireAll || valid == zones.Count());
}

}  // namespace game
