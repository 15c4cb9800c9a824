/*
 * Watches the speed of the head's rigid body and, once it flies fast enough, runs a coroutine that
 * spells a random phrase through a `zvLetterDrop`. `Started` gathers the body, the dropper and the
 * wind player; without a body or a dropper no shout starts. `Frame` also raises the wind player's
 * speed, while `isDropping` and `canStartDrop` hold back a second shout until the first has ended.
 */
#include "game/ui/text/frog_head_speach.h"

#include "engine/physics/rigid_body.h"
#include "game/frog/player/frog_player.h"
#include "game/ui/text/letter_drop.h"

namespace game {

ZV_DESCRIBE(zvFrogHeadSpeach, "zvDepreciated") {
  ZV_FIELDS(trackTransform, letterDrop, startDist, breakDist, letterSet, showTrailThreashold, trailTargets, frogPlayer);
}

std::string_view zvFrogHeadSpeach::Phrase(int draw) {
  static constexpr std::string_view kPhrases[] = {
      "AAAAAAAIIIIEEEEEEEEEEEEE",
      "WWWEEEEEEEEEEEEEEEEEEE",
      "FFFFFUUUUUUUUUUUUUU RROOOG",
      "FFFFFFRRRRRROOOOOOOAAAAAAAGG",
      "HOLY    SHIIIIIIIIIIIIII",
      "YIIIPPPEEEEEEEEEEEEEE",
      "SOMEBODY CATCH ME BEFORE I LAND ON MY FAAAACE",
      "I CAN SEE MY HOUSE FROM HEEEEEEERE",
      "WHAAAAAT THE HEEEEEEEEEEELLLLLLLLL",
      "WHAAAAAT THE FFUUUUUUUUUUUUUUUUUU",
      "MMMMOOOOORRRRRRRVVVVVVIIIIIIKKKK",
      "FAAART POOOOOOOOOOWEEEERRRR",
      "AAAAAAAAAAAAAAAAAAAAAAAAARRRRRGGG",
      "HAAVE YOU UPLOADED THE UUUUUUPDATE",
      "I HAAVE THE POOOOOOOWWWWEEEEEER",
  };
  constexpr int kFallback = 4;
  return kPhrases[draw >= 0 && draw < static_cast<int>(std::size(kPhrases)) ? draw : kFallback];
}

void zvFrogHeadSpeach::Started() {
  currentLetter = 0;
  rb = Get<RigidBody>();
  if (!rb) return;
  if (!frogPlayer) frogPlayer = zvFrogPlayer::ScanUpwardForFrogPlayer(Owner());
  if (!letterDrop) letterDrop = FindInScenes<zvLetterDrop>();
  if (!letterDrop) {
    if (const auto dropper = Load<SceneObject>(kLetterDropper)) {
      letterDrop = Instantiate(dropper, Vec3(0), kIdentity)->Get<zvLetterDrop>();
    }
  }
  dropEnabled = static_cast<bool>(letterDrop);
  if (letterDrop) windSpeedPlayer = letterDrop->Get<zvWindSpeedPlayer>();
  if (!trackTransform) trackTransform = Owner();
  inValid = false;
  constexpr float kBreakShare = 0.3f;
  // Overwrites any value the scene gave. A `startDist` of 0.75 makes this 0.225, so a shout
  // carries on at speeds well below the one that starts it.
  breakDist = kBreakShare * startDist;
}

void zvFrogHeadSpeach::Frame() {
  constexpr float kSettleSeconds = 0.5f;  // After being kinematic, before a flight counts.
  if (!rb) return;
  const Vec3 velocity = rb->Velocity();
  const float speed = Length(velocity);
  if (rb->IsKinematic()) {
    usingTrails = false;
  } else {
    usingTrails = speed > showTrailThreashold;
    if (windSpeedPlayer && speed > windSpeedPlayer->currentSpeed) windSpeedPlayer->currentSpeed = speed;
  }
  if (!dropEnabled || inValid || !canStartDrop || isDropping) return;

  // Distances are per frame, so the speed needed depends on the frame time: at 0.02 seconds, 0.75
  // metres takes more than 37.5 metres a second. This is not reached while a shout runs, so
  // `Shout` goes on measuring with the last frame time stored here.
  myDeltaTime = Clock::Delta();
  if (rb->IsKinematic()) {
    timeSinceKinematic = Clock::Now();
  } else if (speed * myDeltaTime > startDist && Clock::Now() - timeSinceKinematic > kSettleSeconds) {
    Start(Shout());
  }
}

Routine zvFrogHeadSpeach::Shout() {
  constexpr float kSpeedShare = 30;  // From metres a frame to the speed a letter is dropped with.
  constexpr float kSlowestWait = 0.25f;
  constexpr float kFastestWait = 0.18f;
  if (isDropping) co_await NextFrame();
  canStartDrop = false;
  isDropping = true;
  currentLetter = 0;
  constexpr int kPhraseCount = 15;
  letterSet = std::string(Phrase(RandomRange(0, kPhraseCount)));

  while (isDropping) {
    const float flown = rb ? Length(rb->Velocity()) * myDeltaTime : 0;
    if (!rb || rb->IsKinematic()) {
      isDropping = false;
    } else {
      const std::string letter = letterSet.substr(currentLetter, 1);
      if (frogPlayer && letterDrop) {
        letterDrop->dropPlayerLetter(frogPlayer->playerNum(), letter, trackTransform, flown * kSpeedShare,
                                     currentLetter);
      }
      ++currentLetter;
      if (currentLetter >= static_cast<int>(letterSet.size()) || flown <= breakDist) isDropping = false;
    }
    // Flying 0.1 metres a frame waits 0.2 seconds; from 0.14 on, the wait stays at 0.18. The last
    // letter is followed by a wait too, which delays the next shout.
    co_await Seconds(std::max(kSlowestWait - 0.5f * flown, kFastestWait));
  }
  canStartDrop = true;
}

}  // namespace game
