#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// The sizes of one frog, which its costumes read.
struct FrogScales {
  ZV_STRUCT(FrogScales);
  // TODO(older frogs): the scales themselves.
};

/// Puts a costume's skin on an older frog. Does nothing yet.
// TODO(older frogs): the customizer itself.
class zvFrogCustomizer : public Component {
  ZV_TYPE(zvFrogCustomizer, Component);

 public:
  void SetUniqueMaterial(const Ref<Material>& /*material*/) { LogNotBuilt("zvFrogCustomizer.SetUniqueMaterial"); }
  void SetDefaultMaterial() { LogNotBuilt("zvFrogCustomizer.SetDefaultMaterial"); }
};

}  // namespace game
