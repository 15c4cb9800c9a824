/*
 * Aims a player's avatar by casting a ray from its camera and taking the nearest acceptable hit,
 * or the far end of the ray when none qualifies. The late and post-IK passes and
 * GetCurrentTargetPosition all go through SetTargetPositionForAvatar. It stores the point here,
 * then copies ray and point to the prop manager's targeting system.
 */
#include "game/avatar/controllers/targeting_system_avatar_controllable.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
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
  ZV_FIELDS(targetposition, targetLayers, maxClipDistance, minClipDistance);
}

namespace {

/// Whether the ray met a prop that someone holds, which is never the aim.
bool IsHeldProp(const RayHit& hit) {
  // A hit without a body has no object to look up, so it stays a valid aim.
  if (!hit.body) return false;
  const Ref<zvObject> object = zvObject::FindzvObjectForBody(hit.body);
  return object && object->IsPortable() && object->prop && object->prop->IsHeld();
}

}  // namespace

void zvTargetingSystemAvatarControllable::Initialize() {
  Base::Initialize();
  if (avatarController) avatarController->OnProcessPostIKUpdate.AddOnce(this, &Self::ProcessPostIKUpdate);
}

Vec3 zvTargetingSystemAvatarControllable::GetCurrentTargetPosition(const Ref<zvAvatar>& avatar) {
  // An early return in this call leaves the stored point alone, so the caller then gets the
  // previous aim, or zero before the first.
  SetTargetPositionForAvatar(avatar);
  return targetPosition();
}

void zvTargetingSystemAvatarControllable::SetTargetPositionForAvatar(const Ref<zvAvatar>& avatar) {
  if (!avatar || !avatar->isControlledByPlayer) return;
  const Ref<zvCameraComponent> camera = zvCameraManager::GetAvailableCameraComponentToPlayer(avatar->player());
  if (!camera) return;
  const Ref<zvAvatarCameraManager> cameras = avatar->cameraManager();
  const Ref<zvAvatarCameraController> view = cameras ? cameras->GetActiveCameraController() : nullptr;
  Vec3 origin;
  Vec3 direction;
  if (view) {
    origin = view->camPosition();
    direction = view->camForward();
  } else if (const Ref<SceneObject> lens = camera->GetCameraTransform()) {
    origin = lens->Position();
    direction = lens->Forward();
  } else {
    return;
  }
  const Ref<zvAvatarPropManager> props = avatar->propManager();
  // Checked before the first write, so an avatar without a prop manager keeps its old aim.
  if (!props) return;

  SetTargetPosition(origin + direction * maxClipDistance);
  float nearest = maxClipDistance;
  // A camera far behind sees its own avatar past arm's length, and a gun aimed there would turn on its holder.
  const LeaveOut ownAvatar{.object = avatar->Owner()};
  for (const RayHit& hit :
       CastRayAll(origin, direction, maxClipDistance, targetLayers, QueryTriggers::Default, ownAvatar)) {
    // The result doesn't depend on the order of hits. With the default limits, hits at 3, 40 and
    // 12 m skip the 3, take the 40, then replace it with the 12. Both limits are exclusive.
    if (hit.distance >= nearest || hit.distance <= minClipDistance || IsHeldProp(hit)) continue;
    nearest = hit.distance;
    SetTargetPosition(hit.point);
  }
  zvAvatarTargetingSystem& targeting = props->targetingSystem();
  zvRayCastProfile& ray = targeting.rayCastProfile;
  ray.pos = origin;
  ray.dir = direction;
  ray.targetLayers = targetLayers;
  ray.minClipDistance = minClipDistance;
  ray.maxClipDistance = maxClipDistance;
  targeting.SetTargetPosition(targetPosition());
}

}  // namespace game
