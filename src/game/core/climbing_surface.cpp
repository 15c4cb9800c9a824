/*
 * Works out where on a ladder a climber should take hold, and passes the climber on to whoever
 * handles the climb. The viewer's last position sets the height, and limits measured from the box
 * collider bound it. Each path that needs those limits asks for them first, so no call order is
 * required.
 */
#include "game/core/climbing_surface.h"

#include "engine/physics/collider.h"
#include "game/avatar/avatar.h"

namespace game {

ZV_DESCRIBE(zvClimbingSurface, "") { ZV_FIELDS(OnStartClimb, physicalCollider); }

void zvClimbingSurface::SetLimits() {
  if (std::exchange(_limitsSet, true)) return;
  const auto box = Get<BoxCollider>();
  // With the object at height 2, a box centre of 1.5 and a box height of 3, the middle is 3.5 and
  // the limits are 2 and 5.
  const float middle = Owner()->Position().y + box->Center().y;
  minY = middle - box->Size().y / 2;
  maxY = middle + box->Size().y / 2;

  const float depth = box->Size().z;
  // Half of each depth puts the point clear of the solid collider: depths of 0.4 and 0.2 give 0.3.
  // Without that collider the whole depth is used, here 0.4.
  ladderOffset = Owner()->Forward() * (physicalCollider ? (depth + physicalCollider->Size().z) / 2 : depth);
}

Vec3 zvClimbingSurface::position() {
  Vec3 onLadder = Base::position();
  onLadder.y = GetDesiredY(_lastViewPosition);
  return onLadder + ladderOffset;
}

float zvClimbingSurface::GetDesiredY(const Vec3& point) {
  SetLimits();
  return Clamp(point.y, minY, maxY);
}

void zvClimbingSurface::SetViewer(const Vec3& lookPosition, const Vec3& /*lookDirection*/) {
  SetLimits();
  _lastViewPosition = lookPosition;
}

void zvClimbingSurface::SelectObject(const Ref<zvAvatar>& avatar) {
  if (avatar) ActivateSurface(avatar->controllerManager());
}

void zvClimbingSurface::ActivateSurface(const Ref<zvAvatarControllerManager>& climber) {
  if (climber) OnStartClimb(climber);
}

}  // namespace game
