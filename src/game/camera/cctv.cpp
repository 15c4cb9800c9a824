/*
 * Draws closed-circuit cameras on request and puts their pictures, or static, on screens. Cameras
 * join a named group when they start, and a display looks its group up by name when it has to
 * choose a camera. In `LateFrame` a display first checks that it is being looked at, then draws
 * its one camera or lets `RenderGroup` step through the group. `Started` clears `allowCCTV`, and
 * while it is clear `LateFrame` returns at once, leaving the static that `Created` put up.
 */
#include "game/camera/cctv.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/camera/object_visibility.h"

namespace game {

ZV_DESCRIBE(zvCCTVCamera, "zvCamera") { ZV_FIELDS(cam, maxRenderInterval, cctvGroup, allowCCTV); }
ZV_DESCRIBE(zvCCTVManager, "zvCamera") {}
ZV_DESCRIBE(zvCCTVDisplay, "zvCamera") {
  ZV_FIELDS(useMultiDisplay, objectVisibilities, oVisibility, cctvCamera, rTexture, renderCCTVGroup, cctvGroupName,
            switchInterval, cctvCameraId, useRandomSelection, staticPause, staticMaterial, displayMaterial, allowCCTV);
}

// The camera

void zvCCTVCamera::Started() {
  if (!cam) cam = Get<Camera>();
  if (cam) cam->SetEnabled(false);  // It draws only when asked.
  lastRenderTime = Clock::Now();
  if (allowCCTV) zvCCTVManager::AddCCTVToGroup(cctvGroup, this);
}

void zvCCTVCamera::Render() {
  // The limit belongs to the camera, so several screens that share it do not multiply the drawing.
  // With the default of 0.05, a camera that drew at 10.00 ignores a request at 10.03 and draws at
  // 10.06.
  if (!cam || Clock::Now() - lastRenderTime <= maxRenderInterval) return;
  cam->Render();
  lastRenderTime = Clock::Now();
}

void zvCCTVCamera::RenderToTexture(const Ref<RenderTexture>& texture) {
  if (!cam) return;
  bool force = false;
  // A new target does not hold this camera's picture yet, so waiting out the interval would leave
  // the screen with whatever the texture contained.
  if (cam->target != texture) {
    cam->target = texture;
    force = true;
  }
  if (!force && Clock::Now() - lastRenderTime <= maxRenderInterval) return;
  cam->Render();
  lastRenderTime = Clock::Now();
}

// The groups

Ref<zvCCTVCamera> zvCCTVGroup::GetRandomCamera() const {
  return cameras.IsEmpty() ? nullptr : cameras[RandomRange(0, cameras.Count())];
}

Ref<zvCCTVCamera> zvCCTVGroup::GetNextCamera(int id) const {
  if (cameras.IsEmpty()) return nullptr;
  const int count = cameras.Count();
  // In C++ the remainder takes the sign of `id`, so the count is added and the remainder taken
  // again. With four cameras, -1 gives -1, then 3, which is the last camera; 5 gives 1.
  return cameras[((id % count) + count) % count];
}

void zvCCTVManager::AddCCTVToGroup(const std::string& groupName, const Ref<zvCCTVCamera>& camera) {
  // This refers to the map's own entry, so a group made on the next line is stored under its name.
  std::shared_ptr<zvCCTVGroup>& group = Instance()->groups[groupName];
  if (!group) group = std::make_shared<zvCCTVGroup>();
  group->AddCCTVCamera(camera);
}

std::shared_ptr<zvCCTVGroup> zvCCTVManager::GetGroupByName(const std::string& name) {
  constexpr std::string_view kFallback = "cctv";
  const auto& groups = Instance()->groups;
  if (auto named = groups.Get(name)) return named;
  return groups.Get(kFallback);
}

// The display

void zvCCTVDisplay::Created() {
  startTime = Clock::Now();
  // The screen's own material is the picture's, so it is taken before the static covers it.
  if (!displayMaterial && !useMultiDisplay && SingleScreen()->GetRenderer()) {
    displayMaterial = SingleScreen()->GetRenderer()->SharedMaterial();
  }
  SetMaterial(staticMaterial);
}

void zvCCTVDisplay::Started() {
  allowCCTV = false;  // Closed-circuit pictures are switched off: the screens keep their static.
  if (renderCCTVGroup) switchTime = Clock::Now();
  if (!useMultiDisplay) SingleScreen();
}

Ref<zvObjectVisibility> zvCCTVDisplay::SingleScreen() {
  if (!oVisibility) oVisibility = GetOrAdd<zvObjectVisibility>();
  return oVisibility;
}

void zvCCTVDisplay::SetMaterial(const Ref<Material>& material) {
  // With no material given, the screens keep the one they have.
  if (!material) return;
  if (!useMultiDisplay) {
    if (const Ref<Renderer> screen = SingleScreen()->GetRenderer()) screen->SetSharedMaterial(material);
    return;
  }
  for (const Ref<zvObjectVisibility>& tracker : objectVisibilities) {
    if (const Ref<Renderer> screen = tracker ? tracker->GetRenderer() : nullptr) screen->SetSharedMaterial(material);
  }
}

bool zvCCTVDisplay::NeedsDrawing() {
  if (Clock::Now() - startTime <= kWarmUp) return false;
  if (!useMultiDisplay) return SingleScreen()->IsObjectOnScreen();
  // One visible screen is enough, since all of them show the same picture.
  return objectVisibilities.IndexWhere(
             [](const Ref<zvObjectVisibility>& tracker) { return tracker && tracker->IsObjectOnScreen(); }) >= 0;
}

void zvCCTVDisplay::LateFrame() {
  if (!allowCCTV) return;
  if (!renderCCTVGroup) {
    if (!NeedsDrawing()) return SetMaterial(staticMaterial);
    SetMaterial(displayMaterial);
    return RenderCamera(cctvCamera);
  }
  if (!NeedsDrawing()) return SetMaterial(staticMaterial);
  RenderGroup();
}

void zvCCTVDisplay::RenderGroup() {
  // Without a selection, the display is either at its start or between two cameras. By default a
  // camera holds for 5 seconds, then static for 1; only when that pause is over does the id move
  // on and the switch clock start again.
  if (!hasSelected) {
    if (showStatic) {
      if (Clock::Now() - pauseTime <= staticPause) return;
      SetMaterial(displayMaterial);
      showStatic = false;
      ++cctvCameraId;
      switchTime = Clock::Now();
    }
    const std::shared_ptr<zvCCTVGroup> group = zvCCTVManager::GetGroupByName(cctvGroupName);
    if (!group) return LogInfo("CCTV Group {} not found", cctvGroupName);
    // The id has just been raised and may be past the end: in a group of three, 2 becomes 3 and
    // goes back to 0.
    cctvCameraId = group->Clip(cctvCameraId);
    cctvCamera = useRandomSelection ? group->GetRandomCamera() : group->GetNextCamera(cctvCameraId);
    hasSelected = true;
  }
  if (Clock::Now() - switchTime > switchInterval) {
    if (staticPause > 0) {
      showStatic = true;
      pauseTime = Clock::Now();
      SetMaterial(staticMaterial);
    }
    hasSelected = false;
  }
  if (hasSelected) RenderCamera(cctvCamera);
}

void zvCCTVDisplay::RenderCamera(const Ref<zvCCTVCamera>& camera) {
  if (!camera) return;
  if (rTexture) {
    camera->RenderToTexture(rTexture);
  } else {
    camera->Render();
  }
}

}  // namespace game
