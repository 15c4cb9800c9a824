/*
 * Relays what strikes one body part to the shark in `target`; without a target, fire, blasts and
 * flushes do nothing and bullets only raise the part's own count.
 */
#include "game/npc/wildlife/shark_events.h"

#include "game/npc/wildlife/shark_controller.h"
#include "game/weapons/ballistics/bullet_message.h"

namespace game {

ZV_DESCRIBE(zvSharkLimb, "zvNPC") {}
ZV_DESCRIBE(zvSharkEvents, "zvNPC") {
  ZV_FIELDS(target, shotCount);
  ZV_OPERATIONS(HitByFire, HitExplosion, AddMystery, HitByBullet);
}

void zvSharkEvents::HitByFire() {
  if (target) target->HitByFire();
}

bool zvSharkEvents::IsBurning() { return target && target->onFire; }

void zvSharkEvents::HitByBullet(const zvBulletMessage& message) {
  shotCount += message.killPower;
  // The shark gets this message's own kill power, not the part's running sum.
  if (target && shotCount > 0) target->HitByBullet(message);
}

void zvSharkEvents::HitExplosion() {
  if (target && !target->invincible) target->KillShark();
}

void zvSharkEvents::AddMystery() {
  if (target) target->AddMystery();
}

}  // namespace game
