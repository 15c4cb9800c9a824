#pragma once

#include "game/core/objects/object_type.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace engine {
class RigidBody;
}  // namespace engine

namespace game {

class FloatingHull;
class zvCHAPSBehaviour;
class zvFAPSIdentity;
class zvLODWater;
class zvObjectComponent;
class zvObjectLOD;
class zvPhysicsSystem;
class zvPropItem;
class zvVehicleSystem;
struct zvTeleportData;

/// Makes a scene object a thing of the world, known to the registry: a body, a prop, a vehicle, a creature or a place.
class zvObject final : public Component {
  ZV_TYPE(zvObject, Component);

 public:
  /// The world object on `start` or on one of the 15 objects above it.
  static Ref<zvObject> ScanUpwardForzvObject(const Ref<SceneObject>& start);
  static Ref<zvObject> FindzvObjectForBody(const Ref<RigidBody>& body);
  /// The world object on the other side of a collision.
  static Ref<zvObject> FindObjectFromContact(const Collision& contact);

  zvObjectType objectType = zvObjectType::Default;
  bool initOnStart = true;
  Event<> OnPrepareForExplosion;
  Event<> OnPrepareMoveObject;
  Event<> OnPostMoveObject;

  int id = -1;          ///< From 1, once registered.
  bool culled = false;  ///< Which of the registry's two lists holds it.
  bool initialized = false;
  bool isActive = false;
  bool hidden = false;
  bool destroyed = false;
  bool isSleeping = false;
  bool wasInWater = false;  ///< As of the last status check.
  zvStopWatch waterChangeTime;
  Vec3 lastActivePosition;  ///< The last answer of `GetCenterPosition`.
  Ref<zvPropItem> prop;
  Ref<zvVehicleSystem> vehicleSystem;
  List<Ref<zvObjectComponent>> objectComponents;

  // Life.

  /// Initialises and activates it now, for whoever cannot wait for its first frame.
  void ForceInit();
  void Initialize();
  /// Vanishes at once; the registry destroys the scene object some two seconds later.
  void Destroy();
  void Hide();
  void UnHide();
  void Cull();
  void UnCull();
  void Activate();
  void Deactivate();
  void Sleep() { isSleeping = true; }
  void Wake() { isSleeping = false; }

  /// The registry's unit of work: level of detail, water state and object components.
  void CheckStatus();
  void CheckLODStatus();

  // Facets, found on first use.

  /// Adds one with the default levels when there is none.
  Ref<zvObjectLOD> LOD();
  /// Empty without the `PhysicsSystem` flag.
  Ref<zvPhysicsSystem> physicsSystem();
  Ref<zvFAPSIdentity> FAPSIdentity();
  /// The fire component, which is added when there is none.
  Ref<zvCHAPSBehaviour> chaps();
  Ref<RigidBody> body();
  /// Its own and its children's, as they were when first asked for.
  const List<Ref<RigidBody>>& bodies();

  // What it is.

  /// Whether it has any of the flags.
  bool IsOfType(zvObjectType type) const { return HasAny(objectType, type); }
  bool IsInteractive() const { return IsOfType(zvObjectType::Interactive); }
  bool IsFloatable() const { return IsOfType(zvObjectType::Floating); }
  bool IsBody() const { return IsOfType(zvObjectType::Body); }
  bool IsCreature() const { return IsOfType(zvObjectType::Creature); }
  bool IsPOI() const { return IsOfType(zvObjectType::POI); }
  bool IsVehicle() const { return IsOfType(zvObjectType::Vehicle) && vehicleSystem; }
  bool IsPhysicsSystem() { return IsOfType(zvObjectType::PhysicsSystem) && physicsSystem(); }
  bool IsPortable();
  /// False for a portable thing that somebody holds or has holstered.
  bool IsAvailable();
  bool IsPhysical();
  bool CanTeleport(const zvTeleportData& data);
  bool isFlammable();
  /// Kilograms.
  float mass();

  // These need both the `Creature` and the `PhysicsSystem` flag.

  bool isDead();
  bool isShark();
  bool isAlligator();
  bool isFrog();
  bool isPig();
  bool isSnowman();
  bool isPlayer();
  /// True for whatever is not a creature.
  bool isValidPrey();

  // Moving it.

  Vec3 GetCenterPosition();
  void PrepareForExplosion() { OnPrepareForExplosion(); }
  void StartMove() { OnPrepareMoveObject(); }
  void EndMove() { OnPostMoveObject(); }
  /// Turns it on the spot, and its velocities with it.
  void RotateBy(const Quat& deltaRotation);
  void MoveBy(const Vec3& diff);
  /// The world objects that move with it. None: each object is moved on its own.
  List<Ref<zvObject>> GetChildObjects() { return {}; }
  void ForceLimp();

  // Water.

  /// False while it is culled or its water physics are simplified, wherever it is.
  bool IsInWaterZone() { return IsInWaterZone(GetCenterPosition()); }
  bool IsInWaterZone(const Vec3& position);
  void RefreshWaterObjects();
  bool hasWaterObjects();
  const List<Ref<FloatingHull>>& GetAllWaterObjects();
  /// The enabled ones.
  List<Ref<FloatingHull>> GetWaterObjects();
  void EnableAllWaterObjects() { SetWaterObjectsEnabled(true); }
  void DisableAllWaterObjects() { SetWaterObjectsEnabled(false); }

 protected:
  void Started() override;

 private:
  /// The physics system if this is a creature.
  Ref<zvPhysicsSystem> CreatureSystem();
  bool IsHeldProp();
  void UnRegister();
  void CheckWaterStatus();
  void SetWaterObjectsEnabled(bool enabled);
  void RemoveWaterObjects();

  Ref<zvObjectLOD> _LOD;
  Ref<zvLODWater> _LODWater;
  Ref<zvPhysicsSystem> _physicsSystem;
  std::optional<Ref<zvFAPSIdentity>> _FAPSIdentity;
  Ref<zvCHAPSBehaviour> _chaps;
  Ref<RigidBody> _body;
  std::optional<List<Ref<RigidBody>>> _bodies;
  List<Ref<FloatingHull>> _waterObjects;
  bool _dirtyWater = true;
};

}  // namespace game
