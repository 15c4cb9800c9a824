/*
 * Turns the steps of a challenge into what a player sees and hears: beams, cases and glows shown
 * player by player, a marker that flies from gem to gem, and two sprite text panels. The activator
 * and target visuals keep no progress of their own; zvChallengeActivator and zvChallengeTarget
 * call them at each step. The follower and the message panel do hold state, which MoveToNextTarget
 * and SetMood set and the frame methods then play out until it expires. Visibilities, text
 * displays, clips and panel holders may be absent, and are then passed over.
 */
#include "game/activities/challenges/challenge_visuals.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/renderer.h"
#include "game/camera/only_visible_to_player.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/ui/text/text_display_sprites.h"

namespace game {
namespace {

constexpr float kCollectionVolume = 0.4f;
constexpr float kLeastPitch = 0.9f;
constexpr float kMostPitch = 1.1f;
/// Of the eased way, the share within which the follower turns to face its target.
constexpr float kTurnShare = 0.1f;

// Adds or removes just the given player, so a start or target can be gone for one player while
// another still has it.
void SetVisible(const Ref<zvOnlyVisibleToPlayer>& visibility, int player, bool visible) {
  if (!visibility) return;
  if (visible) {
    visibility->AddPlayerVisibility(player);
  } else {
    visibility->RemovePlayerVisibility(player);
  }
}

void Draw(const Ref<TextDisplaySprites>& display, std::string_view text) {
  if (display) display->DrawText(text);
}

/// Its own stream, so that the gems' chimes never change what else chance decides.
Random& ChimeChance() {
  static Static<Random> chance{Random(0xc41e5)};
  return *chance;
}

}  // namespace

ZV_DESCRIBE(zvChallengeFollow, "zvActivities") {
  ZV_FIELDS(targetTransform, easingCurve);
  ZV_FIELDS_IN(kSpeeds, speedMps);
  ZV_FIELDS(myRenderer);
}
ZV_DESCRIBE(zvGemActivatorVisual, "zvActivities") { ZV_FIELDS(playerFollowTargets, beamVisibility, caseVisibility); }
ZV_DESCRIBE(zvTrialActivatorVisual, "zvActivities") { ZV_FIELDS(glowVisibility); }
ZV_DESCRIBE(zvGemTargetVisual, "zvActivities") {
  ZV_FIELDS(playerFollowPlacement, beamVisibility, caseVisibility, collectionAudio);
}
ZV_DESCRIBE(zvTrialTargetVisual, "zvActivities") { ZV_FIELDS(targetVisibility, collectionAudio); }
ZV_DESCRIBE(zvTimeChallengeUI, "zvActivities") {
  ZV_FIELDS(timeDisplay, unitsDisplay, challengeTitleDisplay, progressDisplay, UIHolder);
  ZV_OPERATIONS(ShowPanel, HidePanel, SetTimeElapsed, ResetClock, SetTitle, SetItemProgress);
}
ZV_DESCRIBE(zvGameMessageUI, "zvActivities") {
  ZV_FIELDS(messageTitleDisplay, messageDescriptionDisplay, messageFooter1Display, messageFooter2Display, targetMoodCam,
            UIHolder);
  ZV_FIELDS_IN(kDurations, displayTime);
  ZV_OPERATIONS(ShowPanel, HidePanel, SetTitle, SetDescription, ResetPanel, SetRewardMood, SetFailedMood, SetSpeedMood,
                SetBustedMood);
}

// Without a clip it returns before a pitch is drawn, so a silent target does not advance the chime
// stream.
void PlayChallengeCollection(const Ref<AudioClip>& clip, const Vec3& position) {
  if (!clip) return;
  zvMusicChannelManager::SoundPlayOneTimeSpace(position, clip, kCollectionVolume,
                                               ChimeChance().Range(kLeastPitch, kMostPitch));
}

// The follower.

void zvChallengeFollow::Created() {
  // The fallback has to come first, because the pose read below is taken from myTransform. That
  // first pose is the home to which ResetTarget returns the marker.
  if (!myTransform) myTransform = Owner();
  if (!myRenderer) myRenderer = Get<Renderer>();
  firstLocation = myTransform->Position();
  firstRotation = myTransform->Rotation();
  lastTargetPosition = firstLocation;
  lastTargetRotation = firstRotation;
  hasLastTarget = false;
}

void zvChallengeFollow::Show() {
  if (!myRenderer) myRenderer = Get<Renderer>();
  if (myRenderer) myRenderer->SetEnabled(true);
}

void zvChallengeFollow::Hide() {
  if (!myRenderer) myRenderer = Get<Renderer>();
  if (myRenderer) myRenderer->SetEnabled(false);
}

void zvChallengeFollow::MoveToNextTarget(const Ref<SceneObject>& target) {
  if (!target || !myTransform) return;
  isActive = true;
  startTime = Clock::Now();
  // From the second target on, the flight starts at the previous target, not where the marker
  // happens to be. If a gem is collected while the marker is still on its way there, it jumps to
  // that gem and flies on from it.
  if (hasLastTarget) {
    sLocation = lastTargetPosition;
    sRotation = lastTargetRotation;
    myTransform->SetPose(sLocation, sRotation);
  } else {
    sLocation = myTransform->Position();
    sRotation = myTransform->Rotation();
  }
  tLocation = target->Position();
  tRotation = target->Rotation();
  lastTargetPosition = tLocation;
  lastTargetRotation = tRotation;
  hasLastTarget = true;
  // The time follows from the distance, so near and far gems are approached at the same average
  // speed: 20 metres at 5 metres a second take 4 seconds. A speed of zero or less gives 0, which
  // Frame treats as an arrival at once.
  flightDuration = speedMps > 0 ? Distance(sLocation, tLocation) / speedMps : 0;
}

// Drops any flight in progress and forgets the last target, so the first flight of the next run
// starts from the home pose. Whether the marker is shown is left as it was.
void zvChallengeFollow::ResetTarget() {
  isActive = false;
  if (myTransform) myTransform->SetPose(firstLocation, firstRotation);
  lastTargetPosition = firstLocation;
  lastTargetRotation = firstRotation;
  hasLastTarget = false;
}

void zvChallengeFollow::Frame() {
  if (!isActive || !myTransform) return;
  // The upper limit matters on the last frame, which usually oversteps the duration; a zero
  // duration skips the division and counts as finished.
  const float progress = flightDuration > 0 ? std::min((Clock::Now() - startTime) / flightDuration, 1.0f) : 1.0f;
  const float fraction = easingCurve.Evaluate(progress);
  const Vec3 position = sLocation + (tLocation - sLocation) * fraction;
  // The turn runs ten times as fast as the eased way: at a share of 0.05 the marker is half
  // turned, and from 0.1 on it faces as the target does.
  const Quat rotation = Lerp(sRotation, tRotation, std::min(fraction / kTurnShare, 1.0f));
  myTransform->SetPose(position, rotation);
  // The end is judged by the eased share and not by the time, so the curve has to reach 1 for the
  // flight to stop.
  if (fraction >= 1) isActive = false;
}

// The gem activator.

Ref<zvChallengeFollow> zvGemActivatorVisual::Follower(int player) const {
  // Players count from 1 and the list from 0. A player without an entry gets null, which the
  // callers test.
  return playerFollowTargets.HasIndex(player - 1) ? playerFollowTargets[player - 1] : nullptr;
}

void zvGemActivatorVisual::ShowStart(int player, bool visible) {
  SetVisible(beamVisibility, player, visible);
  SetVisible(caseVisibility, player, visible);
}

void zvGemActivatorVisual::ActivateChallenge(int player) {
  ShowStart(player, true);
  if (const Ref<zvChallengeFollow> follower = Follower(player)) follower->Show();
}

void zvGemActivatorVisual::DeactivateChallenge(int player) {
  ShowStart(player, false);
  if (const Ref<zvChallengeFollow> follower = Follower(player)) follower->Hide();
}

// The follower stays shown, because it leads the player through the run that begins here.
void zvGemActivatorVisual::StartChallenge(int player) { ShowStart(player, false); }

void zvGemActivatorVisual::SetNextTarget(int player, const Ref<SceneObject>& target) {
  if (const Ref<zvChallengeFollow> follower = Follower(player)) follower->MoveToNextTarget(target);
}

// Brings the start back for another try. The follower goes home but is not hidden, unlike in
// DeactivateChallenge.
void zvGemActivatorVisual::EndChallenge(int player) {
  ShowStart(player, true);
  if (const Ref<zvChallengeFollow> follower = Follower(player)) follower->ResetTarget();
}

// The trial activator.

void zvTrialActivatorVisual::ActivateChallenge(int player) { SetVisible(glowVisibility, player, true); }
// The glow returns after a run, since StartChallenge took it away.
void zvTrialActivatorVisual::EndChallenge(int player) { SetVisible(glowVisibility, player, true); }
void zvTrialActivatorVisual::DeactivateChallenge(int player) { SetVisible(glowVisibility, player, false); }
void zvTrialActivatorVisual::StartChallenge(int player) { SetVisible(glowVisibility, player, false); }

// The targets.

void zvGemTargetVisual::MakeVisibleToPlayer(int player) {
  SetVisible(beamVisibility, player, true);
  SetVisible(caseVisibility, player, true);
}

void zvGemTargetVisual::MakeInvisibleToPlayer(int player) {
  SetVisible(beamVisibility, player, false);
  SetVisible(caseVisibility, player, false);
}

void zvGemTargetVisual::SetCollected(int /*player*/) {
  // The case is not hidden here: zvChallengeTarget does that two frame ends later, so it is still
  // shown when the message arrives.
  Owner()->Broadcast("Explode");
  PlayChallengeCollection(collectionAudio, Owner()->Position());
}

void zvTrialTargetVisual::MakeVisibleToPlayer(int player) { SetVisible(targetVisibility, player, true); }
void zvTrialTargetVisual::MakeInvisibleToPlayer(int player) { SetVisible(targetVisibility, player, false); }
void zvTrialTargetVisual::SetCollected(int /*player*/) {
  PlayChallengeCollection(collectionAudio, Owner()->Position());
}

// The older panels.

void zvTimeChallengeUI::ShowPanel() {
  isEnabled = true;
  if (UIHolder) UIHolder->SetActive(true);
}

void zvTimeChallengeUI::HidePanel() {
  isEnabled = false;
  if (UIHolder) UIHolder->SetActive(false);
}

void zvTimeChallengeUI::SetTimeElapsed(float seconds) {
  // Both parts round down, so a second appears only once it has fully passed: 125.9 gives 2
  // minutes and a rest of 5.9, drawn as "2:05".
  const int minutes = FloorToInt(seconds / 60);
  const int rest = FloorToInt(seconds - 60.0f * static_cast<float>(minutes));
  Draw(timeDisplay, fmt::format("{}:{:02}", minutes, rest));
}

void zvTimeChallengeUI::SetTitle(std::string_view title) { Draw(challengeTitleDisplay, title); }

void zvTimeChallengeUI::SetItemProgress(int collected, int total) {
  Draw(progressDisplay, fmt::format("{}/{}", collected, total));
}

void zvGameMessageUI::ShowPanel() {
  isEnabled = true;
  if (UIHolder) UIHolder->SetActive(true);
}

void zvGameMessageUI::HidePanel() {
  isEnabled = false;
  if (UIHolder) UIHolder->SetActive(false);
}

void zvGameMessageUI::SetTitle(std::string_view title) { Draw(messageTitleDisplay, title); }
void zvGameMessageUI::SetDescription(std::string_view description) { Draw(messageDescriptionDisplay, description); }

void zvGameMessageUI::ResetPanel() {
  for (const Ref<TextDisplaySprites>& display :
       {messageTitleDisplay, messageDescriptionDisplay, messageFooter1Display, messageFooter2Display}) {
    if (display) display->ClearText();
  }
}

// The target is kept because LateFrame has to name the same camera when it ends the mood. A
// further call while a message is up restarts the display time.
void zvGameMessageUI::SetMood(const Ref<SceneObject>& target, std::string_view message) {
  targetMoodCam = target;
  Owner()->Send(message, Value(target), IfUnheard::Ignore);
  hasMessage = true;
  lastMoodMessage = Clock::Now();
}

void zvGameMessageUI::LateFrame() {
  // The time runs from SetMood, so a panel opened by ShowPanel alone stays until HidePanel is
  // called.
  if (!hasMessage || Clock::Now() - lastMoodMessage <= displayTime) return;
  ResetPanel();
  Owner()->Send("EndMoods", Value(targetMoodCam), IfUnheard::Ignore);
  hasMessage = false;
  HidePanel();
}

}  // namespace game
