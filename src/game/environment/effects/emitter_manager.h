#pragma once

#include "game/core/style_manager.h"
#include "game/prelude.h"

namespace game {

/// A family of effects, each asked for by its id.
// TODO(environment): only declared.
class zvEmitterManager : public zvStyleManager<zvEmitterManager> {
  ZV_TYPE(zvEmitterManager, zvStyleManager<zvEmitterManager>);

 public:
  static void Emit(std::string_view /*managerId*/, std::string_view /*materialId*/, const Ref<SceneObject>& /*at*/) {}
};

}  // namespace game
