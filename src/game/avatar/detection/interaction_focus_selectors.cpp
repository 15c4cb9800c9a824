/*
 * Lets a player choose things that otherwise work by touch: a detection, a collectable spawner, a
 * seat or a saddle. `IsAvailable` and `IsReachable` answer whether the choice can be offered, and
 * `SelectObject` carries it out, either by raising the detection's event or by handing a
 * controller to the avatar's manager.
 */
#include "game/avatar/detection/interaction_focus_selectors.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/detection/avatar_detection.h"
#include "game/props/avatar_prop_manager.h"
#include "game/save/collectables/collectable_spawner.h"
#include "game/wraps/worn/wraps_saddle_controller.h"

namespace game {

ZV_DESCRIBE(zvAvatarInteractionFocus, "zvIPACS") { ZV_FIELDS(avatarDetection); }
ZV_DESCRIBE(zvCollectableInteractionFocus, "zvIPACS") { ZV_FIELDS(spawner); }
ZV_DESCRIBE(zvSelectAvatarController, "zvIPACS") { ZV_FIELDS(targetController); }
ZV_DESCRIBE(zvSelectSaddleAvatarController, "zvIPACS") { ZV_FIELDS(avatar); }
ZV_DESCRIBE(zvInteractionManager, "zvIPACS") { ZV_FIELDS(propManager); }

namespace {

constexpr float kLeastHeading = 1e-5f;
constexpr float kSaddleReach = 0.85f;  ///< Of 2 for a viewer right behind the creature and facing its way.

}  // namespace

void zvAvatarInteractionFocus::SelectObject(const Ref<zvAvatar>& selecting) {
  Base::SelectObject(selecting);
  const auto manager = selecting ? selecting->controllerManager() : nullptr;
  // Goes round `IsValidCreature` altogether, so no record is made and walking in right afterwards
  // is still reported.
  if (avatarDetection && manager) avatarDetection->onAvatarEnter(manager);
}

void zvCollectableInteractionFocus::Init() {
  Base::Init();
  // A spawner that was set by hand is kept.
  if (!spawner && avatarDetection) spawner = avatarDetection->Get<zvCollectableSpawner>();
}

bool zvCollectableInteractionFocus::IsAvailable() { return spawner && spawner->spawnAvailable && Base::IsAvailable(); }

bool zvSelectAvatarController::IsAvailable() {
  if (!targetController) {
    LogInfo("not Target controller om SelectAvatarController");
    return false;
  }
  return targetController->available();
}

void zvSelectAvatarController::SelectObject(const Ref<zvAvatar>& selecting) {
  Base::SelectObject(selecting);
  const auto manager = selecting ? selecting->controllerManager() : nullptr;
  if (!manager || !targetController) return;
  // Initialised before the hand-over, so that the manager does not receive a controller that is
  // not set up.
  targetController->Init();
  manager->SetSceneActiveController(targetController);
}

void zvSelectSaddleAvatarController::InitSaddleSelector(const Ref<zvWRAPSSaddleController>& saddleController) {
  if (!saddleController) return;
  // A saddle that has no wearer leaves the earlier `avatar` in place.
  if (const Ref<zvAvatar> wearer = saddleController->avatar()) avatar = wearer;
}

bool zvSelectSaddleAvatarController::IsReachable(const Vec3& position, const Vec3& direction) {
  if (!avatar || avatar->isDead() || avatar->isLimp() || avatar->isSeated()) return false;
  const Vec3 look = avatar->look();
  const Vec3 toward = avatar->location() - position;
  const Vec3 level(toward.x, 0, toward.z);
  // Right above or below the creature there is no level direction to normalise, so the heading is
  // zero and only the way the viewer faces counts.
  const Vec3 heading = Length(level) > kLeastHeading ? Normalized(level) : Vec3(0);
  // With unit vectors, standing behind and facing its way gives 1 + 1 = 2; in front and facing it
  // gives -2. At its side, facing it, the sum is 0 and the saddle is out of reach.
  return Dot(direction, look) + Dot(look, heading) > kSaddleReach;
}

}  // namespace game
