/*
 * Decides when a prop breaks and then swaps it for its broken version. Knocks, bullets, blasts,
 * darts, fire, tipping over and the time limit each have their own test, but all end in
 * BreakObject, which has the last word on activity, invincibility and repeated breaks. A prop that
 * does not start active ignores these until Initialize wakes it, which fire can also do.
 * Invincibility is a game time that is cleared lazily, by the first check after it has passed.
 */
#include "game/weapons/damage/physics_breakable_object.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collision.h"
#include "engine/render/material.h"
#include "game/environment/effects/fire_manager.h"
#include "game/environment/effects/fire_object.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/frog/player/cloned_material.h"
#include "game/mechanics/physics/casting.h"
#include "game/mechanics/physics/explosion_kill_trigger.h"
#include "game/props/carried/carried_tools.h"
#include "game/weapons/ballistics/bullet_message.h"

namespace game::zvPhysicsV2 {

ZV_DESCRIBE(zvBreakableObject, "zvPhysicsV2") {
  ZV_FIELDS(isDestroyed, accumulatedColMag, fallOffSeconds, lastMagAdded, breakPoint, limitedByTime, orientate,
            triggerByExplosion, triggerByBullet, takenBullets, breakSound, sVolume, sPitch, broadCastExplode,
            reduceForce, invalidExplosionLayers, relayObjects, breakIfInverted, checkForSkin, broadcastSkin,
            ignoreBreaking, breakByNerf, startActive, destroyOther, inited, triggerByFire, canBurn, onFire, flamePrefab,
            burnTime, firePosition, activateOnInitialize, invincibleTime);
  ZV_OPERATIONS(Initialize, BreakAfterTime, SetInvincible, BreakObject, HitExplosion, HitByNerf, HitByBullet, HitByFire,
                EndBurning);
}

ZV_DESCRIBE(JointBreakMessenger, "zvPhysicsV2") { ZV_FIELDS(target); }

LayerMask zvBreakableObject::GetWalkableLayers() {
  return zvCasting::MaskOf({"Terrain", "Building", "BuildingDetailed", "BuildingNoCamera", "MovableLarge"});
}

void zvBreakableObject::Started() {
  if (startActive) Initialize();
}

void zvBreakableObject::Initialize() {
  if (inited) return;
  if (activateOnInitialize) activateOnInitialize->SetActive(true);
  inited = true;
  startActive = true;
  // Starts the fading of knocks from now.
  lastMagAdded = Clock::Now();
  // Called by name; BreakObject cancels it by the same name.
  if (limitedByTime > 0) CallLater("BreakAfterTime", limitedByTime);
}

void zvBreakableObject::BreakAfterTime() {
  if (!isDestroyed) BreakObject();
}

void zvBreakableObject::SetInvincible(float seconds) {
  ignoreBreaking = true;
  invincibleTime = Clock::Now() + seconds;
}

bool zvBreakableObject::IsInvincible() { return !PassesInvincibility(); }

bool zvBreakableObject::PassesInvincibility() {
  if (invincibleTime <= 0) return true;
  if (Clock::Now() <= invincibleTime) return false;
  // Lifts ignoreBreaking along with the timer, since SetInvincible sets the two together.
  ignoreBreaking = false;
  invincibleTime = -1;
  return true;
}

void zvBreakableObject::CollisionBegan(const Collision& collision) {
  if (!startActive || !PassesInvincibility()) return;
  // Comes before the breakPoint test, so fire also reaches props that knocks can never break.
  if (collision.object && collision.object->Tag() == "fire") return HitByFire();
  if (breakPoint < 0 || isDestroyed) return;
  if (collision.object && invalidExplosionLayers.Contains(collision.object->Layer())) return;
  const float now = Clock::Now();
  // The share of the old sum that is left. With a fallOffSeconds of 1, a knock of 8 followed 0.25
  // seconds later by one of 5 gives 5 + 8 * 0.75 = 11, over the breakPoint of 10, though neither
  // would break it alone.
  const float kept = 1 - std::min((now - lastMagAdded) / fallOffSeconds, 1.0f);
  accumulatedColMag = Length(collision.relativeVelocity) + accumulatedColMag * kept;
  lastMagAdded = now;
  if (accumulatedColMag > breakPoint) BreakObject();
}

void zvBreakableObject::Frame() {
  if (startActive && breakIfInverted && !isDestroyed && Owner()->Up().y < kInvertedUp) BreakObject();
}

void zvBreakableObject::BreakObject() {
  if (!startActive) return;
  // While a timer is set, it alone decides, and one that has run out clears ignoreBreaking on the
  // way. Without a timer, ignoreBreaking blocks breaking for as long as it is set.
  if (invincibleTime > 0) {
    if (!PassesInvincibility()) return;
  } else if (ignoreBreaking) {
    return;
  }
  if (isDestroyed || Owner()->LocalScale().x < kShrunkScale) return;
  // Set before any message goes out, so a listener that breaks this prop again in response is
  // turned away above.
  isDestroyed = true;
  CancelCalls("BreakAfterTime");

  for (const Ref<SceneObject>& relay : relayObjects) {
    if (relay) relay->Send("ExplosionEvent", {}, IfUnheard::Ignore);
  }
  if (broadCastExplode) Owner()->Broadcast("Explode", {}, IfUnheard::Ignore);
  if (breakSound) zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), breakSound, sVolume, sPitch);

  if (spawnOnBreak) {
    // Without orientate the broken version keeps the rotation it was authored with.
    const Ref<SceneObject> broken = orientate
                                        ? Instantiate(spawnOnBreak, Owner()->Position(), Owner()->Rotation())
                                        : Instantiate(spawnOnBreak, Owner()->Position(), spawnOnBreak->Rotation());
    if (checkForSkin && broadcastSkin) {
      if (const Ref<zvClonedMaterial> group = broken->Get<zvClonedMaterial>()) group->SetClonedMaterial(broadcastSkin);
    }
    if (reduceForce > 0) {
      if (const Ref<zvExplosionKillTrigger> blast = broken->GetInChildren<zvExplosionKillTrigger>()) {
        // Replaces the authored force of the blast; HitExplosion sets reduceForce to 0.5, so props
        // set off by an explosion push less or more according to that value and not their own.
        blast->explosionForce = reduceForce;
      }
    }
  }
  Destroy(destroyOther ? destroyOther : Owner());
}

