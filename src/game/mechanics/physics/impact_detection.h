#pragma once

#include "engine/physics/collision.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvObject;

/// What a body struck.
ZV_ENUM(zvImpactObjectType, OBJECT = 0, BODY = 1, SURFACE = 2);

/// One impact, as its listeners are told it.
struct zvImpactCollisionData {
  ZV_STRUCT(zvImpactCollisionData);

  zvImpactObjectType collisionType = zvImpactObjectType::OBJECT;
  bool isTriggerCollision = false;
  Ref<RigidBody> body;  ///< The other's, for OBJECT and BODY.
  Ref<zvObject> obj;    ///< For OBJECT.
  float sqrMag = 0;     ///< Of the relative velocity.
  Vec3 relativeVelocity{0};
  ContactPoint contactPoint;

  std::string ToString() const;
};

/// Turns a body's hard collisions into at most one impact event each, and says what was struck.
class zvImpactDetection : public Component {
  ZV_TYPE(zvImpactDetection, Component);

 public:
  using zvimpactCollisionEvent = Event<const zvImpactCollisionData&>;

  zvimpactCollisionEvent OnImpactCollisionEvent;
  bool ignoreFrogs = false;
  float minImpactRelativeVelocity = 7;  ///< Metres a second; exactly this is no impact.
  int maxCollisionDetail = 5;           ///< Contacts looked at of one collision.
  int objId = -1;
  Ref<zvObject> myObj;

  Ref<RigidBody> body();
  void SetBody(const Ref<RigidBody>& value) { _body = value; }
  zvStopWatch& lastImpactTime() { return *_lastImpactTime; }
  void CheckMyObject();
  virtual void ProcessCollisionData(const Collision& collision, float sqrMag);

 protected:
  void Started() override { lastImpactTime().Restart(); }
  void CollisionBegan(const Collision& collision) override;

 private:
  Ref<RigidBody> _body;
  zvLazyStopWatch _lastImpactTime;
};

/// Plays one of its sounds at an impact, louder for a harder one.
class zvSoundOnImpact : public Component {
  ZV_TYPE(zvSoundOnImpact, Component);

 public:
  bool enableDetectionOnStart = false;
  bool enableDetectionOnload = false;
  bool effectVolume = true;  ///< Follow the impact's strength.
  bool detectionEnabled = false;
  float minimumInterval = 1;  ///< Seconds between two sounds.
  List<Ref<AudioClip>> impactSounds;

  Ref<zvImpactDetection> impactDetection();
  zvStopWatch& lastSoundTime() { return *_lastSoundTime; }
  void OnEnableDetection();
  void OnDisableDetection();
  virtual void ProcessImpact(const zvImpactCollisionData& impact);

 protected:
  void Started() override;

 private:
  Ref<zvImpactDetection> _impactDetection;
  zvLazyStopWatch _lastSoundTime;
};

}  // namespace game
