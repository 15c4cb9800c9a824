#pragma once

#include "game/prelude.h"

namespace game {

ZV_ENUM(WaterQuality, Low, Medium, High);

/// The look of a sheet of water at its object's height, drawn by the renderers on or below that object.
class WaterSurface : public Component {
  ZV_TYPE(WaterSurface, Component);

 public:
  Ref<Material> material;  ///< Holds the waves. That of the object's renderer when empty.
  WaterQuality quality = WaterQuality::High;
  LayerMask reflectionLayers;  ///< What it mirrors beside the sky, above the lowest quality. Needs a renderer here.

  /// The surface's own copy of `material`, which its renderers then draw with.
  Ref<Material> WaveMaterial();
  /// Flattens the waves, or brings them back.
  void SetCalm(bool calm);
  /// The point of the surface straight above or below `position`.
  Vec3 PointAt(const Vec3& position) const;

  // Tell it which cameras are in its water's zone. Those that have left it see no reflections.
  void CameraInside(const Ref<Camera>& camera);
  void CameraLeft(const Ref<Camera>& camera);

 protected:
  void AboutToBeDrawn(const Ref<Camera>& camera) override;
  void Destroyed() override;

 private:
  void DrawReflection(const Camera& viewer);

  Ref<Material> _ownMaterial;
  Ref<Camera> _mirror;
  List<Ref<Camera>> _camerasOutside;
};

}  // namespace game
