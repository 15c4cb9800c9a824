#pragma once

#include "engine/object/layers.h"
#include "game/prelude.h"

namespace game {

/// The kind of accessory a mount takes.
ZV_ENUM(WeaponFixing, SIGHT, SCOPE, TORCH);

/// A mount point on a gun that can carry an accessory.
class zvWeaponFixing : public Component {
  ZV_TYPE(zvWeaponFixing, Component);

 public:
  WeaponFixing fixing = WeaponFixing::SIGHT;
  Ref<SceneObject> fixingPrefab;
  bool autoAttach = false;

  void AddFixing();
  void SetCollisionLayers(const std::string& layerName);

 protected:
  void Started() override {
    if (autoAttach) AddFixing();
  }
};

/// A laser sight: a beam stretched forward to what it meets, with a dot just short of it.
class zvLazerTarget : public Component {
  ZV_TYPE(zvLazerTarget, Component);

 public:
  LayerMask lazerLayers;
  float checkDistance = 300;  ///< Metres.
  Vec3 targetLocation{0};
  Vec3 targetNormal{0};
  Ref<SceneObject> lazerMesh;   ///< Its local z scale is its length in `restLength`s.
  Ref<SceneObject> lazerLight;  ///< The dot.
  float restLength = 1;         ///< Metres at a z scale of 1.

  void toggleOn();
  void toggleOff();
  void SetTargetLocation();
  Vec3 GetTargetPosition() const { return targetLocation; }
  Vec3 GetTargetNormal() const { return targetNormal; }
  Vec3 GetPerpendicular() const { return Cross(Owner()->Forward(), targetNormal); }
};

}  // namespace game
