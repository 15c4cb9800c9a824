#pragma once

#include "game/prelude.h"

namespace game {

class zvFrogPlayer;

/// Scatters a few objects, drawn from its templates, around a spawn point.
class zvSpawnObjects : public Component {
  ZV_TYPE(zvSpawnObjects, Component);

 public:
  bool spawnOnStart = true;
  bool applyForce = false;      ///< Blows what it made outwards.
  float minSpawnRadius = 0.5f;  ///< Metres from the spawn point.
  float maxSpawnRadius = 1;     ///< Metres.
  float spawnAngleLimit = 180;  ///< Degrees either way from the spawn point's forward axis.
  int maxSpawn = 3;             ///< Objects a spawning, inclusive.
  int minSpawn = 0;
  float spawnForce = 5;  ///< Strength of the outward push.
  List<Ref<SceneObject>> spawnObjects;
  Ref<SceneObject> spawnLoc;  ///< Its own object when empty.
  int maxActive = 10;         ///< Most objects alive at once.
  bool destroyAfterSpawn = true;
  List<Ref<SceneObject>> trackedObjects;
  Ref<AudioClip> spawnAudioClip;
  Ref<AudioClip> emptyAudioCLip;
  bool useRandomSpawn = false;  ///< Spawns only one time in `likelyhood`.
  int likelyhood = 5;

  void SpawnObjects();

 protected:
  void Started() override;
};

/// Starts its spawner when a player's avatar walks in.
class zvTriggerSpawn : public Component {
  ZV_TYPE(zvTriggerSpawn, Component);

 public:
  Ref<zvSpawnObjects> targetSpawner;
  float minSpawnInterval = 3;  ///< Seconds.
  float lastSpawn = 0;         ///< Seconds of game time.

 protected:
  void Started() override;
  void TriggerBegan(const Ref<Collider>& other) override;
};

/// A weapon stand: shows a beam while a weapon waits, and hands a new one to a frog with empty hands.
class zvWeaponSpawner : public Component {
  ZV_TYPE(zvWeaponSpawner, Component);

 public:
  Ref<Renderer> beams;
  List<Ref<SceneObject>> weapons;  ///< Templates that carry a `zvCarryItem`.
  Ref<SceneObject> spawnLocation;
  float weaponInterval = 30;  ///< Seconds before the next weapon shows.
  bool isReady = false;
  int totalSpawned = 0;
  int maximumSpawn = 5;  ///< -1: no limit.
  int nextId = 0;

  void DisplayWeapon();
  void HideWeapon();
  void TakeAvailableWeapon(const Ref<zvFrogPlayer>& frog);
  Routine RevealWeapon();

 protected:
  void Started() override { DisplayWeapon(); }
};

/// The volume of a weapon stand.
class zvWeaponSpawnerTrigger : public Component {
  ZV_TYPE(zvWeaponSpawnerTrigger, Component);

 public:
  Ref<zvWeaponSpawner> weaponSpawner;

 protected:
  void TriggerBegan(const Ref<Collider>& other) override;
};

}  // namespace game
