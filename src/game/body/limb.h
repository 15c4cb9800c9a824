#pragma once

#include "engine/animation/human_bone.h"
#include "engine/physics/rigid_body.h"
#include "game/prelude.h"

namespace engine {
class CharacterJoint;
class ConfigurableJoint;
class FixedJoint;
}  // namespace engine

namespace game {

class zvAvatarPhysiology;
class zvBodyHelper;
class zvCharacterRigManager;
class zvLimbComponent;
class zvObject;
class zvRagdoll;

/// How hard a hit on a part of a body counts. The health system weighs every bullet by it.
ZV_ENUM(zvPhysiologyDamageTier, BODY, HEAD, EYE, LIMB, LIMB_SMALL, SHARK, PIG, PIG_RUMP);

using zvLimbDelegate = Event<>;

/// One rigid part of a ragdoll. It follows a bone of whichever rig is in control, or is thrown about by physics.
class zvLimb : public Component {
  ZV_TYPE(zvLimb, Component);

 public:
  static constexpr const char* KINEMATIC_LAYER = "Ragdoll";
  static constexpr const char* SIMULATED_LAYER = "RagdollDeactivated";

  int tier = 0;  ///< Sorts the limbs of a ragdoll.
  int limbId = 0;
  List<Ref<Collider>> colliders;  ///< Their objects follow the limb's layer.
  Ref<SceneObject> boneTransform;
  Vec3 bonePos;
  Quat boneRot = kIdentity;
  bool hasBodyHelper = true;
  zvLimbDelegate OnUpdateLimbKinematicStatus;
  zvLimbDelegate OnDropLimb;
  Ref<zvRagdoll> ragdoll;
  Ref<CharacterJoint> cj;
  Vec3 origionalAnchor;
  bool inited = false;
  float lastImpact = -1000;
  List<Ref<zvLimbComponent>> limbComponents;
  Ref<ConfigurableJoint> conjoint;
  Ref<FixedJoint> fjoint;
  Vec3 markPosition;
  Quat markRotation = kIdentity;
  bool jointBroken = true;  ///< The joint of FixBody is broken, or there is none.

  // Looked up when first needed.

  OrderedMap<std::string, Ref<SceneObject>>& boneTransformByRig() { return _boneTransformByRig; }
  /// The name of the bone to follow; the object's own unless given.
  const std::string& limbName();
  Ref<RigidBody> body();
  Ref<zvBodyHelper> bodyHelper();
  Ref<zvObject> obj();
  Ref<zvCharacterRigManager> rigManager();
  Ref<zvAvatarPhysiology> physiology();
  float origionalMass() const { return _origionalMass; }
  float scaleFactor();
  float massFactor();
  float currentMass() { return origionalMass() * massFactor(); }
  virtual zvPhysiologyDamageTier damageTier() const { return zvPhysiologyDamageTier::BODY; }

  virtual void EnablePreprocessing(bool value);
  virtual void Init();
  virtual void CheckDefaultLimbComponents();
  virtual void SetRagdoll(const Ref<zvRagdoll>& owner) { ragdoll = owner; }

  Ref<SceneObject> GetBoneTransform() const { return boneTransform; }
  Ref<RigidBody> GetBody() { return body(); }
  Vec3 GetPosition();
  Quat GetRotation();

  // Regime

  void SetKinematic(bool kinematic);
  void UpdateKinematicLayer(bool kinematic);
  virtual void UseGravity(bool gravity);
  void SetLimbCollisions(bool detect);

  // Poses

  void MarkLimb();
  /// The stand blend from the marked pose onto the bone; nothing at 0 or below, or without a bone.
  void Resolve(float passed);
  /// Onto the bone.
  void Resolve();
  void Resolve(const Vec3& position, const Quat& rotation);
  /// The bone from the marked pose towards its own; 0 puts it on the marked pose.
  void InverseResolve(float passed);
  void InverseResolve(const Vec3& position, const Quat& rotation);
  void ResolveLocal();
  void ForcePosition();
  void ForceRbPosition();
  /// The bone takes the limb's pose.
  void Reverse();
  void CopyLimbPosition(const Ref<zvLimb>& targetLimb);
  void CopyLimbVelocity(const Ref<zvLimb>& targetLimb);
  void Move(const Vec3& deltaPosition, const Quat& deltaRotation);
  void MoveToPosition(const Vec3& position, const Quat& rotation);

