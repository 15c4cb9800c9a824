#pragma once

#include "game/core/objects/lod_water.h"
#include "game/prelude.h"

namespace game {

class zvFloatingBody;

/// What a floating body last knew of the water at its place.
struct WaterSample {
  float lastWaterH = 0;
  bool underwater = false;

  void Take(const Vec3& position);
  /// Samples again unless far from the last level. Answers whether the body is at or under the surface.
  bool Update(const Vec3& position);
};

/// A further body of a floating thing, such as an outboard motor, which keeps its place by the main one.
struct zvChildFloatingBody {
  ZV_STRUCT(zvChildFloatingBody);

  Ref<zvFloatingBody> floatingBody;
  Vec3 localDisplacement;  ///< In the main body's space.
  Vec3 relativeFwd;        ///< In the main body's space.
  WaterSample water;
};

/// The cheap ways of keeping something afloat far from the cameras: steered, moved by hand, or frozen.
class zvSimpleWaterPhysics : public Component {
  ZV_TYPE(zvSimpleWaterPhysics, Component);

 public:
  Ref<zvFloatingBody> floatingBody;  ///< Without one, the first at or below the object.
  List<zvChildFloatingBody> childBodys;
  bool initOnStart = false;
  zvLODWaterState waterState = zvLODWaterState::FULL_WATER_PHYSICS;

  /// Once: notes where the children are, and disables itself.
  void Init();
  void Activate(zvLODWaterState newWaterState);
  /// Hands the bodies back to full buoyancy.
  void Deactivate();
  void Freeze();

 protected:
  void Started() override;
  void PhysicsStep() override;
  void Frame() override;

 private:
  void SetAllKinematic(bool kinematic);

  WaterSample _water;
  Vec3 _lastFwd = kForward;
  bool _inited = false;
};

}  // namespace game
