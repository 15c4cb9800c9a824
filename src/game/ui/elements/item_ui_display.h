#pragma once

#include "engine/render/renderer.h"
#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// The preview of an item in a picker. Does nothing yet.
// TODO(pickers): only declared.
class zvItemUIDisplay : public Component {
  ZV_TYPE(zvItemUIDisplay, Component);

 public:
  Ref<Renderer> itemRenderer() const { return Get<Renderer>(); }
  void SetMaterial(const Ref<Material>& /*material*/) { LogNotBuilt("zvItemUIDisplay.SetMaterial"); }
  void SetMaterial(const List<Ref<Material>>& /*materials*/) { LogNotBuilt("zvItemUIDisplay.SetMaterial"); }
};

}  // namespace game
