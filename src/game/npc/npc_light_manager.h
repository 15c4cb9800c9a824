#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// Dresses the town's NPC frogs. Does nothing yet.
// TODO(NPC managers): the organiser itself; only its default flame is declared.
class zvNPCCostumeOrganizor {
 public:
  /// The flame put on a frog set on fire without one of its own.
  static Ref<SceneObject> defaultNPCFlame() {
    LogNotBuilt("zvNPCCostumeOrganizor.defaultNPCFlame");
    return nullptr;
  }
};

}  // namespace game
