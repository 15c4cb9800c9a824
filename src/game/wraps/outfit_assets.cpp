/*
 * Places pieces attached to a body: an anatomy piece can copy the pose of an eye, and an object
 * from the world remembers where it sits on a bone.
 */
#include "game/wraps/outfit_assets.h"

#include "game/body/pose/character_eye.h"
#include "game/weapons/ballistics/fixing_projectile_component.h"

namespace game {

ZV_DESCRIBE(zvAnatomyAsset, "zvWRAPS") { ZV_FIELDS(anatomyType, targetEye, hasTarget); }
ZV_DESCRIBE(zvGarmentAsset, "zvWRAPS") {}
ZV_DESCRIBE(zvAccessoryAsset, "zvWRAPS") {}
ZV_DESCRIBE(zvDynamicWorldWRAPSAsset, "zvWRAPS") {}

void zvAnatomyAsset::MatchTarget() {
  if (!hasTarget || !targetEye) return;
  // Local values are copied unchanged, so the two coincide in the world only if their parents do.
  Owner()->SetLocalPose(targetEye->Owner()->LocalPosition(), targetEye->Owner()->LocalRotation());
}

void zvDynamicWorldWRAPSAsset::SetPlacementData(const Ref<SceneObject>& bone) {
  placementSet = true;
  placement.parentName = bone->Name();
  placement.storedLocalPosition = bone->PointToLocal(Owner()->Position());
  // The rotation relative to the bone: a bone at 90 degrees and a piece at 120 about the same axis
  // store 30. The bone must not be null.
  placement.storedLocalRotation = Inverse(bone->Rotation()) * Owner()->Rotation();
}

void zvDynamicWorldWRAPSAsset::CollectPlacementData() {
  if (!placementSet) Base::CollectPlacementData();
}

void zvDynamicWorldWRAPSAsset::RemoveAsset() {
  if (const auto projectile = Get<zvFixingProjectileComponent>()) projectile->RestoreBody();
  OnRemoveAsset(nullptr);
}

}  // namespace game
