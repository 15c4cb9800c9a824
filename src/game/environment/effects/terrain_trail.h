#pragma once

#include "game/prelude.h"

namespace game {

/// Keeps a spawned trail, such as a furrow or a wake, on the ground under what it follows, and hides it while that
/// is too high above the ground.
class zvTerrainTrail : public Component {
  ZV_TYPE(zvTerrainTrail, Component);

 public:
  Ref<SceneObject> trailPrefab;
  Ref<SceneObject> trail;  ///< The spawned one.
  float hLimit = 2;        ///< Metres above the ground up to which the trail shows.
  bool selfTarget = true;  ///< Follows its own object.
  Ref<SceneObject> target;
  float lastHeight = 0;  ///< The ground's height where the trail last showed.
  bool killTrailOnDisable = false;

  void SetKillTrailOnDisable(bool kill) { killTrailOnDisable = kill; }

 protected:
  void Started() override;
  void Frame() override;
  void Disabled() override;
};

}  // namespace game
