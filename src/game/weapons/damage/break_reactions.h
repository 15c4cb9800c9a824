#pragma once

#include "game/prelude.h"
#include "game/weapons/damage/breakable_object.h"

namespace game {

class zvCheckListDefinition;
class zvExplosionData;

/// Ticks a checklist item when its object breaks, and brings the object back broken once that is saved.
class zvChecklistItemOnBreak : public zvBreakableComponent {
  ZV_TYPE(zvChecklistItemOnBreak, zvBreakableComponent);

 public:
  Ref<zvCheckListDefinition> checklistDefinition;
  std::string checklistItem;
  bool isLoading = true;  ///< Until the saved state has been checked.

  void OnBreakObject() override { Checklist(); }
  virtual void Checklist();

 protected:
  void LateFrame() override;
};

/// Takes the broken object out of the world.
class zvDestroyOnBreak : public zvBreakableComponent {
  ZV_TYPE(zvDestroyOnBreak, zvBreakableComponent);

 public:
  void OnBreakObject() override { DestroyObject(); }
  virtual void DestroyObject();
};

/// Makes whoever carries the broken object let go of it.
class zvDropOnBreak : public zvBreakableComponent {
  ZV_TYPE(zvDropOnBreak, zvBreakableComponent);

 public:
  void OnBreakObject() override { DropObject(); }
  virtual void DropObject();
};

/// Emits an effect where the object breaks.
class zvEmitOnBreak : public zvBreakableComponent {
  ZV_TYPE(zvEmitOnBreak, zvBreakableComponent);

 public:
  std::string managerId;
  std::string emitterId;
  Ref<SceneObject> emitTransform;  ///< Its own when empty.
  bool useColor = false;
  Color emissionColor;

  void OnBreakObject() override { Emit(); }
  virtual void Emit();
};

/// One material slot of one renderer.
struct zvBreakMaterialTarget {
  ZV_STRUCT(zvBreakMaterialTarget);

  Ref<Renderer> rend;
  int id = 0;  ///< The slot.
  bool checkAttached = false;
  Ref<RigidBody> rb;
};

/// A material and the slots that take it at the break.
struct zvBreakMaterialRequest {
  ZV_STRUCT(zvBreakMaterialRequest);

  Ref<Material> mat;
  List<zvBreakMaterialTarget> targets;
};

/// Gives the broken object its broken materials.
class zvMaterialSwapOnBreak : public zvBreakableComponent {
  ZV_TYPE(zvMaterialSwapOnBreak, zvBreakableComponent);

 public:
  List<zvBreakMaterialRequest> materialRequests;

  void OnBreakObject() override { SetMaterials(); }
  virtual void SetMaterials();
};

class zvMeshExploder;

/// Has the object's mesh fly apart in fragments.
class zvMeshExplosionOnBreak : public zvBreakableComponent {
  ZV_TYPE(zvMeshExplosionOnBreak, zvBreakableComponent);

 public:
  Ref<zvMeshExploder> meshExploder;

  void OnBreakObject() override {
    if (meshExploder) MeshExplosion();
  }
  virtual void MeshExplosion();
};

/// An effect and a sound where the object breaks, as when something is picked up.
class zvPickUpItemOnBreak : public zvBreakableComponent {
  ZV_TYPE(zvPickUpItemOnBreak, zvBreakableComponent);

 public:
  Ref<SceneObject> particle;
  float pickupVolume = 0.7f;
  Ref<AudioClip> pickUpSound;
  bool useRandom = false;  ///< Take one of `pickUpSounds` instead.
  List<Ref<AudioClip>> pickUpSounds;

  void OnBreakObject() override;
};

/// Swaps the whole object for its pre-built pieces, which a small explosion scatters and which clear themselves away.
class zvSmashBreakableComponent : public zvBreakableComponent {
  ZV_TYPE(zvSmashBreakableComponent, zvBreakableComponent);

 public:
  Ref<SceneObject> smashEntity;  ///< Holds the pieces.
  Ref<zvExplosionData> explosionData;

  void OnBreakObject() override;
  void OnForceBreakObject() override;

