#pragma once

#include "engine/animation/human_bone.h"
#include "engine/physics/rigid_body.h"
#include "game/body/limb.h"
#include "game/prelude.h"

namespace engine {
class PhysicsMaterial;
}

namespace game {

class zvBipedLimb;
class zvCharacterRig;
class zvEyeBall;
class zvPropItem;

ZV_ENUM(zvRagdollEventType, FIRE = 1, BULLET, IMPACT, MESSAGE, COLLISION);

/// Something that happened to a ragdoll.
struct zvRagdollEvent {
  ZV_STRUCT(zvRagdollEvent);

  zvRagdollEventType eventType = zvRagdollEventType::MESSAGE;
  Vec3 point;
  Quat rot = kIdentity;
  float mag = 0;
  std::string message;
};

/// What the owner of a ragdoll asks of it.
struct zvRagdollInputState {
  ZV_STRUCT(zvRagdollInputState);

  bool jump = false;
  bool jumpHeld = false;
  bool exit = false;
};

using zvRagdollDelegate = Event<>;
using zvRagdollEventDelegate = Event<const zvRagdollEvent&>;

/// The physical body of a creature: its limbs, either following an animated rig or limp.
///
/// It has no frame of its own: its owners run it from their update, physics and late passes.
class zvRagdoll : public Component {
  ZV_TYPE(zvRagdoll, Component);

 public:
  static constexpr const char* RAGDOLL_NONKINEMATIC_LAYER = zvLimb::SIMULATED_LAYER;
  static constexpr const char* RAGDOLL_KINEMATIC_LAYER = zvLimb::KINEMATIC_LAYER;

  bool updateKinematic = true;  ///< Keeps resolving and marking the limbs in the per-step entry points.
  std::string limbTag = "PlayerLimb";
  Ref<zvLimb> rootLimb;
  Ref<zvLimb> headLimb;
  Ref<zvLimb> coreLimb;
  Ref<PhysicsMaterial> limbPhysicsMaterial;
  Ref<PhysicsMaterial> moonlimbPhysicsMaterial;
  List<Ref<zvLimb>> limbs;  ///< In tier order once set up.
  zvRagdollDelegate OnEnterRagdoll;
  zvRagdollDelegate OnExitRagdoll;
  zvRagdollDelegate OnPreExitRagdoll;
  zvRagdollEventDelegate OnRagdollEvent;
  float standTime = 0;            ///< Game time at which the stand blend began.
  float standWeightSpeed = 0.8f;  ///< Seconds from 0 to 1.
  bool forceUpdateLimbs = true;
  bool isDead = false;
  bool useDebug = false;
  Ref<SceneObject> DebugMarker;
  Ref<SceneObject> DebugTarget;
  zvRagdollInputState input;
  std::string rigidLayer = "Ragdoll";
  std::string limpLayer = "RagdollDeactivated";
  Ref<zvPropItem> prop;
  bool hasProp = false;
  bool inited = false;

  float standWeight() const { return _standWeight; }
  void SetStandWeight(float weight) { _standWeight = weight; }
  float ragdollStartTime() const { return _ragdollStartTime; }
  /// Of the limbs, scaled with the avatar.
  float mass() const;
  float unscaledMass() const;
  /// The mean of the limbs'.
  Vec3 velocity() const;

  // Set-up and binding

  virtual void Init();
  virtual void SetUpLimbs();
  void SetPhysicMaterial();
  /// Binds every limb to the bone of its name on `rig`, looking each up once per rig id.
  void SyncToRig(const Ref<zvCharacterRig>& rig);
  Ref<zvBipedLimb> GetLimbByBodyPart(HumanBone bone) const;

  // Regimes

  virtual void StartRagdoll();
  /// Snaps the limbs onto their bones, then lets them fall.
  virtual void EnterRagdoll();
  /// Lets the limbs fall from wherever they are.
  virtual void SimulateRagdoll();
  virtual void ExitRagdoll();
  void Deactivate();
  void ForceKinematic();
  void ForceNonKinematic();
  void SetRagdollCollisionStatus(bool status);
  void SetCollisionWithRagdollStatus(const Ref<RigidBody>& rb, bool status);

  // Blending

