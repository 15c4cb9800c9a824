/*
 * Works out how loud a music source is for a listener, and plays nothing itself. CalculateVolume
 * picks one rule by calculationType. The distance and height rules read sndCurve and scale by
 * sourceVolume. Enabling and disabling set _deleted, which silences a disabled source before any
 * rule is tried.
 */
#include "game/environment/sound/music_source.h"

namespace game {

ZV_DESCRIBE(zvSoundSource, "zvSound") { ZV_FIELDS(sourceVolume, sourcePitch); }

ZV_DESCRIBE(zvMusicSource, "zvSound") {
  ZV_FIELDS(channelName, channel, sourceRange, sourceFactor, sndCurve, calculationType, channelFound, soundRegistered);
  ZV_FIELDS(registerOnEvent, aboveFact, belowFact);
  ZV_OPERATIONS(ActivateObject, ActivateBinary, RequestPitch);
}

void zvMusicSource::ActivateObject() {
  if (registerOnEvent) RegisterAudio();
}

void zvMusicSource::RegisterAudio() {
  LogError("zvMusicSource RegisterAudio Depreciated Object in need of Replacement");
}

float zvMusicSource::CalculateVolume(const Vec3& listener) {
  if (_deleted) return 0;
  switch (calculationType) {
    case zvVolumeProximityCalculationType::SPHERICAL: return CalculateSpherical(listener);
    case zvVolumeProximityCalculationType::GROUND: return CalculateLinearGround(listener);
    case zvVolumeProximityCalculationType::AIR: return CalculateLinearSky(listener);
    // Reading the flag also clears it, so an activation serves only the first listener evaluated
    // after it. The answer is a full 1, without sourceVolume.
    case zvVolumeProximityCalculationType::BINARY: return std::exchange(_isBinaryActive, false) ? 1 : 0;
  }
  return 0;
}

float zvMusicSource::CalculateSpherical(const Vec3& listener) const {
  const float distance = Distance(listener, Owner()->Position());
  return distance < sourceRange ? sndCurve.Evaluate(distance / sourceRange) * sourceVolume : 0;
}

float zvMusicSource::CalculateLinearGround(const Vec3& listener) const {
  const float rise = listener.y - Owner()->Position().y;
  // The factors move the cut-off but not the curve. With a range of 30 and aboveFact 2, a listener
  // 45 above is still heard, with the curve read at its end, 1.
  if (std::abs(rise) >= sourceRange * (rise > 0 ? aboveFact : belowFact)) return 0;
  return sndCurve.Evaluate(Clamp01(std::abs(rise) / sourceRange)) * sourceVolume;
}

void zvMusicSource::Enabled() {
  _deleted = false;
  if (!soundRegistered && !registerOnEvent) RegisterAudio();
}

void zvMusicSource::Started() { LogError("zvMusicSource Depreciated Object in need of Replacement"); }

}  // namespace game
