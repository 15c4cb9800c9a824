#pragma once

#include "engine/render/renderer.h"
#include "game/prelude.h"

namespace game {

/// The preview of an item in a picker.
// TODO(pickers): only declared.
class zvItemUIDisplay : public Component {
  ZV_TYPE(zvItemUIDisplay, Component);

 public:
  Ref<Renderer> itemRenderer() const { return Get<Renderer>(); }
  void SetMaterial(const Ref<Material>& /*material*/) {}
  void SetMaterial(const List<Ref<Material>>& /*materials*/) {}
};

}  // namespace game
