#pragma once

#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/core/library.h"
#include "game/core/scriptable_object.h"
#include "game/prelude.h"
#include "game/wraps/creature_type.h"
#include "game/wraps/wraps_collection_entry.h"

namespace game {

/// Draws random outfits: a piece of each kind by its chance, from a named group of authored outfits.
class zvIPACSAvatarWRAPSGenerator : public zvScriptableObject {
  ZV_TYPE(zvIPACSAvatarWRAPSGenerator, zvScriptableObject);

 public:
  std::string collectionId = "default";
  List<zvWRAPSCollectionEntry> WRAPSCollection;  ///< Registered under `collectionId` by the first to ask.
  List<zvGarmentProbability> garmentPropabilities;
  List<zvAccessoryProbability> accessoryPropabilities;
  List<zvAnatomyProbability> anatomyPropabilities;
  zvCreatureType creatureType = zvCreatureType::FROG;
  bool forceAnatomy = true;  ///< Without anatomy chances, a skin and eyes all the same.

  bool Validate() override { return true; }
  /// A new draw on each call; empty without a WRAPS manager.
  List<std::string> GetWRAPS();
  std::shared_ptr<zvIPACSAvatarOutfit> GetOutfit();

 protected:
  virtual List<std::string> GenerateWRAPSList();
};

/// A random outfit by its name, for the uniforms of generated characters.
struct zvIPACSOutfitGenerator {
  ZV_STRUCT(zvIPACSOutfitGenerator);

  std::string outfitName;
  Ref<zvIPACSAvatarWRAPSGenerator> outfitGenerator;
};

/// A named way to move, for generated characters.
struct zvIPACSAnimationGenerator {
  ZV_STRUCT(zvIPACSAnimationGenerator);

  std::string animationName;
  Ref<zvIPACSAnimationControllerProfile> animationProfile;
};

/// An entry of the character catalogue.
class zvIPACSFile : public zvLibraryFile {
  ZV_TYPE(zvIPACSFile, zvLibraryFile);
};

/// Makes characters that nobody authored: a body, a wardrobe and outfits drawn at random.
class zvIPACSAvatarProfileGenerator : public zvLibrary<zvIPACSFile> {
  ZV_TYPE(zvIPACSAvatarProfileGenerator, zvLibrary<zvIPACSFile>);

 public:
  zvCreatureType creatureType = zvCreatureType::FROG;
  Ref<zvIPACSAvatarWRAPSGenerator> anatomyGenerator;
  Ref<zvIPACSAvatarWRAPSGenerator> wardrobeGenerator;
  List<zvIPACSOutfitGenerator> outfitGenerators;
  Ref<zvIPACSAnimationControllerProfile> animationControllerProfile;
  List<zvIPACSAnimationGenerator> animationProfileGenerators;

  /// A new character with a new avatar id.
  Ref<zvIPACSAvatarProfile> CreateAvatarProfileInstance();
  void GenerateAvatarProfile(bool /*updateAssets*/) { CreateAvatarProfileInstance(); }
  /// Generated characters are not written anywhere.
  void SaveProfileToFile(const Ref<zvIPACSAvatarProfile>& /*profile*/, bool /*updateAssets*/) {}
  /// With an empty `assetId`, the character gets a new random one.
  void PopulateProfile(zvIPACSAvatarProfile& profile, std::string_view assetId);
};

}  // namespace game
