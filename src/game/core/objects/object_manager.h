#pragma once

#include <map>
#include <unordered_map>
#include "game/core/objects/object_type.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class FloatingHull;
class zvObject;

/// A world object that was found near a point.
struct zvObjectRangeDetection {
  int id = -1;
  float distance = 10000;  ///< Metres.
};

/// The registry of the world objects of the loaded scenes, which checks a few of them late in each frame.
class zvObjectManager : public Component {
  ZV_TYPE(zvObjectManager, Component);

 public:
  /// Makes one when the scenes have none.
  static Ref<zvObjectManager> Instance();

  static void RegisterObject(const Ref<zvObject>& obj);
  static void UnRegisterObject(const Ref<zvObject>& obj);
  static bool IsRegistered(const Ref<zvObject>& obj);
  static void CullObject(Ref<zvObject> obj);
  static void UnCullObject(Ref<zvObject> obj);
  /// Destroys its scene object after two seconds of real time, or later: only one goes in each frame.
  static void DestroyObject(const Ref<zvObject>& obj);

  static Ref<zvObject> GetObjectById(int id);
  static bool ObjectExists(int id) { return static_cast<bool>(GetObjectById(id)); }
  static bool ObjectGroupExists(zvObjectType type);
  /// Those with one flag, or with exactly a combination. It is the registry's own list, which changes with it.
  static const List<Ref<zvObject>>& GetObjectsByType(zvObjectType type);
  /// The physical objects that are not culled and lie strictly within `radius` metres, unsorted.
  static List<zvObjectRangeDetection> GetObjectsInRange(const Vec3& position, float radius);
  /// The enabled hulls of all that are awake, not culled, and in a water zone.
  static List<Ref<FloatingHull>> GetWaterObjects();

  // These read the flag alone, where the object's own tests also want the facet. False for no object.

  static bool IsFloating(const Ref<zvObject>& obj) { return HasFlag(obj, zvObjectType::Floating); }
  static bool IsPhysicsSystem(const Ref<zvObject>& obj) { return HasFlag(obj, zvObjectType::PhysicsSystem); }
  static bool IsPortable(const Ref<zvObject>& obj) { return HasFlag(obj, zvObjectType::Portable); }
  static bool IsVehicle(const Ref<zvObject>& obj) { return HasFlag(obj, zvObjectType::Vehicle); }
  static bool IsBody(const Ref<zvObject>& obj) { return HasFlag(obj, zvObjectType::Body); }
  static bool IsCreature(const Ref<zvObject>& obj) { return HasFlag(obj, zvObjectType::Creature); }
  static bool IsPOI(const Ref<zvObject>& obj) { return HasFlag(obj, zvObjectType::POI); }

  int maxProcessPerFrame = 30;  ///< Status checks for each of the two lists.

  /// How many were not culled when one last came or went: a cull leaves it as it was.
  int objectCount = 0;

 protected:
  void LateFrame() override;

 private:
  using zvObjectGroup = List<Ref<zvObject>>;

  struct zvObjectDestruction {
    Ref<zvObject> obj;
    zvStopWatch watch;
  };

  static bool HasFlag(const Ref<zvObject>& obj, zvObjectType flag);
  void AddObjectToGroups(const Ref<zvObject>& obj);
  void ProcessObjects(List<Ref<zvObject>>& objects, int& cursor);
  void ProcessDestructions();

  int _nextId = 0;
  List<Ref<zvObject>> _activeRegisteredObjects;
  List<Ref<zvObject>> _culledRegisteredObjects;
  std::unordered_map<int, Ref<zvObject>> _objectsById;
  std::map<zvObjectType, zvObjectGroup> _objectsByType;
  List<zvObjectDestruction> _destructions;
  int _currentProcess = 0;
  int _currentCullProcess = 0;
  bool _metDestroyedObject = false;
};

}  // namespace game
