#pragma once

#include "game/environment/effects/flammable.h"
#include "game/prelude.h"
#include "game/weapons/ballistics/explosion_impact.h"

namespace game {

class zvSharkController;
struct zvBulletMessage;

/// Marks a part of a shark's body.
class zvSharkLimb : public Component {
  ZV_TYPE(zvSharkLimb, Component);
};

/// A part of a shark that passes its hits, its fire and the toilet's flushes on to the shark. An explosion that finds
/// the part reaches it as a blast.
class zvSharkEvents : public zvSharkLimb, public zvIFlammable, public zvIExplosive {
  ZV_TYPE(zvSharkEvents, zvSharkLimb);

 public:
  Ref<zvSharkController> target;  ///< The shark.
  int shotCount = 0;              ///< Kill power of the bullets that hit this part.

  void HitByFire() override;
  bool IsBurning() override;
  void EndBurning() override {}
  /// Counted here, and passed on while the count is positive.
  void HitByBullet(const zvBulletMessage& message);
  /// Kills the shark, unless it is the beast.
  void HitExplosion();
  void ExplosiveImpact(const zvExplosionImpact& /*impact*/) override { HitExplosion(); }
  /// Gives every part of the shark a toilet object that passes its flush on to the shark.
  void AddMystery();
};

}  // namespace game
