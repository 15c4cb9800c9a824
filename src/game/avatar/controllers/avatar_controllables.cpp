/*
 * Plug-ins that act when a controller starts and ends: they crash a seat on hard blows, switch
 * objects, collect items and achievements, or play sounds. Their activation and deactivation
 * overrides call the base first, so `activeAvatar` is set for the rest of an activation and
 * already empty for the rest of a deactivation. The collision kinds listen only between the two.
 * The kinds that collect something choose their controller in `Init`, before the base subscribes
 * to it, and report an item that is already unlocked straight away.
 */
#include "game/avatar/controllers/avatar_controllables.h"

#include "engine/audio/audio_clip.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_collision_detection.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/seated_avatar_controller.h"
#include "game/core/objects/object.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/mechanics/setpieces/object_impact_placement.h"
#include "game/players/player.h"
#include "game/save/achievements/achievement_object.h"
#include "game/save/collectables/collectable_identity.h"
#include "game/save/saved_information.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_layer_data.h"

namespace game {

ZV_DESCRIBE(zvCollisionAvatarControllable, "zvIPACS") { ZV_FIELDS(avatarCollision); }
ZV_DESCRIBE(zvBoatCollisionAvatarControllable, "zvIPACS") {}
ZV_DESCRIBE(zvDingyCollisionAvatarControllable, "zvIPACS") {}
ZV_DESCRIBE(zvJetSkiCollisionAvatarControllable, "zvIPACS") {}
ZV_DESCRIBE(zvMopedCollisionAvatarContrllable, "zvIPACS") {}
ZV_DESCRIBE(zvActivateTargetAvatarControllable, "zvIPACS") { ZV_FIELDS(target); }
ZV_DESCRIBE(zvActivationAvatarControllable, "zvIPACS") { ZV_FIELDS(activatedOnEntry); }
ZV_DESCRIBE(zvCollectAvatarControllable, "zvIPACS") {
  ZV_FIELDS(targetAvatarController, collectable, alertTemplate, OnDisplayCollected, OnStartCollection, OnEndCollection);
  ZV_OPERATIONS(CollectItem, DisplayCollected);
}
ZV_DESCRIBE(zvSoundAvatarControllable, "zvIPACS") {
  ZV_FIELDS(openSound, randomOverride, closeSound, randomOverridePossibility);
}
ZV_DESCRIBE(zvPlinthSoundAvatarControllable, "zvIPACS") { ZV_FIELDS(activateSound, deactivateSound); }
ZV_DESCRIBE(zvTeleporterEntranceAvatarControllable, "zvIPACS") {
  ZV_FIELDS(actionParticle, destination, activateSound);
}
ZV_DESCRIBE(zvUnlockAchievementAvatarControllable, "zvIPACS") {
  ZV_FIELDS(achievement, OnDisplayCollected, OnStartCollection, OnEndCollection);
}

namespace {

// The limits are squared so that no root is needed: a blow at 7 gives 49 and passes 43.56, one at
// 6.5 gives 42.25 and does not. `kBodyCrash` is the same limit written out.
constexpr float kRiderCrash = 6.6f * 6.6f;  ///< Squared speed at which a blow to the rider crashes.
constexpr float kHullCrash = 16 * 16;       ///< Squared speed at which a blow to the hull does.
// The root of 250 is about 15.8, so this lies just under the hull's limit of 256.
constexpr float kSurfaceCrash = 250;        ///< Squared speed at which the ground does.
constexpr float kBodyCrash = 43.56f;        ///< Squared speed at which a loose body does.
constexpr float kHeavyBody = 10;            ///< Kilograms below which a body never crashes a boat.
constexpr float kRiderSettledSeconds = 1;   ///< A rider who has just sat down hits the seat, not the ground.
constexpr std::string_view kRiderCollider = "RiderCollider";

// The rider's collider is known only by its object's name, so renaming that object turns blows to
// the rider into blows to the hull. A trigger entry has no own collider and is never a rider hit.
bool IsRiderHit(const zvAvatarCollisionData& collision) {
  return collision.ownCollider && collision.ownCollider->Owner()->Name() == kRiderCollider;
}

float SquaredSpeed(const zvAvatarCollisionData& collision) {
  return Dot(collision.relativeVelocity, collision.relativeVelocity);
}

// Empty when the controller is not a seat; the collision handlers then do nothing.
Ref<zvSeatedAvatarController> SeatOf(const zvAvatarControllable& controllable) {
  return controllable.avatarController.As<zvSeatedAvatarController>();
}

float SeatedSeconds(const Ref<zvSeatedAvatarController>& seat) { return seat->placementTime->Seconds(); }

}  // namespace

void zvCollisionAvatarControllable::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  if (avatarCollision) avatarCollision->OnCollisionEvent.AddOnce(this, &Self::OnCollisionEvent);
}

