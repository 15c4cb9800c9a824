#pragma once

#include "game/prelude.h"

namespace game {

class zvLocationProvider;

/// Knows the places that bots can be sent to.
// TODO(bots): only declared.
class zvLocationProviderManager {
 public:
  static void AddDistrictEntrance(const Ref<zvLocationProvider>& /*entrance*/) {}
};

}  // namespace game
