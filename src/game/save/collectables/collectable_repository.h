#pragma once

#include "game/core/stop_watch.h"
#include "game/environment/effects/emitter_ref.h"
#include "game/prelude.h"
#include "game/save/collectables/collectable_identity.h"

namespace game {

/// A receptacle that takes collectables entering its triggers: a bin, a cabinet, a post box, a card reader.
class zvCollectableRepository : public Component {
  ZV_TYPE(zvCollectableRepository, Component);

 public:
  using zvRepositoryDelegate = Event<>;

  zvRepositoryDelegate OnNewCollection;
  zvRepositoryDelegate OnCompleteRepository;  ///< For listeners; raised by none of these receptacles.
  zvRepositoryType repositoryType = zvRepositoryType::BIN;
  zvCollectableParameters collectionMask = zvCollectableParameters::Default;
  std::string extraParamter;
  bool updatedFromSaveFile = false;
  bool waiting = false;
  bool isWaiting = true;  ///< Until its delayed start.
  int frames = 0;

  /// From 1, in the order of first asking.
  int repositoryId();
  static int nextId() { return ++*s_nextId; }
  bool isAvailable() const { return _isAvailable; }
  void SetisAvailable(bool value) { _isAvailable = value; }

  virtual void StartRepository();
  virtual void SetPlacements() { _isAvailable = true; }
  virtual void CollectObject(const Ref<zvCollectableIdentity>& identity);
  virtual bool IsComplete();
  void FindTriggers();
  void ProcessTrigger(const Ref<Collider>& collider);
  /// Another start, which nothing uses: it waits for the manager instead of for the world.
  Routine WaitForComponents();

 protected:
  void LateFrame() override;
  void TriggerBegan(const Ref<Collider>& other) override;

 private:
  static inline Static<int> s_nextId;

  int _repositoryId = -1;
  bool _isAvailable = false;
  /// The body last delivered through a trigger of its own object, which a drop zone there then hands in again.
  Ref<RigidBody> _lastDelivered;
  int _lastDeliveredStep = -1;
};

/// Hands the bodies entering its trigger to its receptacle.
class zvRepositoryDropZone : public Component {
  ZV_TYPE(zvRepositoryDropZone, Component);

 public:
  Ref<zvCollectableRepository> repository;

 protected:
  void TriggerBegan(const Ref<Collider>& other) override;
};

/// A cabinet that puts each collectable into its next free display slot.
class zvCollectableRepositoryItems : public zvCollectableRepository {
  ZV_TYPE(zvCollectableRepositoryItems, zvCollectableRepository);

 public:
  List<Ref<SceneObject>> placements;  ///< One marker a slot.
  List<zvCollectablePlacement> collectionPlacements;
  bool madePlacements = false;

  void SetPlacements() override;
  void CollectObject(const Ref<zvCollectableIdentity>& identity) override;
  /// The first free slot, or none.
  zvCollectablePlacement* NextPlacement();
  void UpdateAvailability();

 protected:
  void Enabled() override;
};

/// A bin: it sends what it takes to its disposal point, and the 50th piece of rubbish of a run wins the reward outfit.
class zvCollectableRepositoryDisposal : public zvCollectableRepository {
  ZV_TYPE(zvCollectableRepositoryDisposal, zvCollectableRepository);

 public:
  static constexpr int kRubbishForOnesie = 50;
  static constexpr std::string_view kOnesieId = "617c85df-4bbb-4cfc-a9c7-4f274ec00e87";

  /// Rubbish of all bins in this run of the game; not saved.
  static inline Static<int> rubbishCollected;

  Ref<SceneObject> targetDisposal;
  std::optional<zvCollectablePlacement> targetPlacement;
  int disposed = 0;  ///< Rubbish in this bin.
  std::string managerId = "smash";
  std::string emitterId = "trash";

  void CollectObject(const Ref<zvCollectableIdentity>& identity) override;
  virtual void CheckAward(const Ref<zvCollectableIdentity>& identity);
  void AwardOnesie();
};

/// The base of a receptacle's add-ons, which act at each new collection.
class zvRepositoryComponent : public Component {
  ZV_TYPE(zvRepositoryComponent, Component);

 public:
  Ref<zvCollectableRepository> repository;  ///< The one on its own object when empty.

  virtual void NewCollection() {}

 protected:
  void Enabled() override;
  void Disabled() override;
};

/// Celebrates each collection with an effect.
class zvRepositoryEmitterOnDrop : public zvRepositoryComponent {
  ZV_TYPE(zvRepositoryEmitterOnDrop, zvRepositoryComponent);

 public:
  std::string managerId = "celebration";
  std::string emitterId = "confetti";
  Ref<SceneObject> emitLocation;  ///< Its own when empty.

  void NewCollection() override;
};

/// Plays a sound at each collection.
class zvRepositorySoundOnDrop : public zvRepositoryComponent {
  ZV_TYPE(zvRepositorySoundOnDrop, zvRepositoryComponent);

 public:
  Ref<SceneObject> emitLocation;  ///< Its own when empty.
  Ref<AudioClip> dropSound;

  void NewCollection() override;
};

/// Spins a grinder for two seconds at each collection, spraying as it goes.
class zvRepositoryGrindOnDrop : public zvRepositoryComponent {
  ZV_TYPE(zvRepositoryGrindOnDrop, zvRepositoryComponent);

 public:
  Ref<SceneObject> topGrinder;
  Ref<SceneObject> bottomGrinder;
  Ref<SceneObject> spiner;
  float grindTime = 0;  ///< Game time at which it began.
  bool isGrinding = false;
  zvEmitterRef emitterRef;
  Ref<SceneObject> sprayLoc;
  Ref<AudioClip> grindSound;

  void NewCollection() override;

 protected:
  void Frame() override;
};

}  // namespace game
