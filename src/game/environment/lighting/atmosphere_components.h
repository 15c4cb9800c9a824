#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace engine {
class ColorProfile;
class ColorVolume;
class Terrain;
}  // namespace engine

namespace game {

/// Lets a volume of snow sink for ever, and brings it along to a camera that has left it behind.
class zvFallingSnow : public Component {
  ZV_TYPE(zvFallingSnow, Component);

 public:
  Ref<SceneObject> snow;
  float fallFactor = 1;  ///< Metres a second.

 protected:
  void Frame() override;
  void AboutToBeDrawn(const Ref<Camera>& camera) override;

 private:
  Vec3 _fall;
  Vec3 _lastCamPosition;
};

/// Makes a terrain as fine as the high-terrain setting asks.
class zvTerrainSettings : public Component {
  ZV_TYPE(zvTerrainSettings, Component);

 public:
  Ref<Terrain> terrain;

 protected:
  void Enabled() override;
};

/// Marks the colour volume that grades the whole world.
class zvGlobalPostProcessingVolume : public zvSingleton<zvGlobalPostProcessingVolume> {
  ZV_TYPE(zvGlobalPostProcessingVolume, zvSingleton<zvGlobalPostProcessingVolume>);

 public:
  static void SetProfile(const Ref<ColorProfile>& profile);
  Ref<ColorVolume> postProcessVolume() const;
};

/// Gives the world's colour volume another profile, once for each time that it is enabled.
class zvOverrideGlobalPostProcessing : public Component {
  ZV_TYPE(zvOverrideGlobalPostProcessing, Component);

 public:
  Ref<ColorProfile> overrideProfile;

 protected:
  void LateFrame() override;
};

}  // namespace game
