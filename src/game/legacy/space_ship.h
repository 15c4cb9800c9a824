#pragma once

#include "game/frog/player/placement_behaviour.h"
#include "game/prelude.h"

namespace engine {
class TextRenderer;
}  // namespace engine

namespace game {

class zvFollowCamera;
class zvFrogData;
class zvFrogPlacement;

namespace zvPhysicsV2 {
class zvBreakableObject;
}  // namespace zvPhysicsV2

namespace zvDepreciated {

/// What the ship's pilot asks of it.
struct ShipInput {
  float acceleration = 0;  ///< Throttle, about -0.1 to 0.9.
  float pitch = 0;         ///< Degrees a physics step, about -1 to 1.
  float yaw = 0;
  float roll = 0;
  bool leftBumper = false;   ///< Brake held; nothing reads it.
  bool rightBumper = false;  ///< Thrust held; nothing reads it.
};

/// The space ship's body: it turns as its pilot asks and flies forward once throttled, until it hits something,
/// climbs too far from the world's origin or runs out of time.
class zvSpaceShipControl : public Component {
  ZV_TYPE(zvSpaceShipControl, Component);

 public:
  static constexpr float kWarningDistance = 7000;  ///< Metres from the origin beyond which the warning changes.
  static constexpr float kLimitDistance = 9500;    ///< Metres from the origin beyond which the flight ends.
  static constexpr float kFarthest = 12000;        ///< Metres from the origin that a step may never pass.

  float altitude = 0;  ///< Nothing reads it.
  float engineStrength = 1;
  bool inFlight = false;
  Ref<SceneObject> myLocation;  ///< The steering pivot, made at start.
  float startSpeedFact = 0;
  float startSpeedFactTarget = 0;  ///< 10 from the first real throttle on.
  ShipInput input;
  float deathTime = 0;  ///< Seconds of game time when the flight ended.
  Vec3 impactpoint{0};  ///< Of the last crash.
  Ref<RigidBody> myBody;
  bool hasNetworkTarget = false;  ///< It follows a pose given from outside in place of flying.
  Vec3 targetLoc{0};
  Quat targetRot{1, 0, 0, 0};
  Vec3 targetLocTarget{0};
  Quat targetRotTarget{1, 0, 0, 0};
  Ref<TextRenderer> warning;
  bool useAltitudeWarning = false;

  void StartControlled();
  void TimeOut() { EndFlight("Ran out of Time"); }
  void SetNetworklocation(const Vec3& location, const Quat& rotation);
  void DefaultWarning();
  void AltitudeWarning();
  void BlankWarning();
  /// A dynamic body's velocity becomes the position delta over the step; a kinematic one is moved by it.
  void Move(const Vec3& positionDelta, const Quat& rotationDelta);
  Routine FlashWarning();

 protected:
  void Started() override;
  void PhysicsStep() override;
  void LateFrame() override;
  void CollisionBegan(const Collision& collision) override;

 private:
  void EndFlight(std::string_view cause);
  void WriteWarning(std::string_view text);
};

/// The ship's camera settings; nothing moves a camera with them.
class zvFlightCamera : public Component {
  ZV_TYPE(zvFlightCamera, Component);

 public:
  Ref<SceneObject> cameraFocus;
  List<Ref<SceneObject>> cameraZoomed;
  float startUpRot = 55;  ///< Degrees.
  float startTilt = 15;
  float minXrot = -89;
  float maxXrot = 89;
  float viewUpRot = 55;
  float viewXRot = 0;
  float viewDist = 50;  ///< Metres.
  Vec3 viewVectorDefault{0, 0, 1};
  Vec3 trackPosition{0};
  LayerMask stopCameraLayers;
  bool useZoom = false;
  bool hasPlayer = false;
  int pnum = 1;
  Quat camDisplace{1, 0, 0, 0};
  Vec3 camDisplaceLoc{0};
  float displaceXRot = 0;
  float displaceYRot = 0;
  float displaceZRot = 0;

  /// Remembers the player, and asks the registry for its frog, which it never yields.
  void UpdateCamera(int playerNum);

 protected:
  void Created() override;
  void PhysicsStep() override;
};

/// The ship's pilot seat behaviour: it runs the two-minute flight, its timer, its counters and the end of it.
class zvSpaceShipController : public zvPlacementBehaviour {
  ZV_TYPE(zvSpaceShipController, zvPlacementBehaviour);

 public:
  static constexpr float kFlightSeconds = 120;
  static constexpr float kBreakDelay = 0.8f;  ///< Seconds after the end of a flight before the ship breaks.

  Ref<zvSpaceShipControl> ship;
  int playerNum = 1;
  bool exploded = false;
  Ref<SceneObject> ExplodedShip;
  Ref<SceneObject> gameOverInterface;
  int destroyedBeta = 0;
  int destroyedGamma = 0;
  bool isWaiting = false;
  Ref<SceneObject> ExplosionPos;
  Ref<SceneObject> followTrans;  ///< The chase camera's anchor after the flight.
  bool inputDeactivated = true;  ///< The scene must clear it for the controller to run.
  Ref<zvFrogData> hostFrog;
  Ref<zvFrogPlacement> frogSeat;
  bool released = false;
  float releaseTime = 0;
  Vec3 releasePos{0};
  Vec3 releaseVector{0};
  Ref<TextRenderer> betaText;
  Ref<TextRenderer> gammaText;
  float startTime = 0;
  Ref<TextRenderer> timeRemaining;
  std::string timeDisplay;
  int displayBd = -1;
  int displayGd = -1;
  Ref<zvPhysicsV2::zvBreakableObject> breakableObject;
  Ref<zvFlightCamera> flightCamera;
  List<Ref<SceneObject>> objectsToDeactivate;
  bool isExploded = false;

  /// "m:ss" of whole seconds.
  static std::string SexToTimeText(float seconds);

  void ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;
  void DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;
  void DeactivateControls() { isControlled = false; }
  void SendInput();
  void ReleaseShip();
  void CrashShip();
  void DestroyShip() { CrashShip(); }
  void HitByBullet() { CrashShip(); }
  void ExplosionEvent();
  void ReleaseDispatch() {}

 protected:
  void Frame() override;
  void LateFrame() override;

 private:
  bool Running() const { return !inputDeactivated && !isExploded && isControlled; }
  Routine ExplosionProcess();
  Ref<RigidBody> OwnBody();

  Ref<RigidBody> _ownBody;
};

/// A camera rig that carries the pilot's follow camera on the ship, and backs away from the crash.
class zvOverrideCamera : public Component {
  ZV_TYPE(zvOverrideCamera, Component);

 public:
  bool isControlled = false;
  Ref<zvFollowCamera> followCamera;
  Ref<zvSpaceShipControl> ship;
  Vec3 lastKnownLocation{0};
  Quat lastKnownRotation{1, 0, 0, 0};
  Ref<SceneObject> focusTransform;
  bool useOculus = false;  ///< The camera sits exactly here, as for a headset.
  LayerMask cameraLayers;
  int playerNum = 0;

  /// Takes a table of "frog" (the frog player) and "placement".
  void ActivatePlayerControl(const Value& table);
  void DeactivatePlayerControl(const Value& table);

 protected:
  void Frame() override;
  void LateFrame() override;
};

}  // namespace zvDepreciated
}  // namespace game
