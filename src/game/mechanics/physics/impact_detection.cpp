/*
 * Reduces a body's collisions to the hard ones, sorts what was struck into object, body or
 * surface, and raises an event that the sound component answers with a random clip. Speed and a
 * time gap are tested first, then contacts are tried in order until one passes the filters. The
 * sound component hears impacts only between OnEnableDetection and OnDisableDetection, and keeps a
 * time gap of its own.
 */
#include "game/mechanics/physics/impact_detection.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "game/core/objects/object.h"
#include "game/environment/sound/music_channel_manager.h"

namespace game {

ZV_DESCRIBE(zvImpactCollisionData, "zvMechanics") {
  ZV_FIELDS(collisionType, isTriggerCollision, body, obj, sqrMag, relativeVelocity);
}
ZV_DESCRIBE(zvImpactDetection, "zvMechanics") {
  ZV_FIELDS(OnImpactCollisionEvent, ignoreFrogs, minImpactRelativeVelocity, maxCollisionDetail);
}
ZV_DESCRIBE(zvSoundOnImpact, "zvMechanics") {
  ZV_FIELDS(enableDetectionOnStart, enableDetectionOnload, effectVolume, minimumInterval, impactSounds);
  ZV_OPERATIONS(OnEnableDetection, OnDisableDetection);
}

std::string zvImpactCollisionData::ToString() const {
  return fmt::format("{}   {} {} {}  ", EnumName(collisionType), relativeVelocity.x, relativeVelocity.y,
                     relativeVelocity.z);
}

Ref<RigidBody> zvImpactDetection::body() {
  if (!_body) _body = Get<RigidBody>();
  return _body;
}

void zvImpactDetection::CheckMyObject() {
  // A negative id means that the own object is not known yet, so the search is repeated at later
  // collisions until one is found.
  if (objId >= 0) return;
  if (!myObj) myObj = zvObject::ScanUpwardForzvObject(Owner());
  if (myObj) objId = myObj->id;
}

void zvImpactDetection::CollisionBegan(const Collision& collision) {
  constexpr float kLeastSecondsApart = 0.1f;
  const float sqrMag = LengthSquared(collision.relativeVelocity);
  CheckMyObject();
  // Squares are compared, which saves a root: with the default of 7, the squared speed must be
  // above 49.
  if (sqrMag <= minImpactRelativeVelocity * minImpactRelativeVelocity) return;
  if (lastImpactTime().Seconds() <= kLeastSecondsApart) return;
  // Restarted after the speed test, so slow touches do not hold back a hard impact that follows
  // them.
  lastImpactTime().Restart();
  ProcessCollisionData(collision, sqrMag);
}

void zvImpactDetection::ProcessCollisionData(const Collision& collision, float sqrMag) {
  for (int i = 0; i < collision.contacts.Count(); ++i) {
    if (i + 1 > maxCollisionDetail) return;
    zvImpactCollisionData data;
    // Every contact of one collision is with the same other collider.
    const Ref<Collider> other = collision.collider;
    const Ref<RigidBody> otherBody = other ? other->AttachedBody() : nullptr;
    if (otherBody) {
      const Ref<zvObject> found = zvObject::FindzvObjectForBody(otherBody);
      if (found) {
        // A hit on another part of the same object is no impact; with the own id unknown, that
        // test is skipped.
        if ((ignoreFrogs && found->isFrog()) || (objId >= 0 && found->id == objId)) continue;
        data.collisionType = zvImpactObjectType::OBJECT;
        data.obj = found;
      } else {
        data.collisionType = zvImpactObjectType::BODY;
      }
      data.body = otherBody;
    } else {
      // A trigger without a body is not taken for a surface.
      if (other && other->IsTrigger()) continue;
      data.collisionType = zvImpactObjectType::SURFACE;
    }
    data.sqrMag = sqrMag;
    data.relativeVelocity = collision.relativeVelocity;
    data.contactPoint = collision.contacts[i];
    if (OnImpactCollisionEvent.HasSubscribers()) OnImpactCollisionEvent(data);
    // The first contact that passes ends the search, which keeps it to one event a collision.
    return;
  }
}

Ref<zvImpactDetection> zvSoundOnImpact::impactDetection() {
  if (!_impactDetection) _impactDetection = Get<zvImpactDetection>();
  return _impactDetection;
}

void zvSoundOnImpact::Started() {
  lastSoundTime().Restart();
  if (enableDetectionOnStart) OnEnableDetection();
}

void zvSoundOnImpact::OnEnableDetection() {
  // The flag prevents a second subscription, which would handle one impact twice. It stays false
  // when no detector is found, so a later call can try again.
  if (detectionEnabled || !impactDetection()) return;
  impactDetection()->OnImpactCollisionEvent.Add(this, &Self::ProcessImpact);
  detectionEnabled = true;
}

void zvSoundOnImpact::OnDisableDetection() {
  if (!detectionEnabled) return;
  if (impactDetection()) impactDetection()->OnImpactCollisionEvent.Remove(this, &Self::ProcessImpact);
  detectionEnabled = false;
}

void zvSoundOnImpact::ProcessImpact(const zvImpactCollisionData& impact) {
  constexpr float kLoudness = 100;  ///< The squared speed that adds full volume.
  constexpr float kLeastVolume = 0.1f;
  if (impactSounds.IsEmpty()) return;
  // Started restarts this watch too, so impacts stay silent for the first minimumInterval seconds.
  if (lastSoundTime().Seconds() < minimumInterval) return;
  lastSoundTime().Restart();
  const Ref<AudioClip> clip = impactSounds[RandomRange(0, impactSounds.Count())];
  if (!clip) return;
  // A speed of 7 gives 49 / 100 + 0.1 = 0.59; full volume is reached at a squared speed of 90,
  // about 9.5 metres a second.
  const float volume = effectVolume ? std::min(1.0f, std::max(0.0f, impact.sqrMag / kLoudness + kLeastVolume)) : 1;
  zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), clip, volume, 1);
}

}  // namespace game
