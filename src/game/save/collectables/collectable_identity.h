#pragma once

#include "game/core/library.h"
#include "game/core/placement.h"
#include "game/prelude.h"

namespace game {

class zvCollectableRepository;

/// What kind of thing a collectable is.
ZV_ENUM(zvCollectableType, TOY, TROPHY, KEY, RUBBISH, POST, FAPS, AMMO, CAT, VERMIN, GIFT, MICROSCOPE, LAUNCHCODES,
        FUEL, COUNTER);

/// The classes of collectables that a receptacle takes: a collectable has some bits, a receptacle a mask.
ZV_ENUM(zvCollectableParameters, Default = 0, Toy = 1, Rubbish = 2, Trophy = 4, FAPSDisk = 8, Ammo = 16, Post = 32,
        Key = 64, Gift = 128, Vermin = 256, Fuel = 512, Cat = 1024, Counter = 2048);
ZV_FLAGS(zvCollectableParameters);

/// What kind of receptacle takes them.
ZV_ENUM(zvRepositoryType, BIN, TOY_CABINET, POSTBOX, VERMIN, VALENTINE_GIFT, MICROSCOPE, KEY_CARD, TROPHY_CABINET,
        ROCKET_FUEL, CAT);

/// A slot of a receptacle that a collectable is sent to.
class zvCollectablePlacement : public zvPlacement {
  ZV_TYPE(zvCollectablePlacement, zvPlacement);

 public:
  bool occupied = false;
};

/// Makes the object of a body something to deliver or pick up for progress, and tells its behaviours when it is.
class zvCollectableIdentity : public zvLibraryIdentity {
  ZV_TYPE(zvCollectableIdentity, zvLibraryIdentity);

 public:
  using zvCollectionDelegate = Event<>;

  zvCollectionDelegate OnCollect;
  zvCollectionDelegate OnPostCollect;  ///< After the world object was hidden, where collecting hides it.
  zvCollectionDelegate OnResolve;      ///< Once the world has loaded, and on demand.
  bool isUnique = false;
  bool isItem = false;
  zvCollectableType collectableType = zvCollectableType::TOY;
  zvCollectableParameters collectionParams = zvCollectableParameters::Default;
  std::optional<zvPlacement> targetPlacement;  ///< Where a receptacle sends it.
  bool checkExtraParamater = false;            ///< Take only a receptacle of the same `extraParamater`.
  std::string extraParamater;
  bool resolved = false;
  bool isSetToPlacement = false;  ///< From then on, collecting does not hide it.

  bool collected() const { return _collected; }
  void Setcollected(bool value) { _collected = value; }
  Ref<zvCollectableRepository> repo() const { return _repo; }

  void Collect();
  void Collect(const Ref<zvCollectableRepository>& repository);
  /// Collects it and leaves it in view.
  void CollectSimple();
  void UnRegisterObject();
  void SetToPlacement(const zvCollectablePlacement& placement);
  void ResolveStatus() { OnResolve(); }
  bool IsValid(zvCollectableParameters mask) const { return HasAny(mask, collectionParams); }
  bool IsValid(zvRepositoryType kind) const;

  static bool IsCollectableObject(const Ref<RigidBody>& body, zvCollectableParameters mask);
  static bool IsCollectableObject(const Ref<RigidBody>& body, const Ref<zvCollectableRepository>& repository);
  /// The acceptance test of a receptacle.
  static bool IsCollectableObject(const Ref<zvCollectableIdentity>& identity,
                                  const Ref<zvCollectableRepository>& repository);

 protected:
  void LateFrame() override;

 private:
  bool _collected = false;
  Ref<zvCollectableRepository> _repo;
};

/// A catalogue entry of a collectable.
class zvCollectableFile : public zvLibraryFile {
  ZV_TYPE(zvCollectableFile, zvLibraryFile);
};

/// A catalogue of collectables.
class zvCollectableLibrary : public zvLibrary<zvCollectableFile> {
  ZV_TYPE(zvCollectableLibrary, zvLibrary<zvCollectableFile>);
};

/// A catalogue of one kind of collectable.
struct zvCollectableSet {
  ZV_STRUCT(zvCollectableSet);

  zvCollectableType type = zvCollectableType::TOY;
  Ref<zvCollectableLibrary> library;
};

}  // namespace game
