#pragma once

#include "game/frog/player/placement_behaviour.h"
#include "game/prelude.h"

namespace game {

struct zvBulletMessage;
class zvFrogData;

namespace zvDepreciated {

/// On a saddle below a creature built as a frog (a pig): a rider taking the saddle hands the creature to the rider's
/// player, and leaving hands it back. Both take the older table of named arguments: "frog", the rider, and
/// "placement", the saddle's placement.
class zvPigModifier : public Component {
  ZV_TYPE(zvPigModifier, Component);

 public:
  static constexpr float kCreatureMinimumSpeed = 0.2f;  ///< Of the creature's walk while ridden.

  Ref<zvFrogData> frogData;  ///< The ridden creature's, found on first use.
  bool isFrog = false;       ///< When clear, the creature's walk gets a minimum speed.

  void ActivatePlayerControl(const Value& table);
  void DeactivatePlayerControl(const Value& table);

 private:
  /// The nearest ancestor's avatar data; empty when there is none.
  Ref<zvFrogData> FindFrogData();
};

/// The saddle's colliders: triggers while nobody rides, solid while ridden.
class zvPigSadle : public Component {
  ZV_TYPE(zvPigSadle, Component);

 public:
  List<Ref<Collider>> cols;

  void ActivatePlayerControl(const Value& table);
  void DeactivatePlayerControl(const Value& table);
  void HitByBullet(const zvBulletMessage& /*message*/) {}

 protected:
  void Started() override;

 private:
  void SetTriggers(bool triggers);
};

/// Data only.
class zvLimbTransformTracker : public Component {
  ZV_TYPE(zvLimbTransformTracker, Component);

 public:
  Ref<SceneObject> trackTransform;
};

/// Data only.
class zvTempPickup : public Component {
  ZV_TYPE(zvTempPickup, Component);

 public:
  float lifeTime = 30;  ///< Seconds.
};

/// The seat of a saddle: a frog placed in it rides the creature. It builds the table of the older protocol and hands
/// it to the saddle's `zvPigModifier` and `zvPigSadle` as the frog takes the seat and as it leaves.
class zvPigSaddleSeat : public zvPlacementBehaviour {
  ZV_TYPE(zvPigSaddleSeat, zvPlacementBehaviour);

 public:
  Ref<zvPigModifier> modifier;
  Ref<zvPigSadle> sadle;

  void ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;
  void DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;
};

}  // namespace zvDepreciated
}  // namespace game
