#pragma once

#include "game/core/zone_detection.h"
#include "game/prelude.h"

namespace engine {
class ReflectionProbe;
}  // namespace engine

namespace game {

/// Sets the scene's fog density and colour from the time of day.
class zvFogDensityController : public Component {
  ZV_TYPE(zvFogDensityController, Component);

 public:
  Gradient dayTimeFogColorGradient;  ///< Over the day, 0..1; its alpha carries the density.
  bool useGradientList = false;
  List<Gradient> fogcolorGradients;  ///< One for each equal slice of the day.
  float minFogDensity = 0.00025f;    ///< Per metre, of the exponential fog.
  float maxFogDensity = 0.02f;       ///< Added at an alpha of 1.

 protected:
  void Frame() override;
};

/// Lets a reflection probe count for more while it stands well above the water, or a set level.
class zvProbeHeightController : public Component {
  ZV_TYPE(zvProbeHeightController, Component);

 public:
  Ref<ReflectionProbe> probe;   ///< The one on its own object.
  float heightAboveLevel = 50;  ///< Metres.
  float measureLevel = 0;       ///< Metres; the water's level with `useWaterLevel`.
  bool useWaterLevel = true;
  int aboveLevelStrength = 150;
  int belowLevelStrength = 1;

 protected:
  void Created() override;
  void Frame() override;
};

/// Where shadow casters are to be gathered. Registers with the manager; nothing acts on it yet.
class zvShadowCasterZone : public zvZoneDetection {
  ZV_TYPE(zvShadowCasterZone, zvZoneDetection);

 public:
  Ref<zvZoneDetection> parentZone;
  std::string zoneName = "zone";

 protected:
  void Started() override;
};

/// Gathers the shadow-caster zones. Its pass asks for the cameras and does nothing more.
class zvShadowCasterManager : public Component {
  ZV_TYPE(zvShadowCasterManager, Component);

 public:
  List<Ref<zvShadowCasterZone>> zones;

  /// Found, else made on an object of its name.
  static Ref<zvShadowCasterManager> Instance();
  static void AddCasterZone(const Ref<zvShadowCasterZone>& zone) { Instance()->zones.Add(zone); }
  void UpdateShadowCasterZones();

 protected:
  void Frame() override { UpdateShadowCasterZones(); }
};

}  // namespace game
