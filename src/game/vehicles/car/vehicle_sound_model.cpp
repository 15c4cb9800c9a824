#include "game/vehicles/car/vehicle_sound_model.h"

#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_source.h"

#include "game/environment/effects/emitter_material.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/vehicles/car/vehicle_controller.h"

namespace game {
namespace {

constexpr float kHearingRange = 90;  // Metres from the nearest camera.
constexpr std::string_view kOneShotTemplate = "impacts";

void Loop(const Ref<AudioSource>& source) {
  if (!source->IsPlaying() && source->Owner()->IsActive()) source->Play();
  source->loop = true;
}

void Continuous(const Ref<AudioSource>& source, float r, float minPitch, float maxPitch, float minVolume,
                float maxVolume) {
  if (!source) return;
  r = Clamp01(r);
  source->pitch = Lerp(minPitch, maxPitch, r);
  source->volume = Lerp(minVolume, maxVolume, r);
  Loop(source);
}

void PitchOnly(const Ref<AudioSource>& source, float r, float minPitch, float maxPitch) {
  if (!source) return;
  source->pitch = Lerp(minPitch, maxPitch, Clamp01(r));
  Loop(source);
}

}  // namespace

ZV_DESCRIBE(VehicleSoundEngine, "QVX") {
  ZV_FIELDS(audioSource, idleRpm, idlePitch, idleVolume, maxRpm, maxPitch, maxVolume, throttleRpmBoost,
            throttleVolumeBoost, wheelsToEngineRatio, gears, gearDownRpm, gearUpRpm, gearUpRpmRate, gearDownRpmRate,
            volumeChangeRateUp, volumeChangeRateDown);
}

ZV_DESCRIBE(VehicleSoundEngineExtras, "QVX") {
  ZV_FIELDS(turboAudioSource, turboMinRpm, turboMaxRpm, turboMinPitch, turboMaxPitch, turboMaxVolume,
            turboRequiresThrottle, turboDumpClip, turboDumpMinRpm, turboDumpMinInterval, turboDumpMinThrottleTime,
            turboDumpVolume, transmissionAudioSource, transmissionMaxRatio, transmissionMinPitch, transmissionMaxPitch,
            transmissionMinVolume, transmissionMaxVolume);
}

ZV_DESCRIBE(VehicleSoundWheels, "QVX") {
  ZV_FIELDS(skidAudioSource, skidMinSlip, skidMaxSlip, skidMinPitch, skidMaxPitch, skidMaxVolume, offroadAudioSource,
            offroadMinSpeed, offroadMaxSpeed, offroadMinPitch, offroadMaxPitch, offroadMinVolume, offroadMaxVolume,
            bumpAudioClip, bumpMinForceDelta, bumpMaxForceDelta, bumpMinVolume, bumpMaxVolume);
}

ZV_DESCRIBE(VehicleSoundImpacts, "QVX") {
  ZV_FIELDS(hardImpactAudioClip, softImpactAudioClip, minSpeed, maxSpeed, minPitch, maxPitch, randomPitch, minVolume,
            maxVolume, randomVolume);
}

ZV_DESCRIBE(VehicleSoundDrags, "QVX") {
  ZV_FIELDS(hardDragAudioSource, softDragAudioSource, minSpeed, maxSpeed, minPitch, maxPitch, minVolume, maxVolume,
            scratchAudioClip, scratchRandomThreshold, scratchMinSpeed, scratchMinInterval, scratchMinPitch,
            scratchMaxPitch, scratchMinVolume, scratchMaxVolume);
}

ZV_DESCRIBE(VehicleSoundWind, "QVX") { ZV_FIELDS(windAudioSource, minSpeed, maxSpeed, minPitch, maxPitch, maxVolume); }

ZV_DESCRIBE(VehicleSoundModel, "QVX") {
  ZV_FIELDS(audioClipTemplate, engine, engineExtras, wheels, impacts, drags, wind, skidRatioChangeRate,
            offroadSpeedChangeRate, offroadCutoutSpeed, dragCutoutSpeed, turboRatioChangeRate,
            wheelsRpmChangeRateLimit);
  ZV_OPERATIONS(StartEngineSounds, StopEngineSounds);
}

void VehicleSoundModel::Enabled() {
  m_engineRpmDamp = engine.gearUpRpmRate;
  m_wheelsRpm = 0;
}

void VehicleSoundModel::StopAllAudioSources() {
  for (const Ref<AudioSource>* source :
       {&engine.audioSource, &engineExtras.turboAudioSource, &engineExtras.transmissionAudioSource,
        &wheels.skidAudioSource, &wheels.offroadAudioSource, &drags.hardDragAudioSource, &drags.softDragAudioSource,
        &wind.windAudioSource}) {
    if (*source) (*source)->Stop();
  }
}

void VehicleSoundModel::PlayOneShot(const Ref<AudioClip>& clip, const Vec3& position, float volume, float pitch) const {
  constexpr float kLeast = 0.01f;
  if (carVolume * volume < kLeast || !clip || pitch < kLeast) return;
  zvMusicChannelManager::SoundPlayOneTimeSpace(position, clip, carVolume * volume, pitch, kOneShotTemplate);
}

void VehicleSoundModel::Frame() {
  const VehicleSoundReading reading = Read();
  if (reading.paused || !engineOn) {
    StopAllAudioSources();
    return;
  }
  carVolume = zvMusicChannelManager::SoundCalculateSpaceVolume(Owner()->Position(), kHearingRange);
  UpdateEngine(reading);
  UpdateEngineExtras(reading);
  UpdateDrag(reading);
  UpdateWind(reading);
  UpdateTires(reading);
  m_lastGear = m_gear;
  m_lastThrottleInput = reading.throttle;
}

VehicleSoundModel::Gear VehicleSoundModel::SimulatedGear(const VehicleSoundEngine& engine, float wheelsRpm) {
  const float w = wheelsRpm;
  const float e = w * engine.wheelsToEngineRatio;
  if (std::abs(w) < 1) return {0, std::abs(e) + engine.idleRpm};
  if (e < 0) return {-1, std::abs(e) + engine.idleRpm};
  const float d = engine.gearUpRpm - engine.idleRpm;
  if (e < d || engine.gears < 2) return {1, e + engine.idleRpm};
  const float s = engine.gearUpRpm - engine.gearDownRpm;
  const float q = (e - d) / s;
  const int gear = static_cast<int>(std::floor(q)) + 2;
  if (gear > engine.gears) {
    return {engine.gears, engine.gearDownRpm + e - d - s * static_cast<float>(engine.gears - 2)};
  }
  return {gear, engine.gearDownRpm + Clamp(e - d - s * std::floor(q), 0.0f, s)};
}

void VehicleSoundModel::UpdateEngine(const VehicleSoundReading& reading) {
  constexpr float kRadiansToRpm = 57.29578f / 6;
  constexpr float kLeastRpm = 10;
  const float dt = Clock::Delta();
  if (reading.driveWheelSpins.IsEmpty()) {
    if (engine.audioSource) engine.audioSource->Stop();
    return;
  }
  float spin = 0;
  for (const float s : reading.driveWheelSpins) spin += s;
  spin /= static_cast<float>(reading.driveWheelSpins.Count());
  const float w = MoveTowards(m_wheelsRpm, spin * kRadiansToRpm, wheelsRpmChangeRateLimit * dt);
  m_wheelsRpm = w;
  const auto [gear, target] = SimulatedGear(engine, w);
  if (gear != m_gear) m_engineRpmDamp = gear > m_gear ? engine.gearUpRpmRate : engine.gearDownRpmRate;
  m_gear = gear;
  const float ease = Clamp01(m_engineRpmDamp * dt);
  m_engineRpm = Lerp(m_engineRpm, Clamp(target, kLeastRpm, engine.maxRpm), ease);
  m_engineThrottleRpm = Lerp(m_engineThrottleRpm, reading.throttle * engine.throttleRpmBoost, ease);

  const Ref<AudioSource>& source = engine.audioSource;
  if (!source) return;
  const float r = InverseLerp(engine.idleRpm, engine.maxRpm, m_engineRpm + m_engineThrottleRpm);
  PitchOnly(source, r, engine.idlePitch, engine.maxPitch);
  const float wanted = engine.idleVolume + r * (engine.maxVolume - engine.idleVolume) +
                       std::abs(reading.throttle) * engine.throttleVolumeBoost;
  const float rate = source->volume < wanted ? engine.volumeChangeRateUp : engine.volumeChangeRateDown;
  source->volume = carVolume * Lerp(source->volume, wanted, Clamp01(dt * rate));
}

void VehicleSoundModel::UpdateEngineExtras(const VehicleSoundReading& reading) {
  constexpr float kLiftedBelow = 0.5f;
  constexpr float kLiftRate = -20;  // Throttle per second.
  constexpr float kReleasedBelow = 0.2f;
  const float dt = Clock::Delta();
  const VehicleSoundEngineExtras& x = engineExtras;

  float t = InverseLerp(x.turboMinRpm, x.turboMaxRpm, m_engineRpm);
  if (x.turboRequiresThrottle) t *= Clamp01(reading.throttle);
  m_turboRatio = Lerp(m_turboRatio, t, Clamp01(turboRatioChangeRate * dt));
  Continuous(x.turboAudioSource, m_turboRatio, x.turboMinPitch, x.turboMaxPitch, 0, x.turboMaxVolume);

  const float now = Clock::Now();
  if (x.turboDumpClip && now - m_lastTurboDumpTime > x.turboDumpMinInterval && m_engineRpm > x.turboDumpMinRpm) {
    const bool liftOff =
        reading.throttle < kLiftedBelow && dt > 0 && (reading.throttle - m_lastThrottleInput) / dt < kLiftRate;
    const float releasedAt = m_lastThrottlePressedTime;
    if (reading.throttle < kReleasedBelow) m_lastThrottlePressedTime = now;
    const bool upshift = m_gear > m_lastGear && m_lastGear > 0;
    if ((upshift || liftOff) && now - releasedAt > x.turboDumpMinThrottleTime) {
      const Vec3 at = x.turboAudioSource ? x.turboAudioSource->Owner()->Position() : Owner()->Position();
      PlayOneShot(x.turboDumpClip, at, x.turboDumpVolume);
      m_lastTurboDumpTime = now;
    }
  }
  const float ratio = std::abs(m_wheelsRpm * engine.wheelsToEngineRatio) /
                      (engine.maxRpm * static_cast<float>(engine.gears) * x.transmissionMaxRatio);
  Continuous(x.transmissionAudioSource, ratio, x.transmissionMinPitch, x.transmissionMaxPitch, x.transmissionMinVolume,
             x.transmissionMaxVolume);
}

namespace {

void SpeedBased(const Ref<AudioSource>& source, float speed, float cutout, float minSpeed, float maxSpeed,
                float cutoutPitch, float minPitch, float maxPitch, float minVolume, float maxVolume, float carVolume) {
  if (!source) return;
  if (speed < cutout) {
    if (source->IsPlaying()) source->Stop();
    return;
  }
  float volume = 0;
  if (speed < minSpeed) {
    const float r = InverseLerp(cutout, minSpeed, speed);
    source->pitch = Lerp(cutoutPitch, minPitch, r);
    volume = r * minVolume;
  } else {
    const float r = InverseLerp(minSpeed, maxSpeed, speed);
    source->pitch = Lerp(minPitch, maxPitch, r);
    volume = Lerp(minVolume, maxVolume, r);
  }
  source->volume = volume * carVolume;
  Loop(source);
}

}  // namespace

void VehicleSoundModel::UpdateDrag(const VehicleSoundReading& reading) {
  const VehicleSoundDrags& d = drags;
  const float s = Length(reading.localDragVelocity);
  SpeedBased(d.hardDragAudioSource, reading.isHardDrag ? s : 0, dragCutoutSpeed, d.minSpeed, d.maxSpeed, 0, d.minPitch,
             d.maxPitch, d.minVolume, d.maxVolume, carVolume);
  SpeedBased(d.softDragAudioSource, reading.isHardDrag ? 0 : s, dragCutoutSpeed, d.minSpeed, d.maxSpeed, 0, d.minPitch,
             d.maxPitch, d.minVolume, d.maxVolume, carVolume);
  const float now = Clock::Now();
  if (d.scratchAudioClip && s > d.scratchMinSpeed && reading.isHardDrag && RandomValue() < d.scratchRandomThreshold &&
      now - m_lastScratchTime > d.scratchMinInterval) {
    PlayOneShot(d.scratchAudioClip, Owner()->PointToWorld(reading.localDragPosition),
                RandomRange(d.scratchMinVolume, d.scratchMaxVolume), RandomRange(d.scratchMinPitch, d.scratchMaxPitch));
    m_lastScratchTime = now;
  }
}

void VehicleSoundModel::UpdateWind(const VehicleSoundReading& reading) {
  Continuous(wind.windAudioSource, InverseLerp(wind.minSpeed, wind.maxSpeed, Length(reading.bodyVelocity)),
             wind.minPitch, wind.maxPitch, 0, wind.maxVolume);
}

void VehicleSoundModel::UpdateTires(const VehicleSoundReading& reading) {
  const float dt = Clock::Delta();
  float skid = 0;
  float offroad = 0;
  int offroadWheels = 0;
  if (reading.wheels) {
    for (const WheelData& wheel : *reading.wheels) {
      const bool soft = wheel.groundMaterial && wheel.groundMaterial->surfaceType() == GroundFirmness::Soft;
      if (!soft) {
        skid += InverseLerp(wheels.skidMinSlip, wheels.skidMaxSlip, wheel.combinedTireSlip);
      } else if (wheel.grounded) {
        ++offroadWheels;
        offroad += Length(wheel.velocity) + std::abs(wheel.tireSlip.y);
      }
    }
  }
  m_skidRatio = Lerp(m_skidRatio, skid, Clamp01(skidRatioChangeRate * dt));
  Continuous(wheels.skidAudioSource, m_skidRatio, wheels.skidMinPitch, wheels.skidMaxPitch, 0, wheels.skidMaxVolume);
  const float target = offroadWheels < 2 ? offroad : offroad / static_cast<float>(offroadWheels);
  m_offroadSpeed = Lerp(m_offroadSpeed, target, Clamp01(offroadSpeedChangeRate * dt));
  SpeedBased(wheels.offroadAudioSource, m_offroadSpeed, offroadCutoutSpeed, wheels.offroadMinSpeed,
             wheels.offroadMaxSpeed, 0, wheels.offroadMinPitch, wheels.offroadMaxPitch, wheels.offroadMinVolume,
             wheels.offroadMaxVolume, carVolume);
}

void VehicleSoundModel::PhysicsStep() {
  constexpr float kBumpGap = 0.03f;  // Seconds between one wheel's bumps.
  const VehicleSoundReading reading = Read();
  if (!reading.wheels) return;
  const List<WheelData>& data = *reading.wheels;
  if (m_audioData.Count() != data.Count()) {
    m_audioData.Clear();
    for (int i = 0; i < data.Count(); ++i) m_audioData.Add({});
  }
  if (!wheels.bumpAudioClip) return;
  const float now = Clock::Now();
  for (int i = 0; i < data.Count(); ++i) {
    VehicleSoundWheelData& heard = m_audioData[i];
    const float delta = data[i].downforce - heard.lastDownforce;
    heard.lastDownforce = data[i].downforce;
    if (delta > wheels.bumpMinForceDelta && now - heard.lastWheelBumpTime > kBumpGap) {
      const float r = InverseLerp(wheels.bumpMinForceDelta, wheels.bumpMaxForceDelta, delta);
      PlayOneShot(wheels.bumpAudioClip, data[i].origin, Lerp(wheels.bumpMinVolume, wheels.bumpMaxVolume, r));
      heard.lastWheelBumpTime = now;
    }
  }
}

void VehicleSoundModel::PlayImpact(const Vec3& localPosition, const Vec3& localVelocity, bool isHard) {
  const VehicleSoundImpacts& k = impacts;
  const float v = Length(localVelocity);
  if ((!k.hardImpactAudioClip && !k.softImpactAudioClip) || v <= k.minSpeed) return;
  const float r = InverseLerp(k.minSpeed, k.maxSpeed, v);
  const Ref<AudioClip> clip = k.softImpactAudioClip && !isHard ? k.softImpactAudioClip : k.hardImpactAudioClip;
  PlayOneShot(clip, Owner()->PointToWorld(localPosition),
              Lerp(k.minVolume, k.maxVolume, r) + RandomRange(-k.randomVolume, k.randomVolume),
              Lerp(k.minPitch, k.maxPitch, r) + RandomRange(-k.randomPitch, k.randomPitch));
}

}  // namespace game
