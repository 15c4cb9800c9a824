#pragma once

#include "engine/math/random.h"
#include "game/legacy/cars/car_control.h"

namespace engine {
class PhysicsMaterial;
}

namespace game::Trelvane {

/// What an older car shows and what its sound reads: the wheels' spin, skid and suspension stress, and the body's
/// impacts and drag along the ground.
class CarVisuals : public Component {
  ZV_TYPE(CarVisuals, Component);

 public:
  static constexpr float kSkidFrom = 1;  ///< Slip ratio at which a tyre starts to skid: its peak.

  Ref<CarControl> car;  ///< Its own object's when empty.
  /// Ground of these materials is soft: off-road for the tyres and the body.
  List<Ref<PhysicsMaterial>> softMaterials;
  float impactInterval = 0.2f;        ///< Seconds between impact reports.
  float impactIntervalRandom = 0.4f;  ///< Share of the interval drawn either way.
  // The wheels' models, spun and steered with their colliders.
  Ref<SceneObject> PivotFL, PivotFR, PivotRL, PivotRR;

  // Per wheel, read by the sound.
  float spinRateFL = 0, spinRateFR = 0, spinRateRL = 0, spinRateRR = 0;      ///< Radians per second.
  float skidValueFL = 0, skidValueFR = 0, skidValueRL = 0, skidValueRR = 0;  ///< Negative on soft ground.
  float suspensionStressFL = 0, suspensionStressFR = 0, suspensionStressRL = 0, suspensionStressRR = 0;  ///< N.
  std::array<WheelVisualData, 4> wheelData;

  // The body's contacts, in the car's space.
  Vec3 localDragVelocity, localDragPosition;
  bool localDragSoftSurface = false;
  Vec3 localImpactVelocity, localImpactPosition;
  bool localImpactSoftSurface = false;
  Vec3 localDragVelocityDiscrete;

  bool IsSoft(const Ref<Collider>& ground) const;

 protected:
  void Created() override { _chance = Random(std::hash<std::string>{}(Owner()->Label())); }
  void Started() override;
  void Frame() override;
  void CollisionBegan(const Collision& collision) override;
  void CollisionStayed(const Collision& collision) override;

 private:
  void UpdateWheel(int index, const Ref<CarWheel>& wheel, const Ref<SceneObject>& pivot);
  void UpdateImpacts();
  void UpdateDrag();

  // Impacts summed since the last report.
  int _sumCount = 0;
  int _sumSoftCount = 0;
  Vec3 _sumPosition, _sumVelocity;
  float _nextImpactTime = 0;
  // The sliding contact of this frame.
  bool _dragging = false;
  Vec3 _dragPosition, _dragVelocity;
  bool _dragSoft = false;
  Random _chance;
};

}  // namespace game::Trelvane
