#pragma once

#include "game/environment/effects/flammable.h"
#include "game/prelude.h"
#include "game/weapons/damage/snowball_core.h"

namespace game {

struct zvBulletMessage;

namespace zvNavigation {

class zvSnowBall;
class zvSnowballManager;

/// What a `zvNavigation.zvSnowBall` picked up.
class zvSnowFixing : public zvSnowFixingCore {
  ZV_TYPE(zvSnowFixing, zvSnowFixingCore);
};

/// A snowball of the wild: shots and fire split it, and once merged or splatted it is destroyed.
class zvSnowBall : public zvSnowBallOf<Component, zvSnowBall, zvSnowFixing, zvSnowballManager>, public zvIFlammable {
  ZV_TYPE(zvSnowBall, zvSnowBallOf<Component, zvSnowBall, zvSnowFixing, zvSnowballManager>);

 public:
  zvSnowBall();

  void HitByBullet(int killPower);
  void HitByBullet(const zvBulletMessage& message);
  void HitByFire() override;
  bool IsBurning() override { return false; }
  void EndBurning() override {}
};

/// The record of the scene's snowballs of the wild, and their maker, which a frog's snow fart calls.
class zvSnowballManager : public zvSnowballManagerOf<zvSnowballManager, zvSnowBall> {
  ZV_TYPE(zvSnowballManager, zvSnowballManagerOf<zvSnowballManager, zvSnowBall>);
};

/// One part of a snowman that bounces as it walks, lagging behind the feet.
struct zvBouncer {
  ZV_STRUCT(zvBouncer);

  Ref<SceneObject> t;
  float startHeight = 0;  ///< Metres, local.
  float lastHeight = 0;   ///< Metres, local.
  float lag = 0;          ///< Of the gap to its goal closed each frame, 0 to 1, when it comes down.
};

}  // namespace zvNavigation

/// A part of a snowman that falls as a loose body of snow, or turns into a snowball, when the snowman dies.
class zvSnowLimb : public Component {
  ZV_TYPE(zvSnowLimb, Component);

 public:
  Ref<RigidBody> rb;
  float targetMass = 10;  ///< kg, once it falls.
  Ref<SphereCollider> sphCol;
  Ref<SceneObject> activationParticle;  ///< Made where it falls.
  Ref<SceneObject> replaceObject;       ///< When set, a snowball of its sphere's radius takes its place.
  bool useAutoDestroy = false;

  void ActivateSnowMass();
};

}  // namespace game
