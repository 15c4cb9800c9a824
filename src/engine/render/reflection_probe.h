#pragma once

#include "engine/object/component.h"
#include "engine/render/texture.h"

namespace engine {

/// Takes pictures of its surroundings when asked, one along each axis, for materials to show.
class ReflectionProbe : public Component {
  ZV_TYPE(ReflectionProbe, Component);

 public:
  int resolution = 64;  ///< Pixels along the side of a face.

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
