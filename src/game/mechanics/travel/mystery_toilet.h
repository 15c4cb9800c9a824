#pragma once

#include "game/npc/frogs/npc_light_controller.h"
#include "game/prelude.h"

namespace game {

class zvFrogPlacement;
class zvFrogData;
class zvFrogPlayer;
class zvMovieCameraComponent;

/// The one big toilet of a world: bodies in its bowl are flushed one at a time and come out of its pipe, changed.
///
/// Loose objects come out five times as big and ten times as heavy, and go back at their next flush; a player's frog
/// goes limp, drops what it holds and then goes through, swapping a jet pack and a balloon pack.
class zvMysteryToiletController : public Component {
  ZV_TYPE(zvMysteryToiletController, Component);

 public:
  static constexpr float kBobSpeed = 0.3f;   ///< Metres per second upward, each step a body waits in the bowl.
  static constexpr float kFrogThrow = 3.5f;  ///< Of the ragdoll's push out along `bowlThrow`'s up.
  static constexpr float kWaterSeconds = 1;  ///< From the flush to the burst at the pipe.
  static constexpr float kAfterBurstSeconds = 2;
  static constexpr int kMostTinyPigs = 6;
  static constexpr int kMostSteaks = 20;

  Ref<zvMovieCameraComponent> overrideCamera;  ///< The cut-scene shown during a flush.
  Ref<Renderer> flushRenderer;                 ///< The swirling water, shown only during a flush.
  Ref<SceneObject> pipeExitParticleLocation;   ///< Where the burst, tiny pigs and steaks come out.
  Ref<SceneObject> pipeSpawnLocation;          ///< Where flushed bodies come out; flush sounds play here.
  Ref<SceneObject> bowlThrow;                  ///< Its up is the way a frog is thrown out of the bowl.
  Ref<SceneObject> particleToSpawn;
  bool isFlushing = false;
  Ref<AudioClip> flushSound;
  Ref<AudioClip> spawnSound;
  Ref<zvFrogPlacement> placement;     ///< When set, a frog going through counts as a flush.
  float minimumFlushInterval = 0.5f;  ///< Seconds between two flushes.
  float lastFlushObjectTime = 0;      ///< Seconds, of the clock.
  Ref<SceneObject> zombieSteak;
  int steaksLaunched = 0;
  Ref<class zvMysteryGiftSpawner> giftSpawner;  ///< For scene bindings; the toilet never calls it.
  Ref<SceneObject> tinyPigResource;             ///< Loaded on first need.
  int createdPigs = 0;

  /// The scene's, looked up until one is found; it may be none.
  static Ref<zvMysteryToiletController> GetInstance();

  void ProcessEntry(const Ref<Collider>& other);
  void ProcessStay(const Ref<Collider>& other) { ProcessEntry(other); }
  void LaunchTinyPig();
  void LaunchSteaks();

 protected:
  void Started() override;

 private:
  /// Starts the flush sequence unless one runs.
  void StartFlush();
  /// Whether the body was flushed.
  bool ProcessBody(const Ref<RigidBody>& body);
  bool ProcessPlayerFrog(const Ref<zvFrogData>& frog);
  /// Lifts a waiting body once in a physics step, however many of its colliders the bowl holds.
  void Bob(const Ref<RigidBody>& body);
  Routine BeginFlush();

  int _bobStep = -1;             ///< The physics step of the bodies in `_bobbed`.
  List<Ref<RigidBody>> _bobbed;  ///< Lifted in that step.
};

/// The bowl's trigger, which hands the toilet every body in it, in each physics step.
class zvMysteryToiletTrigger : public Component {
  ZV_TYPE(zvMysteryToiletTrigger, Component);

 public:
  Ref<zvMysteryToiletController> toilet;

 protected:
  void TriggerBegan(const Ref<Collider>& other) override;
  void TriggerStayed(const Ref<Collider>& other) override;
};

/// Marks an object as belonging to the toilet's set-up; nothing more.
class zvMysteryToiletDetection : public Component {
  ZV_TYPE(zvMysteryToiletDetection, Component);
};

/// What the toilet made of a body, or what a prepared object becomes when flushed.
class zvMysteryToiletObject : public Component {
  ZV_TYPE(zvMysteryToiletObject, Component);

 public:
  static constexpr float kDefaultScale = 5;
  static constexpr float kMassPerScale = 2;       ///< Of the normal mass, per unit of `targetScale`, when unset.
  static constexpr float kReflushSeconds = 2;     ///< Least time between two flushes of one object.
  static constexpr float kInvincibleSeconds = 5;  ///< Of a breakable that comes out of the pipe.

  Ref<zvMysteryToiletObject> parentMystery;  ///< When set, its root is flushed instead.
  Ref<RigidBody> rb;                         ///< When unset, the body on this object.
  bool retainMass = false;
  float targetMass = -1;   ///< Kilograms of the magic form; 0 or less: normal mass × `targetScale` × 2.
  float targetScale = -1;  ///< 0 or less: 5.
  bool inited = false;
  float origionalMass = 0;  ///< Kilograms.
  std::string origionalTag;
  Vec3 origionalScale{1, 1, 1};
  bool isMagic = false;
  Ref<SceneObject> replacePrefab;  ///< When set, a flush makes this instead.
  int replaceID = -1;              ///< 0 or more: the replacement car's truck.
  List<Ref<SceneObject>> movableSmallObjects;
  Ref<SceneObject> passTo;   ///< When set, the flush is passed on to it.
  float lastFlushTime = -1;  ///< Seconds, of the clock.
  std::string accessoryUnlock;
  bool forceKinematic = false;

  void OnFlush();
  void OverrideFlush() { OnFlush(); }
  void Init();

 private:
  /// The flush of this object itself, the root of its chain.
  void Flush();
  Routine FlushProcess(Ref<RigidBody> body);
};

/// Shows the mystery toilet to a save that holds its key, and the little toilet to any other.
class zvMysteryToiletUnlock : public Component {
  ZV_TYPE(zvMysteryToiletUnlock, Component);

 public:
  static constexpr std::string_view kKey = "magicplunger";

  Ref<SceneObject> mysteryToilet;
  Ref<SceneObject> littleToilet;

  void UnlockMysteryToilet();
  void LockMysteryToilet();

 protected:
  void Started() override;

 private:
  Routine ReadKey();
};

/// What a gift of one NPC frog type spawns.
struct zvFrogTypeMysterySpawn {
  ZV_STRUCT(zvFrogTypeMysterySpawn);

  std::string gift;
  zvNPCFrogType frogType = zvNPCFrogType::JOKE;
  Ref<SceneObject> prefab;
  int amount = 1;
};

/// Spawns the gift of an NPC frog type beside the toilet, for scene bindings.
class zvMysteryGiftSpawner : public Component {
  ZV_TYPE(zvMysteryGiftSpawner, Component);

 public:
  bool inited = false;
  List<zvFrogTypeMysterySpawn> frogTypeSpawns;  ///< One per type.
  OrderedMap<zvNPCFrogType, zvFrogTypeMysterySpawn> frogTypeSpawnsByType;
  List<Ref<SceneObject>> gunSpawns;  ///< For a superfan, by spawn id.

  void Init();
  void SpawnGift(zvNPCFrogType type, int spawnId);
  void SpawnGift(zvNPCFrogType type) { SpawnGift(type, 0); }

 private:
  void SpawnCopy(const Ref<SceneObject>& prefab);
};

}  // namespace game
