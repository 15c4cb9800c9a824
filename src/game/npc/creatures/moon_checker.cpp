/*
 * Adds downward force to a body under a placement in two moon scenes, and runs a log timer while a
 * frog controls the placement. The force is set once, at the start. ActivatePlayerControl and
 * DeactivatePlayerControl open and close the span in which LateFrame logs, through the shared
 * `activated` and `entryTime`.
 */
#include "game/npc/creatures/moon_checker.h"

#include "engine/object/scene.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/rigid_body.h"

namespace game {

ZV_DESCRIBE(zvMoonChecker, "zvNavigation") { ZV_FIELDS(checkMoon, massMultiplier); }

namespace {

std::string SceneOf(const SceneObject& object) {
  const Ref<Scene> scene = object.GetScene();
  return scene ? scene->Name() : std::string();
}

}  // namespace

void zvMoonChecker::Started() {
  const std::string scene = SceneOf(*Owner());
  if (scene != "Zubrel_Moon" && scene != "Zubrel_Moon_pocket") return;
  const Ref<RigidBody> body = GetInChildren<RigidBody>();
  if (!body) return;
  const auto weight = body->Owner()->GetOrAdd<ConstantForce>();  // its sideways pushes, if any, are kept
  // Assigned rather than added, so setting it again cannot pile up: a mass of 10 with the
  // multiplier 2 gives y = -20.
  weight->relativeForce.y = -(body->Mass() * massMultiplier);
}

void zvMoonChecker::ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog,
                                          const Ref<zvFrogPlacement>& hostPlacement) {
  zvPlacementBehaviour::ActivatePlayerControl(hostFrog, hostPlacement);
  // Only raised here, never cleared, so a value already set in the object's fields lets other
  // scenes through as well.
  if (SceneOf(*Owner()) == "Zubrel_VoverizShire") checkMoon = true;
  LogInfo("activate moon checker");
  if (!checkMoon) return;
  LogInfo("activate moon checker OK");
  entryTime = Clock::Now();
  activated = true;
}

void zvMoonChecker::DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog,
                                            const Ref<zvFrogPlacement>& hostPlacement) {
  zvPlacementBehaviour::DeactivatePlayerControl(hostFrog, hostPlacement);
  activated = false;
}

void zvMoonChecker::LateFrame() {
  if (!activated || Clock::Now() - entryTime <= kCheckInterval) return;
  LogInfo("check go to moon ");
  entryTime = Clock::Now();
}

}  // namespace game
