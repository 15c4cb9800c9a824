#pragma once

#include "game/prelude.h"

namespace engine {
class SphereCollider;
}  // namespace engine

namespace game {

/// The blast left by something that bursts: knocks the townsfolk around it over and pushes the bodies near by, once.
class zvExplosionKillTrigger : public Component {
  ZV_TYPE(zvExplosionKillTrigger, Component);

 public:
  bool isLive = true;
  float activeTime = 0.1f;  ///< Seconds.
  float startTime = 0;
  float killRadius = 2;          ///< Metres: its trigger sphere.
  float maxImpactRadius = 12;    ///< Metres: how far it knocks over and pushes.
  float explosionForce = 100;    ///< Newton seconds.
  float massDepreciation = 100;  ///< Kilograms above which heavier bodies get more.
  float minMass = 10;            ///< Kilograms below which lighter bodies get less.
  float upwardsFactor = 0;
  bool useExplosiveForce = true;
  Ref<SphereCollider> sphereCol;

  void ReduceForce(float force) { explosionForce = force; }
  /// The push that a body of that mass gets.
  float ForceFor(float mass) const;

 protected:
  void Created() override;
  void Started() override;
  void Frame() override;

 private:
  void StartExplosion();
};

}  // namespace game
