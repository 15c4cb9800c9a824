/*
 * Turns a round's hit into a boxed message and hands it to one object: the owner of the collider
 * hit if a component there has the operation, otherwise the owner of the body that the collider is
 * attached to. A file-wide counter keeps the number of messages sent.
 */
#include "game/weapons/ballistics/bullet_message.h"

#include "engine/physics/collider.h"
#include "game/weapons/ballistics/ballistic_impact.h"
#include "game/weapons/ballistics/projectile.h"

namespace game {

std::optional<zvBulletMessage> BulletMessageOf(const zvBallisticImpact& impact, float impactMultiplier) {
  const Ref<zvBulletFlight> round = impact.projectile.As<zvBulletFlight>();
  if (!round) return std::nullopt;
  // Damage 10 with a multiplier of 1.26 gives 12.6, sent as a kill power of 13. The special kind
  // stays at its default, NONE.
  return zvBulletMessage{.hitPoint = impact.pos, .killPower = RoundToInt(round->damage() * impactMultiplier)};
}

namespace {

int sent = 0;

/// Whether a component of the object answers the message.
bool Hears(const SceneObject& object) {
  for (const Ref<Component>& component : object.GetAll<Component>()) {
    if (component->GetType().FindOperation(kHitByBullet)) return true;
  }
  return false;
}

}  // namespace

bool SendBulletMessage(const zvBallisticImpact& impact, float impactMultiplier) {
  const std::optional<zvBulletMessage> message = BulletMessageOf(impact, impactMultiplier);
  if (!message || !impact.impactCollider) return false;
  Ref<SceneObject> struck = impact.impactCollider->Owner();
  if (!Hears(*struck)) {
    const Ref<RigidBody> body = impact.impactCollider->AttachedBody();
    if (!body || !Hears(*body->Owner())) return false;
    struck = body->Owner();
  }
  struck->Send(kHitByBullet, Value::Box(*message), IfUnheard::Ignore);
  // Reached only when a listener was found, so hits that nobody hears are not counted.
  ++sent;
  return true;
}

int BulletMessagesSent() { return sent; }

}  // namespace game
