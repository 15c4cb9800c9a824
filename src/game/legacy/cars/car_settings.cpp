/*
 * Holds two parts of a car's tuning. The settings component first corrects its own switches
 * against what the car has, then writes motor, brake, steering and anti-roll values to the
 * controller each frame; its label methods read the corrected fields back as text. The anti-roll
 * bar works alone in the physics step, comparing the travel of two wheels and pushing the body by
 * the difference.
 */
#include "game/legacy/cars/car_settings.h"

#include <cmath>

#include "engine/physics/rigid_body.h"
#include "game/legacy/cars/car_control.h"

namespace game::Trelvane {

ZV_DESCRIBE(CarSettings, "Trelvane") {
  ZV_FIELDS(description, hasABS, hasTC, hasESP, hasTractionModes, mainTractionAxle, hasVariableStabilizer,
            mainStabilizerMode, abs, tc, esp, tractionAxle, stabilizerMode, stabilizerFactor, espLevel, externalInput,
            bypassTC, bypassABS, serviceMode);
}

ZV_DESCRIBE(CarAntiRollBar, "Trelvane") {
  ZV_FIELDS(WheelL, WheelR, AntiRoll, AntiRollFactor, AntiRollBias, StrictMode);
}

// Driving aids.

void CarSettings::Started() {
  m_Car = Owner()->Get<CarControl>();
  m_ExternalInput = Owner()->Get<CarExternalInput>();
  if (m_ExternalInput) m_ExternalInput->SetEnabled(externalInput);
}

void CarSettings::Frame() {
  // Service mode freezes everything below: neither the switches nor the controller's tuning are
  // touched.
  if (serviceMode) return;
  // An aid the car lacks has its own switch cleared, so it stays off even if the matching has-flag
  // is set later.
  abs = abs && hasABS;
  tc = tc && hasTC;
  esp = esp && hasESP;

  if (hasTractionModes >= 3) hasTractionModes = 0;
  if (hasTractionModes == 0) {
    mainTractionAxle = std::clamp(mainTractionAxle, 0, 2);
    tractionAxle = mainTractionAxle;
  } else if (hasTractionModes == 1) {
    // Lets a caller simply add one to step through the choices: with main axle 1, going to 2 stays
    // at all wheels, and 3 comes back to 1. Another single axle, here 0, turns into 2.
    if (tractionAxle >= 3) {
      tractionAxle = mainTractionAxle;
    } else if (tractionAxle != mainTractionAxle) {
      tractionAxle = 2;
    }
  } else {
    if (tractionAxle >= 3) tractionAxle = 0;
    if (tractionAxle < 0) tractionAxle = 2;
  }

  if (m_Car) {
    m_Car->autoMotorMax = tc && !bypassTC;
    m_Car->autoBrakeMax = abs && !bypassABS;
    m_Car->autoSteerLevel = esp ? espLevel : 0;
    static constexpr float kForce[] = {2, 2, 1};
    static constexpr float kBalance[] = {0, 1, 0.5f};
    // Only mode 0 clamps mainTractionAxle, so in mode 1 an odd main axle can still arrive here.
    // The check keeps it from reading past the tables and leaves the controller's former values.
    if (tractionAxle >= 0 && tractionAxle <= 2) {
      m_Car->motorForceFactor = kForce[tractionAxle];
      m_Car->motorBalance = kBalance[tractionAxle];
    }
  }

  int mode = hasVariableStabilizer ? stabilizerMode : mainStabilizerMode;
  // Wraps both ways through the five modes: -1 becomes 4 and 5 becomes 0. The result is stored
  // back in stabilizerMode, which the label methods read, so a car without a variable stabiliser
  // shows its main mode. Mode 4 leaves the level at 0.
  if (mode < 0) mode = 4;
  if (mode >= 5) mode = 0;
  stabilizerMode = mode;
  float level = 0;
  switch (mode) {
    case 0: {
      const auto body = Owner()->Get<RigidBody>();
      const float speed = body ? Length(body->Velocity()) : 0;
      // At 10 m/s this picks comfort, 0.8; without a body the speed counts as 0 and picks
      // off-road.
      level = speed < kOffroadBelow ? STAB_OFFROAD : (speed < kComfortBelow ? STAB_COMFORT : STAB_SPORT);
      break;
    }
    case 1: level = STAB_OFFROAD; break;
    case 2: level = STAB_COMFORT; break;
    case 3: level = STAB_SPORT; break;
    default: break;
  }
  if (m_Car) m_Car->antiRollLevel = level * stabilizerFactor;

  if (m_ExternalInput) {
    m_ExternalInput->SetEnabled(externalInput);
    if (m_ExternalInput->IsEnabled() && m_Car) m_Car->readUserInput = false;
  }
}

std::string CarSettings::getStabilizerModeShortStr() const {
  static constexpr std::string_view kNames[] = {"AUTO", "offroad", "comfort", "sport"};
  if (stabilizerFactor == 0 || stabilizerMode < 0 || stabilizerMode > 3) return "none";
  return std::string(kNames[stabilizerMode]);
}

std::string CarSettings::getStabilizerModeStr() const {
  static constexpr std::string_view kNames[] = {"", "Offroad", "Comfort", "Sport"};
  if (stabilizerFactor == 0 || stabilizerMode < 0 || stabilizerMode > 3) return "none";
  if (stabilizerMode > 0) return std::string(kNames[stabilizerMode]);
  // In automatic mode the chosen level is not stored, so it is recovered by dividing the factor
  // back out of the controller's value. The return for a zero factor above keeps this division
  // valid.
  const float level = m_Car ? m_Car->antiRollLevel / stabilizerFactor : 0;
  if (level < STAB_OFFROAD) return "none";
  if (level < STAB_COMFORT) return "Offroad";
  return level < STAB_SPORT ? "Comfort" : "Sport";
}

std::string CarSettings::getTractionAxleStr() const {
  switch (tractionAxle) {
    case 0: return "front";
    case 1: return "rear";
    case 2: return "4x4";
    default: return "?";
  }
}

// Anti-roll bars.

float CarAntiRollBar::BiasRaw(float x, float bias) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  if (bias <= 0) return 0;
  if (bias >= 1) return 1;
  if (bias == 0.5f) return x;
  // The constant is about 1 / ln(0.5), so the exponent is the one that sends x = 0.5 to the bias
  // itself: bias 0.25 gives exponent 2, and 0.5 squared is 0.25. The logarithm is taken again only
  // when the bias changes; the initial -1 can't match, since only values between 0 and 1 get this
  // far.
  if (bias != m_lastBias) {
    m_lastExponent = std::log(bias) * -1.4427f;
    m_lastBias = bias;
  }
  return std::pow(x, m_lastExponent);
}

