/*
 * Turns collectables dropped into a trigger into a value on a counter, and lets a gauge and an
 * exit react to that counter. A deposit runs from the trigger through CollectObject, which raises
 * the gauge's counter and then refreshes the gauge. The exit asks its own counter whether it is
 * full at the moment a visitor enters. Gauge and exit both hold back their first refresh until
 * scene loading is over. The cat box stands apart: it uses no counter and remembers its one
 * collectable in a flag.
 */
#include "game/mechanics/doors/rocket_fuel.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/avatar/controllers/portaloo_avatar_controller.h"
#include "game/core/counters/nads_object.h"
#include "game/core/scenes/scene_compiler.h"
#include "game/environment/effects/points_awarded.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/legacy/pin_hole_transition.h"
#include "game/save/achievements/achievement_object.h"

namespace game {

using zvInteraction::zvCollectable;
using zvInteraction::zvCollectableType;

ZV_DESCRIBE(zvRocketFuelCollectionPoint, "zvPhysics") {
  ZV_FIELDS(isCollecting, awardDisplay, awardLocation, puffLocation, objectParticle, depositSound, collectionType,
            rocketFuelDisplay);
}
ZV_DESCRIBE(zvRocketFuelTotalizerDisplay, "zvPhysics") {
  ZV_FIELDS(totalBar, lastCheck, completionAchievement, ready, levelsSet);
}
ZV_DESCRIBE(zvRocketExitPortaloo, "zvPhysics") { ZV_FIELDS(failSound, successSound, pinholeTransition, ready); }
ZV_DESCRIBE(zvPussyBoxController, "zvPhysics") { ZV_FIELDS(catRenderer, door, hasCat); }
ZV_DESCRIBE(zvActivateCatRocket, "zvPhysics") {
  ZV_FIELDS(rocketSound, rocketBody, activatedAnim);
  ZV_FIELDS_IN(kFactors, mult);
}

// The collection point.

void zvRocketFuelCollectionPoint::TriggerBegan(const Ref<Collider>& other) {
  // The tag and the collectable are looked up through the attached rigid body, not on the collider
  // that touched the trigger, so an object whose colliders sit on child objects is still
  // recognised.
  if (!isCollecting || !other) return;
  const Ref<RigidBody> body = other->AttachedBody();
  if (!body || body->Owner()->Tag() != "Special") return;
  const auto collectable = body->Get<zvCollectable>();
  if (!collectable || collectable->collectableType != collectionType) return;
  CollectObject(collectable);
}

void zvRocketFuelCollectionPoint::CollectObject(const Ref<zvCollectable>& collectable) {
  // An object that refuses collection leaves here, before any reward, sound or payment.
  if (!collectable || !collectable->CanCollect()) return;
  collectable->SetCollected();
  if (awardDisplay && awardLocation) {
    const auto shown = Instantiate(awardDisplay, awardLocation->Position(), awardLocation->Rotation());
    // The number is set on a component found among the copy's children; a template without one
    // still appears, but gets no award to show.
    if (const auto points = shown ? shown->GetInChildren<zvPointsAwarded>() : nullptr)
      points->SetAward(collectable->GetAward());
  }
  if (objectParticle) {
    const Vec3 at = puffLocation ? puffLocation->Position() : collectable->Owner()->Position();
    if (const auto puff = Instantiate(objectParticle, at, collectable->Owner()->Rotation()))
      puff->SetName(puff->Name() + "rocketpuff");
  }
  // Read into a local before RemoveCollectable, because the payment below still needs it after the
  // object has been given up.
  const int award = collectable->GetAward();
  collectable->RemoveCollectable();
  if (depositSound) zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), depositSound, 1, 1);
  // Without a gauge the deposit is still rewarded and removed, but it is added to no counter.
  if (!rocketFuelDisplay) return;
  // The point fills its gauge's counter itself: nothing else pays a deposit into it.
  if (rocketFuelDisplay->nads) rocketFuelDisplay->nads->AddToValue(award, nullptr);
  // Has to follow the payment, since the gauge reads the counter afresh.
  rocketFuelDisplay->UpdateDisplay();
}

// The gauge.

void zvRocketFuelTotalizerDisplay::LateFrame() {
  // Lets the first refresh through once, on the first late frame after loading has ended.
  if (ready || zvSceneCompiler::IsLoading()) return;
  ready = true;
  levelsSet = true;
  UpdateDisplay();
}

