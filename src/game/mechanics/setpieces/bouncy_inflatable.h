#pragma once

#include "engine/math/curve.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvObject;

/// A collision waiting for the next physics step.
struct zvInflatableCollisionData {
  Ref<RigidBody> body;
  Ref<zvObject> obj;
  Vec3 relativeVelocity;  ///< Metres a second.
  ContactPoint contactPoint;
  float multiplier = 1;
};

/// One body to throw back.
struct zvInflatableHit {
  Ref<RigidBody> rb;
  Vec3 hitPos;  ///< Where the body was when the hit was built.
  Vec3 normal;
  Vec3 impactVelocity;         ///< Metres a second.
  Vec3 inverseImpactVelocity;  ///< Reflected about the normal.
  float multiplier = 1;

  /// The body is still there, within 2 m of where it was hit.
  bool Validate() const;
};

/// The hits of one world object in one step.
struct zvInflatableObjectEvent {
  int objectId = -1;
  Ref<zvObject> obj;
  List<zvInflatableHit> hits;
};

struct zvImpactSoundEvent {
  Ref<AudioClip> clip;
  Vec3 pos;
  float vol = 0;
};

/// An inflatable that throws back the bodies that hit it, scaled by their mass, and stretches and wobbles a visual.
/// It never moves itself. Collisions on child colliders reach it through `zvCollisionPassUpwards`.
class zvBouncyInflatableObject : public Component {
  ZV_TYPE(zvBouncyInflatableObject, Component);

 public:
  static constexpr float kSoundSeconds = 0.3f;  ///< Least time between impact sounds.

  Vec3 energy;                             ///< Metres a second.
  Ref<SceneObject> scaleTarget;            ///< The visual that stretches.
  int maxCollisionDetail = 4;              ///< Contact points of one collision examined.
  int maxProcessPerPass = 5;               ///< Records turned into hits each physics step; the rest are dropped.
  float maximumScaleDisplacement = 0.15f;  ///< Share of the visual's scale.
  Vec3 repulsive;
  float negativeEnergyFactor = 0.2f;
  float repulseDepreciation = 0.9f;  ///< Kept of the restoring term each step.
  float maxBounceStrength = 300;     ///< Metres a second.
  float stretchEnergy = 100;         ///< Metres a second of energy at full stretch.
  float normalFactor = 1;
  float impactFactor = 1;
  float combinedFactor = 1;
  bool processStayCollision = false;
  float minMass = 1;     ///< Kilograms, at the curve's time 0.
  float maxMass = 2000;  ///< Kilograms, at the curve's time 1.
  Curve massCurve;       ///< Push strength by normalised mass.
  ForceMode forceMode = ForceMode::Impulse;
  float creatureMultiplier = 3;  ///< For creatures and held props.
  Ref<AudioClip> soundClip;
  bool inited = false;

  zvStopWatch& impactTime() { return *_impactTime; }
  const List<zvInflatableCollisionData>& ImpactData() const { return impactData; }

  void Init();
  virtual void Initialize();
  virtual void ProcessPhysics();
  virtual void ProcessCollisionInfo(const Collision& collision);
  void ProcessSounds();

 protected:
  void Started() override { Init(); }
  void PhysicsStep() override { ProcessPhysics(); }
  void Frame() override { ProcessSounds(); }
  void CollisionBegan(const Collision& collision) override { ProcessCollisionInfo(collision); }
  void CollisionStayed(const Collision& collision) override {
    if (processStayCollision) ProcessCollisionInfo(collision);
  }

  List<zvInflatableCollisionData> impactData;
  OrderedMap<int, zvInflatableObjectEvent> objectCollisionsByObjectId;
  List<zvImpactSoundEvent> soundEvents;

 private:
  void Update(const zvInflatableCollisionData& data);
  void Push(zvInflatableHit& hit);

  zvLazyStopWatch _impactTime;
};

/// On a child collider of an inflatable: hands the collisions that begin on it to the inflatable.
class zvCollisionPassUpwards : public Component {
  ZV_TYPE(zvCollisionPassUpwards, Component);

 public:
  Ref<zvBouncyInflatableObject> target;  ///< The one on the parent when unset.

 protected:
  void Started() override;
  void CollisionBegan(const Collision& collision) override;
};

}  // namespace game
