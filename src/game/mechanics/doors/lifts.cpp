/*
 * Carries a platform up and down again on a bouncing curve. StartLift launches a sequence that
 * starts one Move up, waits, then starts a Move down and awaits it. BusyPerMove decides whether
 * doorMoving covers the whole sequence or each Move alone, and so whether a start is accepted
 * during the pause at the top.
 */
#include "game/mechanics/doors/lifts.h"

#include "game/avatar/detection/avatar_detection.h"

namespace game {

ZV_DESCRIBE(zvLift, "zvMechanics") {
  ZV_FIELDS(platform, targetY);
  ZV_OPERATIONS(StartLift);
}
ZV_DESCRIBE(zvLiftMechanic, "zvMechanics") { ZV_FIELDS(avatarDetection); }
ZV_DESCRIBE(zvLiftController, "zvMechanics") {}

float zvLift::easeOutBounce(float start, float end, float v) {
  constexpr float k = 7.5625f, d = 2.75f;
  float f;
  if (v < 1 / d) {
    f = k * v * v;
  } else if (v < 2 / d) {
    v -= 1.5f / d;
    f = k * v * v + 0.75f;
  } else if (v < 2.5f / d) {
    v -= 2.25f / d;
    f = k * v * v + 0.9375f;
  } else {
    v -= 2.625f / d;
    f = k * v * v + 0.984375f;
  }
  return start + (end - start) * f;
}

float zvLift::easeOutBack(float start, float end, float v) {
  const float u = v - 1;
  return start + (end - start) * (u * u * (2.70158f * u + 1.70158f) + 1);
}

void zvLift::Enabled() {
  if (platform) startY = platform->LocalPosition().y;
}

void zvLift::StartLift() {
  if (!doorMoving) Start(StartSequence());
}

Routine zvLift::StartSequence() {
  if (!BusyPerMove()) doorMoving = true;
  Start(Move(startY, targetY, kRiseSeconds));
  // The rise fills 4 s of these 6.1 s, leaving the platform 2.1 s at the top.
  co_await Seconds(1);
  co_await Seconds(3.1f);
  co_await Seconds(2);
  const RoutineHandle descent = Start(Move(targetY, startY, kDescentSeconds));
  co_await Seconds(3);
  // The descent takes its last step in this frame too: it is not cut short just above the rest height.
  co_await descent;
  doorMoving = false;
}

Routine zvLift::Move(float from, float to, float seconds) {
  const bool perMove = BusyPerMove();
  if (perMove) doorMoving = true;
  const float started = Clock::Now();
  // A per-move lift stops once doorMoving is cleared, by Disabled or by another Move that
  // finishes; the other kind ignores the flag here.
  while (!perMove || doorMoving) {
    const float t = (Clock::Now() - started) / seconds;
    if (platform) {
      Vec3 local = platform->LocalPosition();
      // The last step sets the exact target, whatever the frame timing.
      local.y = t < 1 ? easeOutBounce(from, to, t) : to;
      platform->SetLocalPosition(local);
    }
    if (t >= 1) break;
    co_await NextFrame();
  }
  if (perMove) doorMoving = false;
}

void zvLiftMechanic::Enabled() {
  zvLift::Enabled();
  if (avatarDetection) avatarDetection->onAvatarEnter.Add(this, &Self::ActivateLift);
}

void zvLiftMechanic::Disabled() {
  zvLift::Disabled();
  if (avatarDetection) avatarDetection->onAvatarEnter.Remove(this, &Self::ActivateLift);
}

void zvLiftMechanic::ActivateLift(const Ref<zvAvatarControllerManager>& /*manager*/) {
  if (!doorMoving) StartLift();
}

}  // namespace game
