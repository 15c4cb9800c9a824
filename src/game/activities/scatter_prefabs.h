#pragma once

#include "game/prelude.h"

namespace game {

class zvCrowdGeneration;

/// One template of a scatterer, with its weight.
struct zvScatterItem {
  ZV_STRUCT(zvScatterItem);
  Ref<SceneObject> item;
  float probability = 1;  ///< Relative weight.
};

/// Makes copies of its templates at random spots around itself, by weight, spread by a curve of how far out the n-th
/// may go, turned at random and dropped onto the floor below.
class zvScatterPrefabs : public Component {
  ZV_TYPE(zvScatterPrefabs, Component);

 public:
  static constexpr int kPoolPlacesPerWeight = 20;
  static constexpr float kFloorSearch = 200;  ///< Metres above and below the spot.

  float minRadius = 2;   ///< Metres.
  float maxRadius = 50;  ///< Metres.
  Curve spreadFalloff;   ///< The n-th of m at n / m, to the share of the band it may reach.
  int minObjects = 1;    ///< Not read.
  int maxObjects = 10;
  List<zvScatterItem> items;
  bool dropOnStart = true;
  LayerMask detectLayers;  ///< The floor.

  void DisplaceObjects();
  /// Casts from `searchDistance` behind `position` along `direction`; a hit within twice that puts `transform` one
  /// unit into the surface there.
  static bool LockToWalkableFloor(const Vec3& position, const Ref<SceneObject>& transform, float searchDistance,
                                  LayerMask layers, const Vec3& direction);

 protected:
  void Started() override;

 private:
  Random _chance;
};

/// Hands the settings' snowman density to the snowman crowd of its scene.
class zvSaveDataProxy : public Component {
  ZV_TYPE(zvSaveDataProxy, Component);

 public:
  Ref<zvCrowdGeneration> crowd;  ///< The snowman crowd.

  void UpdateVariables();

 protected:
  void Started() override { UpdateVariables(); }
};

}  // namespace game
