/*
 * Works out how loud and how high each of a car's sounds should be from the numbers CarVisuals
 * measures. Wheel spin passes through an imagined gearbox to a smoothed engine speed, which drives
 * the engine loops; tyre and drag values drive further loops, while bumps, impacts and scratches
 * spawn short-lived sources. carVolume is refreshed first in each frame because the helpers scale
 * by it. Without CarVisuals the spin is 0 and only the engine, transmission and speed loops run.
 */
#include "game/legacy/cars/car_sound.h"

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/rigid_body.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/legacy/cars/car_settings.h"
#include "game/legacy/cars/car_visuals.h"

namespace game::Trelvane {

ZV_DESCRIBE(CarSound, "Trelvane") {
  ZV_FIELDS(EngineAudio, engineIdleRPM, engineGearDownRPM, engineGearUpRPM, engineMaxRPM, gearCount, transmissionRatio,
            engineGearUpSpeed, engineGearDownSpeed, engineAudioIdlePitch, engineAudioMaxPitch, engineAudioIdleVolume,
            engineAudioMaxVolume, EngineExtraAudio, engineExtraMinRPM, engineExtraMaxRPM, engineExtraMinPitch,
            engineExtraMaxPitch, engineExtraMinVolume, engineExtraMaxVolume, TransmissionAudio, transmissionMinRPM,
            transmissionMaxRPM, transmissionMinPitch, transmissionMaxPitch, transmissionMinVolume,
            transmissionMaxVolume, VelocityAudio, velocityMin, velocityMax, velocityMinPitch, velocityMaxPitch,
            velocityMinVolume, velocityMaxVolume, SkidAudio, skidMin, skidMax, skidMaxVolume, skidMinPitch,
            skidMaxPitch, OffroadAudio, offroadSilent, offroadMin, offroadMax, offroadMinPitch, offroadMaxPitch,
            offroadMinVolume, offroadMaxVolume, WheelBumpAudio, bumpMinForce, bumpMaxForce, bumpMinVolume,
            bumpMaxVolume, BodyDragAudio, BodyDragOffroadAudio, dragSilent, dragMin, dragMax, dragMinPitch,
            dragMaxPitch, dragMinVolume, dragMaxVolume, BodyImpactAudio, BodyImpactOffroadAudio, impactMin, impactMax,
            impactMinPitch, impactMaxPitch, impactRandomPitch, impactMinVolume, impactMaxVolume, impactRandomVolume,
            BodyScratchAudio, scratchMin, scratchRandom, scratchInterval, scratchMinPitch, scratchMaxPitch,
            scratchMinVolume, scratchMaxVolume);
}

namespace {

/// Where `value` lies from `low` to `high`, 0 to 1; 0 when they are equal.
float Along(float value, float low, float high) { return low == high ? 0 : Clamp((value - low) / (high - low), 0, 1); }

// Called every frame, so a source already playing is not told to play again.
void Loop(AudioSource& source) {
  source.loop = true;
  if (!source.IsPlaying()) source.Play();
}

}  // namespace

void CarSound::Enabled() {
  m_CarVisuals = Owner()->Get<CarVisuals>();
  m_CarSettings = Owner()->Get<CarSettings>();
  // GearboxAt gives at least gear 2 once past the first shift and counts spans from gearCount - 2,
  // so it needs two gears or more.
  if (gearCount <= 1) gearCount = 2;
  m_engineDamp = engineGearUpSpeed;
}

// Maps the value linearly to pitch and volume, holding the end values outside the range. A maximum
// may lie below its minimum, as with the skid's pitch from 1 down to 0.9. The loop is never
// stopped here; it can only fall to zero volume.
void CarSound::ProcessContinuousAudio(const Ref<AudioSource>& source, float value, float min, float max, float minPitch,
                                      float maxPitch, float minVolume, float maxVolume) {
  if (!source) return;
  const float x = Along(value, min, max);
  source->pitch = minPitch + (maxPitch - minPitch) * x;
  source->volume = (minVolume + (maxVolume - minVolume) * x) * carVolume;
  Loop(*source);
}

// Has three bands: stopped below silent, fading in up to min, then the ordinary ramp to max. With
// the off-road defaults, 0.51 is halfway from 0.02 to 1, giving pitch 0.15 and volume 0.15 before
// carVolume. Both formulas agree at min, so there is no jump there.
void CarSound::ProcessSpeedBasedAudio(const Ref<AudioSource>& source, float value, float silent, float min, float max,
                                      float silentPitch, float minPitch, float maxPitch, float minVolume,
                                      float maxVolume) {
  if (!source) return;
  if (value < silent) {
    if (source->IsPlaying()) source->Stop();
    return;
  }
  if (value < min) {
    const float x = Along(value, silent, min);
    source->pitch = silentPitch + (minPitch - silentPitch) * x;
    source->volume = x * minVolume * carVolume;
  } else {
    const float x = Along(value, min, max);
    source->pitch = minPitch + (maxPitch - minPitch) * x;
    source->volume = (minVolume + (maxVolume - minVolume) * x) * carVolume;
  }
  Loop(*source);
}

void CarSound::ProcessWheelBumpAudio(float suspensionStress, const Ref<SceneObject>& suspensionPoint) {
  if (!WheelBumpAudio || bumpMaxForce == bumpMinForce) return;
  // Unclamped so that weak bumps go below zero and make no sound. With the defaults 11000 N gives
  // 0.5 and volume 0.4; anything beyond 18000 N is held at 0.6.
  const float x = (suspensionStress - bumpMinForce) / (bumpMaxForce - bumpMinForce);
  if (x <= 0) return;
  const Vec3 at = suspensionPoint ? suspensionPoint->Position() : Owner()->Position();
  PlayOneTime(WheelBumpAudio, Owner()->PointToLocal(at),
              bumpMinVolume + std::min(x, 1.0f) * (bumpMaxVolume - bumpMinVolume));
}

void CarSound::PlayOneTime(const Ref<AudioClip>& clip, const Vec3& position, float volume, float pitch) {
  if (!clip) return;
  // Each shot gets its own object, so overlapping sounds don't share a source, and hangs under the
  // car so that it moves along.
  const Ref<SceneObject> shot = SceneObject::Create("One shot audio");
  shot->SetParent(Owner(), Keep::LocalPose);
  shot->SetLocalPosition(position);
  const Ref<AudioSource> source = shot->Add<AudioSource>();
  source->clip = clip;
  source->volume = carVolume * volume;
  source->pitch = pitch;
  source->spatialBlend = 1;
  source->Play();
  // A lower pitch plays for longer: at 0.5 the object must live twice the clip's length. The floor
  // of 0.01 avoids dividing by zero and limits the wait to 100 lengths.
  Destroy(shot, clip->Length() / std::max(std::abs(pitch), 0.01f));
}

CarSound::Gearing CarSound::GearboxAt(float transmissionRPM, bool turning) const {
  Gearing result;
  result.transmissionRPM = transmissionRPM;
  const float rpm = transmissionRPM;
  // With the defaults first gear covers 4400 transmission revolutions, from idle at 600 up to
  // 5000, and each higher gear covers 2000, from 3000 up to 5000.
  const float first = engineGearUpRPM - engineIdleRPM;
  const float span = engineGearUpRPM - engineGearDownRPM;
  if (!turning) {
    result.gear = 0;
    result.targetRPM = std::abs(rpm) + engineIdleRPM;
  } else if (rpm < 0) {
    result.gear = -1;
    result.targetRPM = std::abs(rpm) + engineIdleRPM;
  } else if (rpm < first) {
    result.gear = 1;
    result.targetRPM = rpm + engineIdleRPM;
  } else {
    // For 5000 the excess over first gear is 600, so 0.3 + 2 rounds to gear 2 and the engine aims
    // at 3000 + 600 = 3600.
    result.gear = static_cast<int>(std::nearbyint((rpm - first) / span + 2));
    if (result.gear > gearCount) {
      result.gear = gearCount;
      // Past the top gear the target no longer wraps but keeps climbing: 14400 with five gears
      // gives 3000 + 10000 - 6000 = 7000, which Frame then limits to engineMaxRPM.
      result.targetRPM = engineGearDownRPM + (rpm - first - span * (gearCount - 2));
    } else {
      const float into = rpm - first;
      result.targetRPM = engineGearDownRPM + Clamp(into - span * std::floor(into / span), 0, span);
    }
  }
  return result;
}

void CarSound::Frame() {
  const float seconds = Clock::Delta();
  carVolume = zvMusicChannelManager::SoundCalculateSpaceVolume(Owner()->Position(), kHearingRange);
  CarVisuals* visuals = m_CarVisuals.Get();

  // The driven wheels' spin.
  float spin = 0;
  if (visuals) {
    const float front = (visuals->spinRateFL + visuals->spinRateFR) / 2;
    const float rear = (visuals->spinRateRL + visuals->spinRateRR) / 2;
    const int axle = m_CarSettings ? m_CarSettings->tractionAxle : 2;
    spin = axle == 0 ? front : (axle == 1 ? rear : (front + rear) / 2);
  }
  // A spin of 30 rad/s makes about 3896 transmission revolutions with the default ratio: first
  // gear, aiming at about 4496.
  const Gearing gearing = Gearbox(spin);
  transmissionRPM = gearing.transmissionRPM;
  currentGear = gearing.gear;
  // The rate picked at a shift stays until the next one. With the defaults a frame of 0.02 s
  // closes 0.1 of the gap after shifting up and 0.4 after shifting down.
  if (gearing.gear != m_lastGear) {
    m_engineDamp = gearing.gear > m_lastGear ? engineGearUpSpeed : engineGearDownSpeed;
    m_lastGear = gearing.gear;
  }
  // Limiting the share to 1 makes a long frame land on the target instead of overshooting it.
  engineRPM += (Clamp(gearing.targetRPM, 10, engineMaxRPM) - engineRPM) * Clamp(m_engineDamp * seconds, 0, 1);

  ProcessContinuousAudio(EngineAudio, engineRPM, engineIdleRPM, engineMaxRPM, engineAudioIdlePitch, engineAudioMaxPitch,
                         engineAudioIdleVolume, engineAudioMaxVolume);
  ProcessContinuousAudio(EngineExtraAudio, engineRPM, engineExtraMinRPM, engineExtraMaxRPM, engineExtraMinPitch,
                         engineExtraMaxPitch, engineExtraMinVolume, engineExtraMaxVolume);
  ProcessContinuousAudio(TransmissionAudio, std::abs(transmissionRPM), transmissionMinRPM, transmissionMaxRPM,
                         transmissionMinPitch, transmissionMaxPitch, transmissionMinVolume, transmissionMaxVolume);
  if (const auto body = Owner()->Get<RigidBody>()) {
    ProcessContinuousAudio(VelocityAudio, Length(body->Velocity()), velocityMin, velocityMax, velocityMinPitch,
                           velocityMaxPitch, velocityMinVolume, velocityMaxVolume);
  }
  if (!visuals) return;

  // Tyres.
  float skid = 0;
  float offroad = 0;
  int negatives = 0;
  // The sign tells the ground apart: CarVisuals gives slip on hard ground as zero or more and
  // speed over soft ground as a negative. Slip adds up over the wheels, while soft speeds are
  // averaged over the soft wheels alone, so -6 and -4 give 5.
  for (const float value : {visuals->skidValueFL, visuals->skidValueFR, visuals->skidValueRL, visuals->skidValueRR}) {
    if (value >= 0) {
      skid += value;
    } else {
      offroad += -value;
      ++negatives;
    }
  }
  if (negatives >= 2) offroad /= static_cast<float>(negatives);
  skidValue += (skid - skidValue) * Clamp(40 * seconds, 0, 1);
  ProcessContinuousAudio(SkidAudio, skidValue, skidMin, skidMax, skidMinPitch, skidMaxPitch, 0, skidMaxVolume);
  offroadValue += (offroad - offroadValue) * Clamp(20 * seconds, 0, 1);
  ProcessSpeedBasedAudio(OffroadAudio, offroadValue, offroadSilent, offroadMin, offroadMax, 0, offroadMinPitch,
                         offroadMaxPitch, offroadMinVolume, offroadMaxVolume);

  if (WheelBumpAudio) {
    ProcessWheelBumpAudio(visuals->suspensionStressFL, visuals->PivotFL);
    ProcessWheelBumpAudio(visuals->suspensionStressFR, visuals->PivotFR);
    ProcessWheelBumpAudio(visuals->suspensionStressRL, visuals->PivotRL);
    ProcessWheelBumpAudio(visuals->suspensionStressRR, visuals->PivotRR);
  }

  // The body along the ground.
  const float drag = Length(visuals->localDragVelocity);
  const bool soft = visuals->localDragSoftSurface;
  // On soft ground the hard loop is fed 0 and so stops, but only if an off-road source exists to
  // take over; otherwise it serves both surfaces. Passing dragMinPitch twice keeps the pitch
  // steady while the sound fades in.
  ProcessSpeedBasedAudio(BodyDragAudio, soft && BodyDragOffroadAudio ? 0 : drag, dragSilent, dragMin, dragMax,
                         dragMinPitch, dragMinPitch, dragMaxPitch, dragMinVolume, dragMaxVolume);
  ProcessSpeedBasedAudio(BodyDragOffroadAudio, soft ? drag : 0, dragSilent, dragMin, dragMax, dragMinPitch,
                         dragMinPitch, dragMaxPitch, dragMinVolume, dragMaxVolume);

  Random& chance = _chance;
  const float impact = Length(visuals->localImpactVelocity);
  // CarVisuals clears the impact velocity on each of its frames, so one reported impact doesn't
  // sound again and again.
  if ((BodyImpactAudio || BodyImpactOffroadAudio) && impact > impactMin) {
    const float x = Along(impact, impactMin, impactMax);
    Ref<AudioClip> clip = BodyImpactAudio;
    const bool onSoft = visuals->localImpactSoftSurface;
    // A soft hit prefers the off-road clip and falls back to the ordinary one. A hard hit with
    // only an off-road clip ends up with null, which PlayOneTime ignores.
    if ((onSoft && BodyImpactOffroadAudio) || !BodyImpactAudio) clip = onSoft ? BodyImpactOffroadAudio : nullptr;
    PlayOneTime(
        clip, visuals->localImpactPosition,
        impactMinVolume + x * (impactMaxVolume - impactMinVolume) +
            chance.Range(-impactRandomVolume, impactRandomVolume),
        impactMinPitch + x * (impactMaxPitch - impactMinPitch) + chance.Range(-impactRandomPitch, impactRandomPitch));
  }

  // The draw is made once a frame while the body slides fast enough on hard ground, so at 0.02
  // about one such frame in fifty passes. The interval then keeps scratches from piling up.
  if (BodyScratchAudio && drag > scratchMin && !soft && chance.Value() < scratchRandom &&
      Clock::Now() - m_lastScratchTime > scratchInterval) {
    PlayOneTime(BodyScratchAudio, visuals->localDragPosition, chance.Range(scratchMinVolume, scratchMaxVolume),
                chance.Range(scratchMinPitch, scratchMaxPitch));
    m_lastScratchTime = Clock::Now();
  }
}

}  // namespace game::Trelvane
