/*
 * Connects a limb's events to reactions: hits go on to the avatar's health, and a drop event
 * leaves loose copies of bones behind. Init must run first, since it stores the limb that the
 * other methods read and lets each kind do its own setup once. The copies take their size, mass
 * and motion from that limb.
 */
#include "game/body/limb_components.h"

#include "game/body/physiology/avatar_physiology.h"
#include "game/npc/bots/health_manager.h"
#include "game/weapons/damage/snowball.h"

namespace game {

ZV_DESCRIBE(zvLimbComponent, "zvCharacter") { ZV_FIELDS(limb); }
ZV_DESCRIBE(zvBallisticsLimbComponent, "zvCharacter") { ZV_FIELDS(damageTier); }
ZV_DESCRIBE(zvSpawnBoneLimbComponent, "zvCharacter") { ZV_FIELDS(targetTransform, bone, targetScaleTransform); }
ZV_DESCRIBE(zvSnowSpawnBoneLimbComponent, "zvCharacter") { ZV_FIELDS(snowballRadius); }

// The limb is stored before Initialize runs because the overrides read it, so the first call needs
// a non-null owner. Later calls only swap the limb.
void zvLimbComponent::Init(const Ref<zvLimb>& owner) {
  limb = owner;
  if (!std::exchange(inited, true)) Initialize();
}

void zvBallisticsLimbComponent::BallisticImpact(const zvBallisticImpact& impact, float impactMultiplier) {
  const Ref<zvAvatarPhysiology> physiology = limb ? limb->physiology() : nullptr;
  if (physiology) physiology->health()->ProcessBallisticImpact(impact, damageTier, impactMultiplier);
}

Ref<zvObject> zvBallisticsLimbComponent::obj() { return limb ? limb->obj() : nullptr; }

void zvSpawnBoneLimbComponent::Initialize() {
  if (!targetTransform) targetTransform = Owner();
  if (!targetScaleTransform) targetScaleTransform = targetTransform;
  // SpawnBonePrefab is virtual, so this one subscription also reaches the override that sizes a
  // snowball.
  limb->OnDropLimb.Add(this, &zvSpawnBoneLimbComponent::SpawnBonePrefab);
}

void zvSpawnBoneLimbComponent::SpawnBonePrefab() {
  if (!bone || !targetTransform) return;
  spawned = Instantiate(bone, targetTransform->Position(), targetTransform->Rotation());
  // Scaled under the target, so that the copy takes the avatar's size.
  spawned->SetParent(targetTransform);
  spawned->SetLocalScale(bone->LocalScale() * limb->scaleFactor());
  spawned->SetParent(nullptr);
  const Ref<RigidBody> copy = spawned->Get<RigidBody>();
  if (!copy) return;
  // A template of 2 kg with a mass factor of 1.5 gives a copy of 3 kg.
  copy->SetMass(copy->Mass() * limb->massFactor());
  if (const Ref<RigidBody> own = limb->body()) {
    copy->SetVelocity(own->Velocity());
    copy->SetAngularVelocity(own->AngularVelocity());
  }
}

void zvSnowSpawnBoneLimbComponent::SpawnBonePrefab() {
  Base::SpawnBonePrefab();
  if (const Ref<zvSnowBall> snowball = spawned ? spawned->Get<zvSnowBall>() : nullptr)
    snowball->UpdateWithRadius(snowballRadius);
}

}  // namespace game
