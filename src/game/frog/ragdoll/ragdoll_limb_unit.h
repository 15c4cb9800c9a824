#pragma once

#include "engine/animation/human_bone.h"
#include "game/environment/effects/flammable.h"
#include "game/prelude.h"

namespace engine {
class CharacterJoint;
class FixedJoint;
class Renderer;
}  // namespace engine

namespace game {

class zvBuoyancy;
class zvCharacterRagdollFrog;
class zvFrogData;
class zvFrogSoundPlayer;
struct zvBulletMessage;

namespace zvCharacterV2 {

class zvRagdollController;

/// One limb of an older frog's ragdoll: a body jointed to its parent limb that stands for one animated bone. It turns
/// knocks into lost steering, impact sounds and knock-downs, and takes shots and fire for the frog.
class zvRagdollLimbUnit : public Component, public zvIFlammable {
  ZV_TYPE(zvRagdollLimbUnit, Component);

 public:
  static constexpr float kMassFactor = 3;
  static constexpr float kSteerLossSpeed = 1;  ///< Metres per second; faster impacts cost steering.
  static constexpr float kImpactSpeed = 5;     ///< Metres per second; faster impacts are heard and knock frogs down.

  Ref<SceneObject> boneTransform;       ///< The animated bone this limb follows.
  Ref<SceneObject> bipedBoneTransfrom;  ///< The animator's bone of `boneId`, found at binding.
  HumanBone boneId = HumanBone::Hips;
  float blendWeight = 1;  ///< The stand blend runs only while it is above 0.
  Vec3 boneForward = kZero;
  Vec3 bonePos = kZero;
  Quat boneRot = kIdentity;
  Ref<zvRagdollController> ragdollController;
  bool hitActive = false;  ///< An impact was handled less than a second ago.
  bool hasSounds = false;
  Ref<zvFrogSoundPlayer> soundPlayer;
  Ref<CharacterJoint> cj;
  Vec3 origionalAnchor = kZero;  ///< The joint's connected anchor at scale 1.
  float origionalMass = 1;       ///< Kilograms: the authored mass times `massFactor`.
  float frogScale = 1;
  float massFactor = kMassFactor;
  bool hasBoneVisual = false;
  Ref<Renderer> boneVisual;  ///< Shown when the frog dies.
  Vec3 markPosition = kZero;
  Quat markRotation = kIdentity;
  bool jointBroken = true;  ///< The fixed joint is broken or was never made.

  /// The limb's body, found on first use.
  Ref<RigidBody> _rigidbody();
  Ref<zvBuoyancy> buoy();

  void SetRagdollController(const Ref<zvRagdollController>& controller);
  void SetSoundPlayer(const Ref<zvFrogSoundPlayer>& player);
  Ref<zvFrogData> GetFrogData() const;
  bool IsPlayer() const;
  Ref<RigidBody> GetParentBody() const;
  Ref<SceneObject> GetBoneTransform() const { return boneTransform; }
  Ref<RigidBody> GetBody() { return _rigidbody(); }
  Vec3 GetPosition();
  Quat GetRotation();

  void MarkLimb();
  /// Exactly onto the bone.
  void Resolve();
  /// From the mark towards the bone, by the stand blend's fraction.
  void Resolve(float blend);
  void Resolve(const Vec3& position, const Quat& rotation);
  void ForcePosition();
  void ForceRbPosition();
  /// The bone takes the limb's pose.
  void Reverse();
  void SetKinematic(bool kinematic);
  void UseGravity(bool gravity);
  void SetLimbCollisions(bool detect);
  /// "Ragdoll" for true, "RagdollDeactivated" for false.
  void SetCollision(bool active);
  void SetScale(float scale);
  void SetOrigionalMass();
  void SetLightMass();
  void HideLimb();
  void ShowLimb();
  void KillLimb();
  bool IsSubmerged();

  void HitByBullet(const zvBulletMessage& message);
  void HitByFire() override;
  bool IsBurning() override;
  void EndBurning() override {}

  void AddForce(const Vec3& force);
  void StartAddingForce(float force, float duration, const Vec3& direction);
  void StartAddingImpactForce(float force, float duration, const Vec3& direction);
  void SetVelocity(const Vec3& velocity);
  void Move(const Vec3& deltaPosition, const Quat& deltaRotation);
  void MoveToPosition(const Vec3& position, const Quat& rotation);
  /// Turns the body towards its bone.
  void Resolve2();
  void FixBody(const Ref<RigidBody>& body);
  void UnFixBody();
  void ReleaseBody();
  void PrepareForCarry(const Ref<zvCharacterRagdollFrog>& carrier);
  void ReleaseFromCarry(const Ref<zvCharacterRagdollFrog>& carrier);
  void SetForCarry(const Ref<zvCharacterRagdollFrog>& carrier);
  void SetForCarry();
  void DropFrog();

 protected:
  void Started() override;
  void CollisionBegan(const Collision& collision) override;
  void JointBroke(float force) override;

 private:
  Routine ClearHit();
  Ref<FixedJoint> FixedJointOf() const;

  Ref<RigidBody> _body;
  Ref<zvBuoyancy> _buoy;
  bool _buoySought = false;
};

}  // namespace zvCharacterV2
}  // namespace game
