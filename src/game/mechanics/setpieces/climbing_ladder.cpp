/*
 * Puts an avatar on a ladder when its climbing surface reports a touch. Started finds the surface,
 * subscribes StartClimb to it and copies the markers and rung figures into ladderInfo. StartClimb
 * later works out how far up the avatar begins and hands that offset, with ladderInfo, to the
 * climbing controller.
 */
#include "game/mechanics/setpieces/climbing_ladder.h"

#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/climbing_ladder_avatar_controller.h"
#include "game/core/climbing_surface.h"

namespace game {

ZV_DESCRIBE(zvLadderInfo, "zvPhysics") {
  ZV_FIELDS(startClimbPosition, startClimbRotation, exitTopPosition, exitTopRotation, exitBottomPosition,
            exitBottomRotation, totalRungs, rungGap, excessRungs);
}
ZV_DESCRIBE(zvClimbBody, "zvPhysics") {}
ZV_DESCRIBE(zvClimbingLadder, "zvPhysics") {
  ZV_FIELDS(exitClimbLocationTop, exitClimbLocationBottom, startClimbLocation, climbingSurface, rungGap, totalRungs,
            excess);
  ZV_OPERATIONS(StartClimb);
}

namespace {

Ref<zvClimbingLadderAvatarController> AsLadderClimber(const Ref<zvAvatarController>& controller) {
  // Compares the exact type, so a controller of a derived class is refused as well.
  if (!controller || &controller->GetType() != &zvClimbingLadderAvatarController::StaticType()) return nullptr;
  return controller.As<zvClimbingLadderAvatarController>();
}

}  // namespace

void zvClimbingLadder::Started() {
  if (!climbingSurface) climbingSurface = GetInChildren<zvClimbingSurface>();
  if (!climbingSurface && Owner()->Parent()) climbingSurface = Owner()->Parent()->GetInChildren<zvClimbingSurface>();
  if (climbingSurface) {
    climbingSurface->OnStartClimb.Add(this, &Self::StartClimb);
  } else {
    LogError("NO CLIMBING SURFACE FOUND ");
  }
  // A marker that is not set leaves its position and rotation in ladderInfo untouched.
  const auto place = [](const Ref<SceneObject>& location, Vec3& position, Quat& rotation) {
    if (!location) return;
    position = location->Position();
    rotation = location->Rotation();
  };
  place(startClimbLocation, ladderInfo.startClimbPosition, ladderInfo.startClimbRotation);
  place(exitClimbLocationTop, ladderInfo.exitTopPosition, ladderInfo.exitTopRotation);
  place(exitClimbLocationBottom, ladderInfo.exitBottomPosition, ladderInfo.exitBottomRotation);
  ladderInfo.totalRungs = totalRungs;
  ladderInfo.rungGap = rungGap;
  ladderInfo.excessRungs = excess;
}

void zvClimbingLadder::StartClimb(const Ref<zvAvatarControllerManager>& climber) {
  if (!climber || !climbingSurface) return;
  // An avatar already climbing is left alone, since a further touch would otherwise start its
  // climb again from a new offset.
  if (AsLadderClimber(climber->activeController)) {
    LogInfo("Keep requesting to be on this ladder  init on climbing ... WHHHHY ");
    return;
  }
  const Ref<SceneObject> start = startClimbLocation ? startClimbLocation : Owner();
  const float bottom = start->Position().y;
  const Vec3 touched = climbingSurface->position() - start->Up();
  // With a gap of 0.4 and 25 rungs the span is 10. If the bottom is at 2 and the desired height is
  // 13.5, the height becomes 12 and the offset 10.
  const float height = Clamp(climbingSurface->GetDesiredY(touched), bottom, bottom + rungGap * totalRungs);
  const float offset = height - bottom;

  // An existing controller gets its ladder before it is made active. Otherwise activation comes
  // first, and the controller is read back from activeController.
  if (climber->ControllerExists(kClimbingLadderController)) {
    if (const auto ladder = AsLadderClimber(climber->GetControllerByName(kClimbingLadderController))) {
      ladder->StartClimb(ladderInfo, offset);
      climber->SetActiveController(kClimbingLadderController);
      return;
    }
  }
  climber->SetActiveController(kClimbingLadderController);
  if (const auto ladder = AsLadderClimber(climber->activeController)) {
    ladder->StartClimb(ladderInfo, offset);
    LogInfo("calling init on climbing ... ");
  }
}

}  // namespace game
