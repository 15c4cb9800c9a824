/*
 * Breaks wild snowballs that are shot or burned, and turns a snowman's part into loose snow.
 * Bullets and fire all end in the same BreakBall, whatever their strength. ActivateSnowMass goes
 * one of two ways: it hides the part and has zvSnowballManager make a ball in its place, or it
 * gives the part a moving body of its own.
 */
#include "game/npc/creatures/snowball.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/singleton.h"
#include "game/mechanics/physics/auto_destroy.h"
#include "game/weapons/ballistics/bullet_message.h"

namespace game {

ZV_DESCRIBE(zvNavigation::zvSnowBall, "zvNavigation") { ZV_OPERATIONS(HitByFire); }
ZV_DESCRIBE(zvNavigation::zvSnowFixing, "zvNavigation") {}
ZV_DESCRIBE(zvNavigation::zvSnowballManager, "zvNavigation") {}
ZV_DESCRIBE(zvNavigation::zvBouncer, "zvNavigation") { ZV_FIELDS(t, startHeight, lastHeight, lag); }
ZV_DESCRIBE(zvSnowLimb, "zvCharacter") {
  ZV_FIELDS(rb, targetMass, sphCol, activationParticle, replaceObject, useAutoDestroy);
  ZV_OPERATIONS(ActivateSnowMass);
}

namespace zvNavigation {

// The ball.

zvSnowBall::zvSnowBall() : zvSnowBallOf(zvSnowBallRules{.destroyWhenGone = true, .soundThroughProxy = true}) {}

void zvSnowBall::HitByBullet(int /*killPower*/) { BreakBall(); }
void zvSnowBall::HitByBullet(const zvBulletMessage& /*message*/) { BreakBall(); }
void zvSnowBall::HitByFire() { BreakBall(); }

}  // namespace zvNavigation

// A snowman's part.

void zvSnowLimb::ActivateSnowMass() {
  // Serves only as a switch here: the ball comes from the manager, with radius 0 when no sphere is
  // set.
  if (replaceObject) {
    zvNavigation::zvSnowballManager::MakeSnowBall(sphCol ? sphCol->Radius() : 0, Owner()->Position(),
                                                  Owner()->Rotation());
    Owner()->SetActive(false);
    return;
  }
  // A body set beforehand is kept; otherwise one is found or added, and remembered for the next
  // call.
  if (!rb) rb = Owner()->GetOrAdd<RigidBody>();
  rb->SetKinematic(false);
  rb->SetMass(targetMass);
  if (activationParticle) Instantiate(activationParticle, Owner()->Position(), Owner()->Rotation());
  if (useAutoDestroy) Owner()->GetOrAdd<zvAutoDestroy>();
}

}  // namespace game
