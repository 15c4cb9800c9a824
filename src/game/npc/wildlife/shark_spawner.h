#pragma once

#include "engine/physics/collider.h"
#include "game/prelude.h"

namespace game {

class zvFrogPlayer;
class zvSharkController;
class zvZoneDetection;

/// What the shark and beast spawners share: the periodic check, the ring search for a drop point around a frog (or
/// around the spawner), the caps and the roster through which a shark removes itself. The two differ only in where the
/// search starts, which hit it takes and how far in from the hit the shark is put.
class zvSharkRoster : public Component {
  ZV_TYPE(zvSharkRoster, Component);

 public:
  static constexpr int kSearchTries = 36;     ///< One a frame, 10 degrees apart: the whole ring once.
  static constexpr float kSearchStep = 10;    ///< Degrees between tries.
  static constexpr float kLeastScale = 0.8f;  ///< Of a spawned shark; up to 0.4 more.
  static constexpr float kScaleSpread = 0.4f;

  float checkInterval = 5;              ///< Seconds between wake-ups of the periodic check.
  int maxSharks = 20;                   ///< Most sharks on the roster.
  float maxSharksPerFrog = 5;           ///< Most sharks made for one frog.
  float sharkSpawnDistance = 300;       ///< Metres from the frog, across, at which a drop point is sought.
  float sharkVoidDistance = 350;        ///< Metres; configured, read by nothing.
  float spawnWaterLevel = 0;            ///< Metres; set at the start, read by nothing.
  bool isSpawning = false;              ///< The periodic check runs while set.
  List<Ref<zvSharkController>> sharks;  ///< A shark's `id` is its index here.
  bool useFixedLoc = false;             ///< Search around the spawner instead of around the frog.

  /// Seeks a drop point around `frog`, one try a frame, and spawns one shark there.
  Routine PlaceShark(Ref<zvFrogPlayer> frog);
  /// One shark at `position` facing `rotation`, for `frog`, unless a cap is reached.
  Ref<zvSharkController> SpawnShark(const Vec3& position, const Quat& rotation, const Ref<zvFrogPlayer>& frog);
  /// Takes the roster's entry `id` off and destroys it; the rest are renumbered to their places.
  void DeleteShark(int id);
  /// Roster entries whose spawn target is `frog`.
  int SharksFor(const Ref<zvFrogPlayer>& frog) const;

 protected:
  /// A drop point found from a ray's `hit` seen from `centre`: where to put the shark and which way it faces.
  struct DropPoint {
    Vec3 position;
    Vec3 facing;
  };

  /// The template that is spawned.
  virtual Ref<SceneObject> prefab() const = 0;
  /// Casts this spawner's ray for one try toward `direction` and answers the drop point, if the hit will do.
  virtual std::optional<DropPoint> TryDropPoint(const Vec3& centre, const Vec3& direction) = 0;
  /// Tells the new shark that this spawner made it.
  virtual void Own(const Ref<zvSharkController>& shark) = 0;

  void Started() override;
  void Disabled() override;

 private:
  Routine Check();
  void Renumber();

  Random _chance{0x5bacull};  ///< Its own stream for start angles and sizes.
};

/// Puts sharks round a frog, out at `sharkSpawnDistance`, on ground more than 3 m below it and outside `noSharkZone`.
class zvSharkSpawner : public zvSharkRoster {
  ZV_TYPE(zvSharkSpawner, zvSharkRoster);

 public:
  static constexpr float kLeastDepth = 3;  ///< Metres below the centre that a drop point must lie.

  Ref<SceneObject> sharkPrefab;      ///< It carries a `zvSharkController`.
  Ref<zvZoneDetection> noSharkZone;  ///< Drop points it holds valid are refused.

 protected:
  Ref<SceneObject> prefab() const override { return sharkPrefab; }
  std::optional<DropPoint> TryDropPoint(const Vec3& centre, const Vec3& direction) override;
  void Own(const Ref<zvSharkController>& shark) override;
  void Started() override;
};

/// The shark spawner's twin for the beast: it looks down from 100 m higher, takes the first surface it finds, and
/// knows spheres of its own, the beast zones.
class zvBeastSpawner : public zvSharkRoster {
  ZV_TYPE(zvBeastSpawner, zvSharkRoster);

 public:
  static constexpr float kSearchHeight = 100;   ///< Metres above the ring that the ray starts.
  static constexpr float kMostZoneHeight = 20;  ///< Metres above the ground within which a zone counts.

  Ref<SceneObject> beastPrefab;              ///< It carries a `zvSharkController`.
  List<Ref<SphereCollider>> spawnLocations;  ///< The beast zones: the spheres of its active children at the start.

  /// Strictly inside one of the zones, and less than 20 m above the ground there.
  bool IsInBeastZone(const Vec3& location);

 protected:
  Ref<SceneObject> prefab() const override { return beastPrefab; }
  std::optional<DropPoint> TryDropPoint(const Vec3& centre, const Vec3& direction) override;
  void Own(const Ref<zvSharkController>& shark) override;
  void Started() override;
};

}  // namespace game
