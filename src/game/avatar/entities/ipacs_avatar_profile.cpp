/*
 * Works out the list of asset ids that a character wears from its anatomy, wardrobe, outfits and
 * role. The steps edit one flat list: ApplyConditions takes off what clashes, judging an id by the
 * file that zvWRAPSManager has for it, and GetWRAPSItems supplies what goes on. Conditions must
 * run before the items are added, or an outfit could strip itself. Costumes build on uniforms and
 * uniforms on outfits through virtual calls, so a base method may act on a derived class's flags.
 */
#include "game/avatar/entities/ipacs_avatar_profile.h"

#include "game/avatar/entities/ipacs_avatar_wraps_generator.h"

#include "game/avatar/entities/ipacs_animation_controller_profile.h"
#include "game/npc/bots/health_manager.h"
#include "game/wraps/wraps_file.h"
#include "game/wraps/wraps_identity.h"
#include "game/wraps/wraps_manager.h"

namespace game {

ZV_DESCRIBE(zvIPACSAvatarOutfit, "zvIPACS") { ZV_FIELDS(name, conditions, outfit); }
ZV_DESCRIBE(zvIPACSAvatarUniform, "zvIPACS") { ZV_FIELDS(uniformGenerator, isDynamic, uniformWRAPSList); }
ZV_DESCRIBE(zvIPACSAvatarCostume, "zvIPACS") { ZV_FIELDS(costumeConditions); }
ZV_DESCRIBE(zvIPACSCharacteristics, "zvIPACS") { ZV_FIELDS(hygiene, vanity, curiosity, morality); }
ZV_DESCRIBE(zvIPACSAnimationControllerProfileItem, "zvIPACS") { ZV_FIELDS(name, animationProfile); }
ZV_DESCRIBE(zvIPACSAvatarProfile, "zvIPACS") {
  ZV_FIELDS(avatarid, isPersistant, hasname, firstname, middlename, lastname, animationControllerProfile,
            animationProfileItems, MEDSProfile, useCharacteristics, characteristics, creatureType, attractions, enemies,
            anatomy, wardrobe, outfits);
}
ZV_DESCRIBE(zvIPACSAvatarRole, "zvIPACS") { ZV_FIELDS(creatureType, roleType, uniform); }

namespace {

constexpr float kVanityForGlasses = 0.6f;
constexpr float kHygieneForMask = 0.3f;

template <class Identity>
Ref<Identity> IdentityOf(zvCreatureType creatureType, const std::string& assetId) {
  const Ref<zvWRAPSFile> file = zvWRAPSManager::GetFileByAssetId(creatureType, assetId);
  return file ? file->libraryIdentity().As<Identity>() : nullptr;
}

bool IsGlasses(zvCreatureType type, const std::string& id) {
  const auto accessory = IdentityOf<zvAccessoryIdentity>(type, id);
  return accessory && accessory->accessoryType == zvAccessoryType::glasses;
}

bool IsMask(zvCreatureType type, const std::string& id) {
  const auto garment = IdentityOf<zvGarmentIdentity>(type, id);
  return garment && garment->garmentType == zvGarmentType::mask;
}

/// Keeps what `removed` does not take, judging each entry by its file; ids the manager does not know stay.
template <class Removed>
void RemoveWhere(List<std::string>& list, zvCreatureType creatureType, const Removed& removed) {
  list.RemoveWhere([&](const std::string& id) {
    const Ref<zvWRAPSFile> file = zvWRAPSManager::GetFileByAssetId(creatureType, id);
    return file && removed(*file, id);
  });
}

void AddMissing(List<std::string>& list, const List<std::string>& items) {
  for (const std::string& id : items) {
    if (!list.Contains(id)) list.Add(id);
  }
}

}  // namespace

void zvIPACSAvatarOutfit::ApplyConditions(List<std::string>& list, zvCreatureType creatureType) {
  // Without a manager no id can be judged, so the list stays as it is, even under ReplaceAll.
  if (!zvWRAPSManager::IsFound()) return;
  // Clearing also drops ids that the manager does not know, which the filter below would keep.
  if (replaceAll()) list.Clear();
  RemoveWhere(list, creatureType, [&](const zvWRAPSFile& file, const std::string& id) {
    switch (file.fileType) {
      case zvWRAPSFileType::Accessory: return removeGlasses() && IsGlasses(creatureType, id);
      case zvWRAPSFileType::Garment: return removeMask() && IsMask(creatureType, id);
      case zvWRAPSFileType::Anatomy: return replaceAnatomy();
      default: return false;
    }
  });
}

// A dynamic uniform overwrites uniformWRAPSList on each call, so two calls may give different
// clothes; keep the result where two uses must agree. Otherwise the stored list is used as it is.
List<std::string> zvIPACSAvatarUniform::GetWRAPSItems() {
  if (isDynamic) UpdateWRAPSList();
  List<std::string> items = outfit;
  items.AddAll(uniformWRAPSList);
  return items;
}

bool zvIPACSAvatarUniform::Validate() { return static_cast<bool>(uniformGenerator); }

void zvIPACSAvatarUniform::UpdateWRAPSList() {
  uniformWRAPSList = uniformGenerator ? uniformGenerator->GetWRAPS() : List<std::string>();
}

void zvIPACSAvatarCostume::ApplyConditions(List<std::string>& list, zvCreatureType creatureType) {
  if (!zvWRAPSManager::IsFound()) return;
  if (replaceAll()) list.Clear();
  RemoveWhere(list, creatureType, [&](const zvWRAPSFile& file, const std::string& id) {
    switch (file.fileType) {
      case zvWRAPSFileType::Accessory: return replaceAccessories();
      // A mask is filed as a garment but counts as an accessory too: with replaceAccessories
      // alone, a mask comes off and a top stays.
      case zvWRAPSFileType::Garment: return replaceGarments() || (replaceAccessories() && IsMask(creatureType, id));
      case zvWRAPSFileType::Anatomy: return replaceAnatomy();
      default: return false;
    }
  });
  // The base pass handles RemoveGlasses and RemoveMask, for costumes that do not replace those
  // whole kinds.
  zvIPACSAvatarOutfit::ApplyConditions(list, creatureType);
}

bool zvIPACSAvatarCostume::replaceAnatomy() const {
  return Has(zvIPACSAvatarFullCostumeConditions::replaceAnatomy) || zvIPACSAvatarOutfit::replaceAnatomy();
}

bool zvIPACSAvatarCostume::replaceAll() const {
  // All four kinds together mean everything, unknown ids included: flags 1 + 2 + 4 + 8 = 15 clear
  // the list, while 7 filters it id by id. The anatomy part may also come from the outfit's own
  // ReplaceAnatomy, so 14 with that set clears the list too.
  if (replaceAnatomy() && replaceGarments() && replaceAccessories() && replacePhyisiology()) return true;
  return zvIPACSAvatarOutfit::replaceAll();
}

List<std::string> zvIPACSAvatarProfile::GetFullWRAPSList(std::string_view outfit, const Ref<zvIPACSAvatarRole>& role) {
  List<std::string> list = anatomy;
  list.AddAll(GetCharacteristicItems(wardrobe));
  // An empty name asks for no outfit, rather than for an outfit whose name is empty.
  if (!outfit.empty()) list.AddAll(GetOutfit(outfit));
  if (role && role->uniform) {
    // A uniform is fitted to a frog, whichever creature the role is for.
    role->uniform->ApplyConditions(list, zvCreatureType::FROG);
    list.AddAll(role->uniform->GetWRAPSItems());
  }
  return list;
}

List<std::string> zvIPACSAvatarProfile::GetCharacteristicItems(const List<std::string>& wardrobeItems) const {
  List<std::string> items;
  if (!zvWRAPSManager::IsFound() || !useCharacteristics) return items;
  // Missing traits count as zero, which passes neither threshold, so nothing is picked.
  const zvIPACSCharacteristics traits = characteristics.value_or(zvIPACSCharacteristics{});
  bool hasGlasses = false;
  bool hasMask = false;
  for (const std::string& id : wardrobeItems) {
    // Each kind is taken once, in wardrobe order, and the thresholds are exclusive: vanity 0.7 and
    // hygiene 0.3 give the first glasses and no mask.
    if (!hasGlasses && traits.vanity > kVanityForGlasses && IsGlasses(creatureType, id)) {
      hasGlasses = true;
      items.Add(id);
    } else if (!hasMask && traits.hygiene > kHygieneForMask && IsMask(creatureType, id)) {
      hasMask = true;
      items.Add(id);
    }
  }
  return items;
}

// The first entry of that name wins, and a dynamic one draws its clothes anew here; HasOutFit
// checks the name without a draw.
List<std::string> zvIPACSAvatarProfile::GetOutfit(std::string_view outfitName) {
  for (const auto& entry : outfits) {
    if (entry && entry->name == outfitName) return entry->GetWRAPSItems();
  }
  return {};
}

bool zvIPACSAvatarProfile::HasOutFit(std::string_view outfitName) const {
  return outfits.IndexWhere([&](const auto& entry) { return entry && entry->name == outfitName; }) >= 0;
}

Ref<zvIPACSAnimationControllerProfile> zvIPACSAvatarProfile::GetAnimatonControllerProfile(
    std::string_view custom) const {
  if (custom.empty()) return animationControllerProfile;
  for (const auto& item : animationProfileItems) {
    if (item.name == custom) return item.animationProfile;
  }
  return animationControllerProfile;
}

void zvIPACSAvatarRole::ApplyToList(List<std::string>& list) const {
  if (!uniform) return;
  uniform->ApplyConditions(list, creatureType);
  // Ids that are still in the list after the conditions are not added twice.
  AddMissing(list, uniform->GetWRAPSItems());
}

}  // namespace game
