#pragma once

#include "game/environment/effects/flammable.h"
#include "game/mechanics/physics/breakable.h"
#include "game/prelude.h"

namespace game {

struct zvBulletMessage;

namespace zvPhysicsV2 {

/// A prop of the newer scenes that breaks on hard knocks, shots, blasts, foam darts, fire, turning over or a time
/// limit, and leaves its broken version behind.
class zvBreakableObject : public zvBreakable, public zvIFlammable {
  ZV_TYPE(zvBreakableObject, zvBreakable);

 public:
  static constexpr float kShrunkScale = 0.1f;  ///< Below this local x scale it does not break.
  static constexpr float kInvertedUp = -0.5f;  ///< An up axis pointing lower than this has turned over.
  static constexpr float kExplosionReducedForce = 0.5f;

  bool isDestroyed = false;
  float accumulatedColMag = 0;  ///< Metres a second of knocks, fading away over `fallOffSeconds`.
  float fallOffSeconds = 1;
  float lastMagAdded = 0;   ///< Game time.
  float breakPoint = 10;    ///< Below 0 knocks never break it.
  float limitedByTime = 0;  ///< Seconds after starting at which it breaks by itself, when above 0.
  bool orientate = true;
  bool triggerByExplosion = true;
  int32_t triggerByBullet = 1;  ///< Kill power that breaks it; below 1 shots never do.
  int32_t takenBullets = 0;
  Ref<AudioClip> breakSound;
  float sVolume = 1;
  float sPitch = 1;
  bool broadCastExplode = true;
  float reduceForce = -1;  ///< When above 0, the push of the broken version's blast.
  LayerMask invalidExplosionLayers;
  List<Ref<SceneObject>> relayObjects;
  bool breakIfInverted = false;
  bool checkForSkin = false;
  Ref<Material> broadcastSkin;
  bool ignoreBreaking = false;
  bool breakByNerf = false;
  bool startActive = true;
  Ref<SceneObject> destroyOther;
  bool inited = false;
  bool triggerByFire = false;
  bool canBurn = false;
  bool onFire = false;
  Ref<SceneObject> flamePrefab;
  float burnTime = 5;  ///< Seconds alight before it breaks.
  Ref<SceneObject> firePosition;
  Ref<SceneObject> activateOnInitialize;
  float invincibleTime = -1;  ///< Game time until which it cannot break; -1 when it can.

  /// Layers that a creature may walk on.
  static LayerMask GetWalkableLayers();

  void Initialize();
  void BreakAfterTime();
  void SetInvincible(float seconds);
  bool IsInvincible();

  void BreakObject() override;
  void HitByBullet(const zvBulletMessage& message);
  void HitExplosion();
  void HitByNerf();
  void HitByFire() override;
  bool IsBurning() override { return onFire; }
  void EndBurning() override;
  void PlayOneTime2D(const Ref<AudioClip>& clip, float volume, float pitch);

 protected:
  void Started() override;
  void Frame() override;
  void CollisionBegan(const Collision& collision) override;

 private:
  /// False while an invincibility lasts; clears one that has passed.
  bool PassesInvincibility();
  Routine Burn();
};

/// Tells another object when the joint on its own object breaks.
class JointBreakMessenger : public Component {
  ZV_TYPE(JointBreakMessenger, Component);

 public:
  Ref<SceneObject> target;

 protected:
  void JointBroke(float force) override;
};

}  // namespace zvPhysicsV2
}  // namespace game
