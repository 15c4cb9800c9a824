#pragma once

#include "game/prelude.h"

namespace game {

ZV_ENUM(WaterQuality, Low, Medium, High);

/// The look of a sheet of water at its object's height, drawn by the renderers on or below that object: its waves, and
/// the calm that flat water needs. A mirror in it is a `zvReflectionSurface`'s.
class WaterSurface : public Component {
  ZV_TYPE(WaterSurface, Component);

 public:
  Ref<Material> material;  ///< Holds the waves. That of the object's renderer when empty.
  // What the quality level asks of the water, which this surface draws the same at every level.
  WaterQuality quality = WaterQuality::High;
  LayerMask reflectionLayers;

  /// The surface's own copy of `material`, which its renderers then draw with.
  Ref<Material> WaveMaterial();
  /// Flattens the waves, or brings them back.
  void SetCalm(bool calm);
  /// The point of the surface straight above or below `position`.
  Vec3 PointAt(const Vec3& position) const;

  // Tell it which cameras are in its water's zone.
  void CameraInside(const Ref<Camera>& camera) { _camerasOutside.Remove(camera); }
  void CameraLeft(const Ref<Camera>& camera) { _camerasOutside.AddUnique(camera); }

 protected:
  void Destroyed() override;

 private:
  Ref<Material> _ownMaterial;
  List<Ref<Camera>> _camerasOutside;
};

}  // namespace game
