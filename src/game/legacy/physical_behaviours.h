#pragma once

#include "engine/math/random.h"
#include "game/prelude.h"

namespace engine {
class Joint;
}

namespace game {

class zvCollapsibleGroup;

namespace zvDepreciated {

/// A belt that pushes the bodies touching it, once for each point of contact in every step.
class zvTreadMill : public Component {
  ZV_TYPE(zvTreadMill, Component);

 public:
  static constexpr float kSurfacePush = 10;  ///< Newtons for each unit of speed and mass factor, at the contact.
  static constexpr float kCentrePush = 150;  ///< The same at the body's centre.

  bool useCustomDirection = false;
  Vec3 direction;
  float forwardFactor = -1;  ///< Along the belt's forward, when no direction of its own is used.
  bool useMassFactor = false;
  bool fromSurface = true;
  float speed = 1;

 protected:
  void CollisionBegan(const Collision& collision) override { Push(collision); }
  void CollisionStayed(const Collision& collision) override { Push(collision); }

 private:
  void Push(const Collision& collision);
};

/// Copies another object's movement, all of it or a share of it about a reference.
class zvMimicTransform : public Component {
  ZV_TYPE(zvMimicTransform, Component);

 public:
  bool useMimicFactor = false;
  float mimicFactor = 1;
  Ref<SceneObject> relative;
  Vec3 relativePosition;              ///< This object's start, in the space of `relative`.
  Quat relativeRotation = kIdentity;  ///< Not used.
  Ref<SceneObject> mimic;

 protected:
  void Started() override;
  void Frame() override;
};

/// Hangs on a joint without gravity until it is pushed below a height; then the joint breaks and it falls.
class zvDetacthJointOnLocY : public Component {
  ZV_TYPE(zvDetacthJointOnLocY, Component);

 public:
  Ref<Joint> j;
  float minY = 0;  ///< Metres, world height.
  Ref<SceneObject> origionalParent;
  Ref<SceneObject> tempParent;
  bool released = false;

 protected:
  void Started() override;
  void Frame() override;

 private:
  void SetGravity(bool on);
};

/// Turns its target once round, at 600 degrees a second, every 3 to 5 seconds.
class zvPulseRotate : public Component {
  ZV_TYPE(zvPulseRotate, Component);

 public:
  static constexpr float kDegreesPerSecond = 600;

  Ref<SceneObject> targetTrans;
  bool isSpinning = false;
  float totalSpin = 0;  ///< Degrees of the current spin.
  float interval = 4;   ///< Seconds between spins.
  float lastSpin = 0;   ///< Game time, seconds.

  void StartSpin();

 protected:
  void Created() override;
  void Started() override;
  void Frame() override;

 private:
  Random _chance;  ///< Its own, so that it draws nothing from the shared stream.
};

/// Plays its object's sound the first time something enters it.
class zvPhysicsTriggerSound : public Component {
  ZV_TYPE(zvPhysicsTriggerSound, Component);

 public:
  bool hasPlayedAudio = false;

 protected:
  void TriggerBegan(const Ref<Collider>& other) override;
};

/// A cheap stand-in that becomes its detailed physical copy at the first touch.
class zvPhysicsReplaceDetailed : public Component {
  ZV_TYPE(zvPhysicsReplaceDetailed, Component);

 public:
  Ref<SceneObject> replaceTemplate;
  bool isReplaced = false;

  void ReAssemble();

 protected:
  void Started() override;
  void TriggerBegan(const Ref<Collider>& /*other*/) override { ReAssemble(); }
};

/// What is left of a shark statue: a few of its pieces, blown apart.
class zvSharkPieces : public Component {
  ZV_TYPE(zvSharkPieces, Component);

 public:
  List<Ref<SceneObject>> sharkBits;
  int leftOverBitsMin = 2;
  int leftOverBitsMax = 3;    ///< Not included.
  float explosionRadius = 5;  ///< Metres.
  float forceMultiplier = 100;
  float explosionDuration = 0.3f;  ///< Seconds.
  float upwardsFactor = 0.5f;
  Vec3 explosionPosition;
  bool explosionPositionSet = false;
  List<Ref<AudioClip>> sound;

  Vec3 GetExplosionPosition();
  void SetExplosionPosition(const Vec3& position);

 protected:
  void Started() override;
};

/// A laser beam that vaporises the frogs it touches and blasts bodies away.
class zvLazerBeamCollision : public Component {
  ZV_TYPE(zvLazerBeamCollision, Component);

 public:
  static constexpr float kVaporiseDelay = 0.6f;  ///< Seconds.

  Ref<SceneObject> impactParticle;
  Ref<AudioClip> impactSound;

 protected:
  void Created() override;
  void CollisionBegan(const Collision& collision) override;

 private:
  Random _chance;
};

/// A group of cardboard invaders that goes once every one has collapsed.
class zvDetectInvaders : public Component {
  ZV_TYPE(zvDetectInvaders, Component);

 public:
  bool isCompleted = false;
  int broken = 0;
  List<Ref<zvCollapsibleGroup>> invaders;

  void NotifyRetro() {}

 protected:
  void Started() override;
  void Frame() override;
};

}  // namespace zvDepreciated
}  // namespace game
