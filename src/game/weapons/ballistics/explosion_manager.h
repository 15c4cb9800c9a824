#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"
#include "game/weapons/ballistics/explosion_impact.h"

namespace game {

/// Sets off explosions: sound, visual, receivers, the world objects' own reactions, and the push.
class zvExplosionManager : public zvSingleton<zvExplosionManager> {
  ZV_TYPE(zvExplosionManager, zvSingleton<zvExplosionManager>);

 public:
  /// A caller without a source passes -1.
  static void Explode(const Ref<zvExplosionData>& data, const Vec3& position, const Quat& rotation, int sourceObjId);
  /// Also pushes `bodies`, and adds to it the bodies found.
  static void Explode(const Ref<zvExplosionData>& data, const Vec3& position, const Quat& rotation, int sourceObjId,
                      List<Ref<RigidBody>>& bodies);
  static void ProcessSound(const zvExplosionImpact& expImpact);
  static void ProcessVisual(const zvExplosionImpact& expImpact);
  /// Pushes one body.
  static void ProcessExplosiveImpact(const Ref<RigidBody>& b, const zvExplosionImpact& impact);
};

}  // namespace game
