/*
 * Makes an object of the requested kind at the spawner's own position and rotation, then hands it
 * to Throw, which pushes it forward through the physics tool box. A missing prefab means that
 * nothing is made.
 */
#include "game/environment/effects/fart_spawner.h"

#include "engine/physics/rigid_body.h"
#include "game/mechanics/physics/physics_tool_box.h"
#include "game/npc/creatures/snowball.h"

namespace game {

ZV_DESCRIBE(zvFartSpawner, "") {
  ZV_FIELDS(fish, cash, snow, blood);
  ZV_OPERATIONS(SpawnObject);
}

void zvFartSpawner::SpawnObject(std::string_view kind) {
  if (kind == "fish") {
    if (fish) Throw(Instantiate(fish, Owner()->Position(), Owner()->Rotation()));
  } else if (kind == "cash") {
    const int chosen = RandomRange(0, cash.Count());
    // Guards against an empty list, for which no index is valid, as well as an empty slot.
    if (cash.HasIndex(chosen) && cash[chosen])
      Throw(Instantiate(cash[chosen], Owner()->Position(), Owner()->Rotation()));
  } else if (kind == "snow") {
    constexpr float kSmallest = 0.1f;  // metres of radius
    constexpr float kLargest = 0.22f;
    const auto ball = zvNavigation::zvSnowballManager::MakeSnowBall(RandomRange(kSmallest, kLargest),
                                                                    Owner()->Position(), Owner()->Rotation());
    // The manager returns a component, while Throw needs the object that carries it.
    if (ball) Throw(ball->Owner());
  } else if (kind == "blood") {
    if (blood) Throw(Instantiate(blood, Owner()->Position(), Owner()->Rotation()));
  }
}

void zvFartSpawner::Throw(const Ref<SceneObject>& thrown) const {
  constexpr float kForce = 10;
  constexpr float kDuration = 0.1f;  // seconds
  const auto body = thrown ? thrown->Get<RigidBody>() : nullptr;
  // An object without a rigid body on itself is still spawned, but gets no push.
  if (!body) return;
  zvPhysicsToolBox::GetInstance()->StartAddingForcePositionCommand(body, kForce, kDuration, Owner()->Forward(),
                                                                   Owner()->Position());
}

}  // namespace game