void zvRocketFuelTotalizerDisplay::UpdateDisplay() {
  if (!nads) return;
  const int value = nads->GetValue("");
  const int most = nads->maximumValue;
  // The bar stops at the maximum even if the counter goes beyond it: with a maximum of 50, a value
  // of 60 is shown as 50.
  const int shown = std::min(value, most);
  // Since lastCheck starts at -1, a counter at 0 is still drawn the first time. Once the gauge
  // shows its maximum, further deposits end here, so the achievement is not requested again while
  // the maximum stays the same.
  if (shown == lastCheck) return;
  if (totalBar) {
    // A maximum of zero or less counts as full, which also avoids dividing by zero. Out of 50, a
    // value of 20 gives a y scale of 0.4, and 0 gives 0.03 instead of a flat bar.
    const float share = most > 0 ? static_cast<float>(shown) / static_cast<float>(most) : 1.0f;
    Vec3 scale = totalBar->LocalScale();
    scale.y = Clamp(share, kLowestBar, 1.0f);
    totalBar->SetLocalScale(scale);
  }
  lastCheck = shown;
  if (value >= most && completionAchievement) completionAchievement->UnlockAchievement(nullptr);
}

// The exit portaloo.

Ref<zvAvatarController> zvRocketExitPortaloo::avatarController() {
  // Once found, the controller is kept; until then each call searches again.
  if (!_avatarController) _avatarController = Get<zvAvatarController>();
  return _avatarController;
}

bool zvRocketExitPortaloo::isAvailable() {
  const auto controller = avatarController();
  return controller && controller->available();
}

namespace {

/// The cubicle's own controller, and not one of its kinds.
Ref<zvPortalooAvatarController> PlainPortaloo(const Ref<zvAvatarController>& controller) {
  // Compares the exact type, so a controller of a derived type gives null here although the cast
  // below would accept it.
  if (!controller || &controller->GetType() != &zvPortalooAvatarController::StaticType()) return nullptr;
  return controller.As<zvPortalooAvatarController>();
}

}  // namespace

void zvRocketExitPortaloo::Started() {
  // With any other type of controller nothing is subscribed, and entering or leaving has no effect
  // through this class.
  if (const auto loo = PlainPortaloo(avatarController())) {
    loo->OnPreExitPortaloo.Add(this, &Self::PlayerExit);
    loo->OnEnterPortaloo.Add(this, &Self::PlayerEnter);
  }
}

void zvRocketExitPortaloo::LateFrame() {
  if (ready || zvSceneCompiler::IsLoading()) return;
  ready = true;
  UpdateDisplay();
}

void zvRocketExitPortaloo::UpdateDisplay() {
  // The flag is only cleared in this class: a counter that later falls below full does not turn
  // autoExit back on.
  if (!nads || !nads->IsFull("")) return;
  if (const auto loo = PlainPortaloo(avatarController())) loo->autoExit = false;
}

void zvRocketExitPortaloo::PlayerEnter(const Ref<zvAvatar>& /*avatar*/) {
  LogInfo("player enter this loo");
  // The counter is asked again on entry, so the outcome follows its present value and not the last
  // refresh.
  if (nads && nads->IsFull("")) {
    if (successSound) zvMusicChannelManager::SoundPlayOneTime(successSound);
    if (pinholeTransition) pinholeTransition->ActivateTransition();
    return;
  }
  LogInfo("No fuel ...");
  if (failSound) zvMusicChannelManager::SoundPlayOneTime(failSound);
}

void zvRocketExitPortaloo::PlayerExit(const Ref<zvAvatar>& /*avatar*/) { LogInfo("player exit this loo"); }

// The cat box.

void zvPussyBoxController::SetEmpty() {
  // The two renderers and hasCat change together here and in SetFull. The box starts through this
  // method, so it begins empty however the renderers were set in the scene.
  if (catRenderer) catRenderer->SetEnabled(false);
  if (door) door->SetEnabled(false);
  hasCat = false;
}

void zvPussyBoxController::SetFull() {
  if (catRenderer) catRenderer->SetEnabled(true);
  if (door) door->SetEnabled(true);
  hasCat = true;
}

void zvPussyBoxController::TriggerBegan(const Ref<Collider>& other) {
  // A full box ignores whatever else is dropped in. Unlike the collection point, this reads the
  // tag and the collectable from the collider itself, so they have to sit on the same object as
  // the collider.
  if (hasCat || !other || other->Owner()->Tag() != "Special") return;
  const auto collectable = other->Get<zvCollectable>();
  if (!collectable || collectable->collectableType != zvCollectableType::CAT) return;
  SetFull();
  // The collectable is only marked as collected; the box neither removes it nor pays out its
  // award.
  collectable->SetCollected();
}

}  // namespace game
