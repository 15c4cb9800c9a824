#pragma once

#include "game/core/scriptable_object.h"
#include "game/prelude.h"
#include "game/wraps/creature_type.h"

namespace game {

class zvIPACSAvatarWRAPSGenerator;

class zvIPACSAnimationControllerProfile;
class zvIPACSAvatarRole;
class zvMEDSProfile;

/// What an outfit takes off before it is put on.
ZV_ENUM(zvIPACSOutfitConditions, Default = 0, RemoveGlasses = 1, RemoveMask = 2, ForceMaskOn = 4, ReplaceAnatomy = 8,
        ReplaceAll = 16, ReplaceHeadgear = 32);
ZV_FLAGS(zvIPACSOutfitConditions);

/// Which kinds of worn things a full costume replaces.
ZV_ENUM(zvIPACSAvatarFullCostumeConditions, nothing = 0, replaceAnatomy = 1, replaceGarments = 2,
        replaceAccessories = 4, replacePhyisiology = 8);
ZV_FLAGS(zvIPACSAvatarFullCostumeConditions);

/// A named set of worn things, with what it takes off.
class zvIPACSAvatarOutfit : public Record {
  ZV_TYPE(zvIPACSAvatarOutfit, Record);

 public:
  std::string name;
  zvIPACSOutfitConditions conditions = zvIPACSOutfitConditions::Default;
  List<std::string> outfit;

  virtual List<std::string> GetWRAPSItems() { return outfit; }
  virtual bool Validate() { return true; }
  /// Takes off of `list` what this outfit cannot be worn with.
  virtual void ApplyConditions(List<std::string>& list, zvCreatureType creatureType);
  virtual bool replaceAnatomy() const { return HasAny(conditions, zvIPACSOutfitConditions::ReplaceAnatomy); }
  virtual bool replaceAll() const { return HasAny(conditions, zvIPACSOutfitConditions::ReplaceAll); }
  bool removeGlasses() const { return HasAny(conditions, zvIPACSOutfitConditions::RemoveGlasses); }
  bool removeMask() const { return HasAny(conditions, zvIPACSOutfitConditions::RemoveMask); }
};

/// An outfit with a part of its own that may be drawn anew.
class zvIPACSAvatarUniform : public zvIPACSAvatarOutfit {
  ZV_TYPE(zvIPACSAvatarUniform, zvIPACSAvatarOutfit);

 public:
  Ref<zvIPACSAvatarWRAPSGenerator> uniformGenerator;
  bool isDynamic = false;  ///< Draws its own part anew each time it is asked.
  List<std::string> uniformWRAPSList;

  /// The outfit, followed by the uniform's own part.
  List<std::string> GetWRAPSItems() override;
  bool Validate() override;
  void UpdateWRAPSList();
};

/// A uniform that may replace whole kinds of worn things.
class zvIPACSAvatarCostume : public zvIPACSAvatarUniform {
  ZV_TYPE(zvIPACSAvatarCostume, zvIPACSAvatarUniform);

 public:
  zvIPACSAvatarFullCostumeConditions costumeConditions = zvIPACSAvatarFullCostumeConditions::nothing;

  void ApplyConditions(List<std::string>& list, zvCreatureType creatureType) override;
  bool replaceAnatomy() const override;
  bool replaceAll() const override;
  bool replaceGarments() const { return Has(zvIPACSAvatarFullCostumeConditions::replaceGarments); }
  bool replaceAccessories() const { return Has(zvIPACSAvatarFullCostumeConditions::replaceAccessories); }
  bool replacePhyisiology() const { return Has(zvIPACSAvatarFullCostumeConditions::replacePhyisiology); }

 private:
  bool Has(zvIPACSAvatarFullCostumeConditions flag) const { return HasAny(costumeConditions, flag); }
};

/// The personality that chooses what a character takes from its wardrobe.
struct zvIPACSCharacteristics {
  ZV_STRUCT(zvIPACSCharacteristics);

  float hygiene = 0;
  float vanity = 0;
  float curiosity = 0;
  float morality = 0;
};

/// A named alternative way for a character to move.
struct zvIPACSAnimationControllerProfileItem {
  ZV_STRUCT(zvIPACSAnimationControllerProfileItem);

  std::string name;
  Ref<zvIPACSAnimationControllerProfile> animationProfile;
};

/// Who a character is: its id, what it is made of and wears, and how it moves.
class zvIPACSAvatarProfile : public zvScriptableObject {
  ZV_TYPE(zvIPACSAvatarProfile, zvScriptableObject);

 public:
  std::string avatarid;
  bool isPersistant = false;  ///< Its entity's record is kept in the saved world.
  bool hasname = true;
  std::string firstname;
  std::string middlename;
  std::string lastname;
  Ref<zvIPACSAnimationControllerProfile> animationControllerProfile;
  List<zvIPACSAnimationControllerProfileItem> animationProfileItems;
  Ref<zvMEDSProfile> MEDSProfile;  ///< Its health.
  bool useCharacteristics = true;
  std::optional<zvIPACSCharacteristics> characteristics;
  zvCreatureType creatureType = zvCreatureType::FROG;
  List<std::string> attractions;  ///< Avatar ids, the latest first.
  List<std::string> enemies;
  List<std::string> anatomy;
  List<std::string> wardrobe;
  List<std::shared_ptr<zvIPACSAvatarUniform>> outfits;
  List<std::string> currentOutfit;

  bool Validate() override { return true; }

  /// Anatomy, the chosen part of the wardrobe, then the named outfit; with a role, its uniform too.
  List<std::string> GetFullWRAPSList(std::string_view outfit, const Ref<zvIPACSAvatarRole>& role = nullptr);
  /// The glasses and the mask that the character's vanity and hygiene ask for.
  List<std::string> GetCharacteristicItems(const List<std::string>& wardrobeItems) const;
  List<std::string> GetOutfit(std::string_view outfitName);
  bool HasOutFit(std::string_view outfitName) const;
  Ref<zvIPACSAnimationControllerProfile> GetAnimatonControllerProfile(std::string_view custom) const;
  const List<std::string>& GetAnatomy() const { return anatomy; }
  const List<std::string>& AllWRAPSIDs() const { return anatomy; }
  const List<std::string>& GetWardrobe() const { return wardrobe; }
  const List<std::string>& GetCurrentOutfit() const { return currentOutfit; }
};

/// A job, with its uniform.
ZV_ENUM(zvIPACSAvatarRoleType, CONSTRUCTION, CLEANING_STAFF, VOZAROZA_COFFEE_STAFF, FANTASY_BAZAAR_STAFF,
        POST_OFFICE_STAFF, POLICE, SADDLE, ROBBER);

/// A job that a character may be given, which dresses it in a uniform.
class zvIPACSAvatarRole : public zvScriptableObject {
  ZV_TYPE(zvIPACSAvatarRole, zvScriptableObject);

 public:
  zvCreatureType creatureType = zvCreatureType::FROG;
  zvIPACSAvatarRoleType roleType = zvIPACSAvatarRoleType::CONSTRUCTION;
  std::shared_ptr<zvIPACSAvatarUniform> uniform;

  bool Validate() override { return uniform && uniform->Validate(); }
  bool IsPredator() const { return false; }
  bool CanLove() const { return roleType != zvIPACSAvatarRoleType::ROBBER; }
  /// Takes off what the uniform cannot be worn with, then adds the uniform.
  void ApplyToList(List<std::string>& list) const;
};

}  // namespace game