void zvCollisionAvatarControllable::DeactivateControls(const Ref<zvAvatar>& avatar) {
  Base::DeactivateControls(avatar);
  if (avatarCollision) avatarCollision->OnCollisionEvent.Remove(this, &Self::OnCollisionEvent);
}

// The limit depends on what was hit and on which of the own colliders was struck. `threshold`
// serves world objects only; scenery and loose bodies have limits of their own.
void zvBoatCollisionAvatarControllable::OnCollisionEvent(const zvAvatarCollisionData& collision) {
  const Ref<zvSeatedAvatarController> seat = SeatOf(*this);
  if (!seat) return;
  const float speed = SquaredSpeed(collision);
  const bool riderHit = IsRiderHit(collision);
  const float threshold = riderHit ? kRiderCrash : kHullCrash;
  switch (collision.collisionType) {
    case zvCollisionType::SURFACE:
      // Leaves out trigger entries, which have no own collider.
      if (!collision.ownCollider) return;
      // After the first second, a rider who touches scenery crashes at any speed. Before that the
      // contact falls through to the general limit: at speed 10, which is 100 squared, nothing
      // happens after half a second, but after two seconds the seat crashes.
      if (riderHit && SeatedSeconds(seat) > kRiderSettledSeconds) {
        LogError("crash RIDER COLLIDER ");
        return seat->Crash(speed);
      }
      if (speed > kSurfaceCrash) seat->Crash(speed);
      return;
    case zvCollisionType::BODY:
      // No own collider is asked for here, so a loose body that enters the trigger can crash the
      // seat as well.
      if (speed <= kBodyCrash) return;
      LogError("crash body {}", speed);
      return seat->Crash(speed);
    case zvCollisionType::OBJECT: break;
  }
  const Ref<zvObject> object = collision.obj;
  // At speed 10 a blow to the rider passes, as 100 is over 43.56, but the same blow to the hull
  // does not reach 256.
  if (!object || !collision.ownCollider || speed <= threshold) return;
  if (object->IsCreature()) {
    // The avatar's own object is a creature here too, and must not crash the seat that it sits on.
    if (activeAvatar && object == activeAvatar->obj()) return;
    LogError("crash isCreature {}", speed);
  } else if (object->IsVehicle()) {
    LogError("crash vehicle v{}", speed);
  } else if (collision.body && collision.body->Mass() >= kHeavyBody) {
    LogError("crash body v{}", speed);
  } else {
    return;
  }
  // Reached by the three kinds of object that passed; the lighter ones have returned.
  seat->Crash(speed);
}

// Milder than the boat's rules: scenery crashes the seat only through the rider, so the vehicle's
// own colliders may hit the ground at any speed. Heavy objects that are neither creature nor
// vehicle are ignored.
void zvMopedCollisionAvatarContrllable::OnCollisionEvent(const zvAvatarCollisionData& collision) {
  const Ref<zvSeatedAvatarController> seat = SeatOf(*this);
  if (!seat) return;
  const float speed = SquaredSpeed(collision);
  switch (collision.collisionType) {
    case zvCollisionType::SURFACE:
      if (IsRiderHit(collision) && SeatedSeconds(seat) > kRiderSettledSeconds) seat->Crash(speed);
      return;
    case zvCollisionType::BODY:
      if (speed > kBodyCrash) seat->Crash(speed);
      return;
    case zvCollisionType::OBJECT:
      if (collision.obj && (collision.obj->IsCreature() || collision.obj->IsVehicle()) && speed > kBodyCrash) {
        seat->Crash(speed);
      }
      return;
  }
}

void zvActivateTargetAvatarControllable::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  if (target && avatar) target->AwaitObject(avatar->obj());
}

// Switched off at setup, so that the objects stay hidden until the first activation and not just
// after the first deactivation.
void zvActivationAvatarControllable::Initialize() {
  Base::Initialize();
  for (const auto& object : activatedOnEntry) {
    if (object) object->SetActive(false);
  }
}

void zvActivationAvatarControllable::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  for (const auto& object : activatedOnEntry) {
    if (object) object->SetActive(true);
  }
}

void zvActivationAvatarControllable::DeactivateControls(const Ref<zvAvatar>& avatar) {
  Base::DeactivateControls(avatar);
  for (const auto& object : activatedOnEntry) {
    if (object) object->SetActive(false);
  }
}

// The target replaces any controller set from outside, so this plug-in can follow a controller on
// another object. It must be in place before the base call, which does nothing without one.
void zvCollectAvatarControllable::Init() {
  if (!targetAvatarController) targetAvatarController = Get<zvAvatarController>();
  avatarController = targetAvatarController;
  Base::Init();
}

