/*
 * Plays an explosion's sound and visual, collects what it reaches, and only then tells and pushes
 * what was collected. Bodies come from the caller's list and an overlap search, and are sorted
 * into world objects and loose bodies; a second pass adds objects by collider and by distance.
 * Receivers are told first, then world objects react by their kind, and loose bodies are pushed
 * last. Nothing is kept between calls.
 */
#include "game/weapons/ballistics/explosion_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "game/core/objects/object.h"
#include "game/core/objects/object_manager.h"
#include "game/core/objects/physics_system.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/props/prop_item.h"

namespace game {

ZV_DESCRIBE(zvExplosionManager, "zvWeapons") {}

namespace {

constexpr float kSoundVolume = 0.4f;
constexpr float kLeastPitch = 0.8f;
constexpr float kMostPitch = 1.2f;

/// What one explosion reaches, each once.
struct Reached {
  // One object can stand both here and in the targets; it is then told as a receiver and also
  // reacts as a world object.
  List<Ref<zvIExplosive>> receivers;
  OrderedMap<int, zvExplosionTarget> targets;
  List<Ref<RigidBody>> looseBodies;

  void AddReceiver(const Ref<SceneObject>& object) {
    if (const Ref<zvIExplosive> receiver = object ? object->Get<zvIExplosive>() : nullptr)
      receivers.AddUnique(receiver);
  }
  /// False for the source and for unregistered objects, which are no targets.
  bool AddTarget(const Ref<zvObject>& found, int sourceObjId, const zvExplosionImpact& impact) {
    if (!found || found->id == sourceObjId || found->id < 0) return false;
    // Keyed by id, so an object with many colliders reacts once. A repeat still answers true,
    // which keeps it from being logged as not found.
    if (!targets.Contains(found->id)) targets[found->id] = {found->id, found, impact};
    return true;
  }
};

}  // namespace

void zvExplosionManager::Explode(const Ref<zvExplosionData>& data, const Vec3& position, const Quat& rotation,
                                 int sourceObjId) {
  // For callers that don't need the bodies found; the list is dropped after the call.
  List<Ref<RigidBody>> bodies;
  Explode(data, position, rotation, sourceObjId, bodies);
}

void zvExplosionManager::Explode(const Ref<zvExplosionData>& data, const Vec3& position, const Quat& rotation,
                                 int sourceObjId, List<Ref<RigidBody>>& bodies) {
  // Must come before the sound and the visual, which read the data without a check of their own.
  if (!data) {
    LogError("zvExplosionManager.Explode -- please assign ExplosionData");
    return;
  }
  const zvExplosionImpact impact{data, position, rotation};
  ProcessSound(impact);
  ProcessVisual(impact);

  Reached reached;
  if (data->detectRigidbodies) {
    for (const Ref<Collider>& collider : OverlapSphere(position, data->explosionRange, data->explosionMask)) {
      // Found bodies join those the caller passed in. The caller's own entries are handled even
      // when detectRigidbodies is off or they lie outside the range and mask.
      if (const Ref<RigidBody> body = collider->AttachedBody()) bodies.AddUnique(body);
    }
  }
  for (const Ref<RigidBody>& body : bodies) {
    if (!body) continue;
    // Receivers are collected without a look at sourceObjId; in this loop the source is left out
    // only as a target.
    reached.AddReceiver(body->Owner());
    const Ref<zvObject> found = zvObject::ScanUpwardForzvObject(body->Owner());
    if (found) {
      // The answer is not needed: a body that belongs to the source or to an unregistered object
      // is neither a target nor loose, so this function gives it no push.
      reached.AddTarget(found, sourceObjId, impact);
    } else {
      // No world object sits at or above this body, so it gets the plain push at the end.
      reached.looseBodies.AddUnique(body);
    }
  }

  if (data->detectObjects) {
    for (const Ref<Collider>& collider : OverlapSphere(position, data->explosionRange, data->explosiveLayer)) {
      reached.AddReceiver(collider->Owner());
      const Ref<zvObject> found = zvObject::ScanUpwardForzvObject(collider->Owner());
      if (found && !reached.AddTarget(found, sourceObjId, impact)) LogInfo("zvExplosive zvObject not found");
    }
    for (const zvObjectRangeDetection& near : zvObjectManager::GetObjectsInRange(position, data->forceRagdollRange)) {
      const Ref<zvObject> found = zvObjectManager::GetObjectById(near.id);
      // Tested before AddReceiver, because here the source must be left out as a receiver as well.
      if (!found || found->id == sourceObjId || found->id < 0) continue;
      reached.AddReceiver(found->Owner());
      reached.AddTarget(found, sourceObjId, impact);
    }
  }

  // Both searches are finished by now, so whatever a receiver does in response cannot change who
  // was found.
  for (const Ref<zvIExplosive>& receiver : reached.receivers) {
    if (receiver) receiver->ExplosiveImpact(impact);
  }
  for (auto& [id, target] : reached.targets) {
    if (!target.obj) continue;
    // A physics system answers the blast itself and gets no push from here, even if the object
    // also counts as a body.
    if (target.obj->IsPhysicsSystem()) {
      target.obj->physicsSystem()->ExplosiveImpact(impact);
    } else if (target.obj->IsBody()) {
      // A prop on an avatar's back rides out the blast with its carrier.
      const Ref<zvPropItem> prop = target.obj->IsPortable() ? target.obj->prop : nullptr;
      // Only a holstered prop is spared. A portable object without a prop, or with one that is not
      // holstered, is pushed like other bodies.
      const bool holstered = prop && prop->IsHolstered();
      if (!holstered && target.obj->body()) ProcessExplosiveImpact(target.obj->body(), impact);
    }
  }
  for (const Ref<RigidBody>& body : reached.looseBodies) ProcessExplosiveImpact(body, impact);
}

void zvExplosionManager::ProcessSound(const zvExplosionImpact& expImpact) {
  if (!expImpact.data->explosionSound) return;
  zvMusicChannelManager::SoundPlayOneTimeSpace(expImpact.position, expImpact.data->explosionSound, kSoundVolume,
                                               RandomRange(kLeastPitch, kMostPitch),
                                               expImpact.data->explosionSoundRange);
}

void zvExplosionManager::ProcessVisual(const zvExplosionImpact& expImpact) {
  const Ref<SceneObject> visual = expImpact.data->explosionPrefab;
  if (!visual) return;
  const Quat rotation = expImpact.data->useWorldUp ? AngleAxis(RandomRange(0.0f, 360.0f), kUp) : expImpact.rotation;
  Instantiate(visual, expImpact.position, rotation);
}

void zvExplosionManager::ProcessExplosiveImpact(const Ref<RigidBody>& b, const zvExplosionImpact& impact) {
  if (!b) {
    LogInfo("body not found in explosion manager ");
    return;
  }
  b->AddExplosionForce(impact.explosionForce(), impact.position, impact.explosionRange(), impact.upwardsModifier(),
                       impact.forceMode());
}

}  // namespace game