  // Forces; a limb without a body ignores them.

  void AddForce(const Vec3& force);
  void SetVelocity(const Vec3& velocity);
  void StartAddingForce(float f, float t, const Vec3& dir, bool useTime);
  /// Light limbs are not pushed: the change grows with the mass above 2 kg.
  void StartAddingImpactForce(float f, float t, const Vec3& dir);
  void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode);
  void AddExplosiveForce(float explosionForce, const Vec3& position, float explosionRadius, float upwardModifier,
                         ForceMode mode);

  // Joints

  void WeakenJoint();
  void FixToBodyCNJ(const Ref<RigidBody>& rb);
  void FixToBodyFJ(const Ref<RigidBody>& rb);
  /// Lets the physics break the joints of FixToBody in its next step.
  void RemoveExtraJoints();
  void FixBody(const Ref<RigidBody>& rb);
  void ReleaseBody();
  void UnFixBody();

  // Fire goes to the ragdoll.

  virtual void EndBurning();
  virtual bool IsBurning();
  virtual void HitByFire();

  bool IsSubmerged();

 protected:
  virtual void LimbCollision(const Collision& collision);
  void CollisionBegan(const Collision& collision) override { LimbCollision(collision); }
  void JointBroke(float /*force*/) override { jointBroken = true; }

 private:
  void SetUpJoint();
  void Apply(const Vec3& position, const Quat& rotation);

  OrderedMap<std::string, Ref<SceneObject>> _boneTransformByRig;
  std::string _limbName;
  Ref<RigidBody> _body;
  Ref<zvBodyHelper> _bodyHelper;
  Ref<zvObject> _obj;
  Ref<zvAvatarPhysiology> _physiology;
  Ref<zvCharacterRigManager> _rigManager;
  float _origionalMass = 0;
  /// The numbers of the kinematic and the simulated layer, looked up once: a ragdoll's limbs are set kinematic every
  /// frame while it stands.
  std::optional<std::pair<int, int>> _layers;
};

/// A limb of an upright body, found by its humanoid bone.
class zvBipedLimb : public zvLimb {
  ZV_TYPE(zvBipedLimb, zvLimb);

 public:
  HumanBone boneId = HumanBone::Hips;
  Ref<SceneObject> bipedBoneTransfrom;
};

ZV_ENUM(zvFrogLimbType, HEAD, NECK, ARM_LEFT, ARM_RIGHT, SPINE, HIPS, LEG_LEFT, LEG_RIGHT);

/// A frog's limb, whose kind says how much a hit on it hurts.
class zvLimbFrog : public zvBipedLimb {
  ZV_TYPE(zvLimbFrog, zvBipedLimb);

 public:
  zvFrogLimbType limbType = zvFrogLimbType::SPINE;

  zvPhysiologyDamageTier damageTier() const override;
};

class zvLimbPig : public zvBipedLimb {
  ZV_TYPE(zvLimbPig, zvBipedLimb);
};

class zvLimbSnow : public zvLimb {
  ZV_TYPE(zvLimbSnow, zvLimb);
};

/// A limb that weighs nothing under water and falls above it.
class zvLimbAquatic : public zvLimb {
  ZV_TYPE(zvLimbAquatic, zvLimb);

 public:
  bool desiredUseGravity = true;

  void UseGravity(bool gravity) override;

 protected:
  void PhysicsStep() override { ApplyGravity(); }

 private:
  void ApplyGravity();
};

class zvLimbShark : public zvLimbAquatic {
  ZV_TYPE(zvLimbShark, zvLimbAquatic);
};

class zvLimbAlligator : public zvLimbAquatic {
  ZV_TYPE(zvLimbAlligator, zvLimbAquatic);
};

/// Orders a ragdoll's limbs by tier. A first limb of tier 0 equals anything.
struct zvLimbTierComparison {
  static int Compare(const zvLimb& x, const zvLimb& y);
};

/// An eyeball that drops out of a dead creature.
class zvEyeBall : public Component {
  ZV_TYPE(zvEyeBall, Component);

 public:
  Ref<RigidBody> body;

  void EnterRagdoll();
};

}  // namespace game
