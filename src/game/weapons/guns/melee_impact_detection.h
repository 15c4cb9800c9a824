#pragma once

#include "game/prelude.h"

namespace game {

class zvBulletCollision;
class zvProjectile;
class zvPropItem;

/// Hurts what a swung weapon's striking part sweeps through, by the hit test of shots.
class zvMeleeImpactDetection : public Component {
  ZV_TYPE(zvMeleeImpactDetection, Component);

 public:
  Ref<SceneObject> impactSource;   ///< Its forward axis runs from the grip outwards.
  float detectionDistance = 0.4f;  ///< Metres of the striking segment.
  float initialVelocity = 30;      ///< Metres per second of a full-strength strike.
  bool useAttackStrengthCurve = false;
  Curve attackStrengthCurve;  ///< Strength over the attack's elapsed share.
  Vec3 lastSwipe{0};          ///< The tip at the last detection; it outlives each attack.
  bool isReady = false;

  virtual void InitImpactDetection() { isReady = true; }
  /// Once a physics step during an attack; `attackFraction` runs from 0 to 1.
  virtual void ProcessImpacts(const List<int>& ignoreObjs, const Vec3& direction, float attackFraction);

  Ref<zvBulletCollision> bulletCollision();
  Ref<zvProjectile> projectile();
  Ref<zvPropItem> myProp();

 private:
  Ref<zvBulletCollision> _bulletCollision;
  Ref<zvProjectile> _projectile;
  Ref<zvPropItem> _prop;
};

/// An axe.
class zvAxeImpactDetection : public zvMeleeImpactDetection {
  ZV_TYPE(zvAxeImpactDetection, zvMeleeImpactDetection);
};

/// A baseball bat.
class zvBaseballBatImpactDetection : public zvMeleeImpactDetection {
  ZV_TYPE(zvBaseballBatImpactDetection, zvMeleeImpactDetection);
};

/// A breakable thing swung as a club.
class zvBreakableImpactDetection : public zvMeleeImpactDetection {
  ZV_TYPE(zvBreakableImpactDetection, zvMeleeImpactDetection);
};

/// A keyboard.
class zvKeyboardImpactDetection : public zvMeleeImpactDetection {
  ZV_TYPE(zvKeyboardImpactDetection, zvMeleeImpactDetection);
};

/// A knife.
class zvKnifeImpactDetection : public zvMeleeImpactDetection {
  ZV_TYPE(zvKnifeImpactDetection, zvMeleeImpactDetection);
};

/// An umbrella.
class zvUmbrellaImpactDetection : public zvMeleeImpactDetection {
  ZV_TYPE(zvUmbrellaImpactDetection, zvMeleeImpactDetection);
};

/// A mug.
class zvMugImpactDetection : public zvBreakableImpactDetection {
  ZV_TYPE(zvMugImpactDetection, zvBreakableImpactDetection);
};

/// Hurts what a spinning rotor blade sweeps through.
class zvRotorBladeImpactDetection : public Component {
  ZV_TYPE(zvRotorBladeImpactDetection, Component);

 public:
  virtual void ProcessImpacts(const List<int>& ignoreObjs, const Vec3& start, const Vec3& direction, float distance);

  Ref<zvBulletCollision> bulletCollision();
  Ref<zvProjectile> projectile();

 private:
  Ref<zvBulletCollision> _bulletCollision;
  Ref<zvProjectile> _projectile;
};

}  // namespace game
