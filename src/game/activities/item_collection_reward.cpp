/*
 * Runs a collect-them-all game. Pickups look for the game in the scenes as they start, add
 * themselves to its list and report to it when taken. The game counts the reports against its
 * total, restarts the board's clock at the first and, once the total is reached, raises
 * onEarnReward and then completes the board's challenge. Reward components subscribe to that
 * event; the costume one shows an alert, unlocks its item and switches its content objects to
 * match ownership.
 */
#include "game/activities/item_collection_reward.h"

#include "engine/canvas/text.h"
#include "engine/render/renderer.h"
#include "game/activities/rewards/timed_boards.h"
#include "game/save/saved_information.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_layer_data.h"
#include "game/wraps/costumes/wraps_costume_entry.h"

namespace game {
namespace {

constexpr std::string_view kGameName = "zvItemCollectionReward";

/// Its own stream, so that the pickups' looks never change what else chance decides.
Random& LookChance() {
  // The seed is a constant, so the same order of draws gives the same turns and looks in every
  // run.
  static Static<Random> chance{Random(0x5e11)};
  return *chance;
}

}  // namespace

ZV_DESCRIBE(zvItemCollectionReward, "zvActivities") {
  ZV_FIELDS(remaining, destroyed, reward, jetpackDetected, useTime);
  ZV_OPERATIONS(ResetItems, UpdateText);
}
ZV_DESCRIBE(zvItemPickup, "zvActivities") {
  ZV_FIELDS(meshes, visual, allowRotation, smashOnly, broadcastExplosion, autoRotate);
  ZV_OPERATIONS(CollectItem, ResetItem);
}
ZV_DESCRIBE(zvItemCollectionRewardComponent, "zvActivities") {}
ZV_DESCRIBE(zvEarnCostume, "zvActivities") { ZV_FIELDS(costume, message, content); }
ZV_DESCRIBE(zvItemUnlock, "zvActivities") {}

// The game.

Ref<zvItemCollectionReward> zvItemCollectionReward::Instance() {
  Ref<zvItemCollectionReward>& instance = *s_instance;
  // A stored reference that no longer tests true falls through to a new search, whose result is
  // stored again through the alias.
  if (instance) return instance;
  instance = FindInScenes<zvItemCollectionReward>();
  if (!instance) instance = SceneObject::Create(std::string(kGameName))->Add<zvItemCollectionReward>();
  return instance;
}

void zvItemCollectionReward::Reset() { Instance()->ResetItems(); }

Ref<zvSnowFlakeTimer> zvItemCollectionReward::timer() {
  if (!_timer) _timer = Get<zvSnowFlakeTimer>();
  return _timer;
}

// The total grows with the list, so a pickup that starts late raises what is left: with 3 in total
// and 1 taken, adding one shows 3 remaining. Duplicates are not looked for, so a pickup must be
// added once.
void zvItemCollectionReward::AddItem(const Ref<zvItemPickup>& item) {
  items.Add(item);
  totalItems += 1;
  UpdateText();
}

void zvItemCollectionReward::UpdateText() {
  if (remaining) remaining->SetText(fmt::format("{}", totalItems - collectedItems));
  if (destroyed) destroyed->SetText(fmt::format("{}", collectedItems));
}

// Counts calls without looking at the item, and so relies on the pickup to report once a round.
// With a total of 3, the first call restarts the clock and the third raises the reward.
void zvItemCollectionReward::CollectItem(const Ref<zvItemPickup>& /*item*/) {
  const Ref<zvSnowFlakeTimer> board = timer();
  if (collectedItems == 0 && useTime && board) board->ResetTime();
  collectedItems += 1;
  if (collectedItems >= totalItems) {
    // Listeners run before the board is completed and before the texts show the last pickup.
    if (onEarnReward.HasSubscribers()) onEarnReward();
    if (board) board->ChallengeComplete();
  }
  UpdateText();
}

void zvItemCollectionReward::ResetItems() {
  // Back to zero, so that the next pickup again counts as the first and restarts the clock.
  collectedItems = 0;
  if (const Ref<zvSnowFlakeTimer> board = timer()) board->ResetBoard();
  for (const Ref<zvItemPickup>& item : items) {
    if (item) item->ResetItem();
  }
  totalItems = items.Count();
  UpdateText();
}

// The pickup.

void zvItemPickup::Started() {
  // The y angle alone is drawn; the other two keep what the scene gave them.
  if (allowRotation && visual) {
    Vec3 angles = visual->LocalEuler();
    angles.y = LookChance().Range(0.0f, 360.0f);
    visual->SetLocalEuler(angles);
  }
  // Unlike Instance(), this does not create a game. Where none is found the pickup still works,
  // but nothing counts it.
  if (const Ref<zvItemCollectionReward> game = FindInScenes<zvItemCollectionReward>()) {
    itemReward = game;
    game->AddItem(Ref<Self>(this));
  }
  ResetItem();
}

void zvItemPickup::Frame() {
  if (!autoRotate || !visual) return;
  Vec3 angles = visual->LocalEuler();
  // Scaled by the frame time, so the speed does not depend on the frame rate: a frame of 0.02 s
  // turns it by 0.5 degrees.
  angles.y += kTurnSpeed * Clock::Delta();
  visual->SetLocalEuler(angles);
}

void zvItemPickup::CollectItem() {
  if (isCollected) return;
  // Set before the game is told, so a second call in the same round ends at the check above.
  // ResetItem clears it.
  isCollected = true;
  if (itemReward) itemReward->CollectItem(Ref<Self>(this));
}

void zvItemPickup::ResetItem() {
  Owner()->SetActive(true);
  // Cleared whatever it shows, so that a game put back can be won again.
  isCollected = false;
  // Empty entries are left out first, so the draw below lands on a renderer that can be shown.
  List<Ref<Renderer>> looks;
  for (const Ref<Renderer>& mesh : meshes) {
    if (mesh) looks.Add(mesh);
  }
  if (looks.IsEmpty()) return;
  // The look of the last round may still be on, so they all go off before one is chosen.
  for (const Ref<Renderer>& look : looks) look->SetEnabled(false);
  looks[LookChance().Range(0, looks.Count())]->SetEnabled(true);
}

// The rewards.

void zvItemCollectionRewardComponent::Init() {
  // Enabled calls this at every enabling; the flag keeps the subscriptions in Initialize from
  // being added twice.
  if (std::exchange(inited, true)) return;
  Initialize();
}

void zvItemCollectionRewardComponent::Initialize() {
  CheckAllUnlocked();
  if (!unlocked) requireAlert = true;
  zvSavedInformation::GetInstance()->OnUpdateUnlockedCostumeItems.Add(this, &Self::CheckAllUnlocked);
  reward = Get<zvItemCollectionReward>();
  if (reward) reward->onEarnReward.Add(this, &Self::EarnReward);
}

void zvEarnCostume::CheckAllUnlocked() {
  // Without a costume this is false, so the content stays hidden.
  unlocked = costume && zvSavedInformation::IsCostumeItemUnlocked(costume->assetId);
  if (unlocked) {
    UnLockContent();
  } else {
    LockContent();
  }
}

void zvEarnCostume::EarnReward() {
  // Ownership is read afresh, before the unlock below. The alert shows even for an item already
  // owned, and the unlock is then skipped. Content for a newly unlocked item is left to the saved
  // information's event, which calls CheckAllUnlocked again.
  CheckAllUnlocked();
  ThrowAlert(message);
  if (!unlocked && costume) zvSavedInformation::UnlockCostumeItemById(costume->assetId);
}

void zvEarnCostume::UnLockContent() {
  for (const Ref<SceneObject>& shown : content) {
    if (shown) shown->SetActive(true);
  }
}

void zvEarnCostume::LockContent() {
  for (const Ref<SceneObject>& shown : content) {
    if (shown) shown->SetActive(false);
  }
}

void zvEarnCostume::ThrowAlert(std::string_view alert) {
  const auto data = MakeLayerData<zvUIAlertLayerData>(nullptr);
  data->message = std::string(alert);
  data->timed = true;
  data->duration = kAlertSeconds;
  LogInfo("DROP THE ALERT ... ! {}", alert);
  // With no system UI camera the alert is logged but not shown.
  if (const auto camera = zvUICameraManager::SystemUICamera()) camera->UpdateUILayer("phonealert", data);
}

}  // namespace game
