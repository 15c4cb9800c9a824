#pragma once

#include "engine/object/component.h"
#include "engine/render/texture.h"

namespace engine {

/// Takes pictures of its surroundings when asked, one along each axis, for materials to show.
class ReflectionProbe : public Component {
  ZV_TYPE(ReflectionProbe, Component);

 public:
  int resolution = 64;    ///< Pixels along the side of a face.
  Vec3 size{10, 10, 10};  ///< Metres: the box about its object that it lights, unturned.
  int importance = 1;     ///< Where boxes overlap, the higher lights.

  /// The enabled probe whose box holds the point and whose importance is highest, the nearest of equals; empty where
  /// none does.
  static Ref<ReflectionProbe> LightingAt(const Vec3& point);

  /// Does nothing while disabled.
  void Render();
  /// Towards +x, -x, +y, -y, +z and -z. Empty before the first `Render`.
  const List<Ref<RenderTexture>>& Faces() const { return _faces; }

 protected:
  void Destroyed() override;

 private:
  List<Ref<RenderTexture>> _faces;
};

}  // namespace engine
