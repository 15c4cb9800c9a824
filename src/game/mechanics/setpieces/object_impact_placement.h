#pragma once

#include "game/prelude.h"

namespace game {

class zvIPACSAvatarProfile;
class zvObject;
class zvObjectImpactPlacement;

/// One contact of a world object with a collision surface.
struct zvObjectImpact {
  ZV_STRUCT(zvObjectImpact);

  float timeStamp = 0;  ///< Seconds of game time.
  int objId = 0;
  Vec3 point{0};
  Vec3 normal{0};
  float separation = 0;  ///< Metres.
};

/// One entry of a world object into a trigger.
struct zvObjectDetection {
  ZV_STRUCT(zvObjectDetection);

  float timeStamp = 0;  ///< Seconds of game time.
  int objId = 0;
};

/// Gathers the contacts of what hits it by world object, and hands one object's batch on each physics step.
class zvObjectCollisionSurface : public Component {
  ZV_TYPE(zvObjectCollisionSurface, Component);

 public:
  using ObjectImpactDelegate = Event<List<zvObjectImpact>>;

  ObjectImpactDelegate OnObjectImpacts;
  OrderedMap<int, List<zvObjectImpact>> objectImpacts;
  bool processOnStart = false;
  bool _processContacts = false;

  bool processContacts() const { return _processContacts; }
  void ActivateCollisions();
  void DeactivateCollisions();
  virtual void ProcessCollision(const Collision& collision);

 protected:
  void Started() override;
  void PhysicsStep() override;
  void CollisionBegan(const Collision& collision) override { ProcessCollision(collision); }

 private:
  void CollectContacts(const Collision& collision);
};

/// Gathers the world objects that enter its trigger, and hands one object's entries on each physics step.
class zvObjectTriggerDetection : public Component {
  ZV_TYPE(zvObjectTriggerDetection, Component);

 public:
  using ObjectTriggerDelegate = Event<List<zvObjectDetection>>;

  ObjectTriggerDelegate OnObjectTrigger;
  OrderedMap<int, List<zvObjectDetection>> detectedObjects;
  bool processOnStart = false;
  bool _processTrigger = false;

  bool processTrigger() const { return _processTrigger; }
  void ActivateDetections();
  void DeactivateCollisions();

 protected:
  void Started() override;
  void PhysicsStep() override;
  void TriggerBegan(const Ref<Collider>& other) override;
};

/// A gate: whatever passes through it is awaited by its target surface.
class zvActivateImpactSurface : public Component {
  ZV_TYPE(zvActivateImpactSurface, Component);

 public:
  Ref<zvObjectImpactPlacement> targetSurface;
  Ref<zvObjectTriggerDetection> _triggerDetection;

  Ref<zvObjectTriggerDetection> triggerDetection();

 protected:
  void Started() override;

 private:
  void OnObjectTrigger(const List<zvObjectDetection>& detections);
};

/// The marker of one avatar profile.
struct zvTargetMarkerDefinition {
  ZV_STRUCT(zvTargetMarkerDefinition);

  Ref<zvIPACSAvatarProfile> profile;
  Ref<SceneObject> profileMarker;
};

/// Marks where frogs land on its surface, with a marker for who landed; it may mark only the objects it awaits.
class zvObjectImpactPlacement : public Component {
  ZV_TYPE(zvObjectImpactPlacement, Component);

 public:
  Ref<zvObjectCollisionSurface> _objectCollisionSurface;
  Ref<SceneObject> defaultMarkerPrefab;
  List<zvTargetMarkerDefinition> markerDefinitions;
  std::optional<OrderedMap<int, Ref<SceneObject>>> markersByObjectId;
  List<int> awaitingObjects;  ///< World-object ids, each marked once per await.
  bool onlyAwaitObjects = false;

  Ref<zvObjectCollisionSurface> objectCollisionSurface();
  void AwaitObject(const Ref<zvObject>& object);
  void ActivateChallenge() {}
  virtual bool IsValidObject(const Ref<zvObject>& object);
  virtual Ref<SceneObject> GetMarkerPrefab(const Ref<zvObject>& object);
  Ref<SceneObject> GetMarkerPrefab(const zvObjectImpact& impact);
  /// The marker of that world object, if it has one.
  Ref<SceneObject> MarkerOf(int objId) const;

 protected:
  void Started() override;

 private:
  void OnObjectImpacts(const List<zvObjectImpact>& impacts);
};

/// Marks driven vehicles, with their driver's marker.
class zvVehicleObjectImpactPlacement : public zvObjectImpactPlacement {
  ZV_TYPE(zvVehicleObjectImpactPlacement, zvObjectImpactPlacement);

 public:
  bool IsValidObject(const Ref<zvObject>& object) override;
  Ref<SceneObject> GetMarkerPrefab(const Ref<zvObject>& object) override;
};

}  // namespace game
