#pragma once

#include "game/body/limb.h"
#include "game/body/physiology/physiology_component.h"
#include "game/prelude.h"
#include "game/weapons/ballistics/ballistic_impact.h"

namespace game {

struct zvExplosionImpact;

/// Turns what hits an avatar into damage.
class zvHealthManager : public zvAvatarPhysiologyComponent {
 public:
  // TODO(bots): the MEMO explosive-impact event.
  void ExplosiveImpact(const zvExplosionImpact& impact) {}
  // TODO(bots): damage by tier, the controller's share of the hit and the MEMO impact event.
  void ProcessBallisticImpact(const zvBallisticImpact& /*impact*/, zvPhysiologyDamageTier /*tier*/,
                              float /*impactMultiplier*/) {}
  /// The avatar's health to zero, so that it dies at once.
  void InstantKill();
};

}  // namespace game
