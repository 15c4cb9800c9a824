#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace engine {
class Terrain;
}  // namespace engine

namespace game {

/// Knows the time of day, which is held at noon, and where there is air.
class zvEnvironmentManager : public zvDynamicSingleton<zvEnvironmentManager> {
  ZV_TYPE(zvEnvironmentManager, zvDynamicSingleton<zvEnvironmentManager>);

 public:
  static constexpr float kNoon = 0.5f;

  Event<float> OnChangeTimeOfDay;

  static Ref<zvEnvironmentManager> GetInstance() { return Instance(); }
  /// As a fraction of the day.
  static float GetTimeOfDay() { return kNoon; }
  static void SetTimeOfDay(float /*timeOfDay*/) {}
  /// Everywhere but on the moon, outside its base.
  static bool HasAirAtLocation(const Vec3& position);
  /// The layers present at the terrains' sample whose column and row are the rounded x and y.
  static List<int> GetTerrainDetails(const Vec3& position);

  float TOD() const { return _TOD; }
  /// Undone late in the frame.
  void SetTOD(float timeOfDay);

 protected:
  void Init() override;
  void LateFrame() override { SetTOD(kNoon); }

 private:
  List<Ref<Terrain>> _terrains;
  float _TOD = -1;
};

}  // namespace game
