#pragma once

#include "game/prelude.h"

namespace game {

class zvCreature;
class zvFrogPlayer;
class zvZoneDetection;

/// Puts a creature at a random range round a frog, on chosen layers and inside its areas, and remembers which player
/// each one was made for.
class zvCreatureSpawner : public Component {
  ZV_TYPE(zvCreatureSpawner, Component);

 public:
  static constexpr int kSearchTries = 36;   ///< One a frame, 10 degrees apart.
  static constexpr float kSearchStep = 10;  ///< Degrees.

  Ref<zvCreature> creaturePrefab;         ///< What is spawned.
  List<Ref<zvZoneDetection>> spawnZones;  ///< Asked by `InZone`.
  List<Ref<zvZoneDetection>> spawnAreas;  ///< A drop point lies in one of these.
  int maxPerPlayer = 6;                   ///< Most creatures for one player.
  int maxTotal = 10;                      ///< The frame step rests while the roster holds more.
  float lastSpawn = 0;                    ///< Seconds of game time: the frame step's stamp.
  float spawnInterval = 1;                ///< Seconds between stamps.
  bool underwaterOnly = true;             ///< Configured, read by nothing.
  List<Ref<zvCreature>> creatures;        ///< The roster; it only grows.
  float minSpawnRange = 150;              ///< Metres from the frog.
  float maxSpawnRange = 200;
  float minSpawnDepth = 1;  ///< Metres below the frog that a drop point lies at least.
  bool checkSpawnDepth = true;
  LayerMask spawnLayers;         ///< What the drop ray may hit.
  bool isSpawning = false;       ///< A spawn routine runs.
  float distanceAboveWater = 5;  ///< Metres; configured, read by nothing.

  /// Seeks a drop point round `frog`, one try a frame, and spawns one creature there.
  Routine SpawnRoutine(Ref<zvFrogPlayer> frog);
  /// At `location`, facing `frog`, and made for its player.
  Ref<zvCreature> SpawnCreature(const Vec3& location, const Ref<zvFrogPlayer>& frog);
  Ref<zvCreature> SpawnCreature(const Vec3& location, const Quat& rotation);
  bool InZone(const Vec3& location);
  bool InArea(const Vec3& location);
  /// Roster creatures made for `frog`'s player.
  int SpawnedByPlayerCount(const Ref<zvFrogPlayer>& frog);
  void CheckSpawn() {}
  void CheckRemoval() {}

 protected:
  void Frame() override;

 private:
  Random _chance{0xc7ea7ull};  ///< Its own stream for start angles and ranges.
};

}  // namespace game
