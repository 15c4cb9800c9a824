/*
 * Times challenge runs on a text in the world and gives out rewards at the finish. In the usual
 * course ResetTime starts the clock, Frame refreshes the text, and Complete freezes it and lets
 * only the first finish through to HoldCamera, which runs the reward after the camera. The flags
 * hasStarted and isComplete steer all of this. The snowflake results set isComplete in their own
 * routine instead, and the detection component merely picks which object to show.
 */
#include "game/activities/rewards/timed_boards.h"

#include "engine/canvas/text.h"
#include "game/camera/player_camera_component.h"
#include "game/frog/costume/costume_manager.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_manager.h"
#include "game/phone/notification_center.h"

namespace game {
namespace {

constexpr int kPlayerSlots = 4;
constexpr std::array<std::string_view, 3> kFlyHeads{"flyhead", "flyheadhat", "flyheadspace"};

/// The frogs of player slots 1 to 4 that the frog registry knows.
List<Ref<zvFrogData>> PresentFrogs() {
  List<Ref<zvFrogData>> frogs;
  const Ref<zvDepreciated::zvFrogManager> manager = zvDepreciated::zvFrogManager::GetInstance();
  if (!manager) return frogs;
  for (int slot = 1; slot <= kPlayerSlots; ++slot) {
    // Absent slots are left out, so an index in the list is not a slot number; callers ask the
    // frog for its playerNum.
    if (Ref<zvFrogData> frog = manager->GetFrogPlayer(slot)) frogs.Add(std::move(frog));
  }
  return frogs;
}

/// The message of the outfit to every frog that may read it, and the outfit to every frog.
void RewardFrogs(bool easy) {
  const Ref<zvOSNotificationCenter> centre = zvOSNotificationCenter::GetInstance();
  for (const Ref<zvFrogData>& frog : PresentFrogs()) {
    const int player = frog->playerNum();
    // A frog that fails this test, or a null centre, costs only the message; the outfit is
    // unlocked either way.
    if (!frog->PhoneIsOpen() && !frog->HasBeenKilled() && !frog->GetIsDoneFor() && centre) {
      centre->TriggerNotification(easy ? "satunmessage" : "satanmessage", player);
    }
    zvCostumeManager::UnlockOutfit(easy ? "satun" : "satan", player);
  }
}

bool AnyUnlocked(std::string_view accessory) {
  // Starts at number 0, whereas PresentFrogs starts at slot 1.
  for (int player = 0; player <= kPlayerSlots; ++player) {
    if (zvCostumeManager::CheckAccessoryUnlocked(accessory, player)) return true;
  }
  return false;
}

}  // namespace

ZV_DESCRIBE(zvTimedChallengeBoard, "zvActivities") {
  ZV_FIELDS(timeTaken, overrideCamera);
  ZV_OPERATIONS(ResetBoard, ResetTime, UpdateTime);
}
ZV_DESCRIBE(zvFlyChallengeTimer, "zvActivities") {
  ZV_FIELDS(backPack);
  ZV_OPERATIONS(BackPackDetected, ChallengeCompleteSatun, ChallengeCompleteSatan);
}
ZV_DESCRIBE(zvPumpkinTimer, "zvActivities") {}
ZV_DESCRIBE(zvSnowFlakeTimer, "zvActivities") {
  ZV_OPERATIONS(ChallengeComplete, ChallengeCompleteSatun, ChallengeCompleteSatan);
}
ZV_DESCRIBE(zvFlyChallengeResults, "zvActivities") { ZV_OPERATIONS(ChallengeCompleteFly); }
ZV_DESCRIBE(zvSnowflakeResults, "zvActivities") {
  ZV_FIELDS(activateMan);
  ZV_OPERATIONS(ChallengeCompleteSnowflake);
}
ZV_DESCRIBE(zvFlyChallengeDetection, "zvActivities") { ZV_FIELDS(flyChallenge, noFlyChallenge); }

// The family.

std::string zvTimedChallengeBoard::GetTimeElapsedString(float seconds) {
  // For 125.7 seconds this gives 2 minutes and a rest of 5, shown as "2:05". There are no hours:
  // 3605 seconds reads "60:05".
  const int minutes = FloorToInt(seconds / 60);
  const int rest = FloorToInt(seconds - 60.0f * static_cast<float>(minutes));
  return fmt::format("{}:{:02}", minutes, rest);
}

void zvTimedChallengeBoard::ResetBoard() {
  // Stops the refreshes in Frame and shows zero. isComplete is left as it is; ResetTime clears it.
  hasStarted = false;
  if (timeTaken) timeTaken->SetText(GetTimeElapsedString(0));
}

void zvTimedChallengeBoard::ResetTime() {
  isComplete = false;
  hasStarted = true;
  // Setting both times together puts the first refresh a full interval after the start.
  startTime = lastTime = Clock::Now();
}

void zvTimedChallengeBoard::UpdateTime() {
  if (timeTaken) timeTaken->SetText(GetTimeElapsedString(std::floor(Clock::Now() - startTime)));
}

void zvTimedChallengeBoard::Frame() {
  if (!hasStarted || isComplete || Clock::Now() - lastTime < kRefreshInterval) return;
  UpdateTime();
  lastTime = Clock::Now();
}

bool zvTimedChallengeBoard::Complete() {
  if (isComplete) return false;
  // Set first, so Frame no longer refreshes the text. The last refresh may be about half a second
  // old, so the time is written once more: a run ending at 62.1 after a refresh at 61.8 changes
  // from "1:01" to "1:02".
  isComplete = true;
  UpdateTime();
  return true;
}

Routine zvTimedChallengeBoard::HoldCamera(float seconds, std::function<void()> reward) {
  // Without a camera there is no wait either, and the reward follows at once.
  if (overrideCamera) {
    overrideCamera->ActivateMovieCamera();
    co_await Seconds(seconds);
    // Checked again because the reference may have become empty during the wait; the reward is
    // still given then.
    if (overrideCamera) overrideCamera->DeActivateMovieCamera();
  }
  if (reward) reward();
}

// The fly and pumpkin timers.

void zvFlyChallengeTimer::BackPackDetected() {
  // ResetBoard writes only timeTaken, so this note stays on the board across a reset.
  if (backPack) backPack->SetText("(easy mode)");
}

void zvFlyChallengeTimer::ChallengeCompleteSatun() {
  // Both finishes share isComplete, so whichever comes first decides the reward and the other is
  // ignored.
  if (Complete()) Start(HoldCamera(kCameraWait, [this] { NotifySatun(); }));
}

void zvFlyChallengeTimer::ChallengeCompleteSatan() {
  if (Complete()) Start(HoldCamera(kCameraWait, [this] { NotifySatan(); }));
}

void zvFlyChallengeTimer::NotifySatun() { RewardFrogs(true); }

void zvFlyChallengeTimer::NotifySatan() {
  const List<Ref<zvFrogData>> frogs = PresentFrogs();
  // Packs are looked at when the reward is due, after the camera, not at the finish. One frog with
  // a jet pack or balloon pack makes it easy for all: of two frogs with one balloon pack between
  // them, both get "satun".
  const bool easy = std::ranges::any_of(
      frogs, [](const Ref<zvFrogData>& frog) { return frog->HasJetPack() || frog->HasBalloonPack(); });
  RewardFrogs(easy);
}

// The snowflake timer.

void zvSnowFlakeTimer::ChallengeComplete() { Complete(); }

// HoldCamera skips an empty reward, so this is the camera alone.
Routine zvSnowFlakeTimer::EndProcess() { return HoldCamera(kCameraWait, nullptr); }

// The fly results.

void zvFlyChallengeResults::ChallengeCompleteFly() {
  if (Complete()) Start(HoldCamera(kCameraWait, [this] { NotifyFly(); }));
}

void zvFlyChallengeResults::NotifyFly() { zvCostumeManager::UnlockAccessoryItemAll("flypac", "flypacmessage"); }

// The snowflake results.

void zvSnowflakeResults::ResetTime() {
  isComplete = false;
  hasStarted = true;
}

void zvSnowflakeResults::ChallengeCompleteSnowflake() {
  if (!isComplete) Start(SnowflakeProcess());
}

Routine zvSnowflakeResults::SnowflakeProcess() {
  isComplete = true;
  // Shown before the camera is held, so it is already active during the shot.
  if (activateMan) activateMan->SetActive(true);
  co_await HoldCamera(kCameraWait, nullptr);
}

// The fly challenge's switch.

void zvFlyChallengeDetection::Started() {
  // Each head may belong to a different player: player 1 with "flyhead", player 2 with
  // "flyheadhat" and player 3 with "flyheadspace" together pass. This is decided once, at the
  // start.
  const bool all = std::ranges::all_of(kFlyHeads, AnyUnlocked);
  if (flyChallenge) flyChallenge->SetActive(all);
  if (noFlyChallenge) noFlyChallenge->SetActive(!all);
}

}  // namespace game