  void MarkLimbs();
  void ResolveLimbs();
  void InverseResolve(float passed);
  void ReverseLimbs();
  void ForceLimbUpdate();
  void SolveRagdoll();
  virtual void UpdateRagdoll() { SolveRagdoll(); }
  void ResetStandTime() { standTime = Clock::Now(); }
  /// Immediately counts the blend as finished.
  void ResetStandTime(bool immediate);
  void SetToPlacement(bool immediate);
  bool IsStanding() const { return _standWeight >= 1; }
  float GetRagdollTime() const { return Clock::Now() - _ragdollStartTime; }
  bool IsRagdoll() const { return true; }

  // For an owner that drives the ragdoll by state

  virtual void UpdateState();
  virtual bool IsSubmerged();
  virtual void UpdateAsRagdoll();
  virtual void UpdateAsPlacement();
  virtual void UpdateAsAnimating();

  // Forces, each passed to every limb

  virtual void ApplyMovementForce(const Vec3& force, ForceMode forceMode);
  void SetVelocity(const Vec3& v);
  void AddForce(const Vec3& force);
  void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode);
  void AddExplosiveForce(float explosionForce, const Vec3& position, float explosionRadius, float upwardModifier,
                         ForceMode mode);
  void StartAddingForce(float f, float t, const Vec3& dir, bool useTime);
  void StartAddingImpactForce(float f, float t, const Vec3& dir);

  // Fire and events

  virtual void HitByFire();
  virtual void EndBurning();
  virtual bool IsBurning() { return false; }
  void MakeImpactSound(float colMag, const Vec3& position, const Quat& rotation);
  void SendRagdollEvent(const zvRagdollEvent& e) { OnRagdollEvent(e); }
  void DropBones();

  // Queries

  Ref<RigidBody> GetParentBody() const;
  Ref<SceneObject> GetTargetTransform() const;
  const List<Ref<zvLimb>>& GetLimbs() const { return limbs; }
  List<Ref<RigidBody>> GetRigidbodysForThrow() const;

  // Between two ragdolls of one build; `worldspace` changes nothing.

  void CopyLimbPositions(const List<Ref<zvLimb>>& targetLimbs, bool worldspace);
  void CopyLimbVelocities(const List<Ref<zvLimb>>& targetLimbs, bool worldspace);

  /// Weakens every joint after `delay` seconds.
  void ReleaseAfterTime(float delay);

 private:
  template <class Visit>
  void EachLimb(Visit visit) const {
    for (const Ref<zvLimb>& limb : limbs) {
      if (limb) visit(*limb);
    }
  }
  template <class Visit>
  void EachPair(const List<Ref<zvLimb>>& targetLimbs, Visit visit);
  void SetLimp();
  Routine Release(float delay);

  float _standWeight = 0;
  float _ragdollStartTime = 0;
};

class zvRagdollFrog : public zvRagdoll {
  ZV_TYPE(zvRagdollFrog, zvRagdoll);
};

class zvRagdollPig : public zvRagdoll {
  ZV_TYPE(zvRagdollPig, zvRagdoll);
};

class zvRagdollShark : public zvRagdoll {
  ZV_TYPE(zvRagdollShark, zvRagdoll);
};

class zvRagdollAlligator : public zvRagdoll {
  ZV_TYPE(zvRagdollAlligator, zvRagdoll);
};

class zvRagdollSnowman : public zvRagdoll {
  ZV_TYPE(zvRagdollSnowman, zvRagdoll);
};

/// A frog that lies dead in the world, its eyeballs hidden unless wanted.
class zvRagdollDeadFrog : public zvRagdoll {
  ZV_TYPE(zvRagdollDeadFrog, zvRagdoll);

 public:
  bool startActive = false;
  bool displayEyeBalls = false;
  List<Ref<zvEyeBall>> eyeBalls;

  void StartRagdoll() override;

 protected:
  void Started() override;
};

/// A skeleton that falls apart shortly after it goes limp.
class zvRagdollSkeleton : public zvRagdoll {
  ZV_TYPE(zvRagdollSkeleton, zvRagdoll);

 public:
  static constexpr float kReleaseDelay = 0.1f;

  bool startActive = false;

  void StartRagdoll() override;
  void EnterRagdoll() override;

 protected:
  void Started() override;
};

}  // namespace game
