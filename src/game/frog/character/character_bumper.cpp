/*
 * Keeps the bumper sphere tied to its frog: blows, warnings and collisions that reach the bumper
 * are passed on to the frog. Created caches the bodies and the full radius, and Started then finds
 * the frog and records the rest position that Fix returns to. Fix and Release switch the bumper
 * between held and free.
 */
#include "game/frog/character/character_bumper.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/player/frog_player.h"

namespace game {

ZV_DESCRIBE(zvCharacterBumper, "zvCharacter") {
  ZV_FIELDS(parentBody, frogPlayer, offsetTarget, displayOffset);
  ZV_OPERATIONS(Fix, Release, HitExplosion, HitFan, HitByBullet, WarningPreparationShot);
}

void zvCharacterBumper::Created() {
  body = Get<RigidBody>();
  if (!parentBody && Owner()->Parent()) parentBody = Owner()->Parent()->Get<RigidBody>();
  sphereCollider = Get<SphereCollider>();
  // Read before anything rescales the sphere, because SetScale and IsScale multiply this value; a
  // later read would compound the scaling.
  if (sphereCollider) startRadius = sphereCollider->Radius();
}

void zvCharacterBumper::Started() {
  if (!frogPlayer) frogPlayer = zvFrogPlayer::ScanUpwardForFrogPlayer(Owner());
  if (!frogPlayer) return;
  character = frogPlayer->character();
  if (parentBody && sphereCollider) {
    // The bumper sits against the frog's own colliders, so each pair is ignored to keep the two
    // from pushing each other.
    for (const Ref<Collider>& own : parentBody->Owner()->GetAll<Collider>()) IgnoreCollision(own, sphereCollider);
  }
  origionalLocation = Owner()->LocalPosition();
}

Ref<RigidBody> zvCharacterBumper::GetBody() {
  if (!body) body = Get<RigidBody>();
  return body;
}

void zvCharacterBumper::Fix() {
  if (const Ref<RigidBody> own = GetBody()) {
    own->collisionDetection = CollisionDetection::Discrete;
    own->SetKinematic(true);
    own->SetDetectCollisions(false);
  }
  Owner()->SetLocalPosition(origionalLocation);
  Owner()->SetLocalRotation(kIdentity);
}

void zvCharacterBumper::Release() {
  const Ref<RigidBody> own = GetBody();
  if (!own) return;
  // Read before SetKinematic clears it. Only a bumper that was held has its velocities zeroed, so
  // a second Release leaves a moving one undisturbed.
  const bool wasKinematic = own->IsKinematic();
  own->SetKinematic(false);
  own->SetDetectCollisions(true);
  own->collisionDetection = CollisionDetection::ContinuousSpeculative;
  if (wasKinematic) {
    own->SetVelocity(kZero);
    own->SetAngularVelocity(kZero);
  }
}

Vec3 zvCharacterBumper::GetOffset() const {
  if (!offsetTarget || !displayOffset) return kZero;
  return offsetTarget->Position() - displayOffset->Position();
}

bool zvCharacterBumper::IsScale(float scale) const {
  return sphereCollider && sphereCollider->Radius() != startRadius * scale;
}

void zvCharacterBumper::SetScale(float scale, bool immediate) {
  if (!sphereCollider) return;
  const float target = startRadius * scale;
  if (immediate) {
    if (sphereCollider->Radius() != target) sphereCollider->SetRadius(target);
    return;
  }
  // Moves one physics step's worth per call, so the rate holds only when called once a step. With
  // a full radius of 0.2, scale 0.5 aims at 0.1.
  sphereCollider->SetRadius(MoveTowards(sphereCollider->Radius(), target, kGrowRate * Clock::kStep));
}

void zvCharacterBumper::HitExplosion() {
  if (parentBody) parentBody->Owner()->Send("HitExplosion", {}, IfUnheard::Ignore);
}

void zvCharacterBumper::HitFan() {
  if (parentBody) parentBody->Owner()->Send("HitFan", {}, IfUnheard::Ignore);
}

void zvCharacterBumper::HitByBullet(int killPower) {
  LogInfo("bumper hit by bullet");
  if (character) character->HitByBullet(killPower);
}

void zvCharacterBumper::WarningPreparationShot() {
  if (character) character->WarningPreparationShot();
}

void zvCharacterBumper::CollisionBegan(const Collision& collision) {
  effectFactor = 1;
  if (character) character->ProcessCollisionData(collision);
}

void zvCharacterBumper::CollisionEnded(const Collision& /*collision*/) { effectFactor = 0; }

}  // namespace game
