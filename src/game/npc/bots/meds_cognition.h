#pragma once

#include "game/avatar/entities/ipacs_avatar_mutation.h"
#include "game/core/probability.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvAvatarEntity;
class zvBot;
class zvLocationPocketZone;
class zvLocationPrey;
class zvLocationProvider;
class zvMEDSInspiration;
class zvObject;

/// One thing that a bot means to do: go somewhere, or wait a while.
class zvMEDSThought : public Record {
  ZV_TYPE(zvMEDSThought, Record);

 public:
  int thoughtId = -1;
  Ref<zvLocationProvider> locationProvider;
  float duration = -1;  ///< Seconds; none unless above 0.
  bool destinationReached = false;
  bool forgotton = false;
  bool conceived = false;
  bool inited = false;

  zvMEDSThought() { Init(); }

  static int nextId() { return ++*s_nextId; }
  virtual void Init();
  /// Starts its time.
  virtual void ConceiveThought();
  bool hasLocation() const { return static_cast<bool>(locationProvider); }
  bool hasDuration() const { return duration > 0; }
  /// Once true, true for good.
  bool complete();
  zvMEDSInspiration* inspiration();

 private:
  static inline Static<int> s_nextId{-1};

  zvLazyStopWatch _thoughtTime;
  bool _complete = false;
};

/// What drives a bot: this plain one gives it no thoughts of its own.
class zvMEDSMotivation : public Record {
  ZV_TYPE(zvMEDSMotivation, Record);

 public:
  Ref<zvAvatarEntity> avatarEntity;
  int thoughtId = -1;
  std::shared_ptr<zvMEDSThought> thought;

  explicit zvMEDSMotivation(Ref<zvAvatarEntity> entity = nullptr) : avatarEntity(std::move(entity)) {}

  /// The kind that suits the entity.
  static std::shared_ptr<zvMEDSMotivation> CreateMotivation(const Ref<zvAvatarEntity>& entity);

  /// False once the entity needs another kind.
  virtual bool IsValid();
  virtual std::shared_ptr<zvMEDSThought> GetThought();
  virtual void CheckMotivation() { thoughtId = -1; }
  virtual bool HasThought() { return thoughtId >= 0; }
};

/// Hunts the nearest creature that it may.
class zvPredatorMotivation : public zvMEDSMotivation {
  ZV_TYPE(zvPredatorMotivation, zvMEDSMotivation);

 public:
  Ref<zvObject> currentPrey;

  using zvMEDSMotivation::zvMEDSMotivation;
  ~zvPredatorMotivation() override;

  bool IsValid() override;
  void CheckMotivation() override;
  bool HasThought() override { return currentPrey && thoughtId >= 0; }
  virtual void FindPrey();
  /// Drops what may not be hunted, nearest first.
  virtual void FilterPrey(List<Ref<zvObject>>& prey);

 protected:
  Vec3 location() const;
  /// Dead and hidden creatures, and those of `mutation`, are left alone.
  void DropMutated(List<Ref<zvObject>>& prey, zvIPACSAvatarMutationType mutation, float height, float reach) const;
  Ref<zvLocationPrey> preyLocation();

 private:
  Ref<zvLocationPrey> _preyLocation;
};

/// Never hunts another shark.
class zvSharkPredatorMotivation : public zvPredatorMotivation {
  ZV_TYPE(zvSharkPredatorMotivation, zvPredatorMotivation);

 public:
  using zvPredatorMotivation::zvPredatorMotivation;
  void FilterPrey(List<Ref<zvObject>>& prey) override;
};

/// Never hunts another alligator.
class zvAlligatorPredatorMotivation : public zvPredatorMotivation {
  ZV_TYPE(zvAlligatorPredatorMotivation, zvPredatorMotivation);

 public:
  using zvPredatorMotivation::zvPredatorMotivation;
  void FilterPrey(List<Ref<zvObject>>& prey) override;
};

/// Hunts the living who are not zombies, near it and at its height.
class zvZombiePredatorMotivation : public zvPredatorMotivation {
  ZV_TYPE(zvZombiePredatorMotivation, zvPredatorMotivation);

