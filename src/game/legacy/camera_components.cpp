/*
 * Controls what cameras draw and where they sit. The camera layers component picks a row of
 * distances from its flags, the scene and the quality level, then writes it to the camera as clip
 * planes, layer distances and a culling mask. Before each render it also moves the flare it found
 * at creation, keeping it at a fixed offset from the camera. Separately, an orbit seat turns and
 * zooms a camera by the player's look input, and another component forces a level of detail by
 * camera height.
 */
#include "game/legacy/camera_components.h"

#include "engine/physics/queries.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/lod_group.h"
#include "engine/render/quality.h"
#include "game/camera/camera_renderer.h"
#include "game/frog/player/frog_player.h"
#include "game/players/player.h"
#include "game/save/profiles/save_data_manager.h"

namespace game::zvDepreciated {

ZV_DESCRIBE(zvCameraLayers, "zvDepreciated") {
  ZV_FIELDS(myCamera, currentCameraProfle, forcelowfi, forceMaxDistance, forceSkybox, cullToFog, isFarCam,
            forcedDistance, maximumCullDistance, minCullDistance, showWater, matchBgToFog, useOptimizedLayers,
            forceUltronDistances, forceCascadeDistances);
  ZV_OPERATIONS(SetCameraDistances, ShowWater);
}
ZV_DESCRIBE(zvFlarePosition, "zvDepreciated") { ZV_FIELDS(myDirection); }
ZV_DESCRIBE(zvRotatePlayerCamera, "zvDepreciated") {
  ZV_FIELDS(playerNum, amount, cameraTransfrom, outTilt, maxOut, minOut);
}
ZV_DESCRIBE(zvForceLodByHeight, "zvDepreciated") { ZV_FIELDS(yChange, lodGroup); }
ZV_DESCRIBE(zvCameraClone, "zvDepreciated") {
  ZV_FIELDS(parentCamera, myCamera, cloneRect, cloneFOV, changeClipping, isFarCam, overrideQuality);
  ZV_OPERATIONS(UpdateCamera);
}
ZV_DESCRIBE(zvDemandFocus, "zvDepreciated") { ZV_FIELDS(focusOnStart); }

namespace {

constexpr std::string_view kMoon = "Zubrel_Moon";
constexpr std::string_view kShire = "Zubrel_VoverizShire";
constexpr float kRoadFarAbove = 580;  ///< Metres of camera height.

/// Distances of one row, in metres.
struct DistanceRow {
  std::optional<ClearMode> clear;  ///< Unchanged when empty.
  bool fogColour = false;          ///< The background takes the fog's colour for a solid clear.
  // ChooseRow fills these by position, so a field added or moved here shifts the numbers of its
  // rows.
  float farClip, water, building, nearObjects, small, medium;
};

DistanceRow ChooseRow(const zvCameraLayers& layers) {
  const bool moon = World::Get().ActiveScene()->Name() == kMoon;
  const float far = moon ? 6500 : 8000;
  const float farther = moon ? 6500 : 12000;
  // The first match wins: the cascade flag beats the other flag, and both beat the quality level
  // and ignore the shorter moon distances. For "Great" the far clip is 8000, or 6500 on the moon.
  if (layers.forceCascadeDistances) return {ClearMode::Sky, false, 120000, 120000, 45000, 2000, 800, 1000};
  if (layers.forceUltronDistances) return {ClearMode::Sky, false, 12000, 12000, 4500, 600, 200, 400};
  const std::string_view quality = Quality::Current().name;
  if (quality == "RaccoonCity") {
    const float clip = moon ? 180 : 175;
    return {ClearMode::Color, true, clip, clip, 175, 80, 50, 70};
  }
  if (quality == "LowFi") return {ClearMode::Sky, false, far, far, 2000, 150, 75, 100};
  if (quality == "Great") return {ClearMode::Sky, false, far, far, 2500, 250, 80, 125};
  if (quality == "Frogtastic") return {ClearMode::Sky, false, farther, farther, 3500, 400, 150, 250};
  if (quality == "Ultron") return {ClearMode::Sky, false, farther, farther, 4500, 600, 200, 400};
  // Any other quality name ends here: the camera keeps its clear mode and clips at 400 metres.
  return {std::nullopt, false, 400, farther, 3500, 400, 200, 250};
}

}  // namespace

// Camera layers.

void zvCameraLayers::Created() {
  // The table has to be filled first, because SetCameraDistances looks up its layers there and
  // skips names it cannot find.
  SetLayerNumbers();
  // This value lasts only when there is no camera; otherwise SetCameraDistances replaces it with
  // the row's distance for near objects.
  forcedDistance = maximumCullDistance;
  SetCameraDistances();
  solarFlare = FindInScenes<zvFlarePosition>();
  hasSolarFlare = static_cast<bool>(solarFlare);
}

void zvCameraLayers::SetLayerNumbers() {
  layerNumbers = {{"Default", 0},
                  {"TransparentFX", 1},
                  {"Ignore Raycast", 2},
                  {"Water", 4},
                  {"UI", 5},
                  {"Avatar", 8},
                  {"Ragdoll", 9},
                  {"Terrain", 10},
                  {"Building", 11},
                  {"BuildingDetailed", 12},
                  {"PixelWorld", 13},
                  {"BuildingNoCamera", 14},
                  {"MovableSmall", 15},
                  {"MovableMedium", 16},
                  {"MovableLarge", 17},
                  {"RestrictCameraOnly", 18},
                  {"ExtraCollision", 19},
                  {"Mechanics", 20},
                  {"FrogInteraction", 21},
                  {"ParticlePhysics", 22},
                  {"RagdollDeactivated", 23},
                  {"RoadNear", 24},
                  {"RoadFar", 25},
                  {"gamma", 26}};
}

Ref<Camera> zvCameraLayers::camera() {
  // An assigned camera wins over the one on this object. The choice is kept, so assigning
  // `myCamera` later has no effect once a camera was found.
  if (!_camera) _camera = myCamera ? myCamera : Owner()->Get<Camera>();
  return _camera;
}

void zvCameraLayers::SetCameraDistances() {
  const Ref<Camera> view = camera();
  if (!view) return;
  const Color fog = Atmosphere::CurrentFog().color;
  if (matchBgToFog) view->backgroundColor = fog;
  const DistanceRow row = ChooseRow(*this);
  if (row.clear) view->clearMode = *row.clear;
  if (row.fogColour) view->backgroundColor = fog;
  forcedDistance = row.nearObjects;

  // Layers that are not set below, such as "UI" and "PixelWorld", stay at 0.
  std::array<float, kLayerCount> distances{};
  const auto set = [&](std::string_view layer, float distance) {
    const auto found = layerNumbers.find(layer);
    if (found != layerNumbers.end()) distances[found->second] = distance;
  };
  set("Default", row.medium);
  set("TransparentFX", row.small);
  set("Water", row.water);
  set("Ragdoll", row.nearObjects);
  set("Terrain", row.water);
  set("Building", row.building);
  set("BuildingDetailed", row.nearObjects);
  set("BuildingNoCamera", row.nearObjects);
  set("MovableSmall", row.small);
  set("MovableMedium", row.medium);
  set("MovableLarge", row.nearObjects);
  set("RestrictCameraOnly", row.nearObjects);
  set("ParticlePhysics", row.small);
  set("Mechanics", row.nearObjects);
  set("RagdollDeactivated", row.nearObjects);
  set("gamma", row.nearObjects);

  // The far road replaces the near one only in this scene and above 580 metres; at exactly 580 the
  // near one is still drawn. The choice is made when this method runs, not whenever the camera
  // moves.
  const bool high = World::Get().ActiveScene()->Name() == kShire && view->Owner()->Position().y > kRoadFarAbove;
  const std::string_view road = high ? "RoadFar" : "RoadNear";
  LayerMask mask = LayerMask::Named({"Default", "TransparentFX", "Ragdoll", "Terrain", "Building", "BuildingDetailed",
                                     "BuildingNoCamera", "MovableSmall", "MovableMedium", "MovableLarge", "Mechanics",
                                     "ParticlePhysics", "RagdollDeactivated", "NoFlesh", road});
  if (showWater) mask = mask | LayerMask::Named({"Water"});
  // This replaces the whole mask, so layers that were added to the camera elsewhere are lost at
  // each call.
  view->cullingMask = mask;
  view->farClip = row.farClip;
  view->nearClip = minCullDistance;
  if (useOptimizedLayers) view->layerCullDistances = distances;
}

void zvCameraLayers::AboutToRender() {
  if (!hasCameraRenderer) {
    cameraRenderer = Owner()->Get<zvCameraRenderer>();
    hasCameraRenderer = static_cast<bool>(cameraRenderer);
    // Without a camera renderer on this object, the search and the distances are repeated at every
    // render, which keeps up with changes of fog, quality and height. Once one is found, this
    // component stops refreshing them.
    if (!hasCameraRenderer) SetCameraDistances();
  }
  if (hasSolarFlare && solarFlare) solarFlare->UpdatePosition(Owner());
}

// Flare.

void zvFlarePosition::Started() {
  const auto parent = Owner()->Parent();
  // The direction is taken once, so turning the parent afterwards does not move the flare.
  myDirection = parent ? -parent->Forward() : -Owner()->Forward();
}

void zvFlarePosition::UpdatePosition(const Ref<SceneObject>& cameraTransform) {
  // The offset from the camera never changes, so the flare shows no parallax, as if it were very
  // far away.
  if (cameraTransform) Owner()->SetPosition(cameraTransform->Position() + kDistance * myDirection);
}

// Orbit seat.

void zvRotatePlayerCamera::ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog,
                                                 const Ref<zvFrogPlacement>& hostPlacement) {
  const int number = hostFrog ? hostFrog->playerNum() : playerNum;
  // With this setting at 3 the method leaves before it changes anything, and the base class's
  // activation is skipped too.
  if (zvSaveDataManager::GetInteger(zvSaveDataManager::CONTROLS, "fview", number) == 3) return;
  if (cameraTransfrom) {
    Vec3 local = cameraTransfrom->LocalPosition();
    // The camera starts at 80 percent of its furthest distance: with `maxOut` at 10, z is 8.
    local.z = 0.8f * maxOut;
    cameraTransfrom->SetLocalPosition(local);
  }
  isTouched = false;
  playerNum = number;
  zvPlacementBehaviour::ActivatePlayerControl(hostFrog, hostPlacement);
}

