#pragma once

#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "game/environment/effects/emitter_ref.h"
#include "game/prelude.h"

namespace game {

ZV_ENUM(zvParticleElement, WATER, FIRE);

/// Lets the particles of its object knock creatures over, push bodies, burn or douse, and splash on scenery.
class zvParticleCollision : public Component {
  ZV_TYPE(zvParticleCollision, Component);

 public:
  bool useImpactForce = false;
  float impactForceAmount = 25;  ///< Times the particle's velocity.
  ForceMode forceMode = ForceMode::Impulse;
  bool deposit = false;
  float minDepositStrength = 0;  ///< The speed above which a particle splashes.
  zvEmitterRef depositRef;
  bool useColor = false;
  Color color;
  zvParticleElement particleElement = zvParticleElement::WATER;

 protected:
  void ParticlesHit(const ParticleHits& hits) override;

 private:
  void Strike(const ParticleHits::Hit& hit) const;
  void Deposit(const ParticleHits::Hit& hit) const;
};

}  // namespace game
