/*
 * Places flames over a creature by walking the rigid bodies among its children and attaching a
 * copy of the prefab to each chosen one.
 */
#include "game/environment/effects/fire_starter.h"

#include "engine/physics/rigid_body.h"

namespace game {

ZV_DESCRIBE(zvFireStarter, "zvEffects") { ZV_FIELDS(firePrefab); }

void zvFireStarter::SpreadFire() {
  if (!firePrefab) return LogInfo("no fire prefab set");
  SpreadFire(firePrefab, Owner());
}

void zvFireStarter::SpreadFire(const Ref<SceneObject>& fire, const Ref<SceneObject>& fireParent) {
  if (!fire || !fireParent) return;
  const List<Ref<RigidBody>> bodies = fireParent->GetAllInChildren<RigidBody>();
  // Steps by two: five bodies get flames at 0, 2 and 4.
  for (int index = 0; index < bodies.Count(); index += 2) {
    const Ref<SceneObject> body = bodies[index]->Owner();
    Instantiate(fire, body->Position(), body->Rotation(), body);
  }
}

}  // namespace game
