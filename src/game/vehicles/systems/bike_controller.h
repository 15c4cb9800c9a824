#pragma once

#include "game/prelude.h"

namespace engine {
class Light;
class ParticleSystem;
class WheelCollider;
}  // namespace engine

namespace game {

/// The visuals that the two wheel colliders move.
struct zvConnectWheel {
  ZV_STRUCT(zvConnectWheel);
  Ref<SceneObject> wheelFront;  ///< Spun about its x.
  Ref<SceneObject> wheelBack;
  Ref<SceneObject> AxleFront;  ///< Rides up and down with the suspension.
  Ref<SceneObject> AxleBack;
};

struct zvWheelSetting {
  ZV_STRUCT(zvWheelSetting);
  bool AutomaticRadius = true;  ///< The radius is measured from the wheel's mesh.
  float Radius = 0.25f;         ///< Metres, when not measured.
  float Weight = 3;             ///< Kilograms, of each wheel.
  float Distance = 0.2f;        ///< Metres of suspension travel.
};

struct zvBikeWheels {
  ZV_STRUCT(zvBikeWheels);
  zvConnectWheel wheels;
  zvWheelSetting setting;
};

struct zvBikeLights {
  ZV_STRUCT(zvBikeLights);
  List<Ref<Light>> brakeLights;  ///< Held for the scene data; the bike does not light them.
};

struct zvBikeSounds {
  ZV_STRUCT(zvBikeSounds);
  Ref<AudioSource> lowCrash;  ///< Knocks; louder while the wheels are off the ground.
  Ref<AudioSource> nitro;     ///< The boost.
  Ref<AudioSource> switchGear;
};

struct zvBikeParticles {
  ZV_STRUCT(zvBikeParticles);
  Ref<SceneObject> brakeParticlePerfab;  ///< Template of the ground effect that each wheel carries once it lands.
  Ref<ParticleSystem> shiftParticle1;    ///< Held for the scene data.
  Ref<ParticleSystem> shiftParticle2;
};

/// The sound of a wheel on ground of one tag.
struct zvHitGround {
  ZV_STRUCT(zvHitGround);
  std::string tag = "street";
  Ref<AudioClip> groundSound;
  Color brakeColor;  ///< Held for the scene data.
};

struct zvBikeSetting {
  ZV_STRUCT(zvBikeSetting);
  bool showNormalGizmos = false;
  List<zvHitGround> hitGround;
  Ref<SceneObject> bikeSteer;     ///< The handlebars, turned about their y.
  float springs = 7000;           ///< Newtons per metre.
  float dampers = 10;             ///< Newton seconds per metre.
  float bikePower = 70;           ///< Torque, before the gear.
  float shiftPower = 100;         ///< Torque while boosting.
  float brakePower = 500;         ///< Newton metres.
  Vec3 shiftCentre{0, -0.6f, 0};  ///< Metres: the centre of mass, which the throttle moves.
  Vec3 shiftSpeed{0, -0.5f, -0.8f};
  float maxSteerAngle = 30;   ///< Degrees.
  float maxTurn = 1.5f;       ///< Degrees of lean for each degree of handlebar at full speed.
  float shiftDownRPM = 1500;  ///< Revolutions per minute.
  float shiftUpRPM = 4000;
  float idleRPM = 700;
  float stiffness = 0.1f;  ///< Of both tyre curves.
  bool automatic = true;
  List<float> gears{-10, 9, 6, 4.5f, 3, 2.5f};  ///< Ratios; gear 0 is reverse.
};

/// A wheel as the bike runs it.
struct zvWheelComponent {
  ZV_STRUCT(zvWheelComponent);
  Ref<SceneObject> wheel;
  Ref<SceneObject> axle;
  Ref<WheelCollider> collider;  ///< Made at start-up, on an object of its own under the bike.
  Vec3 startPos;                ///< Of the axle, local, at start-up.
  float rotation = 0;           ///< Degrees the wheel has spun, 0 to 360.
  float maxSteer = 0;           ///< Degrees.
  bool drive = false;
  float pos_y = 0;  ///< Metres: the collider object's local height under the bike.
};

/// A motorbike on two wheel colliders: an automatic gearbox over an engine curve, brakes, a boost, suspension that
/// moves the axles, spinning wheels, ground sounds by the tag of the ground, and a lean into turns. `steer`, `accel`
/// and `shift` are its inputs.
class zvBikeController : public Component {
  ZV_TYPE(zvBikeController, Component);

 public:
  zvBikeWheels bikeWheels;
  zvBikeLights bikeLights;
  zvBikeSounds bikeSounds;
  zvBikeParticles bikeParticles;
  zvBikeSetting bikeSetting;

  List<Ref<SceneObject>> Particle{nullptr, nullptr, nullptr, nullptr};  ///< The wheels' ground effects.
  Quat SteerRotation;                                                   ///< The handlebars' rest rotation.
  bool grounded = true;
  float MotorRotation = 0;  ///< Degrees of lean.
  bool crash = false;
  float steer = 0;   ///< -1 .. 1.
  float steer2 = 0;  ///< Degrees of the handlebars, smoothed.
  float accel = 0;   ///< -1 .. 1; below 0 brakes, or reverses in gear 0.
  bool shift = false;
  bool shifmotor = false;
  float curTorque = 100;
  float powerShift = 100;  ///< The boost left, 0 to 100.
  float speed = 0;         ///< Kilometres an hour.
  List<float> efficiencyTable{0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1.0f, 1.0f, 0.95f, 0.8f,
                              0.7f, 0.6f,  0.5f, 0.45f, 0.4f, 0.36f, 0.33f, 0.3f, 0.2f, 0.1f,  0.05f};
  float efficiencyTableStep = 250;  ///< Revolutions per minute of each entry.
  float shiftDelay = 0;             ///< Seconds since the scene loaded before which the gear stays.
  Ref<AudioSource> audioSource;     ///< The engine.
  int currentGear = 1;
  float motorRPM = 0;
  float wantedRPM = 0;
  List<zvWheelComponent> wheels;  ///< Front, then back.
  float flipRotate = 0;           ///< Degrees: 180 while upside down.

  void ShiftUp();
  void ShiftDown();
  /// The wheel's record, with a wheel collider of the wheel's size on a new object under the bike.
  zvWheelComponent SetWheelComponent(const Ref<SceneObject>& wheel, const Ref<SceneObject>& axle, bool drive,
                                     float maxSteer, float height);

 protected:
  void Started() override;
  void Frame() override;
  void PhysicsStep() override;
  void CollisionBegan(const Collision& collision) override;

 private:
  void ChooseGear();
  /// One wheel's brake, boost, spin, sounds and suspension for this step; adds a driven wheel's rpm to `driven`.
  void UpdateWheel(int index, float& rpmSum, int& drivenCount);
  void Drive();
  /// The ratio of the gear engaged; 0 for a gear that the list lacks.
  float Ratio() const;

  Ref<RigidBody> _body;
};

}  // namespace game
