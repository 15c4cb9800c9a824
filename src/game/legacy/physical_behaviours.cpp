/*
 * Gathers small, independent scene behaviours driven by engine callbacks: some move bodies or
 * objects each step or frame, others wait for a height, a timer, a touch or a collapse. They share
 * no state with one another; each keeps its own flags, several of which make an action happen
 * once. Random choices come from a stream seeded with the object's label. The laser and the shark
 * pieces both make their explosions through the shared physics tool box.
 */
#include "game/legacy/physical_behaviours.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/core/break_up.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/frog/player/frog_data.h"
#include "game/mechanics/physics/physics_tool_box.h"
#include "game/npc/wildlife/limb_detection.h"
#include "game/npc/wildlife/shark_controller.h"
#include "game/npc/wildlife/shark_events.h"

namespace game::zvDepreciated {

ZV_DESCRIBE(zvTreadMill, "zvDepreciated") {
  ZV_FIELDS(useCustomDirection, direction, forwardFactor, useMassFactor, fromSurface, speed);
}
ZV_DESCRIBE(zvMimicTransform, "zvDepreciated") {
  ZV_FIELDS(useMimicFactor, mimicFactor, relative, relativePosition, relativeRotation, mimic);
}
ZV_DESCRIBE(zvDetacthJointOnLocY, "zvDepreciated") { ZV_FIELDS(j, minY, origionalParent, tempParent, released); }
ZV_DESCRIBE(zvPulseRotate, "zvDepreciated") {
  ZV_FIELDS(targetTrans, isSpinning, totalSpin, interval, lastSpin);
  ZV_OPERATIONS(StartSpin);
}
ZV_DESCRIBE(zvPhysicsTriggerSound, "zvDepreciated") { ZV_FIELDS(hasPlayedAudio); }
ZV_DESCRIBE(zvPhysicsReplaceDetailed, "zvDepreciated") {
  ZV_FIELDS(replaceTemplate, isReplaced);
  ZV_OPERATIONS(ReAssemble);
}
ZV_DESCRIBE(zvSharkPieces, "zvDepreciated") {
  ZV_FIELDS(sharkBits, leftOverBitsMin, leftOverBitsMax, explosionRadius, forceMultiplier, explosionDuration,
            upwardsFactor, explosionPosition, explosionPositionSet, sound);
  ZV_OPERATIONS(SetExplosionPosition);
}
ZV_DESCRIBE(zvLazerBeamCollision, "zvDepreciated") { ZV_FIELDS(impactParticle, impactSound); }
ZV_DESCRIBE(zvDetectInvaders, "zvDepreciated") {
  ZV_FIELDS(isCompleted, broken, invaders);
  ZV_OPERATIONS(NotifyRetro);
}

namespace {

/// A stream of chance of the object's own, so that it draws nothing from the shared one.
Random OwnChance(const SceneObject& object) { return Random(std::hash<std::string>{}(object.Label())); }

}  // namespace

// Treadmill.

void zvTreadMill::Push(const Collision& collision) {
  const Ref<RigidBody> body = collision.body;
  if (!body) return;
  const Vec3 along = useCustomDirection ? direction : Owner()->Forward() * forwardFactor;
  // A tenth of the mass, so a body of mass 20 gets twice the push of one of mass 10.
  const float mass = useMassFactor ? body->Mass() / 10 : 1;
  // The pushes add up over the contacts: with the default settings, four points give 4 x 10 = 40
  // newtons in a step.
  for (const ContactPoint& contact : collision.contacts) {
    if (fromSurface) {
      body->AddForceAtPosition(along * speed * kSurfacePush * mass, contact.point);
    } else {
      body->AddForce(along * speed * kCentrePush * mass);
    }
  }
}

// Mimic.

void zvMimicTransform::Started() {
  // Overwrites whatever was set on the component: the factor applies exactly when there is a
  // reference.
  useMimicFactor = static_cast<bool>(relative);
  if (relative) relativePosition = relative->PointToLocal(Owner()->Position());
}

void zvMimicTransform::Frame() {
  if (!mimic) return;
  Vec3 position = mimic->Position();
  if (useMimicFactor && relative) {
    const Vec3 local = relative->PointToLocal(mimic->Position());
    // Scales the distance from this object's start, in the reference's space: start 2, mimic at 6
    // and factor 0.5 give 2 + 4 x 0.5 = 4. A factor of 1 lands on the mimic itself.
    position = relative->PointToWorld(relativePosition + (local - relativePosition) * mimicFactor);
  }
  Owner()->SetPose(position, mimic->Rotation());
}

// Hanging release.

void zvDetacthJointOnLocY::SetGravity(bool on) {
  for (const Ref<RigidBody>& body : Owner()->GetAllInChildren<RigidBody>(Inactive::Include)) body->useGravity = on;
}

void zvDetacthJointOnLocY::Started() {
  // Remembered before the move to `tempParent`, since the release puts the object back under it.
  origionalParent = Owner()->Parent();
  Owner()->SetParent(tempParent);
  SetGravity(false);
}

void zvDetacthJointOnLocY::Frame() {
  if (released || Owner()->Position().y >= minY) return;
  if (j) {
    // With both limits at zero, the joint gives way under the slightest load.
    j->breakForce = 0;
    j->breakTorque = 0;
  }
  Owner()->SetParent(origionalParent);
  SetGravity(true);
  released = true;
}

// Pulsing spinner.

void zvPulseRotate::Created() { _chance = OwnChance(*Owner()); }

void zvPulseRotate::Started() {
  lastSpin = Clock::Now();
  interval = _chance.Range(3.0f, 5.0f);
}

void zvPulseRotate::StartSpin() {
  // Clearing the total means that a call during a spin begins a fresh full turn from the current
  // angle.
  totalSpin = 0;
  isSpinning = true;
}

void zvPulseRotate::Frame() {
  if (!isSpinning) {
    if (Clock::Now() - lastSpin <= interval) return;
    StartSpin();
  }
  float step = Clock::Delta() * kDegreesPerSecond;
  totalSpin += step;
  if (totalSpin > 360) {
    isSpinning = false;
    // Timed from the end of the spin, so `interval` is the rest between two spins.
    lastSpin = Clock::Now();
    interval = _chance.Range(3.0f, 5.0f);
    // Cuts the overshoot so that the turn ends on 360: at 355 a step of 10 makes 365, and 10 - 5 =
    // 5 is applied.
    step -= totalSpin - 360;
  }
  // Multiplying on the left turns the target about the world's vertical, whatever its own tilt.
  if (targetTrans) targetTrans->SetRotation(AngleAxis(step, kUp) * targetTrans->Rotation());
}

// One-time sound.

void zvPhysicsTriggerSound::TriggerBegan(const Ref<Collider>& /*other*/) {
  if (std::exchange(hasPlayedAudio, true)) return;
  if (const auto source = Owner()->Get<AudioSource>()) source->Play();
}

// Placeholder.

void zvPhysicsReplaceDetailed::Started() {
  // As a trigger the collider reports touches to `TriggerBegan` but rests on nothing, so the body
  // is made kinematic below to keep it from falling.
  if (const auto collider = Owner()->Get<Collider>()) collider->SetTrigger(true);
  if (const auto body = Owner()->Get<RigidBody>()) body->SetKinematic(true);
}

void zvPhysicsReplaceDetailed::ReAssemble() {
  if (std::exchange(isReplaced, true) || !replaceTemplate) return;
  const Ref<SceneObject> self = Owner();
  if (const auto copy = Instantiate(replaceTemplate, self->Position(), self->Rotation())) {
    copy->SetName(copy->Name() + "physicsdetail");
    copy->SetLocalScale(self->LocalScale());
  }
  Destroy(self);
}

// Shark pieces.

Vec3 zvSharkPieces::GetExplosionPosition() {
  // Falls back to the object's own position, fixed at the first call; a position meant for the
  // blast has to be set before `Started` runs.
  if (!explosionPositionSet) SetExplosionPosition(Owner()->Position());
  return explosionPosition;
}

void zvSharkPieces::SetExplosionPosition(const Vec3& position) {
  explosionPosition = position;
  explosionPositionSet = true;
}

void zvSharkPieces::Started() {
  Random chance = OwnChance(*Owner());
  const int count = chance.Range(leftOverBitsMin, leftOverBitsMax);
  List<std::pair<uint64_t, Ref<SceneObject>>> keyed;
  for (const Ref<SceneObject>& bit : sharkBits) keyed.Add({chance.NextBits(), bit});
  keyed.Sort([](const auto& a, const auto& b) { return a.first < b.first; });
  // The sort by random keys has shuffled the pieces, so the first `count` are a random choice and
  // the rest go. The defaults 2 and 3 give 2, as the upper bound is left out; `max` keeps a
  // negative count from indexing before the list.
  for (int index = std::max(count, 0); index < keyed.Count(); ++index) Destroy(keyed[index].second);

  const Vec3 centre = GetExplosionPosition();
  zvPhysicsToolBox::GetInstance()->PointExplosion(centre, 0, explosionRadius, forceMultiplier, explosionDuration,
                                                  upwardsFactor);
  if (!sound.IsEmpty()) {
    zvMusicChannelManager::SoundPlayOneTimeSpace(centre, sound[chance.Range(0, sound.Count())], 1, 1);
  }
}

// Laser beam.

void zvLazerBeamCollision::Created() { _chance = OwnChance(*Owner()); }

void zvLazerBeamCollision::CollisionBegan(const Collision& collision) {
  if (collision.contacts.IsEmpty()) return;
  const Vec3 point = collision.contacts[0].point;
  if (impactParticle) Instantiate(impactParticle, point, Owner()->Rotation());
  const Ref<RigidBody> body = collision.body;
  if (!body) return;
  if (impactSound) zvMusicChannelManager::SoundPlayOneTimeSpace(point, impactSound, 1, _chance.Range(0.8f, 1.1f));
  if (zvLimbDetection::IsPlayerBody(body)) {
    const auto frog = zvLimbDetection::GetFrogPlayer(body);
    if (frog && !frog->isKilled) frog->Vaperize(kVaporiseDelay);
  }
  zvPhysicsToolBox::GetInstance()->PointExplosion(point, 0.5f, 5, 30, 0.15f, 0.1f);
  // An invincible shark is killed outright and gets no "HitExplosion"; other bodies, frogs
  // included, are sent it, and it is no error if nothing listens.
  if (const auto events = body->Owner()->Get<zvSharkEvents>(); events && events->target && events->target->invincible) {
    events->target->KillMegaBeast();
    return;
  }
  body->Owner()->Send("HitExplosion", {}, IfUnheard::Ignore);
}

// Invaders.

void zvDetectInvaders::Started() { invaders = Owner()->GetAllInChildren<zvCollapsibleGroup>(Inactive::Include); }

void zvDetectInvaders::Frame() {
  if (isCompleted) return;
  broken =
      static_cast<int>(std::ranges::count_if(invaders, [](const auto& group) { return group && group->IsSplit(); }));
  // An empty list passes at once, as 0 < 0 is false, so an object without invaders is destroyed in
  // its first frame.
  if (broken < invaders.Count()) return;
  isCompleted = true;
  Destroy(Owner());
}

}  // namespace game::zvDepreciated
