/*
 * Each physics step turns the piston's drop below its rest height into a push on the bodies over
 * the mat, and each frame passes the same measure to the mat's blend shapes. The rest height is
 * read once at the start, so the piston must be at rest by then. A push also asks for a bounce
 * sound.
 */
#include "game/mechanics/setpieces/spring_platform.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/core/objects/object.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/environment/zones/zone.h"

namespace game {

ZV_DESCRIBE(zvTrampolineVisual, "zvMechanics") {
  ZV_FIELDS(trampolineUp, trampolineDown, trampSound);
  ZV_OPERATIONS(UpdateBlendAnimationValue, OnImpactSurface);
}

ZV_DESCRIBE(zvSpringPlatform, "zvMechanics") {
  ZV_FIELDS(piston, trampolineVisual, maxYChange, applyForce, useMass, overlapPosition, below, overlapRadius,
            useCenterFallOff, centerFallOff, mask, forceZone, bounceSound);
}

// Spring platform.

void zvSpringPlatform::Started() {
  if (!trampolineVisual) trampolineVisual = GetInChildren<zvTrampolineVisual>();
  if (piston) {
    settleY = piston->Owner()->LocalPosition().y;
    updateAnimation = static_cast<bool>(trampolineVisual);
  } else {
    updateAnimation = false;
  }
}

// Positive below rest, negative above: with rest at 1 m and maxYChange 0.5, a piston at 0.75 m
// gives 0.5. Callers check piston first, and maxYChange must not be 0.
float zvSpringPlatform::Compression() const { return (settleY - piston->Owner()->LocalPosition().y) / maxYChange; }

void zvSpringPlatform::Frame() {
  if (!piston) return;
  const float value = Clamp(Compression(), -1, 1);
  if (updateAnimation && trampolineVisual) trampolineVisual->UpdateBlendAnimationValue(value);
}

void zvSpringPlatform::PhysicsStep() {
  if (!piston || !overlapPosition) return;
  float a = Compression();
  if (a < -1) return;
  a = std::min(a, 1.0f);
  if (a <= 0) return;

  const Vec3 centre = overlapPosition->Position();
  const Vec3 up = overlapPosition->Up();
  List<zvTrampolineHit> hits;
  // The sphere starts one radius below the centre, so its top begins level with the mat and ends
  // 0.5 m above it.
  for (const RayHit& hit :
       CastSphereAll(centre - up * overlapRadius, overlapRadius, up, kSweepDistance, mask, QueryTriggers::Ignore)) {
    const Ref<RigidBody> body = hit.collider ? hit.collider->AttachedBody() : nullptr;
    // Without a forceZone no hit counts, so nothing is pushed.
    if (body && forceZone && forceZone->IsValid(hit.point)) hits.Add({body, hit.point});
  }

  float volume = 0;
  for (const zvTrampolineHit& hit : hits) {
    float c = 1;
    volume = 1;
    if (useCenterFallOff) {
      // At 0.91 m from the centre x is 0.5, and the curve turns that into the weight.
      const float x = std::max(0.0f, 1 - Distance(hit.hitPos, centre) / kFallOffDistance);
      c = centerFallOff.Evaluate(x);
      volume = Clamp01(c);
    }
    const Ref<zvObject> obj = zvObject::FindzvObjectForBody(hit.rb);
    const float f = obj && (obj->isPig() || obj->isAlligator() || obj->isShark()) ? kHeavyFactor : 1;
    // Repeated on every step while the piston is down. At half compression, full weight and the
    // default 1000, a pig gets 5000 and an ordinary body 500.
    hit.rb->AddForce(up * (a * applyForce * c * f), useMass ? ForceMode::Impulse : ForceMode::VelocityChange);
  }
  if (volume > 0.1f) requestSound(volume);
}

void zvSpringPlatform::requestSound(float volume) {
  // PhysicsStep may ask on every step; requests within 0.2 s of the last restart are dropped.
  if (soundTime().Seconds() <= kSoundSeconds) return;
  if (bounceSound)
    zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), bounceSound, volume * 0.6f,
                                                 RandomRange(0.8f, 1.2f));
  soundTime().Restart();
}

// Trampoline visual.

void zvTrampolineVisual::Started() {
  lastSoundPlay = Clock::Now();
  Base::Started();
  AddAnimation(trampolineUp);
  AddAnimation(trampolineDown);
}

void zvTrampolineVisual::Frame() {
  if (enableBlendShapes) RenderBlendShapes(false);
}

void zvTrampolineVisual::UpdateBlendAnimationValue(float value) {
  value = Clamp(value, -1, 1);
  // The other shape goes to 0 so the two never pull together: -0.4 gives up 40 and down 0.
  if (value < 0) {
    trampolineUp.target = -value * 100;
    trampolineDown.target = 0;
  } else {
    trampolineUp.target = 0;
    trampolineDown.target = value * 100;
  }
}

void zvTrampolineVisual::OnImpactSurface(float impactForce) {
  constexpr float kSoundSeconds = 0.5f;
  enableBlendShapes = true;
  impactTime = Clock::Now();
  energyValue = Clamp01(2 * impactForce);
  if (!trampSound) return;
  if (Clock::Now() - lastSoundPlay > kSoundSeconds) {
    // Starting from 0 lets the comparison below take this impact's energy; until the next play, a
    // later impact can only raise the volume.
    trampSound->volume = 0;
    trampSound->pitch = RandomRange(0.8f, 1.2f);
    trampSound->Play();
    lastSoundPlay = Clock::Now();
  }
  if (energyValue > trampSound->volume) trampSound->volume = energyValue;
}

}  // namespace game
