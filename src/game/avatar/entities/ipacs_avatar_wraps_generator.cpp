/*
 * Draws random lists of asset ids and builds whole character profiles from them. GetWRAPS makes
 * sure that the definitions are registered under collectionId, then GenerateWRAPSList goes through
 * the kinds of anatomy, garment and accessory, asking the definition manager for a random piece
 * where the chance of that kind comes up. PopulateProfile runs such generators for the body, the
 * wardrobe and the outfits.
 */
#include "game/avatar/entities/ipacs_avatar_wraps_generator.h"

#include "game/avatar/entities/ipacs_animation_controller_profile.h"
#include "game/wraps/wraps_definition.h"
#include "game/wraps/wraps_definition_manager.h"
#include "game/wraps/wraps_manager.h"

namespace game {

ZV_DESCRIBE(zvWRAPSCollectionEntry, "zvWRAPS") { ZV_FIELDS(id, collection); }
ZV_DESCRIBE(zvAnatomyProbability, "zvWRAPS") { ZV_FIELDS(type, probability); }
ZV_DESCRIBE(zvGarmentProbability, "zvWRAPS") { ZV_FIELDS(type, probability); }
ZV_DESCRIBE(zvAccessoryProbability, "zvWRAPS") { ZV_FIELDS(type, probability); }

ZV_DESCRIBE(zvIPACSAvatarWRAPSGenerator, "zvIPACS") {
  ZV_FIELDS(collectionId, WRAPSCollection, garmentPropabilities, accessoryPropabilities, anatomyPropabilities,
            creatureType, forceAnatomy);
}

ZV_DESCRIBE(zvIPACSOutfitGenerator, "zvIPACS") { ZV_FIELDS(outfitName, outfitGenerator); }
ZV_DESCRIBE(zvIPACSAnimationGenerator, "zvIPACS") { ZV_FIELDS(animationName, animationProfile); }
ZV_DESCRIBE(zvIPACSFile, "zvIPACS") {}
ZV_DESCRIBE(zvIPACSAvatarProfileGenerator, "zvIPACS") {
  ZV_FIELDS(creatureType, anatomyGenerator, wardrobeGenerator, outfitGenerators, animationControllerProfile,
            animationProfileGenerators);
}

namespace {

/// The first chance of that type, when there is one and it comes up.
template <class Chance, class Type>
bool Comes(const List<Chance>& chances, Type type) {
  // Only the first entry of a type counts here, and a type with no entry never comes up.
  const int index = chances.IndexWhere([type](const Chance& chance) { return chance.type == type; });
  return index >= 0 && chances[index].Validate();
}

void AddIfAny(List<std::string>& list, std::string assetId) {
  if (!assetId.empty()) list.Add(std::move(assetId));
}

}  // namespace

List<std::string> zvIPACSAvatarWRAPSGenerator::GetWRAPS() {
  if (!zvWRAPSManager::IsFound()) {
    LogError("NO WRAPS MANAGER AVAILABLE  :: GetWRAPS");
    return {};
  }
  // Once the id is cached, WRAPSCollection and creatureType are not read here, so a second
  // generator that shares the id, such as the default one, draws from what the first registered.
  if (!zvWRAPSDefinitionManager::CacheExists(collectionId)) {
    for (const zvWRAPSCollectionEntry& entry : WRAPSCollection) {
      for (const Ref<zvWRAPSDefinition>& definition : entry.collection) {
        zvWRAPSDefinitionManager::AddToCollectionCache(collectionId, definition, creatureType);
      }
    }
  }
  return GenerateWRAPSList();
}

std::shared_ptr<zvIPACSAvatarOutfit> zvIPACSAvatarWRAPSGenerator::GetOutfit() {
  auto outfit = std::make_shared<zvIPACSAvatarOutfit>();
  outfit->name = collectionId;
  outfit->outfit = GetWRAPS();
  return outfit;
}

List<std::string> zvIPACSAvatarWRAPSGenerator::GenerateWRAPSList() {
  using Manager = zvWRAPSDefinitionManager;
  List<std::string> list;
  const auto anatomy = [&](zvAnatomyType type) {
    return Comes(anatomyPropabilities, type) ? Manager::GetRandomAnatomy(type, collectionId) : std::string();
  };
  const auto garment = [&](zvGarmentType type) {
    return Comes(garmentPropabilities, type) ? Manager::GetRandomGarment(type, collectionId) : std::string();
  };
  const auto accessory = [&](zvAccessoryType type) {
    return Comes(accessoryPropabilities, type) ? Manager::GetRandomAccessory(type, collectionId) : std::string();
  };

  using enum zvAnatomyType;
  if (anatomyPropabilities.IsEmpty()) {
    // forceAnatomy matters only when there are no anatomy chances; the two pieces are then drawn
    // without a roll.
    if (forceAnatomy) {
      AddIfAny(list, Manager::GetRandomAnatomy(FLESH, collectionId));
      AddIfAny(list, Manager::GetRandomAnatomy(EYE, collectionId));
    }
  } else {
    for (const zvAnatomyType type : {FLESH, EYE, HAIR, BONE, ORGAN}) AddIfAny(list, anatomy(type));
    // Each chance of its own may add another piece of its type.
    for (const zvAnatomyProbability& chance : anatomyPropabilities) {
      if (!chance.Validate()) continue;
      std::string extra = Manager::GetRandomAnatomy(chance.type, collectionId);
      if (!list.Contains(extra)) AddIfAny(list, std::move(extra));
    }
  }

  // A suit covers what a top and a jacket would.
  const std::string suit = garment(zvGarmentType::suit);
  // A copy is passed, not a move, as the tests below still read suit.
  AddIfAny(list, suit);
  if (suit.empty()) AddIfAny(list, garment(zvGarmentType::top));
  AddIfAny(list, garment(zvGarmentType::mask));
  AddIfAny(list, garment(zvGarmentType::socks));
  if (suit.empty()) AddIfAny(list, garment(zvGarmentType::jacket));
  AddIfAny(list, garment(zvGarmentType::gloves));
  AddIfAny(list, garment(zvGarmentType::shoes));
  std::string legacy = garment(zvGarmentType::legacy);
  if (!legacy.empty()) LogInfo("ADD LEGACY ... {}", legacy);
  AddIfAny(list, std::move(legacy));

  using enum zvAccessoryType;
  // This mask is an accessory, apart from the garment mask above, so one draw may hold both.
  for (const zvAccessoryType type : {glasses, hat, lefthand, righthand, hips, back, shoulder, face, mask}) {
    AddIfAny(list, accessory(type));
  }
  return list;
}

Ref<zvIPACSAvatarProfile> zvIPACSAvatarProfileGenerator::CreateAvatarProfileInstance() {
  const auto profile = MakeAsset<zvIPACSAvatarProfile>();
  PopulateProfile(*profile, "");
  return profile;
}

void zvIPACSAvatarProfileGenerator::PopulateProfile(zvIPACSAvatarProfile& profile, std::string_view assetId) {
  profile.firstname = "Pim";
  profile.creatureType = creatureType;
  profile.avatarid = assetId.empty() ? NewGuid() : std::string(assetId);
  // The optional must hold a value before the two writes below. Earlier traits are dropped, and
  // curiosity and morality stay at 0.
  profile.characteristics.emplace();
  profile.characteristics->hygiene = RandomValue();
  profile.characteristics->vanity = RandomValue();
  if (anatomyGenerator) profile.anatomy = anatomyGenerator->GetWRAPS();
  if (wardrobeGenerator) profile.wardrobe = wardrobeGenerator->GetWRAPS();
  // Outfits are appended, so filling the same profile twice leaves both sets in it.
  for (const zvIPACSOutfitGenerator& generator : outfitGenerators) {
    auto uniform = std::make_shared<zvIPACSAvatarUniform>();
    uniform->uniformGenerator = generator.outfitGenerator;
    uniform->name = generator.outfitName;
    // The clothes are drawn once into the fixed part. isDynamic stays false and uniformWRAPSList
    // empty, so GetWRAPSItems gives the same clothes each time, while the stored generator lets
    // Validate pass.
    if (generator.outfitGenerator) uniform->outfit = generator.outfitGenerator->GetWRAPS();
    profile.outfits.Add(std::move(uniform));
  }
  if (animationControllerProfile) profile.animationControllerProfile = animationControllerProfile;
  for (const zvIPACSAnimationGenerator& generator : animationProfileGenerators) {
    // A nameless entry could not be asked for, since GetAnimatonControllerProfile takes an empty
    // name to mean the default.
    if (!generator.animationName.empty() && generator.animationProfile) {
      profile.animationProfileItems.Add({generator.animationName, generator.animationProfile});
    }
  }
}

}  // namespace game
