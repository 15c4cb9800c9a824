#pragma once

#include "engine/physics/wheel_collider.h"
#include "game/prelude.h"

namespace game::Trelvane {

class CarControl;
class CarExternalInput;

/// The car's driving aids, turned into its controller's tuning once a frame.
class CarSettings : public Component {
  ZV_TYPE(CarSettings, Component);

 public:
  static constexpr float STAB_OFFROAD = 0.25f;
  static constexpr float STAB_COMFORT = 0.8f;
  static constexpr float STAB_SPORT = 1;
  static constexpr float kOffroadBelow = 3.25f;  ///< Metres per second, for the automatic stabiliser.
  static constexpr float kComfortBelow = 19.5f;

  std::string description;
  bool hasABS = true, hasTC = true, hasESP = true;
  int hasTractionModes = 1;  ///< 0 fixed axle; 1 the main axle or all wheels; 2 any axle.
  int mainTractionAxle = 1;  ///< 0 front, 1 rear, 2 all.
  bool hasVariableStabilizer = false;
  int mainStabilizerMode = 0;
  bool abs = true, tc = true, esp = true;
  int tractionAxle = 0;
  int stabilizerMode = 0;  ///< 0 by speed, 1 off-road, 2 comfort, 3 sport, 4 none.
  float stabilizerFactor = 1;
  float espLevel = 1;
  bool externalInput = false;
  bool bypassTC = false, bypassABS = false;
  bool serviceMode = false;
  Ref<CarControl> m_Car;
  Ref<CarExternalInput> m_ExternalInput;

  bool HasExternalInput() const { return static_cast<bool>(m_ExternalInput); }
  std::string getStabilizerModeStr() const;
  std::string getStabilizerModeShortStr() const;
  std::string getTractionAxleStr() const;

 protected:
  void Started() override;
  void Frame() override;
};

/// Couples the suspension travel of a left and a right wheel, pushing the body down on the compressed side.
class CarAntiRollBar : public Component {
  ZV_TYPE(CarAntiRollBar, Component);

 public:
  Ref<WheelCollider> WheelL, WheelR;
  float AntiRoll = 5000;  ///< Newtons at a full difference of travel.
  float AntiRollFactor = 1;
  float AntiRollBias = 0.5f;  ///< 0.5 is linear.
  int StrictMode = 0;         ///< A wheel in the air: 0 no push, 1 at the body's centre, 2 at the wheel.
  float m_extensionL = 0, m_extensionR = 0;
  float m_antiRollForce = 0, m_antiRollRatio = 0;

  float getExtensionL() const { return m_extensionL; }
  float getExtensionR() const { return m_extensionR; }
  float getAntiRollForce() const { return m_antiRollForce; }
  float getAntiRollRatio() const { return m_antiRollRatio; }
  float getAntiRollTravel() const { return m_extensionL - m_extensionR; }
  float Bias(float x, float bias);
  float BiasRaw(float x, float bias);

 protected:
  void PhysicsStep() override;

 private:
  float m_lastExponent = 0;
  float m_lastBias = -1;
};

}  // namespace game::Trelvane
