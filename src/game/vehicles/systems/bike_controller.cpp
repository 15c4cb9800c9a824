/*
 * Runs a two-wheeled bike on wheel colliders that Started builds from the visible wheels. Each
 * PhysicsStep picks a gear, works out the wanted revolutions, lets UpdateWheel handle every wheel,
 * then blends motorRPM from the driven wheel's speed and calls Drive, which sets torque and
 * steering for the simulation. That order matters, because UpdateWheel chooses curTorque and may
 * zero wantedRPM, and Drive reads both. Frame handles only what is seen: the handlebars and the
 * lean. The inputs accel and shift are expected from outside, while steer is read from the
 * horizontal axis.
 */
#include "game/vehicles/systems/bike_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/object/scene_time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/light.h"

namespace game {
namespace {

constexpr std::string_view kColliderSuffix = " WheelCollider";
constexpr float kRedline = 5500;  ///< Revolutions per minute above which the engine falls back to `kFallback`.
constexpr float kFallback = 5200;
constexpr float kAirborneForce = 500;  ///< Newtons down for each wheel off the ground.

}  // namespace

ZV_DESCRIBE(zvConnectWheel, "") { ZV_FIELDS(wheelFront, wheelBack, AxleFront, AxleBack); }
ZV_DESCRIBE(zvWheelSetting, "") { ZV_FIELDS(AutomaticRadius, Radius, Weight, Distance); }
ZV_DESCRIBE(zvBikeWheels, "") { ZV_FIELDS(wheels, setting); }
ZV_DESCRIBE(zvBikeLights, "") { ZV_FIELDS(brakeLights); }
ZV_DESCRIBE(zvBikeSounds, "") { ZV_FIELDS(lowCrash, nitro, switchGear); }
ZV_DESCRIBE(zvBikeParticles, "") { ZV_FIELDS(brakeParticlePerfab, shiftParticle1, shiftParticle2); }
ZV_DESCRIBE(zvHitGround, "") { ZV_FIELDS(tag, groundSound, brakeColor); }
ZV_DESCRIBE(zvBikeSetting, "") {
  ZV_FIELDS(showNormalGizmos, hitGround, bikeSteer, springs, dampers, bikePower, shiftPower, brakePower, shiftCentre,
            shiftSpeed, maxSteerAngle, maxTurn, shiftDownRPM, shiftUpRPM, idleRPM, stiffness, automatic, gears);
}
ZV_DESCRIBE(zvWheelComponent, "") { ZV_FIELDS(wheel, axle, collider, startPos, rotation, maxSteer, drive, pos_y); }

ZV_DESCRIBE(zvBikeController, "zvVehicles") {
  ZV_FIELDS(bikeWheels, bikeLights, bikeSounds, bikeParticles, bikeSetting, Particle, SteerRotation, grounded,
            MotorRotation, crash, steer, steer2, accel, shift, shifmotor, curTorque, powerShift, speed, efficiencyTable,
            efficiencyTableStep, shiftDelay, audioSource, currentGear, motorRPM, wantedRPM, wheels, flipRotate);
  ZV_OPERATIONS(ShiftUp, ShiftDown);
}

float zvBikeController::Ratio() const {
  // A ratio of 0 adds no drive torque and lets motorRPM sink toward 0, so a missing gear leaves
  // the bike coasting.
  const List<float>& gears = bikeSetting.gears;
  return currentGear >= 0 && currentGear < gears.Count() ? gears[currentGear] : 0;
}

void zvBikeController::Started() {
  _body = Get<RigidBody>();
  if (bikeSetting.bikeSteer) SteerRotation = bikeSetting.bikeSteer->LocalRotation();
  const zvConnectWheel& parts = bikeWheels.wheels;
  wheels.Clear();
  // The front wheel goes in first because Frame turns the handlebars by wheels[0]. It steers and
  // does not drive; the back wheel drives and does not steer.
  if (parts.wheelFront) {
    const float height = parts.AxleFront ? parts.AxleFront->LocalPosition().y : 0;
    wheels.Add(SetWheelComponent(parts.wheelFront, parts.AxleFront, false, bikeSetting.maxSteerAngle, height));
  }
  if (parts.wheelBack) {
    const float height = parts.AxleBack ? parts.AxleBack->LocalPosition().y : 0;
    wheels.Add(SetWheelComponent(parts.wheelBack, parts.AxleBack, true, 0, height));
  }

  const zvWheelSetting& setting = bikeWheels.setting;
  for (const zvWheelComponent& each : wheels) {
    WheelCollider& collider = *each.collider;
    collider.suspensionDistance = setting.Distance;
    collider.suspensionSpring.spring = bikeSetting.springs;
    collider.suspensionSpring.damper = bikeSetting.dampers;
    // Otherwise the radius that SetWheelComponent measured stays.
    if (!setting.AutomaticRadius) collider.radius = setting.Radius;
    collider.mass = setting.Weight;
    collider.forwardFriction.asymptoteValue = 5000;
    collider.forwardFriction.extremumSlip = 2;
    collider.forwardFriction.asymptoteSlip = 20;
    collider.forwardFriction.stiffness = bikeSetting.stiffness;
    collider.sidewaysFriction.asymptoteValue = 7500;
    collider.sidewaysFriction.asymptoteSlip = 2;
    collider.sidewaysFriction.stiffness = bikeSetting.stiffness;
  }

  audioSource = Get<AudioSource>();
  if (!audioSource) LogInfo("No audio please add one");
}

zvWheelComponent zvBikeController::SetWheelComponent(const Ref<SceneObject>& wheel, const Ref<SceneObject>& axle,
                                                     bool drive, float maxSteer, float /*height*/) {
  // Joined in place: GCC 12 at -O3 warns falsely of bounds in a `+` of the two, and the release build stops on it.
  std::string name = wheel->Name();
  name += kColliderSuffix;
  // The collider hangs under the bike and not under the wheel, because UpdateWheel spins the
  // wheel's object and would spin the collider with it.
  const Ref<SceneObject> holder = SceneObject::Create(name, Owner());
  holder->SetPosition(wheel->Position());
  holder->SetRotation(Owner()->Rotation());

  // A wheel collider added to the wheel's own object measures the wheel's mesh.
  const Ref<WheelCollider> measure = wheel->Add<WheelCollider>();
  // Copied out before the measuring collider is destroyed; that one must not stay, or the wheel
  // would have two.
  const float radius = measure->radius;
  Destroy(measure);

  holder->SetLocalScale(wheel->LocalScale());
  const Ref<WheelCollider> collider = holder->Add<WheelCollider>();
  collider->radius = radius;

  zvWheelComponent made;
  made.wheel = wheel;
  made.axle = axle;
  made.collider = collider;
  made.startPos = axle ? axle->LocalPosition() : kZero;
  made.drive = drive;
  made.maxSteer = maxSteer;
  // UpdateWheel uses this height as the upper stop for the axle's travel.
  made.pos_y = holder->LocalPosition().y;
  return made;
}

void zvBikeController::ShiftUp() {
  const float now = SinceSceneLoaded();
  // Both shifts share shiftDelay: after a shift up the gearbox is locked for a second, after a
  // shift down for a tenth. With six gears the last index is 5, and an empty list stops here too,
  // as its limit is -1.
  if (now < shiftDelay || currentGear >= bikeSetting.gears.Count() - 1) return;
  if (const Ref<AudioSource>& sound = bikeSounds.switchGear; sound && !sound->IsPlaying()) sound->Play();
  shiftDelay = now + 1;
  ++currentGear;
}

void zvBikeController::ShiftDown() {
  const float now = SinceSceneLoaded();
  if (now < shiftDelay || currentGear <= 0) return;
  if (const Ref<AudioSource>& sound = bikeSounds.switchGear; sound && !sound->IsPlaying()) sound->Play();
  --currentGear;
  shiftDelay = now + 0.1f;
}

void zvBikeController::Frame() {
  const float dt = Clock::Delta();
  // The share is clamped so that a long frame cannot overshoot: at 60 frames a second a sixth of
  // the gap closes, and from 0.1 seconds a frame closes all of it.
  steer2 = LerpAngle(steer2, steer * -bikeSetting.maxSteerAngle, Clamp01(dt * 10));
  // Lean grows with speed up to 100 km/h. Handlebars at 30 degrees with maxTurn 1.5 at 50 km/h aim
  // for 30 * 1.5 * 0.5 = 22.5 degrees.
  MotorRotation = LerpAngle(MotorRotation, steer2 * bikeSetting.maxTurn * Clamp01(speed / 100), Clamp01(dt * 5));
  if (bikeSetting.bikeSteer && !wheels.IsEmpty() && wheels[0].collider) {
    // Built from the rest rotation every frame, so the angle does not pile up. It shows the
    // collider's real steering angle, already narrowed for speed by Drive.
    bikeSetting.bikeSteer->SetLocalRotation(SteerRotation * AngleAxis(wheels[0].collider->steerAngle, kUp));
  }
  // After a crash the lean is no longer imposed, which leaves the roll to the physics.
  if (crash) return;
  const float roll = Owner()->Euler().z;
  flipRotate = roll > 90 && roll < 270 ? 180 : 0;
  if (grounded) {
    // This is the gap between the wanted and the present roll, so one frame closes it fully; the
    // smoothness comes from MotorRotation. Adding 180 while upside down keeps the bike from being
    // snapped upright.
    const float lean = MotorRotation + flipRotate - Owner()->LocalEuler().z;
    Owner()->SetRotation(Owner()->Rotation() * AngleAxis(lean, kForward));
  }
}

void zvBikeController::ChooseGear() {
  if (!bikeSetting.automatic) return;
  // Changes between reverse and first gear go by speed and the sign of accel, since motorRPM is
  // built from an absolute value and cannot tell direction. The later shift down needs a gear
  // above 1, so low revolutions alone never select reverse.
  if (currentGear == 0 && accel > 0) {
    if (speed < 5) ShiftUp();
  } else if (currentGear == 1 && accel < 0) {
    if (speed < 1) ShiftDown();
  } else if (motorRPM > bikeSetting.shiftUpRPM && accel > 0) {
    ShiftUp();
  } else if (motorRPM < bikeSetting.shiftDownRPM && currentGear > 1) {
    ShiftDown();
  }
}

void zvBikeController::PhysicsStep() {
  if (!_body || wheels.IsEmpty()) return;
  speed = Length(_body->Velocity()) * 3.6f;
  // Applied before the lines below move shiftCentre, so a throttle change reaches the body one
  // step later.
  _body->SetCenterOfMass(bikeSetting.shiftCentre);
  steer = MoveTowards(steer, Input::GetAxis("Horizontal"), 0.1f);

  ChooseGear();
  if (currentGear > 0) {
    // The shift weakens in higher gears: full throttle gives z of -1/3 in first and -1/6 in
    // second.
    bikeSetting.shiftCentre.z = accel / static_cast<float>(currentGear) / -3;
  } else if (currentGear == 0) {
    bikeSetting.shiftCentre.z = accel / -5;
    const float reverseRatio = bikeSetting.gears.IsEmpty() ? 0 : bikeSetting.gears[0];
    // While reversing under 100 km/h (ratio -10 times -10) the sign flips: an accel of -1 becomes
    // 1, so UpdateWheel does not brake and the negative ratio drives the wheel backward.
    // ChooseGear must run first, as it needs the unflipped sign. The field itself is overwritten,
    // so accel has to be supplied afresh for each step.
    if (speed < reverseRatio * -10) accel = -accel;
  }
  // Closes a tenth of the gap each step: full throttle from 0 gives 550, then 1045, toward 5500.
  wantedRPM = accel * kRedline * 0.1f + wantedRPM * 0.9f;

  float rpmSum = 0;
  int drivenCount = 0;
  for (int i = 0; i < wheels.Count(); ++i) UpdateWheel(i, rpmSum, drivenCount);

  const float average = drivenCount > 1 ? rpmSum / static_cast<float>(drivenCount) : rpmSum;
  // Absolute because reverse has a negative ratio. A wheel at 500 rpm in first gear, ratio 9,
  // means 4500, of which one step from 0 takes in 225.
  motorRPM = 0.95f * motorRPM + 0.05f * std::abs(average * Ratio());
  if (motorRPM > kRedline) motorRPM = kFallback;

  Drive();
  if (audioSource) {
    const float range = bikeSetting.shiftUpRPM - bikeSetting.idleRPM;
    // With the default settings 700 rpm plays at pitch 1 and 4000 at pitch 2; lower revolutions
    // stay at 1.
    audioSource->pitch = Clamp((motorRPM - bikeSetting.idleRPM) / (range != 0 ? range : 1) + 1, 1, 10);
    audioSource->volume = MoveTowards(audioSource->volume, 1, 0.02f);
  }
  // Must come last: the call near the top has already set shiftCentre for this step.
  if (crash) _body->SetCenterOfMass(kZero);
}

void zvBikeController::UpdateWheel(int index, float& rpmSum, int& drivenCount) {
  zvWheelComponent& wheel = wheels[index];
  if (!wheel.collider) return;
  WheelCollider& collider = *wheel.collider;
  const float ft = Clock::Delta();
  if (wheel.drive) {
    rpmSum += collider.Rpm();
    ++drivenCount;
  }

  // Brakes.
  if (accel < 0) {
    // With nothing wanted, a turning driven wheel counts as overrunning in Drive, which cuts its
    // torque.
    wantedRPM = 0;
    collider.brakeTorque = bikeSetting.brakePower;
  } else {
    collider.brakeTorque = accel == 0 ? 200 : 1;
  }

  // The boost, and its sound.
  const Ref<AudioSource>& nitro = bikeSounds.nitro;
  // This runs once per wheel, so two wheels drain powerShift by 0.6 a step, a full charge lasting
  // about 167 steps, and refill it by 0.2. The flag shifmotor is a latch: it drops when the charge
  // is empty and returns only above 20, so the boost cannot flicker on and off at zero.
  if (shift && speed > 5 && shifmotor && steer == 0) {
    if (Owner()->LocalEuler().x > 320) {
      bikeSetting.shiftCentre.y = bikeSetting.shiftSpeed.y;
      bikeSetting.shiftCentre.z = bikeSetting.shiftSpeed.z;
    }
    if (powerShift == 0) shifmotor = false;
    powerShift = MoveTowards(powerShift, 0, 0.3f);
    if (nitro) {
      nitro->volume = Lerp(nitro->volume, 1, 0.1f);
      if (!nitro->IsPlaying()) nitro->Play();
    }
    curTorque = powerShift > 0 ? bikeSetting.shiftPower : bikeSetting.bikePower;
  } else {
    if (powerShift > 20) shifmotor = true;
    if (nitro) {
      nitro->volume = MoveTowards(nitro->volume, 0, 0.02f);
      if (nitro->volume == 0) nitro->Stop();
    }
    powerShift = MoveTowards(powerShift, 100, 0.1f);
    curTorque = bikeSetting.bikePower;
  }

  // The wheel spins.
  wheel.rotation = Repeat(wheel.rotation + ft * collider.Rpm() * 360 / 60, 360);
  if (wheel.wheel) wheel.wheel->SetLocalRotation(AngleAxis(wheel.rotation, kRight));

  // The ground, its sound and the suspension.
  const Ref<AudioSource>& knock = bikeSounds.lowCrash;
  const Ref<SceneObject>& effect = Particle.HasIndex(index) ? Particle[index] : Ref<SceneObject>();
  Vec3 axle = wheel.axle ? wheel.axle->LocalPosition() : kZero;
  if (const std::optional<WheelHit> hit = collider.GroundHit()) {
    if (knock) knock->volume = Lerp(knock->volume, 0, 0.02f);
    const Ref<SceneObject>& pattern = bikeParticles.brakeParticlePerfab;
    // Each wheel's effect is made at its first contact and reused afterwards; an index without a
    // slot in Particle gets none.
    if (pattern && Particle.HasIndex(index) && !Particle[index]) {
      const Ref<SceneObject> made =
          Instantiate(pattern, wheel.wheel ? wheel.wheel->Position() : hit->point, Owner()->Rotation(), Owner());
      made->SetName("WheelParticle");
      made->GetOrAdd<AudioSource>();
      Particle[index] = made;
    }
    const Ref<AudioSource> groundSound =
        Particle.HasIndex(index) && Particle[index] ? Particle[index]->Get<AudioSource>() : Ref<AudioSource>();
    bool matched = false;
    const std::string& groundTag = hit->collider ? hit->collider->Owner()->Tag() : std::string();
    for (const zvHitGround& ground : bikeSetting.hitGround) {
      if (ground.tag != groundTag) continue;
      // The clip changes only between plays, so a sound still running is not cut off.
      if (groundSound && groundSound->clip != ground.groundSound && !groundSound->IsPlaying()) {
        groundSound->clip = ground.groundSound;
      }
      matched = true;
    }
    if (groundSound) {
      if (matched && speed > 10) {
        groundSound->volume = 1;
        if (!groundSound->IsPlaying()) groundSound->Play();
      } else {
        groundSound->volume = MoveTowards(groundSound->volume, 0, Clamp01(Clock::Delta() * 10));
      }
    }
    if (wheel.wheel) {
      // Dividing by the scale turns a world distance into the bike's local units, which presumes
      // an even scale. With scale 1, a wheel centre 0.35 above the contact and a radius of 0.25,
      // reach is 0.1 and the axle drops by that much.
      const Vec3 up = Owner()->Up() / Owner()->LocalScale().x;
      const float reach = Dot(wheel.wheel->Position() - hit->point, up) - collider.radius;
      axle.y = Clamp(axle.y - reach, -10, wheel.pos_y);
    }
    // Each wheel overwrites the drag and grounded, so the last wheel handled, normally the back
    // one, decides both for the step.
    _body->SetAngularDrag(crash ? 0 : 10);
    grounded = true;
  } else {
    if (knock) knock->volume = Lerp(knock->volume, 1, 0.01f);
    if (effect) {
      if (const Ref<AudioSource> groundSound = effect->Get<AudioSource>()) groundSound->volume = 0;
    }
    grounded = false;
    _body->SetAngularDrag(0);
    _body->AddForce({0, -kAirborneForce, 0});
    // In the air the axle hangs at the full suspension travel below its starting height.
    axle.y = wheel.startPos.y - bikeWheels.setting.Distance;
  }
  if (wheel.axle) wheel.axle->SetLocalPosition(axle);
}

void zvBikeController::Drive() {
  const List<float>& table = efficiencyTable;
  // Without a table neither torque nor steering is updated; the colliders keep their last values.
  if (table.IsEmpty()) return;
  const float step = efficiencyTableStep > 0 ? efficiencyTableStep : 1;
  // With 250 rpm an entry, 2000 rpm reads entry 8, an efficiency of 1. Higher revolutions stop at
  // the last usable entry.
  const int entry = Clamp(static_cast<int>(motorRPM / step), 0, std::min(21, table.Count() - 1));
  const float efficiency = table[entry];
  // Narrows the steering at speed: at scale 1 and a 30 degree limit, 90 km/h gives 3, so full
  // steer turns the front wheel 10 degrees. Up to 30 km/h the full angle is available.
  const float narrowing =
      Clamp(speed / Owner()->LocalScale().x / std::max(bikeSetting.maxSteerAngle, 1e-3f), 1, bikeSetting.maxSteerAngle);
  for (const zvWheelComponent& wheel : wheels) {
    if (!wheel.collider) continue;
    WheelCollider& collider = *wheel.collider;
    if (wheel.drive) {
      const bool overrun = std::abs(collider.Rpm()) > std::abs(wantedRPM) || (currentGear == 0 && speed > 10);
      // Only the driving case is smoothed; an overrun drops to 0 at once. In first gear, 9 * 70 at
      // efficiency 1 aims for 630 and the first step gives 63.
      collider.motorTorque = overrun ? 0 : Ratio() * curTorque * efficiency * 0.1f + collider.motorTorque * 0.9f;
    }
    collider.steerAngle = steer * wheel.maxSteer / std::max(narrowing, 1.0f);
  }
}

void zvBikeController::CollisionBegan(const Collision& /*collision*/) {
  // Plays at the volume UpdateWheel has left, which rises in the air, so a landing after a long
  // flight is louder.
  if (bikeSounds.lowCrash) bikeSounds.lowCrash->Play();
}

}  // namespace game
