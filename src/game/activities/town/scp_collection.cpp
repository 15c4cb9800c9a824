/*
 * Takes carried objects at a trigger and shows a running score on a board. At the point,
 * TriggerBegan filters what enters and both outcomes run through Deposit, which marks the
 * collectable, shows points and puff, and removes it. The board waits in LateFrame for scene
 * loading to finish, reads the two bar heights once, and then UpdateDisplay places the bars and
 * texts from the counter's value.
 */
#include "game/activities/town/scp_collection.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/counters/nads_object.h"
#include "game/core/scenes/scene_compiler.h"
#include "game/core/texts.h"
#include "game/environment/effects/points_awarded.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/frog/costume/costume_manager.h"

namespace game::zvActivities {

using zvInteraction::zvCollectable;
using zvInteraction::zvCollectableType;

ZV_DESCRIBE(zvSCPCollectionPoint, "zvActivities") {
  ZV_FIELDS(isCollecting, awardDisplay, penaltyDisplay, awardLocation, puffLocation, objectParticle, depositSound,
            collectionType, disposeType, targetDispatch, checkToiletRoll);
}
ZV_DESCRIBE(zvSCPTotalizerDisplay, "zvActivities") {
  ZV_FIELDS(totalBar, targetBar, redBar, rewardBar, targetTextDisplay, totalTextDisplay, lastCheck, startY, maxY,
            isChecking, levelsSet, ready);
}

// The collection point.

void zvSCPCollectionPoint::TriggerBegan(const Ref<Collider>& other) {
  if (!isCollecting || !other) return;
  const Ref<RigidBody> body = other->AttachedBody();
  if (!body || body->Owner()->Tag() != "Special") return;
  const auto collectable = body->Get<zvCollectable>();
  if (!collectable) return;
  // The penalty type is tested first, so if both types were set alike the object would be charged
  // for, not rewarded.
  if (collectable->collectableType == disposeType) {
    DisposeObject(collectable);
  } else if (collectable->collectableType == collectionType) {
    CollectObject(collectable);
  }
}

void zvSCPCollectionPoint::CollectObject(const Ref<zvCollectable>& collectable) { Deposit(collectable, false); }

void zvSCPCollectionPoint::DisposeObject(const Ref<zvCollectable>& collectable) { Deposit(collectable, true); }

void zvSCPCollectionPoint::Deposit(const Ref<zvCollectable>& collectable, bool penalty) {
  if (!collectable || !collectable->CanCollect()) return;
  if (penalty) {
    collectable->SetDisposed();
  } else {
    collectable->SetCollected();
  }
  if (targetDispatch) targetDispatch->Send("CollectObject", {}, IfUnheard::Ignore);
  if (!penalty && collectionType == zvCollectableType::BOGROLL)
    zvCostumeManager::UnlockAccessoryItemAll("facemask", "facemaskmessage");
  const Ref<SceneObject> shownTemplate = penalty ? penaltyDisplay : awardDisplay;
  if (shownTemplate) {
    const Ref<SceneObject> at = awardLocation ? awardLocation : Owner();
    if (const auto shown = Instantiate(shownTemplate, at->Position(), at->Rotation()))
      if (const auto points = shown->GetInChildren<zvPointsAwarded>()) {
        if (penalty) {
          points->SetPenalty(collectable->GetPenalty());
        } else {
          points->SetAward(collectable->GetAward());
        }
      }
  }
  if (objectParticle) {
    const Vec3 at = puffLocation ? puffLocation->Position() : collectable->Owner()->Position();
    if (const auto puff = Instantiate(objectParticle, at, collectable->Owner()->Rotation()))
      puff->SetName("object particle zvSCPCollection");
  }
  // Removal comes after the penalty or award, the position and the rotation have been read from
  // the collectable. The sound is played at the point's own place, so it does not need the object.
  collectable->RemoveCollectable();
  if (depositSound) zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), depositSound, 1, 1);
}

// The totalizer.

void zvSCPTotalizerDisplay::LateFrame() {
  if (ready || zvSceneCompiler::IsLoading()) return;
  ready = true;
  SetLevels();
  UpdateDisplay();
}

void zvSCPTotalizerDisplay::SetLevels() {
  // Heights are taken once, because UpdateDisplay moves totalBar; a later reading would take the
  // raised bar for the empty level.
  if (std::exchange(levelsSet, true)) return;
  if (totalBar) startY = totalBar->Position().y;
  if (targetBar) maxY = targetBar->Position().y;
}

void zvSCPTotalizerDisplay::UpdateDisplay() {
  if (!nads) return;
  // Values over 1500 are shown as 1500, which keeps the share at 1 or less and the bar from
  // passing its mark. lastCheck starts at -1, so a first value of 0 is still drawn.
  const int value = std::min(nads->GetValue(""), kTarget);
  if (value == lastCheck) return;
  const float share = static_cast<float>(value) / kTarget;
  if (totalTextDisplay) totalTextDisplay->SetText(FormatThousands(value));
  if (targetTextDisplay) targetTextDisplay->SetText(FormatThousands(kTarget));
  if (redBar) {
    Vec3 scale = redBar->LocalScale();
    scale.y = share;
    redBar->SetLocalScale(scale);
  }
  if (totalBar) {
    Vec3 at = totalBar->Position();
    // With startY 2, maxY 10 and a value of 750, the share is 0.5 and the bar stands at 6.
    at.y = startY + share * (maxY - startY);
    totalBar->SetPosition(at);
  }
  lastCheck = value;
}

}  // namespace game::zvActivities
