#pragma once

#include "game/mechanics/travel/teleport_data.h"
#include "game/prelude.h"

namespace game {

class zvObject;
class zvTeleportDestination;

/// One object on a teleport's list: waiting to be moved, or moved a moment ago.
struct zvTeleportActivity {
  Ref<zvObject> obj;
  bool hasTeleported = false;
  float teleportTime = 0;  ///< Seconds of game time at the move.
};

/// A trigger volume that moves the world objects whose bodies enter it to its destination, turning their rotation
/// and velocity to match.
class zvTeleport : public Component {
  ZV_TYPE(zvTeleport, Component);

 public:
  Ref<SceneObject> homeTransform;  ///< The source frame; its own object when empty.
  Ref<SceneObject> target;
  using zvTeleportDelegate = Event<Ref<zvObject>>;
  zvTeleportDelegate OnTeleport;  ///< At the start of every move, before anything moves.
  List<zvTeleportActivity> toProcess;
  zvTeleportData data;
  float minTeleportTimeRepeat = 0.1f;  ///< Seconds a moved object stays on the list, so it is not taken again.
  Ref<Collider> teleportCollider;      ///< The first collider of its object or below when empty.
  bool seekDestination = true;
  std::string destinationId = "default";  ///< Pairs it with a destination of the same id.
  Ref<zvTeleportDestination> destination;
  bool isFixed = true;  ///< A destination once set is kept.

  /// Only a live teleport reacts to its trigger; it comes alive with its first destination.
  virtual bool isLive() { return _isLive; }
  virtual void SetLive(bool live) { _isLive = live; }
  void SetDestination(const Ref<zvTeleportDestination>& next);
  virtual Ref<SceneObject> GetTargetTransform();
  /// Within the world box of its collider, to a hundred-thousandth of a metre.
  bool IsInside(const Vec3& point);
  virtual void Teleport(const Ref<zvObject>& obj);
  virtual void ProcessTrigger(const Ref<Collider>& other);
  virtual void AddObjectToProcess(const Ref<zvObject>& obj);

 protected:
  void Started() override;
  void Frame() override;
  void TriggerBegan(const Ref<Collider>& other) override { ProcessTrigger(other); }
  /// One pass over the list, in order.
  void ProcessTeleport();

 private:
  bool _isLive = false;
};

/// A teleport that ignores its trigger and moves what a caller hands it, such as the objects in its box.
class zvControlledTeleport : public zvTeleport {
  ZV_TYPE(zvControlledTeleport, zvTeleport);

 public:
  LayerMask detectionMask;
  bool useTrigger = true;  ///< When clear, nothing is collected.

  bool isLive() override { return false; }
  void ProcessTrigger(const Ref<Collider>& /*other*/) override {}
  /// The world objects in its box collider, once for each of their colliders there.
  List<Ref<zvObject>> CollectObjects();
  /// Moves those that may go, at once.
  virtual void TeleportObjects(const List<Ref<zvObject>>& objects);
  void ProcessTeleportActivity() { TeleportObjects(CollectObjects()); }

 protected:
  void TriggerBegan(const Ref<Collider>& /*other*/) override {}
};

/// Where a teleport of the same id sends things.
class zvTeleportDestination : public Component {
  ZV_TYPE(zvTeleportDestination, Component);

 public:
  std::string destinationId = "default";

  virtual bool IsOpen() { return true; }
  virtual Ref<SceneObject> GetTargetTransform() { return Owner(); }
  /// Makes it that teleport's destination.
  void RequestTeleport(const Ref<zvTeleport>& teleport);

 protected:
  void Started() override;
};

/// Hands the trigger entries of a teleport's collider on another object to the teleport.
class zvTeleportDispatch : public Component {
  ZV_TYPE(zvTeleportDispatch, Component);

 public:
  Ref<zvTeleport> teleport;

 protected:
  void TriggerBegan(const Ref<Collider>& other) override {
    if (teleport) teleport->ProcessTrigger(other);
  }
};

/// Pairs the scene's teleports with their destinations by id; the first of each id on either side is the one paired.
class zvTeleportManager : public Component {
  ZV_TYPE(zvTeleportManager, Component);

 public:
  OrderedMap<std::string, Ref<zvTeleport>> teleportersByName;
  OrderedMap<std::string, Ref<zvTeleportDestination>> teleportDestinationsByName;
  bool inited = false;

  /// Found in the scenes, else on or as the object "zvTeleportManager".
  static Ref<zvTeleportManager> instance();
  static void RegisterTeleport(const Ref<zvTeleport>& teleport);
  static void RegisterDestination(const Ref<zvTeleportDestination>& destination);

  void Init() { inited = true; }
};

/// Keeps a log of everything its teleport has moved.
class zvCabinTeleport : public Component {
  ZV_TYPE(zvCabinTeleport, Component);

 public:
  List<Ref<zvObject>> cabinObjects;  ///< In the order they went.
  Ref<zvTeleport> teleport;

 protected:
  void Started() override;

 private:
  void Log(const Ref<zvObject>& obj) { cabinObjects.Add(obj); }
};

}  // namespace game
