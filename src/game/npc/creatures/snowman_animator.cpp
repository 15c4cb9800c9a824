/*
 * Moves a snowman's feet and body parts on one shared sine wave, then drops the parts when it
 * collapses. SetAgent must come first: it picks the phase and height of the bounce and records
 * where each part rests, and UpdateAnimation does nothing without an agent. Collapse frees the
 * parts one by one and hands each to ActivateBody, which lets a zvSnowLimb decide for itself or
 * else makes the part a plain loose body.
 */
#include "game/npc/creatures/snowman_animator.h"

#include <cmath>

#include "engine/navigation/navigation_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/play_clip_proxy.h"

namespace game::zvNavigation {

ZV_DESCRIBE(zvSnowmanAnimator, "zvNavigation") {
  ZV_FIELDS(feet, splat, rSin, lastTimeStamp, bounceHeight, bouncers, bodyParts, collapseSoundClip, notifyGinger);
}

namespace {

constexpr float kLowestBounce = 0.2f;  ///< Metres.
constexpr float kHighestBounce = 0.4f;
constexpr float kLowestPitch = 0.9f;
constexpr float kHighestPitch = 1.1f;

}  // namespace

// The serial is mixed in so that snowmen with the same label still draw different numbers.
void zvSnowmanAnimator::Created() { _chance = Random(std::hash<std::string>{}(Owner()->Label()) ^ Serial()); }

void zvSnowmanAnimator::SetAgent(const Ref<NavigationAgent>& meshAgent) {
  zvAgentAnimator::SetAgent(meshAgent);
  // A random starting phase keeps a crowd from bouncing in step.
  rSin = _chance.Range(0.0f, 360.0f);
  // Without this, the first update would add the turn for all the time since the last stamp.
  lastTimeStamp = Clock::Now();
  bounceHeight = _chance.Range(kLowestBounce, kHighestBounce);
  for (zvBouncer& bouncer : bouncers) {
    if (!bouncer.t) continue;
    bouncer.startHeight = bouncer.lastHeight = bouncer.t->LocalPosition().y;
  }
}

void zvSnowmanAnimator::UpdateAnimation() {
  if (!agent) return;
  const float now = Clock::Now();
  // A frame of 0.1 s adds 72 degrees.
  rSin += (now - lastTimeStamp) * kDegreesASecond;
  lastTimeStamp = now;
  const float s = std::sin(Radians(std::fmod(rSin, 360.0f)));
  if (feet) {
    Vec3 at = feet->LocalPosition();
    at.y = s * bounceHeight;
    feet->SetLocalPosition(at);
  }
  for (zvBouncer& bouncer : bouncers) {
    if (!bouncer.t) continue;
    // The feet swing around local height 0, but a part swings around its own resting height.
    // Coming down from 0.3 to a target of 0.1 with a lag of 0.25, it reaches 0.25 this frame.
    const float target = s * bounceHeight + bouncer.startHeight;
    // Up at once with the feet, and down again a little behind them.
    bouncer.lastHeight =
        bouncer.lastHeight < target ? target : bouncer.lastHeight + (target - bouncer.lastHeight) * bouncer.lag;
    Vec3 at = bouncer.t->LocalPosition();
    at.y = bouncer.lastHeight;
    bouncer.t->SetLocalPosition(at);
  }
}

void zvSnowmanAnimator::Collapse() {
  if (splat) Instantiate(splat, Owner()->Position(), Owner()->Rotation());
  if (collapseSoundClip) {
    // The exchange marks the search as done even when it finds nothing, so a snowman without a
    // proxy does not search again.
    if (!std::exchange(_lookedForProxy, true)) playClipProxy = Owner()->Get<zvPlayClipProxy>();
    if (playClipProxy)
      playClipProxy->PlayAudioClip(collapseSoundClip, Owner()->Position(), kCollapseVolume,
                                   _chance.Range(kLowestPitch, kHighestPitch));
  }
  const Ref<SceneObject> ground = Owner()->Parent();
  for (const Ref<SceneObject>& part : bodyParts) {
    if (!part) continue;
    // Moved up to the snowman's own parent first, so that removing the snowman does not take the
    // part with it.
    part->SetParent(ground);
    for (const Ref<Collider>& collider : part->GetAllInChildren<Collider>(Inactive::Include)) {
      if (collider) collider->Owner()->SetActive(true);
    }
    ActivateBody(part);
  }
}

void zvSnowmanAnimator::ActivateBody(const Ref<SceneObject>& part) {
  if (!part) return;
  // A limb uses its own mass and effects, so the message, kPartMass and the splat below are
  // skipped for it.
  if (const Ref<zvSnowLimb> limb = part->Get<zvSnowLimb>()) return limb->ActivateSnowMass();
  if (notifyGinger) part->Send("NotifyGinger", {}, IfUnheard::Ignore);
  const Ref<RigidBody> body = part->GetOrAdd<RigidBody>();
  body->SetKinematic(false);
  body->SetMass(kPartMass);
  if (splat) Instantiate(splat, part->Position(), part->Rotation());
}

}  // namespace game::zvNavigation
