#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"
#include "game/weapons/ballistics/ballistic_impact.h"
#include "game/weapons/ballistics/explosion_impact.h"

namespace game {

class zvObject;
class zvPhysicalImpactDetection;

/// Turns hits, explosions, hard knocks and direct calls into one break, which its reactions act out.
class zvBreakableObject : public Component {
  ZV_TYPE(zvBreakableObject, Component);

 public:
  using zvBreakEvent = Event<>;

  zvBreakEvent onBreakObject;
  zvBreakEvent onImpactObject;      ///< At each impact report of the detection.
  zvBreakEvent onForceBreakObject;  ///< Restores a recorded break, without its effects.
  bool hasImpactDetection = false;  ///< Found on the same object, or authored.
  bool broken = false;              ///< Never cleared.

  /// The world object above it, found once.
  virtual Ref<zvObject> obj();
  virtual Ref<SceneObject> ballisticImpactParent() { return Owner(); }
  /// Breaks it the first time only.
  virtual void BreakObject();
  virtual void ForceBroken();
  Ref<zvPhysicalImpactDetection> impactDetection();
  void ProcessImpact();

 protected:
  void Enabled() override;
  void Disabled() override;
  /// Breaks it after `delay` seconds, through the dispatcher.
  void DelayedExplosion(float delay);

 private:
  Routine BreakLater(int milliseconds);

  Ref<zvObject> _obj;
  Ref<zvPhysicalImpactDetection> _impactDetection;
};

/// A breakable that shots and explosions can break, as far as it is told to let them.
class zvContainerBreakableObject : public zvBreakableObject, public zvIBallistics, public zvIExplosive {
  ZV_TYPE(zvContainerBreakableObject, zvBreakableObject);

 public:
  bool BreakOnBallistics = false;
  bool BreakOnExplosion = false;

  Ref<zvObject> obj() override { return zvBreakableObject::obj(); }
  Ref<SceneObject> ballisticImpactParent() override { return Owner(); }
  void BallisticImpact(const zvBallisticImpact& impact, float impactMultiplier) override;
  /// The surface word of the hit test.
  std::string GetImpactName() override { return "cardboard"; }
  /// Breaks it 0.1 to 0.5 s later, so that a row of them goes off in turn.
  void ExplosiveImpact(const zvExplosionImpact& impact) override;
};

/// The base of the reactions to a breakable on the same object.
class zvBreakableComponent : public Component {
  ZV_TYPE(zvBreakableComponent, Component);

 public:
  Ref<zvBreakableObject> breakableObject;  ///< The one on its own object when empty.
  bool listening = false;

  virtual void EndComponent();
  virtual void StartComponent();
  virtual void OnBreakObject() {}
  virtual void OnImpactObject() {}
  virtual void OnForceBreakObject() {}

 protected:
  void Enabled() override;
  void Disabled() override;
};

/// One remembered impact of a `zvBreakByForce`.
struct zvStoredImpact {
  ZV_STRUCT(zvStoredImpact);

  float timeStamp = 0;    ///< Game seconds.
  float impactForce = 0;  ///< The impact's speed.
};

/// Breaks its object on one hard knock, or on several lighter ones close together.
class zvBreakByForce : public zvBreakableComponent {
  ZV_TYPE(zvBreakByForce, zvBreakableComponent);

 public:
  float smashLimit = 14;            ///< Of the fading sum of impact speeds.
  float peakImpactForceLimit = 15;  ///< Of one impact's speed.
  bool broken = false;
  float collectedImpactVelocity = 0;
  float peakImpactForce = 0;  ///< Never lowered.
  float fallOffTime = 1;      ///< Seconds over which a stored impact fades to nothing.
  List<zvStoredImpact> storedImpacts;

  void StartComponent() override;
  void EndComponent() override;
  void OnBreakObject() override { broken = true; }
  void OnImpactObject() override;
  void BreakObject();
};

/// Sorts a body's contacts into impacts and drags, and reports the mean impact a few times a second.
class zvPhysicalImpactDetection : public Component {
  ZV_TYPE(zvPhysicalImpactDetection, Component);

 public:
  using OnImpact = Event<>;

  OnImpact onImpact;
  bool processContacts = false;       ///< Dormant until a listener sets it.
  float impactThreeshold = 0.6f;      ///< Metres a second along the normal, from impact to drag.
  float impactMinSpeed = 2;           ///< Of a forced impact.
  float impactInterval = 0.2f;        ///< Seconds between reports.
  float impactIntervalRandom = 0.4f;  ///< The relative spread of that interval.
  int m_sumImpactCount = 0;
  Vec3 m_sumImpactPosition{0};  ///< Local; a mean while `onImpact` is raised.
  Vec3 m_sumImpactVelocity{0};  ///< Local; a mean while `onImpact` is raised.
  int m_sumImpactHardness = 0;
  float m_lastImpactTime = 0;
  Vec3 m_localDragPosition{0};
  Vec3 m_localDragVelocity{0};
  int m_localDragHardness = 0;
  bool showCollisionGizmos = false;

  Ref<RigidBody> body();
  Ref<SceneObject> m_transform() { return Owner(); }
  Vec3 localImpactPosition() const { return m_sumImpactPosition; }
  Vec3 localImpactVelocity() const { return m_sumImpactVelocity; }
  bool isHardImpact() const { return m_sumImpactHardness >= 0; }
  Vec3 localDragPosition() const { return m_localDragPosition; }
  Vec3 localDragVelocity() const { return m_localDragVelocity; }
  bool isHardDrag() const { return m_localDragHardness >= 0; }

  virtual void ProcessCollision(const Collision& collision);
  void ProcessContacts(const Collision& collision, bool force);
  void UpdateDragState(const Vec3& position, const Vec3& velocity, int hardness);

 protected:
  void CollisionBegan(const Collision& collision) override { ProcessCollision(collision); }
  void CollisionStayed(const Collision& collision) override { ProcessCollision(collision); }
  void PhysicsStep() override;
  void Frame() override;

 private:
  Ref<RigidBody> _body;
};

}  // namespace game
