#pragma once

#include "game/prelude.h"

namespace game {

/// Something in the world that makes a lasting sound.
class zvSoundSource : public Component {
  ZV_TYPE(zvSoundSource, Component);

 public:
  float sourceVolume = 0.5f;
  float sourcePitch = 1;
};

/// What a music source's loudness follows: distance, height alone (GROUND and AIR), or a message.
ZV_ENUM(zvVolumeProximityCalculationType, SPHERICAL, GROUND, AIR, BINARY);

/// Says how loud a music channel is at a place. It counts only for the channels that list it.
class zvMusicSource : public zvSoundSource {
  ZV_TYPE(zvMusicSource, zvSoundSource);

 public:
  std::string channelName = "boombox";
  int channel = 1;
  float sourceRange = 30;
  float sourceFactor = 1;  ///< Multiplies the range once, at creation.
  Curve sndCurve;          ///< Loudness over distance as a share of the range.
  zvVolumeProximityCalculationType calculationType = zvVolumeProximityCalculationType::SPHERICAL;
  bool channelFound = false;  ///< Lets `ActivateBinary` work.
  bool soundRegistered = false;
  bool registerOnEvent = false;
  // Scale the range upward and downward, where only height counts.
  float aboveFact = 1;
  float belowFact = 1;

  virtual void ActivateObject();
  /// Only complains: sources no longer enrol themselves.
  virtual void RegisterAudio();
  /// Makes a BINARY source loud for one evaluation.
  virtual void ActivateBinary() { _isBinaryActive |= channelFound; }
  virtual float CalculateVolume(const Vec3& listener);
  virtual void RequestPitch(float pitch) { sourcePitch = pitch; }

 protected:
  virtual float CalculateSpherical(const Vec3& listener) const;
  virtual float CalculateLinearGround(const Vec3& listener) const;
  virtual float CalculateLinearSky(const Vec3& listener) const { return CalculateLinearGround(listener); }

  void Created() override { sourceRange *= sourceFactor; }
  void Enabled() override;
  void Started() override;
  void Disabled() override { _deleted = true; }

 private:
  bool _isBinaryActive = false;
  bool _deleted = false;
};

}  // namespace game
