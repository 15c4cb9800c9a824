#pragma once

#include "game/prelude.h"
#include "game/weapons/ballistics/ballistic_impact.h"
#include "game/weapons/ballistics/explosion_impact.h"

namespace game {

class zvAvatar;
using zvBallisticDetectionEvent = Event<zvBallisticImpact, Ref<zvAvatar>>;

/// A plain target for shots, which only tells its listeners.
class zvBallisticDetection : public Component, public zvIBallistics {
  ZV_TYPE(zvBallisticDetection, Component);

 public:
  zvBallisticDetectionEvent OnShot;
  std::string impactName = "blood";

  void BallisticImpact(const zvBallisticImpact& impact, float impactMultiplier) override;
  std::string GetImpactName() override { return impactName; }
  Ref<SceneObject> ballisticImpactParent() override { return Owner(); }
  Ref<zvObject> obj() override;

 private:
  Ref<zvObject> _obj;
};

/// The base of small creatures that shots and explosions reach; it does nothing by itself.
class zvSmallCreatureImpact : public Component, public zvIBallistics, public zvIExplosive {
  ZV_TYPE(zvSmallCreatureImpact, Component);

 public:
  Ref<zvObject> obj() override;
  void BallisticImpact(const zvBallisticImpact& /*impact*/, float /*impactMultiplier*/) override {}
  std::string GetImpactName() override { return "blood"; }
  Ref<SceneObject> ballisticImpactParent() override { return Owner(); }
  void ExplosiveImpact(const zvExplosionImpact& /*impact*/) override {}

 private:
  Ref<zvObject> _obj;
};

/// Marks a place in a scene that receives shots.
class zvBallisticsReceiver : public Component {
  ZV_TYPE(zvBallisticsReceiver, Component);
};

/// Marks a body part that receives shots.
class zvBodyPartReceiver : public zvBallisticsReceiver {
  ZV_TYPE(zvBodyPartReceiver, zvBallisticsReceiver);
};

}  // namespace game
