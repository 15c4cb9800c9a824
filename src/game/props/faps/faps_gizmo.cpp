/*
 * Shows where an item will be spawned, tests whether that volume is free, and picks places for
 * gizmos that move themselves. TakeTargetAsset looks up the chosen item and passes its identity to
 * UpdateFAPSIdentity, which copies the shape and size into the shared input record. The visuals,
 * the volume query and the placement check all read that record, so the identity has to be applied
 * before their answers fit the item. The location list and the underwater variant decide
 * separately whether spawning is allowed and where their owner goes.
 */
#include "game/props/faps/faps_gizmo.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/avatar/avatar.h"
#include "game/camera/camera_manager.h"
#include "game/core/objects/object.h"
#include "game/environment/water/water_manager.h"
#include "game/environment/zones/district.h"
#include "game/environment/zones/zone_management.h"
#include "game/mechanics/physics/cylinder.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/props/faps/faps_identity.h"
#include "game/props/faps/faps_manager.h"
#include "game/props/faps/gizmo_blend_shape.h"

namespace game {

ZV_DESCRIBE(zvGizmoInput, "zvFAPS") {
  ZV_FIELDS(moveX, moveY, spin, shape, width, height, depth, vOffset, radius, resolution, useHalfStep, inWater, onFloor,
            requireFloor);
}
ZV_DESCRIBE(zvGizmoStyle, "zvFAPS") { ZV_FIELDS(shape, display, blendShape); }
ZV_DESCRIBE(zvFAPSGizmo, "zvFAPS") {
  ZV_FIELDS(placementTransform, gizmoVisual, gizmoStyles, unLockedmaterial, lockedMaterial, gizmoLayers, floorOffset,
            requireFloor, isVisible);
  ZV_OPERATIONS(StartGizmo, StopGizmo, LockGizmo, UnlockGizmo, HideGizmo);
}
ZV_DESCRIBE(zvFAPSGizmoLocationList, "zvFAPS") { ZV_FIELDS(spawnLocations, onlySpawnInRange, maxSpawnRange); }
ZV_DESCRIBE(zvFAPSGizmoUnderwater, "zvFAPS") {
  ZV_FIELDS(seaDistrictName, lakeDistrictName, underwaterDistrictName, spawnDistance);
}
ZV_DESCRIBE(zvPortableGizmo, "zvFAPS") {}

void zvGizmoInput::Reset() {
  moveX = 0;
  moveY = 0;
  spin = 0;
  shape = zvGizmoShape::CIRCLE;
  useHalfStep = false;
  depth = 1;
  width = 1;
  height = 1;
  radius = 1;
  resolution = 5;
  // With a zero offset, position() and GetSpawnLocation() both fall on the frame's own position.
  vOffset = Vec3(0);
  inWater = false;
  // Starts true, so an item that requires a floor passes that test until something clears the
  // flag.
  onFloor = true;
  requireFloor = false;
}

zvGizmoInput& zvFAPSGizmo::input() {
  if (!_input) {
    _input.emplace();
    _input->Reset();
  }
  return *_input;
}

Ref<SceneObject> zvFAPSGizmo::frame() const { return placementTransform ? placementTransform : Owner(); }

// Reads the record without creating it, since this method is const; a missing record counts as no
// offset.
Vec3 zvFAPSGizmo::position() const {
  const Vec3 offset = _input ? _input->vOffset : Vec3(0);
  return frame()->PointToWorld(offset);
}

Quat zvFAPSGizmo::rotation() const { return frame()->Rotation(); }

// The offset is turned as a direction and added to the frame's position, whereas position()
// transforms it as a point, so the two may differ once the frame is scaled.
Vec3 zvFAPSGizmo::GetSpawnLocation() const {
  const Vec3 offset = _input ? _input->vOffset : Vec3(0);
  return frame()->Position() + frame()->DirectionToWorld(offset);
}

Quat zvFAPSGizmo::GetSpawnRotation() const { return rotation(); }

void zvFAPSGizmo::SetGizmoVisibility(bool visible) {
  // Trusts isVisible to match the visual's real state; if they disagree, a call with the recorded
  // value changes nothing.
  if (visible == isVisible) return;
  isVisible = visible;
  if (gizmoVisual) gizmoVisual->SetActive(visible);
}

// Enables the styles of the current shape and disables the others. The unlocked material goes only
// to a shown style while the gizmo is not locked.
void zvFAPSGizmo::ResolveGizmoVisibility() {
  const zvGizmoShape shape = input().shape;
  for (const zvGizmoStyle& style : gizmoStyles) {
    if (!style.display) continue;
    const bool shown = style.shape == shape;
    style.display->SetSharedMaterial(shown && !_locked ? unLockedmaterial : lockedMaterial);
    style.display->SetEnabled(shown);
  }
}

// Leaves _locked and isVisible alone, so the next ResolveGizmoVisibility brings the matching style
// back.
void zvFAPSGizmo::HideGizmo() {
  for (const zvGizmoStyle& style : gizmoStyles) {
    if (!style.display) continue;
    style.display->SetEnabled(false);
    style.display->SetSharedMaterial(lockedMaterial);
  }
}

void zvFAPSGizmo::LockGizmo() {
  _locked = true;
  ResolveGizmoVisibility();
}

void zvFAPSGizmo::UnlockGizmo() {
  _locked = false;
  ResolveGizmoVisibility();
}

void zvFAPSGizmo::StartGizmo() {
  _locked = false;
  ResolveGizmoVisibility();
}

void zvFAPSGizmo::StopGizmo() {
  // The reset also returns the shape to CIRCLE, so a later StartGizmo shows the circle unless an
  // identity has been applied in between.
  input().Reset();
  HideGizmo();
}

// Copies the item's size and shape, then fits the blend shapes of the matching styles. It does not
// switch displays itself: a new shape appears at the next ResolveGizmoVisibility.
void zvFAPSGizmo::UpdateFAPSIdentity(const Ref<zvFAPSIdentity>& identity) {
  if (!identity) return;
  const zvGizmoParams& params = identity->gizmoParams;
  zvGizmoInput& in = input();
  in.shape = params.gizmoShape;
  in.radius = params.radius;
  in.vOffset = params.vOffset;
  in.resolution = params.resolution;
  in.useHalfStep = params.useHalfStep;
  LogInfo("PGIZMOS w: {} d:{}", params.width, params.depth);
  in.width = params.width;
  in.depth = params.depth;
  in.height = std::clamp(params.height, 0.0f, 100.0f);
  in.requireFloor = identity->requireFloor;

  // Maps low to high linearly onto 0 to 100. A DOT radius of 1 between 0.375 and 2 gives 0.625 *
  // 100 / 1.625, about 38.5.
  const auto dotSize = [](float size, float high, float low) {
    if (size > high) return 100.0f;
    if (size < low) return 0.0f;
    return (size - low) * 100 / (high - low);
  };
  for (const zvGizmoStyle& style : gizmoStyles) {
    if (!style.blendShape || style.shape != in.shape) continue;
    zvGizmoBlendShape& blend = *style.blendShape;
    const auto set = [&](std::string_view name, float value) {
      blend.SetBlendParam(name, std::clamp(value, 0.0f, 100.0f));
    };
    switch (in.shape) {
      // Radius 2 gives 0, 9 gives 50 and 16 gives 100; anything outside is clamped by set, so the
      // visual stops growing while the queried volume still uses the real radius.
      case zvGizmoShape::CIRCLE: set(zvGizmoBlendShape::GIZMO_RADIUS, (in.radius - 2) * 100 / 14); break;
      case zvGizmoShape::SQUARE:
        set(zvGizmoBlendShape::GIZMO_WIDTH, (in.width - 4) * 100 / 28);
        set(zvGizmoBlendShape::GIZMO_DEPTH, (in.depth - 4) * 100 / 28);
        break;
      case zvGizmoShape::DOT: set(zvGizmoBlendShape::GIZMO_DOT_RADIUS, dotSize(in.radius, 2, 0.375f)); break;
      case zvGizmoShape::SQUARE_DOT:
        set(zvGizmoBlendShape::GIZMO_DOT_WIDTH, dotSize(in.width, 4, 0.75f));
        set(zvGizmoBlendShape::GIZMO_DOT_DEPTH, dotSize(in.depth, 4, 0.75f));
        break;
    }
  }
}

// Returns the colliders on all layers that touch the item's volume, leaving the callers to filter
// them. The record's vOffset plays no part in it.
List<Ref<Collider>> zvFAPSGizmo::CollectVolume() {
  const zvGizmoInput& in = input();
  const Ref<SceneObject> p = frame();
  // Raised by half the height so that the volume stands on the frame: height 2 and floorOffset 0.1
  // put the centre 1.1 up and the volume from 0.1 to 2.1.
  const Vec3 center = p->Position() + p->Up() * (in.height / 2 + floorOffset);
  const Quat turn = p->Rotation();
  switch (in.shape) {
    case zvGizmoShape::SQUARE:
    case zvGizmoShape::SQUARE_DOT:
      return OverlapBox(center, {in.width / 2, in.height / 2, in.depth / 2}, turn, LayerMask::All());
    case zvGizmoShape::CIRCLE:
    case zvGizmoShape::DOT: {
      // The round volume is built from several turned boxes that can touch the same collider,
      // hence the unique add.
      List<Ref<Collider>> found;
      for (const zvCylinderBox& box : zvShape::CylinderBoxes(
               in.resolution, in.radius, in.height, zvCylinderCollisionStyle::EXTERIOR_FULL, in.useHalfStep, 0)) {
        const Quat boxTurn = turn * AngleAxis(box.ang, kUp);
        // The routine's full depth lies along the frame's right here, and its narrow width along the forward.
        for (const Ref<Collider>& collider :
             OverlapBox(center, {box.depth / 2, box.height / 2, box.width / 2}, boxTurn, LayerMask::All())) {
          found.AddUnique(collider);
        }
      }
      return found;
    }
  }
  return {};
}

// Only colliders that belong to a world object's body or to a spawned item count as occupying the
// area; other scenery is ignored.
bool zvFAPSGizmo::IsGizmoAreaEmpty() {
  for (const Ref<Collider>& collider : CollectVolume()) {
    if (!collider) continue;
    if (const Ref<RigidBody> body = collider->AttachedBody(); body && zvObject::FindzvObjectForBody(body)) return false;
    if (zvFAPSSpawnInfo::ScanUpwardFromCollider(collider)) return false;
  }
  return true;
}

List<Ref<zvFAPSSpawnInfo>> zvFAPSGizmo::GetInteractingObjects(std::string_view /*sourceIdentity*/) {
  List<Ref<zvFAPSSpawnInfo>> found;
  for (const Ref<Collider>& collider : CollectVolume()) {
    const Ref<zvFAPSSpawnInfo> info = collider ? zvFAPSSpawnInfo::ScanUpwardFromCollider(collider) : nullptr;
    // An item with several colliders in the volume is listed once.
    if (info && !found.Contains(info)) found.Add(info);
  }
  return found;
}

// True when the item could be placed here: the area is empty and, if a floor is required, the
// gizmo is on it and not in water. It neither reads nor sets _locked.
bool zvFAPSGizmo::IsLocked() {
  const zvGizmoInput& in = input();
  if (in.requireFloor && (!in.onFloor || in.inWater)) return false;
  return IsGizmoAreaEmpty();
}

void TakeTargetAsset(std::string& current, std::string_view assetId, const Ref<zvFAPSGizmo>& gizmo) {
  if (assetId == current) return;
  const Ref<zvFAPSFile> file = zvFAPSManager::GetFileByAssetId(assetId);
  if (!file) return;
  // Taken only once the file is found, so an unknown id is looked up again on the next call, while
  // a file without an identity is not retried.
  current = assetId;
  const Ref<zvLibraryIdentity> identity = file->libraryIdentity();
  if (!identity) {
    LogInfo("FAPS File FOund But no identity {} {}", file->description, assetId);
    return;
  }
  // Compares the exact type, so an identity of a class derived from zvFAPSIdentity is not applied.
  if (&identity->GetType() == &zvFAPSIdentity::StaticType() && gizmo) {
    gizmo->UpdateFAPSIdentity(identity.As<zvFAPSIdentity>());
  }
}

bool zvFAPSGizmoLocationList::ValidSpawn() {
  return !onlySpawnInRange || zvCameraManager::IsCameraInRange(Owner()->Position(), maxSpawnRange);
}

void zvFAPSGizmoLocationList::UpdateLocation() {
  if (spawnLocations.IsEmpty()) return;
  // Count is passed as the upper bound, so Range must exclude it for the index to stay valid.
  const Ref<SceneObject> spot = spawnLocations[_chance.Range(0, spawnLocations.Count())];
  if (spot) Owner()->SetPose(spot->Position(), spot->Rotation());
}

// The wait starts once players are active and the underwater district is active or cannot be
// found. After that only the wait and the sea district are checked, because spawnStarted is not
// cleared here.
bool zvFAPSGizmoUnderwater::ValidSpawn() {
  if (!zvPlayerManagement::HasActivePlayers()) return false;
  if (!spawnStarted) {
    const Ref<zvDistrict> underwater = zvZoneManagement::GetDistrictByName(underwaterDistrictName);
    if (underwater && !underwater->isActive()) return false;
    submergeTime().Restart();
    spawnStarted = true;
  }
  if (submergeTime().Seconds() < kSubmergeWait) return false;
  const Ref<zvDistrict> sea = zvZoneManagement::GetDistrictByName(seaDistrictName);
  return sea && sea->isActive();
}

// Moves the owner to ground under water near a random living swimmer, facing that swimmer. With no
// swimmer, or when every try fails, the owner stays where it was.
void zvFAPSGizmoUnderwater::UpdateLocation() {
  const Ref<zvDistrict> sea = zvZoneManagement::GetDistrictByName(seaDistrictName);
  const Ref<zvDistrict> lake = zvZoneManagement::GetDistrictByName(lakeDistrictName);
  List<Vec3> swimmers;
  if (sea) {
    for (const Ref<zvPlayer>& player : zvPlayerManagement::GetPlayers()) {
      if (!player || player->abandoned || player->inSelection || !player->avatar) continue;
      if (player->avatar->isDead()) continue;
      // Where its body is: the avatar's own object stays where it was made.
      const Vec3 at = player->avatar->location();
      // The lake wins where the two districts overlap, so a player inside both is left out.
      if (!sea->IsValid(at) || (lake && lake->IsValid(at))) continue;
      swimmers.Add(at);
    }
  }
  if (swimmers.IsEmpty()) return;
  const Vec3 around = swimmers[_chance.Range(0, swimmers.Count())];
  float angle = _chance.Range(0.0f, 360.0f);
  // Tries fan out from one random angle in steps of kTryStep instead of drawing a new angle each
  // time.
  for (int tries = 0; tries < kTries; ++tries, angle += kTryStep) {
    const Vec3 direction = AngleAxis(angle, kUp) * kRight;
    // The ray starts level with the swimmer and points down, so it finds ground below that height.
    const std::optional<RayHit> hit = CastRay(around + direction * spawnDistance, -kUp, kRayLength, gizmoLayers);
    if (!hit) continue;
    const Vec3 candidate = hit->point + kUp * 1.0f;
    if (!zvWaterManager::IsUnderWater(candidate)) continue;
    Owner()->SetPosition(candidate);
    // Skipped when the two points practically coincide, since there would be no direction to face.
    if (Length(around - candidate) > 0.00001f) Owner()->LookAt(around, kUp);
    return;
  }
}

}  // namespace game
