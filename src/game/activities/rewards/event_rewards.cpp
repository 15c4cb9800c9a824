/*
 * Hands out costume items when events in the world call these components, and lets scene objects
 * react to who owns them. Outfits go frog by frog through one shared helper, which separates the
 * message from the unlock, while accessories go through a single call for all. The helicopter
 * components also read ownership back, to choose between a reward and a scoreboard or to show an
 * object.
 */
#include "game/activities/rewards/event_rewards.h"

#include "game/frog/costume/costume_manager.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_manager.h"
#include "game/phone/notification_center.h"

namespace game::zvActivities {

ZV_DESCRIBE(zvNotifyGinger, "zvActivities") { ZV_OPERATIONS(NotifyGinger); }
ZV_DESCRIBE(zvXmasNotification, "zvActivities") { ZV_OPERATIONS(NotifyCatInTheHat, NotifyGrinch); }
ZV_DESCRIBE(zvUnlockAlligatorHat, "zvActivities") { ZV_OPERATIONS(NotifyAlligator); }
ZV_DESCRIBE(zvCollectPilothat, "zvActivities") { ZV_OPERATIONS(ActivateHat); }
ZV_DESCRIBE(zvHelicopterChallengeNotification, "zvActivities") {
  ZV_FIELDS(isComplete);
  ZV_OPERATIONS(ChallengeCompleteHelicopter, NotifyPilot);
}
ZV_DESCRIBE(zvHelicopterDetection, "zvActivities") {}

namespace {

constexpr int kFirstSlot = 1;
constexpr int kLastSlot = 4;

/// The outfit for each frog of player slots 1 to 4 that the registry knows, with the message for those who can read
/// it now: a phone that is closed, and a frog neither killed nor done for.
void RewardOutfitToPresentFrogs(std::string_view outfitId, const std::string& message) {
  const auto registry = zvDepreciated::zvFrogManager::GetInstance();
  // Without a registry nobody is rewarded, and an empty slot below is skipped without ending the
  // loop.
  if (!registry) return;
  for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
    const Ref<zvFrogData> frog = registry->GetFrogByPlayerNum(slot);
    if (!frog) continue;
    const int playerNum = frog->playerNum();
    // These conditions hold back only the message. A frog with its phone open, for instance, gets
    // no notification but still receives the outfit below.
    if (!frog->PhoneIsOpen() && !frog->HasBeenKilled() && !frog->GetIsDoneFor()) {
      if (const auto centre = zvOSNotificationCenter::GetInstance()) centre->AddNotification(message, playerNum);
    }
    zvCostumeManager::UnlockOutfit(outfitId, playerNum);
  }
}

}  // namespace

bool AnyPlayerOwnsAccessory(std::string_view accessoryId) {
  // Number 0 is checked too, unlike in the reward loop, which starts at slot 1, so five numbers
  // are asked in all.
  for (int playerNum = 0; playerNum <= kLastSlot; ++playerNum) {
    if (zvCostumeManager::CheckAccessoryUnlocked(accessoryId, playerNum)) return true;
  }
  return false;
}

void zvNotifyGinger::NotifyGinger() {
  zvCostumeManager::UnlockOutfit("gingerbreadman", kLastSlot);
  RewardOutfitToPresentFrogs("gingerbreadman", "gingerbreadmanmessage");
}

void zvXmasNotification::NotifyGrinch() { RewardOutfitToPresentFrogs("grinch", "grinchmessage"); }

void zvXmasNotification::NotifyCatInTheHat() { RewardOutfitToPresentFrogs("cat", "catinthehatmessage"); }

void zvUnlockAlligatorHat::NotifyAlligator() {
  zvCostumeManager::UnlockAccessoryItemAll("alligatorhat", "alligatorhatmessage");
}

void zvCollectPilothat::ActivateHat(int playerNum) {
  zvCostumeManager::UnlockAccessoryItemAll("pilothatbloody", "pilothatbloodymessage");
  // The unlock above is for everyone, but only the player passed in is made to wear the hat.
  zvCostumeManager::SetAccessoryByName("pilothatbloody", playerNum);
  Owner()->SetActive(false);
}

void zvHelicopterChallengeNotification::ChallengeCompleteHelicopter() {
  // The flag is set in the same step as it is tested, so later calls do nothing, whichever branch
  // the first one took.
  if (std::exchange(isComplete, true)) return;
  // One owner among the players is enough to get the scoreboard instead of the hat. The message
  // may go unheard without complaint.
  if (AnyPlayerOwnsAccessory("pilothat")) {
    Owner()->Send("JSViewScoreBoard", {}, IfUnheard::Ignore);
    return;
  }
  NotifyPilot();
}

void zvHelicopterChallengeNotification::NotifyPilot() {
  zvCostumeManager::UnlockAccessoryItemAll("pilothat", "pilothatmessage");
}

// Ownership is read once, at the start; a hat unlocked afterwards does not show the object through
// this component until Started runs again.
void zvHelicopterDetection::Started() { Owner()->SetActive(AnyPlayerOwnsAccessory("pilothat")); }

}  // namespace game::zvActivities
