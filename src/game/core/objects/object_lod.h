#pragma once

#include "game/prelude.h"

namespace game {

/// The farthest level of detail at which a part is still shown.
ZV_ENUM(zvLODCulling, SMALL, MEDIUM, LARGE, NONE);

/// A band of distances from the camera. Content gives the percentages of the cull distance; the rest follows.
struct zvLODLevel {
  ZV_STRUCT(zvLODLevel);

  float minPercentage = 0;
  float maxPercentage = 100;
  int id = 0;
  float minDistance = 0;
  float maxDistance = 0;

  void UpdateDistances(float cullDistance);
  /// Takes a squared distance. The near edge is inside, the far one is not.
  bool InRangeSqrt(float rangeSqrt) const;
};

/// Turns a world object's distance from the cameras into a level, 0 for the nearest. Outside all bands it is culled.
class zvObjectLOD : public Component {
  ZV_TYPE(zvObjectLOD, Component);

 public:
  List<zvLODLevel> levels;
  float cullDistance = 250;  ///< Metres.
  bool useBirdsEye = false;  ///< Leaves height out of the distance.

  Event<Ref<zvObjectLOD>> OnUpdateLODStatus;  ///< Not raised for the change to `culledLevel`.
  Event<Ref<zvObjectLOD>> OnCull;
  Event<Ref<zvObjectLOD>> OnUnCull;

  int currentLODLevel = -1;  ///< -1 until it is first measured.
  int culledLevel = 2;
  bool culled = false;

  /// The id of the last band.
  int maxLOD() const { return levels.IsEmpty() ? 0 : levels.Last().id; }

  /// Measures from `core` to the nearest active camera.
  void ProcessLOD(const Vec3& core);
  /// Takes a squared distance.
  void UpdateLODLevelSqrt(float rangeSqrt);
  void SetLODLevel(int level);
  void Cull();

  /// Two bands that meet at half the cull distance.
  void CreateDefaultLODS();
  void CreateLODCuller();
  /// Numbers the bands in order, and works out their distances and `culledLevel`.
  void UpdateDistances();

  void FieldsChanged() override { UpdateDistances(); }
};

}  // namespace game
