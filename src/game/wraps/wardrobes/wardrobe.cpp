/*
 * Builds the list of asset ids that a creature is dressed in. The plain wardrobe returns its
 * default definition's ids. A creature wardrobe first files its collections in the definition
 * manager under `collectionId`, then draws from that group, and falls back on the default outfit
 * if nothing was drawn. The short draw stops at flesh and eyes, while the full one goes on through
 * garments and accessories.
 */
#include "game/wraps/wardrobes/wardrobe.h"

#include "game/body/physiology/avatar_physiology.h"
#include "game/props/prop_fixing_asset.h"
#include "game/wraps/physiology_asset.h"
#include "game/wraps/wraps_definition.h"
#include "game/wraps/wraps_definition_manager.h"

namespace game {

ZV_DESCRIBE(zvWRAPSWardrobe, "zvWRAPS") {
  ZV_FIELDS(collectionId, animatorId, creatureType, defaultFixingCollection, defaultPhysiologyCollection,
            defaultWRAPSDefinition);
}
ZV_DESCRIBE(zvCreatureWRAPSWardrobe, "zvWRAPS") {
  ZV_FIELDS(WRAPSCollection, garmentPropabilities, accessoryPropabilities, anatomyPropabilities);
}
ZV_DESCRIBE(zvFrogWRAPSWardrobe, "zvWRAPS") {}
ZV_DESCRIBE(zvPigWRAPSWardrobe, "zvWRAPS") {}
ZV_DESCRIBE(zvClothedWRAPSWardrobe, "zvWRAPS") { ZV_FIELDS(garmentsCollection); }
ZV_DESCRIBE(zvSharkWRAPSWardrobe, "zvWRAPS") { ZV_FIELDS(isZombie); }
ZV_DESCRIBE(zvCitizenWRAPSWardrobe, "zvWRAPS") {}
ZV_DESCRIBE(zvLegacyWRAPSWardrobe, "zvWRAPS") {}
ZV_DESCRIBE(zvSkeletonWRAPSWardrobe, "zvWRAPS") {}
ZV_DESCRIBE(zvZombieWRAPSWardrobe, "zvWRAPS") {}
ZV_DESCRIBE(zvCharacterSelectionWardrobe, "zvWRAPS") {}
ZV_DESCRIBE(zvFrogCharacterSelectionWardrobe, "zvWRAPS") {}
ZV_DESCRIBE(zvWRAPSTrailRenderer, "zvWRAPS") {}

namespace {

// Empty ids mean that a slot drew nothing. Keeping them out lets `GetWRAPS` tell an empty draw by
// the length of the list.
void AddIfAny(List<std::string>& list, std::string id) {
  if (!id.empty()) list.Add(std::move(id));
}

/// The first record of that type, which alone decides the slot.
template <class Probability, class Type>
const Probability* FirstOfType(const List<Probability>& probabilities, Type type) {
  for (const Probability& probability : probabilities) {
    if (probability.type == type) return &probability;
  }
  return nullptr;
}

}  // namespace

List<std::string> zvWRAPSWardrobe::DefaultWRAPS() const {
  List<std::string> ids;
  if (!defaultWRAPSDefinition) return ids;
  ids.AddAll(defaultWRAPSDefinition->anatomy);
  ids.AddAll(defaultWRAPSDefinition->garments);
  ids.AddAll(defaultWRAPSDefinition->accessories);
  return ids;
}

List<std::string> zvWRAPSWardrobe::GetWRAPS() { return DefaultWRAPS(); }

List<std::string> zvCreatureWRAPSWardrobe::GetWRAPS() {
  // Wardrobes with the same `collectionId` share one group. Once it exists, the collections set
  // here are not read, even if they differ from those that filled it.
  if (!zvWRAPSDefinitionManager::CacheExists(collectionId)) {
    for (const zvWRAPSCollectionEntry& entry : WRAPSCollection) {
      for (const Ref<zvWRAPSDefinition>& definition : entry.collection) {
        zvWRAPSDefinitionManager::AddToCollectionCache(collectionId, definition, creatureType);
      }
    }
  }
  List<std::string> drawn = GenerateWRAPSList();
  return drawn.IsEmpty() ? DefaultWRAPS() : drawn;
}

List<std::string> zvCreatureWRAPSWardrobe::GenerateWRAPSList() {
  List<std::string> ids;
  // Any anatomy record turns this draw off. A wardrobe that does not override it then gets an
  // empty list, and so wears the default outfit.
  if (!anatomyPropabilities.IsEmpty()) return ids;
  AddIfAny(ids, zvWRAPSDefinitionManager::GetRandomAnatomy(zvAnatomyType::FLESH, collectionId));
  AddIfAny(ids, zvWRAPSDefinitionManager::GetRandomAnatomy(zvAnatomyType::EYE, collectionId));
  return ids;
}

std::string zvCreatureWRAPSWardrobe::RandomAnatomy(zvAnatomyType type) const {
  const auto* chance = FirstOfType(anatomyPropabilities, type);
  // A type without a record is never drawn, and one with a record has to pass `Validate` first.
  // Garments and accessories follow the same rule.
  return chance && chance->Validate() ? zvWRAPSDefinitionManager::GetRandomAnatomy(type, collectionId) : "";
}

std::string zvCreatureWRAPSWardrobe::RandomGarment(zvGarmentType type) const {
  const auto* chance = FirstOfType(garmentPropabilities, type);
  return chance && chance->Validate() ? zvWRAPSDefinitionManager::GetRandomGarment(type, collectionId) : "";
}

std::string zvCreatureWRAPSWardrobe::RandomAccessory(zvAccessoryType type) const {
  const auto* chance = FirstOfType(accessoryPropabilities, type);
  return chance && chance->Validate() ? zvWRAPSDefinitionManager::GetRandomAccessory(type, collectionId) : "";
}

List<std::string> zvCreatureWRAPSWardrobe::FullSlotList() {
  // The class name makes this call non-virtual. A virtual one would reach the override in the frog
  // or pig wardrobe, which calls this method again, without end.
  List<std::string> ids = zvCreatureWRAPSWardrobe::GenerateWRAPSList();
  // The call above added flesh and eyes only if there are no anatomy records, so neither slot is
  // filled twice. Hair and bone can come from here alone.
  if (!anatomyPropabilities.IsEmpty()) {
    for (const zvAnatomyType type :
         {zvAnatomyType::FLESH, zvAnatomyType::EYE, zvAnatomyType::HAIR, zvAnatomyType::BONE}) {
      AddIfAny(ids, RandomAnatomy(type));
    }
  }
  const std::string suit = RandomGarment(zvGarmentType::suit);
  // Judged by the id and not by the chance: if the suit's chance passes but the manager has no
  // suit to give, top and jacket still get their draws. With a suit, both are skipped, and mask,
  // socks and the rest are drawn as usual.
  const bool suited = !suit.empty();
  AddIfAny(ids, suit);
  if (!suited) AddIfAny(ids, RandomGarment(zvGarmentType::top));
  AddIfAny(ids, RandomGarment(zvGarmentType::mask));
  AddIfAny(ids, RandomGarment(zvGarmentType::socks));
  if (!suited) AddIfAny(ids, RandomGarment(zvGarmentType::jacket));
  for (const zvGarmentType type : {zvGarmentType::gloves, zvGarmentType::shoes, zvGarmentType::legacy}) {
    AddIfAny(ids, RandomGarment(type));
  }
  AddIfAny(ids, RandomAccessory(zvAccessoryType::glasses));
  AddIfAny(ids, RandomAccessory(zvAccessoryType::hat));
  return ids;
}

}  // namespace game
