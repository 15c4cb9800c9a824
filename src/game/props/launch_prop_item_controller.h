#pragma once

#include "game/core/stop_watch.h"
#include "game/prelude.h"
#include "game/props/controllers/prop_controller.h"

namespace engine {
class LineRenderer;
}  // namespace engine

namespace game {

class zvPhysicalProjectile;
class zvPropFixingAsset;

/// What the player asked of a throw.
struct zvLaunchInput {
  virtual ~zvLaunchInput() = default;
  virtual void Reset() { aim = launch = false; }

  bool aim = false;
  bool launch = false;
  Vec3 launchVector{kForward};  ///< Of length 1.
  Vec3 perp{kRight};            ///< The axis of the spin.
};

/// Aims a held prop with the camera, shows where it would fly, and throws it.
class zvLaunchPropItemController : public zvPropController {
  ZV_TYPE(zvLaunchPropItemController, zvPropController);

 public:
  static constexpr float kTargetDistance = 20;       ///< Metres along the throw to `targetPosition`.
  static constexpr float kIgnoreContactsFor = 0.5f;  ///< Seconds after the first contact in which contacts are ignored.

  zvLaunchInput input;
  bool inFlight = false;
  bool useTrail = true;
  bool useLocalPerpendicular = true;
  bool forceCOM = false;
  Ref<SceneObject> COM;
  float launchVelocity = 15;  ///< Metres a second.
  float launchMass = -1;      ///< Kilograms; 0 or less takes the prop's held mass.
  float launchRadius = 0.1f;
  bool overrideBulletData = true;
  bool useTransform = false;
  Ref<SceneObject> overrideThrowTransform;
  float elevation = 10;  ///< Degrees that an aimed throw rises above the view.
  float minFlightTime = 4;
  float launchTorque = 20;
  Vec3 targetPosition{0};
  bool ignoreCollision = false;
  bool throwEnabled = true;
  Ref<SceneObject> launchPoint;
  int objId = -1;
  int lastPlayerId = -1;

  void Init() override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessPostIKUpdate(const Ref<zvAvatar>& avatar) override;
  void OnAttachProp(const Ref<zvPropFixingAsset>& fixing) override;
  void OnReleaseProp() override;
  void UpdateLaunchProperties();
  void LaunchProcess(const Vec3& direction);
  void InitFlight() { inFlight = true; }
  /// Marks its projectile, if it has one, as no longer in flight.
  void EndFlight() { inFlight = false; }
  zvStopWatch& launchTime();
  /// The prop's own projectile, which flies its throw when it has one.
  Ref<zvPhysicalProjectile> projectile() const;
  /// The arc that an aimed throw shows, made when first needed.
  Ref<LineRenderer> flightPath();

 protected:
  void Disabled() override { inFlight = false; }
  void CollisionBegan(const Collision& collision) override;

 private:
  void DrawTrajectoryPath();
  void ClearPath();
  /// Lets the prop pass through its thrower's body while it leaves the hand, which lies against that body.
  void PassThrower(const Ref<zvAvatar>& thrower);
  Routine MeetThrowerAgain(List<std::pair<Ref<Collider>, Ref<Collider>>> pairs);

  std::optional<zvStopWatch> _launchTime;
  Ref<LineRenderer> _flightPath;
};

}  // namespace game
