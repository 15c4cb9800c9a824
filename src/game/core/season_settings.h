#pragma once

#include "game/prelude.h"

namespace game {

ZV_ENUM(zvSeasonDefinition, NONE, XMAS, HALLOWEEN, LUNAR_NEW_YEAR, VALENTINES, EASTER);

/// Tells the times of the year from the device's local date.
struct zvSeasonSettings {
  /// NONE and LUNAR_NEW_YEAR never are.
  static bool IsSeasonActive(zvSeasonDefinition season);

  static bool IsXmas();
  static bool IsHalloween();
  static bool IsValentines();
  static bool IsEaster();
  static bool HasFacemask();
};

/// Hides an object outside the face-mask period.
class zvCheckSeason : public Component {
  ZV_TYPE(zvCheckSeason, Component);

 public:
  Ref<SceneObject> targetGo;  ///< Its own object when empty.

 protected:
  void Started() override;
};

}  // namespace game
