#pragma once

#include "game/prelude.h"

namespace game {

/// Tells floating hulls how high the water is at their points.
class WaterDataProvider : public Component {
  ZV_TYPE(WaterDataProvider, Component);

 public:
  /// Sets one height for each point; that of a point outside all water may stay as it was.
  virtual void GetWaterHeights(const List<Vec3>& points, List<float>& heights) = 0;
  float GetWaterHeight(const Vec3& point);
  virtual bool SupportsNormals() const { return false; }
  virtual bool SupportsFlow() const { return false; }

 private:
  List<Vec3> _singlePoint{kZero};
  List<float> _singleHeight{0.0f};
};

/// Answers with the water manager's waters and their waves.
class zvNerroWaterDataProvider : public WaterDataProvider {
  ZV_TYPE(zvNerroWaterDataProvider, WaterDataProvider);

 public:
  bool allowWaterFlow = false;
  bool allowWaterNormals = false;

  void GetWaterHeights(const List<Vec3>& points, List<float>& heights) override;
  bool SupportsNormals() const override { return allowWaterNormals; }
  bool SupportsFlow() const override { return allowWaterFlow; }
};

/// Answers with its own height everywhere.
class zvFlatWaterDataProvider : public WaterDataProvider {
  ZV_TYPE(zvFlatWaterDataProvider, WaterDataProvider);

 public:
  void GetWaterHeights(const List<Vec3>& points, List<float>& heights) override;
};

}  // namespace game
