#pragma once

#include <optional>

#include "game/frog/player/placement_behaviour.h"
#include "game/prelude.h"

namespace game {

class VehicleController;
class zvBlimpCamera;
class zvCarDummyBody;
class zvHornController;

namespace zvVehicleV2 {

/// The driver's input to a frog car.
struct zvCarInput {
  ZV_STRUCT(zvCarInput);

  float forward = 0;  ///< 0 to 1.
  float reverse = 0;  ///< -1 to 0: the Reverse action, negated.
  float steer = 0;    ///< -1 to 1.
  bool handbrake = false;
  bool exit = false;  ///< Never read.

  void Reset() { *this = {}; }
};

}  // namespace zvVehicleV2

/// The drivable form of a frog car: active while a frog sits in one of its seats, it feeds the driver's Steer,
/// Accelerate, Reverse and Handbrake to the car physics, and drives its orbit camera. It takes its paint, dents and
/// missing parts from the parked body it came from, and turns back into that body in the mystery toilet.
///
/// A car without a driver stands on its hand brake: every way out clears the stored input and pulls it.
class zvCarController : public zvPlacementController {
  ZV_TYPE(zvCarController, zvPlacementController);

 public:
  static constexpr float kSteerRate = 10;      ///< Of the way to the wanted steer, each second.
  static constexpr float kStandstill = 0.1f;   ///< Metres a second below which Reverse drives backwards.
  static constexpr float kPressed = 0.1f;      ///< Of a pedal, from which it counts.
  static constexpr int kPaintSlotsFrom = 3;    ///< A renderer with this many slots has the paint in slots 1 and 2.

  std::optional<zvVehicleV2::zvCarInput> _input;
  Ref<zvFrogPlacement> hostPlacement;  ///< Not used.
  std::string vehicleType = "standard";
  Ref<VehicleController> vehicle;
  bool reverseRequiresStop = false;  ///< Not used.
  bool brakeRelease = false;         ///< Not used.
  Ref<SceneObject> ExplodedCar;      ///< Not used.
  Ref<SceneObject> parkedCar;        ///< Not used.
  Ref<SceneObject> myParticleDisplay;  ///< Not used.
  Ref<SceneObject> ExplosionPos;       ///< Not used.
  bool flipSteering = false;
  bool vEnabled = true;
  Ref<Material> carSkin;
  List<Ref<Renderer>> skinElements;
  Ref<zvCarDummyBody> returnDummy;
  float lastInactiveCheck = 0;  ///< Game seconds.
  List<std::string> detachedObjects;
  bool useCamera = false;
  Ref<zvBlimpCamera> blimpCamera;
  bool frogProtectedInside = true;
  bool hasTrailer = false;
  Ref<RigidBody> trailerBody;
  List<Ref<Renderer>> trailerSkinElements;
  List<Ref<Renderer>> xmasLights;
  Ref<zvHornController> hornController;
  bool isTruck = false;
  int truckID = 0;
  List<Ref<SceneObject>> truckElements;
  Ref<RigidBody> _chassisBody;
  bool isExploded = false;
  bool isWaiting = false;  ///< Not used.

  zvVehicleV2::zvCarInput& input();
  Ref<RigidBody> chassisBody();

  void ActivatePlayerControl(const Ref<zvFrogPlayer>& frog, const Ref<zvFrogPlacement>& placement) override;
  void DeactivatePlayerControl(const Ref<zvFrogPlayer>& frog, const Ref<zvFrogPlacement>& placement) override;
  void ProcessInput(const Ref<zvPlayer>& controls) override;
  void DeactivateControls();
  /// Lets every frog in the car go; whether any was in it.
  bool ReleasePeople();
  /// Once: every breakable part comes off and every frog is let go.
  void Explode();
  void ExplosionEvent() { Explode(); }
  void MysteryToiletPassthrough();
  /// The truck's load broke away.
  void SpecialLeaveParent() { truckID = -1; }
  void ObjectDetached(const std::string& name) { detachedObjects.Add(name); }
  /// Takes the paint, load, dents and missing parts of `dummy`.
  void CloneCar(const Ref<zvCarDummyBody>& dummy);
  /// Puts `frog` in the seat of the door `doorID`, having taken the look of `dummy`.
  void EnterFrog(const Ref<zvCarDummyBody>& dummy, const Ref<zvFrogPlayer>& frog, int doorID);
  /// Turns back into the parked body it came from, where it stands, and goes.
  void SwitchToParked();
  void AdjustZoomPosition(float moveUp);
  /// Car → parked body.
  void CollectCarMeshes();
  /// Parked body → car.
  void SetCarMeshes();
  /// Writes the stored input into the car physics.
  void UpdateVehicle();

 protected:
  void Enabled() override;
  void PhysicsStep() override;
  void LateFrame() override;

 private:
  /// The car physics let go: no steer, throttle or brake, the hand brake on, and the stored input to match.
  void StopCar();
  void LoseControl();
};

}  // namespace game
