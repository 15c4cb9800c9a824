#pragma once

#include "game/prelude.h"

namespace game {

/// Gives the pieces of a broken thing the skin of what they broke from.
class zvClonedMaterial : public Component {
  ZV_TYPE(zvClonedMaterial, Component);

 public:
  List<Ref<Renderer>> renderers;  ///< What takes the shared material.

  void SetClonedMaterial(const Ref<Material>& material);
};

}  // namespace game
