#pragma once

#include "game/environment/zones/zone.h"
#include "game/prelude.h"

namespace game {

/// The filters of an area player.
ZV_ENUM(zvSoundFilterMask, Default = 0, LOWPASS = 1, HIGHPASS = 2, ECHO = 4, CHORUS = 8, DISTORTION = 16, REVERB = 32);
ZV_FLAGS(zvSoundFilterMask);

/// How an area player sounds while a zone rules it.
struct zvSoundZoneSettings {
  ZV_STRUCT(zvSoundZoneSettings);

  zvSoundFilterMask filterMask = zvSoundFilterMask::Default;
  float volume = 0;
};

/// A zone in which an area player is heard. It joins its parent zone, or else its district, after loading.
class zvSoundZone : public zvZone {
  ZV_TYPE(zvSoundZone, zvZone);

 public:
  zvSoundZoneSettings audioSettings;
  bool useFallOffCurve = false;
  Curve fallOff;  ///< From the inner edge of the fade, 0, to its outer edge, 1.
  bool allowBoxFullVolume = true;
  bool allowVolumeRange = false;  ///< Fades with the distance from a definition's pivot.
  // The edges of the fade, as shares of the squared radius.
  float minDetectionFactor = 0.5f;
  float maxDetectionFactor = 0.9f;
  Ref<zvZone> parentZone;
  std::string targetDistrict;
  float detectedVolumeFactor = 0;  ///< As of the last `UpdateVolume`.
  bool parentFound = false;

  float volume() const { return audioSettings.volume * detectedVolumeFactor; }
  float pan() const { return 0; }
  void UpdateVolume() { detectedVolumeFactor = isActive() ? VolumeFactor() : 0; }

 protected:
  void LateFrame() override;

 private:
  float VolumeFactor() const;
};

}  // namespace game
