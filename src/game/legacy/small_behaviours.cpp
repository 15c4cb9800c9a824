/*
 * Collects small components that work independently, most of them run by the engine's start, frame
 * or physics callbacks. Their settings are public fields, and a missing target or body generally
 * makes a step do nothing. The random material choice and the texture stepper draw from one common
 * random stream, so a draw by one shifts what the other gets next.
 */
#include "game/legacy/small_behaviours.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/frog/player/frog_data.h"
#include "game/npc/wildlife/limb_detection.h"

namespace game {
namespace {

/// Its own stream, so that the older behaviours never change what else chance decides.
Random& LegacyChance() {
  // The fixed seed repeats the same draws in each run, as long as the callers come in the same
  // order.
  static Static<Random> chance{Random(0x1e6ac7)};
  return *chance;
}

// Corrects by one unit at most, which is enough while a frame's shift stays below 1: 1.25 becomes
// 0.25 and -0.25 becomes 0.75.
float Wrapped(float value) {
  if (value > 1) value -= 1;
  if (value < 0) value += 1;
  return value;
}

}  // namespace

ZV_DESCRIBE(zvForceLimpZone, "zvDepreciated") { ZV_FIELDS(forceDrop); }
ZV_DESCRIBE(zvGuideRigidbody, "zvDepreciated") { ZV_FIELDS(trForward, force, rb); }
ZV_DESCRIBE(zvSetRandomMat, "zvDepreciated") { ZV_FIELDS(rndMats, targetR, useList, targetRenderers); }
ZV_DESCRIBE(MaterialOffsetController, "zvDepreciated") { ZV_FIELDS(materials, displace, offset); }
ZV_DESCRIBE(MaterialOffsetShunt, "zvDepreciated") { ZV_FIELDS(material, offset); }
ZV_DESCRIBE(AlwaysLookUp, "zvDepreciated") { ZV_FIELDS(target); }
ZV_DESCRIBE(CloneRotation, "zvDepreciated") { ZV_FIELDS(target, clonePosition); }
ZV_DESCRIBE(zvAutoRotate, "zvDepreciated") { ZV_FIELDS(targetTrans, amount); }
ZV_DESCRIBE(zvFightLauncher, "zvDepreciated") {
  ZV_FIELDS(projectile, useSpread, spreadAmount);
  ZV_FIELDS_IN(kAngles, spreadAngle);
}

void zvForceLimpZone::TriggerStayed(const Ref<Collider>& other) {
  const Ref<RigidBody> body = other ? other->AttachedBody() : nullptr;
  if (!body) return;
  // Goes to the object that owns the body, which need not be a frog; one that has no handler is
  // passed over.
  body->Owner()->Send("HitFan", {}, IfUnheard::Ignore);
  if (!forceDrop || !zvLimbDetection::IsPlayerBody(body)) return;
  const Ref<zvFrogData> frog = zvLimbDetection::GetFrogPlayer(body);
  if (frog && frog->IsHoldingSomething()) frog->DropAllObjects();
}

void zvGuideRigidbody::Started() {
  if (!rb) rb = Get<RigidBody>();
}

void zvGuideRigidbody::PhysicsStep() {
  if (!rb || !trForward) return;
  const Vec3 ahead = trForward->Position() + trForward->Forward() * kLookAhead;
  const Vec3 towards = ahead - Owner()->Position();
  // A body exactly on the aimed point has no direction to turn to, and normalizing a zero vector
  // would divide by zero.
  if (Length(towards) <= 0) return;
  const Quat turn = FromToRotation(Owner()->Forward(), Normalized(towards));
  rb->SetRotation(rb->Rotation() * turn);
}

void zvGuideRigidbody::Move(const Vec3& positionDelta, const Quat& /*rotationDelta*/) {
  if (!rb) return;
  if (rb->IsKinematic()) {
    rb->MovePosition(rb->Position() + positionDelta);
  } else if (Clock::Delta() > 0) {
    rb->SetVelocity(positionDelta / Clock::Delta());
  }
}

void zvSetRandomMat::Created() {
  if (rndMats.IsEmpty()) return;
  // Drawn once, before the loop, so a whole list of renderers shares one material.
  const Ref<Material> chosen = rndMats[LegacyChance().Range(0, rndMats.Count())];
  if (useList) {
    for (const Ref<Renderer>& renderer : targetRenderers) {
      if (renderer) renderer->SetSharedMaterial(chosen);
    }
    return;
  }
  if (!targetR) targetR = Get<Renderer>();
  if (targetR) targetR->SetSharedMaterial(chosen);
}

void MaterialOffsetController::Started() {
  // Frame walks the three lists by one index, so they must be equally long. This is checked only
  // here; resizing one afterwards would break that.
  isActive = materials.Count() == displace.Count() && materials.Count() == offset.Count();
  if (!isActive) LogWarning("OFFSET CONTROLLER NOT CONFIGURED PROPERLY");
}

void MaterialOffsetController::Frame() {
  if (!isActive) return;
  for (int index = 0; index < materials.Count(); ++index) {
    Vec2& shift = offset[index];
    shift += displace[index] * Clock::Delta();
    shift = {Wrapped(shift.x), Wrapped(shift.y)};
    if (materials[index]) materials[index]->textureOffset = shift;
  }
}

void MaterialOffsetShunt::Started() { Start(Shunt()); }

Routine MaterialOffsetShunt::Shunt() {
  while (true) {
    // Written before the first wait, so the starting offset shows at once. From 0 it climbs by
    // eighths to 1, and the next step, 1.125, goes back to 0.
    if (material) material->textureOffset.y = offset;
    co_await Seconds(LegacyChance().Range(kLeastWait, kMostWait));
    offset += kStep;
    if (offset > 1) offset = 0;
  }
}

void AlwaysLookUp::Started() {
  LogWarning("WARNING OLD CLASS AlwaysLookUp");
  target = World::Get().FindByTag("MainCamera");
}

void AlwaysLookUp::Frame() {
  // Starting afresh keeps last frame's roll from adding up, and Up() below must be read after it.
  // Without a target the angle is 0 and the turn of 360 degrees changes nothing.
  Owner()->SetRotation(LookRotation(kUp));
  const Vec3 heading = target ? target->Forward() : Vec3(0);
  const Vec3 up = Owner()->Up();
  const float angle = Length(heading) > 0 && Length(up) > 0 ? Angle(heading, up) : 0;
  Owner()->SetRotation(Owner()->Rotation() * AngleAxis(360 - angle, kForward));
}

// Running late copies the pose that the target reached during this frame's ordinary updates.
void CloneRotation::LateFrame() {
  if (!target) return;
  if (clonePosition) Owner()->SetPosition(target->Position());
  Owner()->SetRotation(target->Rotation());
}

// Multiplying from the left turns about the world's up; from the right it would be the object's
// own. A 0.02 s frame adds 0.2 degrees.
void zvAutoRotate::Frame() { Owner()->SetRotation(AngleAxis(kTurnSpeed * Clock::Delta(), kUp) * Owner()->Rotation()); }

}  // namespace game
