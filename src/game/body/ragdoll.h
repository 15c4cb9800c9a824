#pragma once

#include "engine/physics/rigid_body.h"
#include "game/body/limb.h"
#include "game/prelude.h"

namespace game {

class zvCharacterRig;
class zvPropItem;

/// The physical body of a creature: its limbs, either limp or following an animated rig.
// TODO(body): only declared.
class zvRagdoll : public Component {
  ZV_TYPE(zvRagdoll, Component);

 public:
  Ref<zvLimb> rootLimb;
  Ref<zvLimb> coreLimb;
  Ref<zvLimb> headLimb;
  List<Ref<zvLimb>> limbs;
  bool hasProp = false;
  Ref<zvPropItem> prop;

  void Init() {}
  void ForceKinematic() {}
  void SyncToRig(const Ref<zvCharacterRig>& /*rig*/) {}
  void InverseResolve(float /*passed*/) {}
  void ResolveLimbs() {}
  void ForceLimbUpdate() {}
  virtual void SimulateRagdoll() {}
  void SetRagdollCollisionStatus(bool /*status*/) {}
  void MarkLimbs() {}
  void DropBones() {}
  /// Pushes the head, which drags the rest along.
  virtual void ApplyMovementForce(const Vec3& /*force*/, ForceMode /*mode*/) {}
  void SetVelocity(const Vec3& /*velocity*/) {}
  void AddForceAtPosition(const Vec3& /*force*/, const Vec3& /*position*/, ForceMode /*mode*/) {}
  void AddExplosiveForce(float /*force*/, const Vec3& /*position*/, float /*radius*/, float /*upward*/,
                         ForceMode /*mode*/) {}
  void StartAddingForce(float /*size*/, float /*time*/, const Vec3& /*direction*/, bool /*useTime*/) {}
};

}  // namespace game
