#pragma once

#include "game/body/physiology/chaps_material.h"
#include "game/core/objects/object_component.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvBBQSystem;
class zvCHAPSBurnAction;

/// Lets a world object catch fire, set what it touches alight, and burn away, as its material says.
class zvCHAPSBehaviour : public zvObjectComponent {
  ZV_TYPE(zvCHAPSBehaviour, zvObjectComponent);

 public:
  static constexpr float kIncendiaryRadius = 0.6f;  ///< Metres round it that a burning incendiary thing lights.

  Ref<zvCHAPSMaterial> CHAPSMaterial;  ///< Without one, it never burns.
  bool hasRandomTimeVariation = false;
  float combustionMass = 1;  ///< Scales the burn time of `MASS` fuel.

  zvCHAPSCombustionFuel fuelType() const;
  bool isIncendiary() const { return CHAPSMaterial && CHAPSMaterial->incendiary; }
  bool isFlammable() const { return CHAPSMaterial && CHAPSMaterial->isFlammable; }
  bool isCombustable() const { return CHAPSMaterial && CHAPSMaterial->isCombustible; }
  float timeToIncediary() const { return CHAPSMaterial ? CHAPSMaterial->timeToIncediary : 0; }
  /// Seconds added to the time to incendiary: drawn once, when the material asks for it.
  float randomTimeVariation();
  bool onFire() const { return _onFire; }
  void SetOnFire(bool onFire) { _onFire = onFire; }
  bool isDamp() const { return _isDamp; }
  zvStopWatch& burnTime() { return *_burnTime; }
  bool onFireAndIncediary();
  /// The burn action on this object; one of the kind's own is added when there is none.
  virtual Ref<zvCHAPSBurnAction> burnAction();

  /// Sets a flammable thing alight, and starts its burn timer afresh.
  virtual void Ignite();
  /// Puts a burning thing out.
  virtual void Extinguish();
  /// It has burnt away: it breaks, or, for a burning trail's piece, goes.
  virtual void Perish();
  void ProcessComponent() override;
  /// One step of burning: lighting what is near once incendiary, and burning away at the limit.
  virtual void ProcessChaps();
  /// Where it stands to light what is near: its own place.
  virtual Vec3 IncendiaryCentre() { return Owner()->Position(); }
  virtual void ProcessPostIKUpdate(const Ref<zvAvatar>& /*avatar*/) {}
  virtual void ProcessPostTransitionUpdate(const Ref<zvAvatar>& /*avatar*/) {}

 protected:
  /// Makes the burn action of this kind.
  virtual Ref<zvCHAPSBurnAction> AddBurnAction();

  Ref<zvCHAPSBurnAction> _burnAction;

 private:
  float _randomTimeVariation = 0;
  bool _onFire = false;
  bool _isDamp = false;
  zvLazyStopWatch _burnTime;
};

/// The fire of a vehicle, shown at its body.
class zvCHAPSBehaviourVehicle : public zvCHAPSBehaviour {
  ZV_TYPE(zvCHAPSBehaviourVehicle, zvCHAPSBehaviour);

 protected:
  Ref<zvCHAPSBurnAction> AddBurnAction() override;
};

/// The fire of a barbecue, which lights only while its lid is open.
class zvCHAPSBehaviourBBQ : public zvCHAPSBehaviour {
  ZV_TYPE(zvCHAPSBehaviourBBQ, zvCHAPSBehaviour);

 public:
  Ref<zvBBQSystem> bbq;  ///< Found on this object when it is first lit.

  void Ignite() override;

 protected:
  Ref<zvCHAPSBurnAction> AddBurnAction() override;
};

/// The fire of a creature: shown at every bone, kept off by fire-proof clothes, and deadly when it burns away.
class zvCHAPSBehaviourCreature : public zvCHAPSBehaviour {
  ZV_TYPE(zvCHAPSBehaviourCreature, zvCHAPSBehaviour);

 public:
  Ref<zvAvatar> avatar();

  void Ignite() override;
  void Perish() override;
  /// Its body's place, which its controllers move: the creature's own object stays where it came into the world.
  Vec3 IncendiaryCentre() override;
  void ProcessPostTransitionUpdate(const Ref<zvAvatar>& avatar) override;

 protected:
  Ref<zvCHAPSBurnAction> AddBurnAction() override;

 private:
  Ref<zvAvatar> _avatar;
};

}  // namespace game