 private:
  void Smash();
};

/// A crate's pieces.
class zvSmashCrate : public zvSmashBreakableComponent {
  ZV_TYPE(zvSmashCrate, zvSmashBreakableComponent);
};

/// An egg's pieces.
class zvSmashEgg : public zvSmashBreakableComponent {
  ZV_TYPE(zvSmashEgg, zvSmashBreakableComponent);
};

/// A mug's pieces.
class zvSmashMug : public zvSmashBreakableComponent {
  ZV_TYPE(zvSmashMug, zvSmashBreakableComponent);
};

/// An egg's pieces, or its solid base when it comes back broken.
class zvSmashEasterEgg : public zvSmashBreakableComponent {
  ZV_TYPE(zvSmashEasterEgg, zvSmashBreakableComponent);

 public:
  Ref<SceneObject> solidBase;

  void OnForceBreakObject() override;
};

/// Sets off an explosion where the object breaks, and takes the object away.
class zvSpawnExplosionOnBreak : public zvBreakableComponent {
  ZV_TYPE(zvSpawnExplosionOnBreak, zvBreakableComponent);

 public:
  Ref<SceneObject> spawnLocation;
  Ref<zvExplosionData> explosionData;
  bool destroyOnExplosion = true;
  bool includeSourceObjId = false;  ///< Let the explosion reach the breaking object too.

  void OnBreakObject() override { SpawnExplosion(); }
  virtual void SpawnExplosion();
};

/// The base of the reactions that drop a few items from a catalogue.
class zvSpawnItemsOnBreak : public zvBreakableComponent {
  ZV_TYPE(zvSpawnItemsOnBreak, zvBreakableComponent);

 public:
  int currentTabIndex = -1;
  List<std::string> requiredItems;  ///< Asset ids; repeats are fine.
  Ref<SceneObject> spawnLocation;   ///< Its own when empty.
  int numberToSpawn = 3;
  int minSpawnItems = 1;
  int maxSpawnItems = 5;  ///< Included.
  bool useSpawnChance = false;
  float spawnChance = 0;

  void OnBreakObject() override;
  virtual void SpawnItems();

 protected:
  virtual Ref<SceneObject> InstantiateById(const std::string& assetId, const Vec3& position, const Quat& rotation) = 0;
};

/// Drops collectables.
class zvSpawnCollectablesOnBreak : public zvSpawnItemsOnBreak {
  ZV_TYPE(zvSpawnCollectablesOnBreak, zvSpawnItemsOnBreak);

 protected:
  Ref<SceneObject> InstantiateById(const std::string& assetId, const Vec3& position, const Quat& rotation) override;
};

/// Drops tools.
class zvSpawnToolsOnBreak : public zvSpawnItemsOnBreak {
  ZV_TYPE(zvSpawnToolsOnBreak, zvSpawnItemsOnBreak);

 protected:
  Ref<SceneObject> InstantiateById(const std::string& assetId, const Vec3& position, const Quat& rotation) override;
};

/// Drops spawnable items, also when the object comes back broken if so asked.
class zvSpawnFAPSOnBreak : public zvSpawnItemsOnBreak {
  ZV_TYPE(zvSpawnFAPSOnBreak, zvSpawnItemsOnBreak);

 public:
  bool spawnOnForceBreak = false;

  void OnForceBreakObject() override {
    if (spawnOnForceBreak) OnBreakObject();
  }

 protected:
  Ref<SceneObject> InstantiateById(const std::string& assetId, const Vec3& position, const Quat& rotation) override;
};

class VehicleDamage;
class zvVehicleAudioPlayer;

/// Silences a wrecked vehicle.
class zvStopVehicleAudioOnBreak : public zvBreakableComponent {
  ZV_TYPE(zvStopVehicleAudioOnBreak, zvBreakableComponent);

 public:
  Ref<zvVehicleAudioPlayer> audioPlayer;  ///< The first active one on it or below when empty.

  void StartComponent() override;
  void OnBreakObject() override;
};

/// Gives a wrecked car's damage meshes their fully damaged look.
class zvVehicleDamageOnBreak : public zvBreakableComponent {
  ZV_TYPE(zvVehicleDamageOnBreak, zvBreakableComponent);

 public:
  Ref<VehicleDamage> vehicleDamage;

  void OnBreakObject() override;
};

}  // namespace game