 public:
  static constexpr float kMostHeight = 1;
  static constexpr float kMostReach = 40;

  using zvPredatorMotivation::zvPredatorMotivation;
  bool IsValid() override;
  void FilterPrey(List<Ref<zvObject>>& prey) override;
};

/// Hunts everyone who is not purging, at any distance.
class zvPurgePredatorMotivation : public zvPredatorMotivation {
  ZV_TYPE(zvPurgePredatorMotivation, zvPredatorMotivation);

 public:
  using zvPredatorMotivation::zvPredatorMotivation;
  bool IsValid() override;
  void FilterPrey(List<Ref<zvObject>>& prey) override;
};

/// Follows the nearest of those it is attracted to.
class zvLovePredatorMotivation : public zvPredatorMotivation {
  ZV_TYPE(zvLovePredatorMotivation, zvPredatorMotivation);

 public:
  using zvPredatorMotivation::zvPredatorMotivation;
  void FindPrey() override;
};

/// The chance that a place keeps a bot in its pocket zone.
class zvInspirationProbability : public zvProbability {
  ZV_TYPE(zvInspirationProbability, zvProbability);
};

/// What a place makes a bot think of next.
class zvMEDSInspiration : public Record {
  ZV_TYPE(zvMEDSInspiration, Record);

 public:
  std::optional<zvInspirationProbability> zoneProbability;
  Ref<zvLocationPocketZone> zone;
  std::string targetDistrict;

  bool hasZone() const { return static_cast<bool>(zone); }
  /// Gives the thought its next place.
  void PopulateThought(zvMEDSThought& thought, const Ref<zvAvatar>& avatar);
  static Ref<zvLocationPocketZone> GetZoneLocationProviderByDistrictId(std::string_view districtId);
  void AddPocketZone(const Ref<zvLocationPocketZone>& newZone, bool replace);
  void SetZoneProbability(float probability);

 private:
  bool ZonePasses();
};

/// A bot's mind: an ordered list of thoughts, the first of which is the one it acts on.
class zvMEDSCognition : public Record {
  ZV_TYPE(zvMEDSCognition, Record);

 public:
  List<std::shared_ptr<zvMEDSThought>> thoughts;
  float noThoughtLimit = 0;  ///< Seconds without a thought before it makes one up.
  bool inited = false;

  void Init();
  void Think(const Ref<zvBot>& bot);

  zvMEDSThought* currentThought() { return thoughts.IsEmpty() ? nullptr : thoughts[0].get(); }
  bool hasActiveThought() { return !thoughts.IsEmpty(); }
  bool hasMotivation() const { return static_cast<bool>(_activeMotivation); }
  Ref<zvLocationProvider> locationProvider();
  Vec3 currentDestination();
  Vec3 destination() { return currentDestination(); }
  bool IsNavigating();
  /// Its current location provider follows something that moves.
  bool hasActiveTarget();
  void DestinationReached(const Vec3& position, bool forceCompletion);

  void Wipe();
  void WipeCurrentThought();
  /// Drops the current thought and makes a fresh one for `bot`.
  void ResetThoughts(const Ref<zvBot>& bot);
  void CreateDefaultThought(const Ref<zvBot>& bot);
  void InjectThought(std::shared_ptr<zvMEDSThought> thought);
  void AddThought(zvMEDSMotivation* motivation);
  void AddThought(const Ref<zvLocationProvider>& provider);
  void AddThought(zvMEDSInspiration* inspiration, const Ref<zvBot>& bot);
  void ConceiveThought(zvMEDSThought& thought);
  void ProcessThought(zvMEDSThought* thought);
  bool ThoughtInMind(const zvMEDSThought& thought) const;
  void ProcessMotivation(const Ref<zvBot>& bot);
  void CollectThoughts(const Ref<zvBot>& bot);

 private:
  void RefreshDestination();

  std::shared_ptr<zvMEDSMotivation> _activeMotivation;
  std::optional<zvStopWatch> _noThoughtTime;
  Vec3 _currentDestination{0};
};

}  // namespace game