// Shapes the size of x and puts its sign back, so left and right behave alike. Above 0.5 the curve
// is mirrored: x 0.5 with bias 0.75 gives 1 - BiasRaw(0.5, 0.25) = 0.75.
float CarAntiRollBar::Bias(float x, float bias) {
  const float shaped = bias > 0.5f ? 1 - BiasRaw(1 - std::abs(x), 1 - bias) : BiasRaw(std::abs(x), bias);
  return x < 0 ? -shaped : shaped;
}

void CarAntiRollBar::PhysicsStep() {
  // On the body, or on an object of its own below it, one for each axle.
  const Ref<RigidBody> body = Owner()->GetInParents<RigidBody>();
  if (!body || !WheelL || !WheelR) return;
  // Gives 0 for a fully compressed spring and 1 for a fully extended one: a hit 0.5 below the
  // wheel's origin, radius 0.35 and distance 0.3 give 0.5. A wheel in the air counts as fully
  // extended, as does one without suspension travel, which also avoids dividing by zero.
  const auto extension = [](const WheelCollider& wheel, const std::optional<WheelHit>& hit) {
    if (!hit || wheel.suspensionDistance <= 0) return 1.0f;
    const float y = wheel.Owner()->PointToLocal(hit->point).y;
    return (-y - wheel.radius) / wheel.suspensionDistance;
  };
  const auto hitL = WheelL->GroundHit();
  const auto hitR = WheelR->GroundHit();
  m_extensionL = extension(*WheelL, hitL);
  m_extensionR = extension(*WheelR, hitR);
  m_antiRollRatio = Bias(m_extensionL - m_extensionR, AntiRollBias);
  m_antiRollForce = m_antiRollRatio * AntiRoll * AntiRollFactor;

  const auto push = [&](const WheelCollider& wheel, bool grounded, float force) {
    const Vec3 along = wheel.Owner()->Up() * force;
    if (grounded || StrictMode == 2) {
      body->AddForceAtPosition(along, wheel.Owner()->Position());
    } else if (StrictMode == 1) {
      body->AddForceAtPosition(along, body->WorldCenterOfMass());
    }
  };
  // The signs oppose each other. With the left at 0.25, the right at 0.75 and the default
  // settings, the ratio is -0.5 and the force -2500, so the body gets +2500 along the up axis at
  // the compressed left wheel and -2500 at the right.
  push(*WheelL, hitL.has_value(), -m_antiRollForce);
  push(*WheelR, hitR.has_value(), m_antiRollForce);
}

}  // namespace game::Trelvane
