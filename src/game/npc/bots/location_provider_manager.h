#pragma once

#include "game/prelude.h"

namespace game {

class zvDistrict;
class zvLocationProvider;

/// Knows the places that bots can be sent to.
// TODO(bots): only declared.
class zvLocationProviderManager {
 public:
  static void AddDistrictEntranceLocationProvider(const Ref<zvDistrict>& /*district*/,
                                                  const Ref<zvLocationProvider>& /*entrance*/) {}
};

}  // namespace game
