#pragma once

#include "game/prelude.h"

namespace game {

/// Lets the colliders at and below its object pass through the terrain, and meet it again.
class zvIgnoreTerrainCollider : public Component {
  ZV_TYPE(zvIgnoreTerrainCollider, Component);

 public:
  bool ignoreTerrainOnStart = false;

  /// Covers only the colliders that are active now.
  void IgnoreTerrainCollider() { SetIgnoreTerrain(true); }
  void ActivateTerrainCollider() { SetIgnoreTerrain(false); }

 protected:
  void Started() override;

 private:
  void SetIgnoreTerrain(bool ignore);

  bool _ignoreTerrain = false;
};

}  // namespace game