void zvRotatePlayerCamera::RotateCamera() {
  if (!player || !player->Actions) return;
  const Vec2 look = player->Actions->Look.Value();
  if (look.x != 0) isTouched = true;
  // Until the first sideways input the present `amount` keeps the camera turning by itself. After
  // that the input rules: 0.5 gives 2.5, and letting go gives 0 and stops the turn.
  if (isTouched) amount = 5 * look.x;
  const float seconds = Clock::Delta();
  float zoom = minOut;
  if (cameraTransfrom) {
    Vec3 local = cameraTransfrom->LocalPosition();
    // Looking up brings the camera nearer: a steady input of 1 for half a second takes 0.5 off z,
    // within the two limits.
    local.z = Clamp(local.z - look.y * seconds, minOut, maxOut);
    cameraTransfrom->SetLocalPosition(local);
    zoom = local.z;
  }
  const Ref<SceneObject> self = Owner();
  // Multiplied on the left, the turn is about the world's up axis, so a tilted pivot does not tip
  // the orbit.
  self->SetRotation(AngleAxis(seconds * kDegreesPerSecond * amount, kUp) * self->Rotation());
  if (!cameraTransfrom) return;
  Vec3 euler = ToEuler(cameraTransfrom->LocalRotation());
  // The tilt grows evenly from 0 at `minOut` to `outTilt` at `maxOut`. With limits 2 and 10 and a
  // zoom of 8 it is three quarters of `outTilt`. Equal limits would divide by zero, so they give
  // no tilt.
  euler.z = maxOut != minOut ? (zoom - minOut) / (maxOut - minOut) * outTilt : 0;
  cameraTransfrom->SetLocalRotation(FromEuler(euler));

  const Vec3 from = self->Position();
  const Vec3 to = cameraTransfrom->Position();
  const float distance = Length(to - from);
  // The ray's direction is divided by this distance, so a camera sitting on the pivot has to leave
  // here.
  if (distance <= 0) return;
  const LayerMask obstacles = LayerMask::Named(
      {"Terrain", "Building", "BuildingDetailed", "PixelWorld", "BuildingNoCamera", "MovableMedium", "MovableLarge"});
  // The ray runs from the pivot out to the camera, so the nearest obstacle between them pulls the
  // camera in to the point that was hit.
  if (const auto hit = CastRay(from, (to - from) / distance, distance, obstacles))
    cameraTransfrom->SetPosition(hit->point);
}

// Forced level of detail.

void zvForceLodByHeight::AboutToBeDrawn(const Ref<Camera>& camera) {
  // The height compared is that of the camera about to draw, not of the object: above `yChange`
  // level 1 is forced, at or below it level 0.
  if (lodGroup && camera) lodGroup->ForceLOD(camera->Owner()->Position().y > yChange ? 1 : 0);
}

}  // namespace game::zvDepreciated