void zvCollectAvatarControllable::Initialize() {
  Base::Initialize();
  if (!collectable) return;
  // An item unlocked earlier is shown as collected without subscribing, so `CollectItem` does not
  // run for it and the alert is not repeated.
  if (zvSavedInformation::IsItemUnlocked(collectable->assetId)) {
    OnDisplayCollected();
  } else {
    collectable->OnCollect.AddOnce(this, &Self::CollectItem);
  }
}

void zvCollectAvatarControllable::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  // The base call has stored the avatar by now, which `DisplayAlert` needs if collecting leads to
  // `CollectItem` at once.
  if (collectable) collectable->CollectSimple();
  OnStartCollection();
}

void zvCollectAvatarControllable::DeactivateControls(const Ref<zvAvatar>& avatar) {
  Base::DeactivateControls(avatar);
  OnEndCollection();
}

// An item with an empty id is not saved, but its display event and alert still follow.
void zvCollectAvatarControllable::CollectItem() {
  if (collectable && !collectable->assetId.empty()) zvSavedInformation::UnlockItemById(collectable->assetId);
  OnDisplayCollected();
  DisplayAlert(alertTemplate);
}

void zvCollectAvatarControllable::DisplayAlert(const zvNotificationAlertTemplate& alert) {
  const auto record = std::make_shared<zvUIAlertLayerData>();
  record->message = alert.alertMessage;
  record->timed = alert.timed;
  record->duration = alert.duration;
  // Only a player's avatar gets the alert. If the item is collected while nobody is in control, it
  // is unlocked without one.
  if (!activeAvatar || !activeAvatar->isControlledByPlayer) return;
  record->player = activeAvatar->player();
  LogInfo("DROP THE ALERT ... ! {}", alert.alertMessage);
  if (const Ref<zvUICamera> camera = zvUICameraManager::PlayerUICamera(record->player))
    camera->UpdateUILayer(alert.alertUILayer, record);
}

void zvSoundAvatarControllable::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  Ref<AudioClip> entry = openSound;
  // The override plays when the draw and the possibility add up to more than 1: with 0.25, the
  // draw must be above 0.75. At 0 a draw of up to 1 never gets there, and `openSound` stays.
  if (randomOverride && RandomValue() + randomOverridePossibility > 1) entry = randomOverride;
  zvMusicChannelManager::SoundPlayOneTime(entry, "ui");
}

void zvSoundAvatarControllable::DeactivateControls(const Ref<zvAvatar>& avatar) {
  Base::DeactivateControls(avatar);
  zvMusicChannelManager::SoundPlayOneTime(closeSound, "ui");
}

void zvPlinthSoundAvatarControllable::PlayActivate() {
  if (activateSound) zvMusicChannelManager::SoundPlayOneTime(activateSound, "ui");
}

void zvPlinthSoundAvatarControllable::PlayDeactivate() {
  if (deactivateSound) zvMusicChannelManager::SoundPlayOneTime(deactivateSound, "ui");
}

void zvTeleporterEntranceAvatarControllable::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  if (actionParticle) actionParticle->Play();
  // The sound is played at the avatar's location, so it needs an avatar; the particles do not.
  if (activateSound && avatar) {
    zvMusicChannelManager::SoundPlayOneTimeSpace(avatar->location(), activateSound, 1, 1);
  }
}

// Unlike `zvCollectAvatarControllable`, this keeps a controller that it has been given, and looks
// on its own object only when there is none.
void zvUnlockAchievementAvatarControllable::Init() {
  if (!avatarController) avatarController = Get<zvAvatarController>();
  Base::Init();
}

void zvUnlockAchievementAvatarControllable::Initialize() {
  Base::Initialize();
  if (!achievement) return;
  // Either the display event is raised now or the trigger is awaited, so an achievement unlocked
  // earlier is not announced again by this plug-in.
  if (achievement->IsUnlocked()) {
    OnDisplayCollected();
  } else {
    achievement->OnTriggerAchievement.AddOnce(this, &Self::TriggerAchievement);
  }
}

void zvUnlockAchievementAvatarControllable::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  // Raised before the unlock, so its listeners have run by the time the achievement is triggered.
  OnStartCollection();
  // Without an avatar, its notice goes to no player in particular.
  if (achievement) achievement->UnlockAchievement(nullptr);
}

void zvUnlockAchievementAvatarControllable::DeactivateControls(const Ref<zvAvatar>& avatar) {
  Base::DeactivateControls(avatar);
  // Raised at the end of each stay, whether or not an achievement is set.
  OnEndCollection();
}

}  // namespace game
