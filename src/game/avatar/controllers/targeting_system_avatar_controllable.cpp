#include "game/avatar/controllers/targeting_system_avatar_controllable.h"

#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/camera/avatar/avatar_camera_controller.h"
#include "game/camera/avatar/avatar_camera_manager.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_manager.h"
#include "game/core/objects/object.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/prop_item.h"

namespace game {

ZV_DESCRIBE(zvTargetingSystemAvatarControllable, "zvIPACS") {
  ZV_FIELDS(targetLayers, maxClipDistance, minClipDistance);
}

namespace {

/// A prop in someone's hands is never what they aim at.
bool IsHeldProp(const RayHit& hit) {
  const Ref<zvObject> found = hit.body ? zvObject::FindzvObjectForBody(hit.body) : nullptr;
  return found && found->IsPortable() && found->prop && found->prop->IsHeld();
}

}  // namespace

void zvTargetingSystemAvatarControllable::Initialize() {
  Base::Initialize();
  avatarController->OnProcessPostIKUpdate.Add(this, &Self::ProcessPostIKUpdate);
}

Vec3 zvTargetingSystemAvatarControllable::GetCurrentTargetPosition(const Ref<zvAvatar>& avatar) {
  SetTargetPositionForAvatar(avatar);
  return targetPosition();
}

void zvTargetingSystemAvatarControllable::SetTargetPositionForAvatar(const Ref<zvAvatar>& avatar) {
  if (!avatar || !avatar->isControlledByPlayer) return;
  const Ref<zvCameraComponent> camera = zvCameraManager::GetAvailableCameraComponentToPlayer(avatar->player());
  if (!camera) return;
  const Ref<zvAvatarCameraManager> cameras = avatar->cameraManager();
  const Ref<zvAvatarCameraController> active = cameras ? cameras->GetActiveCameraController() : nullptr;
  const Ref<SceneObject> view = camera->GetCameraTransform();
  const Vec3 origin = active ? active->camPosition() : view->Position();
  const Vec3 direction = active ? active->camForward() : view->Forward();
  const Ref<zvAvatarPropManager> props = avatar->propManager();
  if (!props) return;

  SetTargetPosition(origin + direction * maxClipDistance);
  float nearest = maxClipDistance;
  for (const RayHit& hit : CastRayAll(origin, direction, maxClipDistance, targetLayers)) {
    if (hit.distance >= nearest || hit.distance <= minClipDistance || IsHeldProp(hit)) continue;
    nearest = hit.distance;
    SetTargetPosition(hit.point);
  }
  zvAvatarTargetingSystem& targeting = props->targetingSystem();
  targeting.rayCastProfile = {origin, direction, targetLayers, minClipDistance, maxClipDistance};
  targeting.SetTargetPosition(targetPosition());
}

}  // namespace game
