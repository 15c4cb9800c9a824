#pragma once

#include "game/environment/effects/flammable.h"
#include "game/prelude.h"
#include "game/weapons/damage/snowball_core.h"

namespace game {

struct zvBulletMessage;

namespace zvNavigation {

/// A snowball of the wild: shots and fire split it, and once merged or splatted it is destroyed.
class zvSnowBall : public zvSnowBallCore<Component>, public zvIFlammable {
  ZV_TYPE(zvSnowBall, zvSnowBallCore<Component>);

 public:
  zvSnowBall();

  void HitByBullet(int killPower);
  void HitByBullet(const zvBulletMessage& message);
  void HitByFire() override;
  bool IsBurning() override { return false; }
  void EndBurning() override {}

 protected:
  float StickyVolume() const override;
  bool CanGrow() const override;
  void NewSnowBallSize(float v) override;
  void MakeSnowBall(float radius, const Vec3& position, const Quat& rotation) override;
  zvSnowBallCore* OtherBall(const SceneObject& object) const override;
  Ref<zvSnowFixingCore> FixingOf(SceneObject& object, int id) const override;
};

/// What a `zvNavigation.zvSnowBall` picked up.
class zvSnowFixing : public zvSnowFixingCore {
  ZV_TYPE(zvSnowFixing, zvSnowFixingCore);
};

/// The record of the scene's snowballs of the wild, and their maker, which a frog's snow fart calls.
class zvSnowballManager : public zvSnowballManagerCore {
  ZV_TYPE(zvSnowballManager, zvSnowballManagerCore);

 public:
  /// The cached one, else the first in the scenes, else the one on the object "zvSnowballManager", made if need be.
  static Ref<zvSnowballManager> instance();
  static void NewSnowBallSize(float volume) { instance()->SetSnowBallSize(volume); }
  static float StickyVolume() { return instance()->minimumSticky; }
  static bool CanGrow() { return instance()->allowSnow; }
  /// A ball of `radius` metres; none without a template.
  static Ref<zvSnowBall> MakeSnowBall(float radius, const Vec3& position, const Quat& rotation) {
    return instance()->CreateSnowBall(radius, position, rotation);
  }

  Ref<zvSnowBall> CreateSnowBall(float radius, const Vec3& position, const Quat& rotation);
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
