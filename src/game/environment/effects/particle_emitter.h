#pragma once

#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class zvStopWatch;

/// Fires the particle system on its object on demand, wherever an effect is wanted.
class zvParticleEmitter : public Component {
  ZV_TYPE(zvParticleEmitter, Component);

 public:
  /// What, beside the pressure, makes a tyre throw up dust.
  ZV_NESTED_ENUM(Mode, PressureAndSkid, PressureAndVelocity);

  Mode mode = Mode::PressureAndSkid;
  bool useEmissionRate = false;  ///< For effects that are asked for in every frame.
  float emissionRate = 10;       ///< Particles a second.
  float emissionShuffle = 0;
  float maxLifetime = 7;
  float minVelocity = 1;
  float maxVelocity = 15;
  bool useFixedParticleCount = false;
  int fixedParticleCount = 0;
  bool useVelocityOverride = false;  ///< Throws particles in a cone about the normal.
  float emissionAngle = 40;          ///< The whole cone, in degrees.
  bool moveToWorldPosition = false;
  bool useNormalAsDirection = false;

  void EmitParticleSimple(const Vec3& position, const Vec3& normal = kUp, int particleCount = 9,
                          std::optional<Color> color = {}, const Ref<RigidBody>& body = nullptr,
                          zvStopWatch* emissionTimer = nullptr);
  /// Emits a tyre's dust. Pass what it answers as the next `lastParticleTime`; -1 starts afresh.
  float EmitParticle(const Vec3& position, const Vec3& wheelVelocity, const Vec3& tireVelocity, float pressureRatio,
                     float intensityRatio, float lastParticleTime);

 protected:
  void Enabled() override;

 private:
  int CountDueByRate(zvStopWatch* timer) const;
  Vec3 DrawVelocity(const Vec3& normal) const;

  Ref<ParticleSystem> _particles;
};

}  // namespace game
