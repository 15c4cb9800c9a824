#pragma once

#include "game/prelude.h"

namespace engine {
class SphereCollider;
}

namespace game {

class zvCharacterRagdollFrog;
class zvFrogPlayer;

/// The small sphere on a joint in front of an older frog's body: it takes the first knocks when the frog walks into
/// things and hands them on to the frog, and its push gives the ragdoll's body a lean.
class zvCharacterBumper : public Component {
  ZV_TYPE(zvCharacterBumper, Component);

 public:
  static constexpr float kGrowRate = 4;  ///< Metres of radius a second.

  Ref<RigidBody> parentBody;  ///< The frog's main body; the parent object's when not authored.
  Ref<zvFrogPlayer> frogPlayer;
  Vec3 origionalLocation = kZero;  ///< Metres; the rest position in the parent's frame.
  Ref<SphereCollider> sphereCollider;
  float startRadius = 0;  ///< Metres; the full size.
  Ref<SceneObject> offsetTarget;
  Ref<SceneObject> displayOffset;
  bool updateBody = false;  ///< Set by the frog's body while it walks slowly.
  float effectFactor = 0;   ///< 1 while the bumper touches something.
  Ref<zvCharacterRagdollFrog> character;

  float EffectFactor() const { return effectFactor; }
  /// The own body, looked up on first use.
  Ref<RigidBody> GetBody();
  Ref<zvFrogPlayer> GetFrogPlayer() const { return frogPlayer; }

  /// Holds the bumper still at its rest position, as a carried thing that sits on it needs.
  void Fix();
  /// Lets it move on its joint again; one held still starts at rest.
  void Release();
  /// Metres by which the bumper is pushed from its rest: `offsetTarget` less `displayOffset`.
  Vec3 GetOffset() const;
  /// Whether the sphere is not yet at `scale` times its full size.
  bool IsScale(float scale) const;
  /// Grows or shrinks the sphere towards `scale` times its full size, at once or at `kGrowRate`.
  void SetScale(float scale, bool immediate);

  void HitExplosion();
  void HitFan();
  void HitByBullet(int killPower);
  void WarningPreparationShot();

 protected:
  void Created() override;
  void Started() override;
  void CollisionBegan(const Collision& collision) override;
  void CollisionEnded(const Collision& collision) override;

 private:
  Ref<RigidBody> body;
};

}  // namespace game
