/*
 * Implements the components that each adjust one aspect of the camera on their object.
 * `Initialize` lets the virtual `Init` run once, whether the renderer's `CollectSettings` or the
 * component's own start comes first. The profile settings then work by events: the renderer's late
 * update notices a new default profile, and a change of quality applies the held one again. The
 * flare, layer and post-processing settings act when their methods are called.
 */
#include "game/camera/camera_settings.h"

#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "game/camera/camera_manager.h"
#include "game/camera/camera_range_settings.h"
#include "game/camera/camera_render_profile.h"
#include "game/camera/camera_renderer.h"
#include "game/environment/lighting/flare_controller.h"
#include "game/mechanics/physics/casting.h"

namespace game {

ZV_DESCRIBE(zvCameraSettings, "zvCamera") {}

LayerMask zvCameraSettings::NoWaterMask() {
  return zvCasting::MaskOf({"Default", "TransparentFX", "Ragdoll", "Terrain", "Building", "BuildingDetailed",
                            "BuildingNoCamera", "MovableSmall", "MovableMedium", "MovableLarge", "Mechanics",
                            "ParticlePhysics", "RagdollDeactivated", "NoFlesh", "RoadNear"});
}

LayerMask zvCameraSettings::WithWaterMask() { return NoWaterMask() | LayerMask::Named({"Water"}); }

Ref<Camera> zvCameraSettings::pCamera() const { return Get<Camera>(); }

Ref<zvCameraRenderer> zvCameraSettings::cameraRenderer() const { return Get<zvCameraRenderer>(); }

void zvCameraSettings::Initialize() {
  if (!std::exchange(_inited, true)) Init();
}

ZV_DESCRIBE(zvCameraFlareSettings, "zvCamera") {}

// The flares are gathered once. Before this has run the list is empty and `UpdateFlares` moves
// nothing, and a flare that joins the scene afterwards is not in it.
void zvCameraFlareSettings::Init() { _flareControllers = FindAllInScenes<zvFlareController>(); }

void zvCameraFlareSettings::UpdateFlares(float maxDrawDistance) {
  constexpr float kShareOfSight = 0.9f;
  for (const auto& flare : _flareControllers) {
    if (!flare) continue;
    // The flare goes backwards along its own forward direction, so it shines towards the camera.
    // With a draw distance of 1000 and a flare that points straight down, it sits 900 above the
    // camera, short of the distance at which it would be cut off.
    flare->Owner()->SetPosition(Owner()->Position() - flare->Owner()->Forward() * maxDrawDistance * kShareOfSight);
  }
}

ZV_DESCRIBE(zvCameraFOVSettings, "zvCamera") {}

ZV_DESCRIBE(zvCameraLayerSettings, "zvCamera") { ZV_OPERATIONS(SetLayers, SetDistances); }

void zvCameraLayerSettings::SetLayers(bool showWater) {
  // This replaces the whole mask, so a layer that is not named in the chosen set stops being
  // drawn.
  if (pCamera()) pCamera()->cullingMask = showWater ? WithWaterMask() : NoWaterMask();
}

void zvCameraLayerSettings::SetDistances() {
  constexpr std::pair<std::string_view, float> kDistances[] = {{"Default", 200},
                                                               {"TransparentFX", 150},
                                                               {"Water", 14000},
                                                               {"Ragdoll", 350},
                                                               {"Terrain", 14000},
                                                               {"Building", 2000},
                                                               {"BuildingDetailed", 350},
                                                               {"BuildingNoCamera", 350},
                                                               {"MovableSmall", 150},
                                                               {"MovableMedium", 200},
                                                               {"MovableLarge", 350},
                                                               {"RestrictCameraOnly", 350},
                                                               {"ParticlePhysics", 150},
                                                               {"Mechanics", 2000},
                                                               {"RagdollDeactivated", 350},
                                                               {"gamma", 350},
                                                               {"RoadNear", 2000},
                                                               {"RoadFar", 0}};

  const auto camera = pCamera();
  if (!camera) return;
  // Everything goes back to 0 first, so no distance from an earlier setup survives on a layer that
  // the table leaves out.
  camera->layerCullDistances = {};
  for (const auto& [name, distance] : kDistances) {
    // A name that the project has no layer for gives a negative number, which must not be used as
    // an index.
    if (const int layer = LayerByName(name); layer >= 0) camera->layerCullDistances[layer] = distance;
  }
}

ZV_DESCRIBE(zvCameraPostProcessingSettings, "zvCamera") { ZV_OPERATIONS(UpdateAntialiassing, UpdateFog); }

void zvCameraPostProcessingSettings::UpdateAntialiassing(bool enabled) {
  Quality::SetMultisampling(enabled ? std::nullopt : std::optional(1));
}

void zvCameraPostProcessingSettings::UpdateFog(bool enabled) {
  if (pCamera()) pCamera()->fog = enabled;
}

ZV_DESCRIBE(zvCameraRenderProfileSettings, "zvCamera") {}

Ref<zvCameraRangeSettings> zvCameraRenderProfileSettings::rangeSettings() const { return Get<zvCameraRangeSettings>(); }

void zvCameraRenderProfileSettings::Init() {
  // Without a renderer on the object there is no late update to hear, and the profile is then
  // applied only when the quality changes.
  if (const auto renderer = cameraRenderer()) renderer->OnLateUpdate.Add(this, &Self::OnLateUpdate);
  zvCameraRenderProfileManager::GetInstance()->changeQuality.Add(this, &Self::ChangeQuality);
}

void zvCameraRenderProfileSettings::OnLateUpdate() {
  const auto profile = zvCameraManager::GetDefaultProfile();
  // The exchange stores the new profile and hands back the old one, so the camera is written to
  // only in a frame where the two differ. The first frame with a profile counts as such a change,
  // since the field starts empty.
  if (std::exchange(_currentRenderProfile, profile) != profile) ApplyProfile();
}

void zvCameraRenderProfileSettings::ChangeQuality() {
  // The quality can change before the first late update has picked a profile. One that is already
  // held is applied again, because its distances depend on the quality.
  if (!_currentRenderProfile) _currentRenderProfile = zvCameraManager::GetDefaultProfile();
  ApplyProfile();
}

void zvCameraRenderProfileSettings::ApplyProfile() {
  if (pCamera() && _currentRenderProfile) _currentRenderProfile->ApplyTo(*pCamera());
}

ZV_DESCRIBE(zvCameraWaterSettings, "zvCamera") { ZV_FIELDS(hasWaterDrops, hasWater, _showWater); }

void zvCameraWaterSettings::Init() {
  if (hasWater) zvCameraRenderProfileManager::GetInstance()->EstablishQuality();
}

}  // namespace game