void zvBreakableObject::HitExplosion() {
  if (!startActive || isDestroyed) return;
  // Set before the break, which reads it. It stays set when explosions do not trigger this prop,
  // so a later break from another cause uses it too.
  reduceForce = kExplosionReducedForce;
  if (triggerByExplosion) BreakObject();
}

void zvBreakableObject::HitByNerf() {
  if (breakByNerf && !isDestroyed) BreakObject();
}

void zvBreakableObject::HitByBullet(const zvBulletMessage& message) {
  if (isDestroyed || triggerByBullet < 1 || !PassesInvincibility()) return;
  // Kill power adds up over shots and does not fade: with a triggerByBullet of 3, three hits of 1
  // break it. A hit that falls short sets off the thruster, if there is one.
  takenBullets += message.killPower;
  if (takenBullets >= triggerByBullet) return BreakObject();
  if (const Ref<zvInteraction::zvThrusterItem> thruster = Get<zvInteraction::zvThrusterItem>())
    thruster->ApplyThruster();
}

void zvBreakableObject::HitByFire() {
  if (isDestroyed || onFire) return;
  onFire = true;
  // For a dormant prop that fire triggers, fire only wakes it; no flame or burning starts from
  // this hit.
  if (triggerByFire && !startActive) return Initialize();
  if (canBurn) {
    if (!flamePrefab) flamePrefab = zvFireManager::defaultFlamePrefab();
    if (!firePosition) firePosition = Owner();
    if (flamePrefab) Instantiate(flamePrefab, firePosition->Position(), firePosition->Rotation(), Owner());
  }
  if (const Ref<zvInteraction::zvThrusterItem> thruster = Get<zvInteraction::zvThrusterItem>()) {
    thruster->ApplyThruster();
    // A prop with a thruster is launched instead of burnt, and clearing the flag lets the next
    // fire launch it again.
    onFire = false;
    return;
  }
  Start(Burn());
}

Routine zvBreakableObject::Burn() {
  if (canBurn && triggerByFire) co_await Seconds(burnTime);
  // Checked again after the wait, so that a fire put out by EndBurning in the meantime does not
  // break the prop. Without canBurn there is no wait and it breaks at once.
  if (triggerByFire && onFire) BreakObject();
}

void zvBreakableObject::EndBurning() {
  if (!onFire || !canBurn) return;
  const Ref<zvFireObject> fire = GetInChildren<zvFireObject>();
  // Without a flame to remove, the prop still counts as on fire.
  if (!fire) return;
  Destroy(fire->Owner());
  LogInfo("turn off fire");
  onFire = false;
}

void zvBreakableObject::PlayOneTime2D(const Ref<AudioClip>& clip, float volume, float pitch) {
  if (!clip) return;
  // Placed under the parent and not under this object, so the sound is not cut off when the prop
  // is destroyed.
  const Ref<SceneObject> player = SceneObject::Create("One shot audio", Owner()->Parent());
  player->SetPosition(Owner()->Position());
  const Ref<AudioSource> source = player->Add<AudioSource>();
  source->clip = clip;
  source->volume = volume;
  source->pitch = pitch;
  source->Play();
  Destroy(player, clip->Length());
}

void JointBreakMessenger::JointBroke(float /*force*/) {
  if (!target) return;
  target->Broadcast("OnJointBreak", {}, IfUnheard::Ignore);
  // Removes the messenger after its first report; without a target it stays.
  Destroy(Owner()->Get<JointBreakMessenger>());
}

}  // namespace game::zvPhysicsV2
