#pragma once

#include "game/prelude.h"

namespace engine {
class CapsuleCollider;
}  // namespace engine

namespace game {

class zvMusicSource;

/// An air stream in a capsule trigger: pushes and spins the bodies in it along its forward axis, and makes the
/// creatures there go limp.
class zvFlowZone : public Component {
  ZV_TYPE(zvFlowZone, Component);

 public:
  static constexpr float kMostSpunMass = 50;  ///< Kilograms from which a body is pushed but no longer spun.
  static constexpr float kMostPitch = 3;

  bool startActive = true;
  float pitchTarget = 1;  ///< Rises while something is in the stream.
  float power = 10;       ///< Each step the stream pushes with 100 × power × the step length, in newtons.

  virtual void ActivateFan() { _fanActive = true; }
  virtual void DeActivateFan() { _fanActive = false; }
  bool fanActive() const { return _fanActive; }
  const Ref<CapsuleCollider>& Capsule() const { return capsule; }

 protected:
  void Started() override;
  void TriggerStayed(const Ref<Collider>& other) override;
  /// One step of the stream on a body: it spins a light one, raises the pitch and pushes.
  void PushBody(const Ref<RigidBody>& body);

  bool _fanActive = true;
  Ref<CapsuleCollider> capsule;
};

/// What a reversible fan's power follows: a value from -1 (full back) to 1 (full ahead).
struct zvVariableFanControls {
  ZV_STRUCT(zvVariableFanControls);

  float minPower = 0;
  float maxPower = 100;
  float variablePowerValue = 0;  ///< -1 to 1.
  float maxBladeSpeed = 100;
  float minBladeSpeed = 10;
  Ref<SceneObject> fanWindDisplay;  ///< The visible stream, stretched along its local z.
};

/// A flow zone with turning blades and a hum whose pitch rises while something is in the stream; a variable one runs
/// either way at a power that can be set.
class zvFanController : public zvFlowZone {
  ZV_TYPE(zvFanController, zvFlowZone);

 public:
  Ref<SceneObject> blades;
  float bladeSpeedFactor = 5;
  float bladesDirection = 1;  ///< 1 or -1.
  Ref<zvMusicSource> audioSource;
  bool useVariable = false;
  zvVariableFanControls fanControls;

  void SetVariableFanPower(float value);
  float LastPitch() const { return lastPitch; }

 protected:
  void Started() override;
  void Frame() override;

  float lastPitch = 1;

 private:
  void ConstantUpdate();
  void VariableUpdate();
  void PitchUpdate();
};

}  // namespace game
