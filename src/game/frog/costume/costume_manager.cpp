/*
 * Loads the costume catalogues and materials, and answers from them and from the saved data what a
 * player may wear and how a frog looks. GetInstance finds or creates the manager and runs init,
 * which does its loading a single time; the look-ups go through it and so need no set-up of their
 * own. What is unlocked is not held here but in each user's saved lists, and asking about an
 * unlock can itself write to them when a message has earned a reward. Dressing hands a profile to
 * the frog's zvAccessoriesManager.
 */
#include "game/frog/costume/costume_manager.h"

#include "game/core/singleton.h"
#include "game/frog/costume/accessories_manager.h"
#include "game/frog/player/frog_player.h"
#include "game/save/profiles/save_data_manager.h"

namespace game {

ZV_DESCRIBE(zvCostumeManager, "") {}

namespace {

using Saves = zvSaveDataManager;

constexpr std::string_view kObjectName = "_zvCostumeManager";
constexpr std::string_view kNoOutfit = "none";
constexpr std::string_view kHatTarget = "hatTarget";
constexpr std::string_view kMaterialsFolder = "costume/materials/";
constexpr std::string_view kPlayerSkin = "costume/player/materials/player_skin_";
constexpr int kPlayerSkins = 4;
// Each unlock check is asked again this many times before it answers false for good.
constexpr int kUnlockAttempts = 5;

// Rewards that a received message unlocks: {item, message}.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kOutfitMessages = {{
    {"satun", "satunmessage"},
    {"satan", "satanmessage"},
}};
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kAccessoryMessages = {{
    {"cathead", "cats"},
    {"tvhead", "tvs"},
    {"anthead", "princesses"},
    {"capssp", "sspcapmessage"},
    {"capbunny", "capbunnymessage"},
    {"sharkhat", "megaladonmessage"},
    {"conehat", "conehatmessage"},
    {"spacecathead", "spacecats"},
}};
constexpr std::array<std::string_view, 9> kFreeOutfits = {"disco",    "heart", "major", "biscuit", "none",
                                                          "hawaiian", "fly",   "star",  "bond"};
// Checked after the free outfits and before the saved ones, so these stay locked even for a user
// whose saved list holds them.
constexpr std::array<std::string_view, 3> kWithheldOutfits = {"pim", "quorvy", "tov"};
constexpr std::array<std::string_view, 13> kFreeAccessories = {
    "afro",      "blackcap", "designerspecs",    "fedora",     "capzubrel",   "mohawk",  "cathat",
    "wizardhat", "finger",   "capfightingfrogs", "fedorapoop", "capfrogface", "bracelet"};

template <size_t kCount>
bool Holds(const std::array<std::string_view, kCount>& names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

bool HasMessage(std::string_view message, int user) {
  return Saves::ItemExistsInArray(message, Saves::MESSAGES, "messages", user);
}
bool OwnsOutfit(std::string_view id, int user) { return Saves::ItemExistsInArray(id, Saves::COSTUME, "outfits", user); }
bool OwnsAccessory(std::string_view id, int user) {
  return Saves::ItemExistsInArray(id, Saves::COSTUME, "accessories", user);
}

// A catalogue field takes the entry's value of the same name only when it is of the field's kind.
void Take(const Value& entry, std::string_view key, std::string& field) {
  if (entry[key].IsText()) field = entry[key].AsText();
}
void Take(const Value& entry, std::string_view key, bool& field) {
  if (entry[key].IsBool()) field = entry[key].AsBool();
}
void Take(const Value& entry, std::string_view key, List<std::string>& field) {
  if (!entry[key].IsArray()) return;
  // Emptied first so that the catalogue's array replaces the default instead of being added to it;
  // without an array the field keeps its default.
  field.Clear();
  for (const Value& item : entry[key].Items()) field.Add(item.ToText());
}
void Take(const Value& entry, std::string_view key, int& field) {
  if (!entry[key].IsNumber()) return;
  const double number = entry[key].AsDouble();
  field = std::isinf(number) ? std::numeric_limits<int>::min() : entry[key].AsInt();
}
void Take(const Value& entry, std::string_view key, float& field) {
  if (entry[key].IsNumber()) field = entry[key].AsFloat();
}
void Take(const Value& entry, std::string_view key, Value& field) {
  if (entry[key].IsArray()) field = entry[key];
}

/// The array under `key` of the catalogue at `path`, and a profile for each of its entries that is valid, by id.
template <class Profile, class Fill>
Value LoadCatalogue(std::string_view path, std::string_view key,
                    OrderedMap<std::string, std::shared_ptr<Profile>>& table, Fill fill) {
  const Value list = LoadText(path)[key];
  for (const Value& entry : list.Items()) {
    auto profile = std::make_shared<Profile>();
    Take(entry, "title", profile->title);
    Take(entry, "description", profile->description);
    Take(entry, "id", profile->id);
    Take(entry, "broken", profile->broken);
    fill(entry, *profile);
    // A broken entry, or one without an id, gets no profile in the table but stays in the returned
    // list.
    if (!profile->id.empty() && !profile->broken) table.Set(profile->id, profile);
  }
  return list;
}

}  // namespace

Ref<SceneObject> zvAccessoryProfile::GetPrefab() {
  // Loaded on first use and kept; after a failed load the field is still empty, so the next call
  // tries again. The parts are joined as they are: a loadPath of "hats/" and the id "fedora" give
  // "hats/fedora", so the slash has to come from the catalogue.
  if (!prefab) prefab = Load<SceneObject>(loadPath + id);
  return prefab;
}

// Finding and loading.

Ref<zvCostumeManager> zvCostumeManager::GetInstance() {
  const auto manager = FindManager<zvCostumeManager>({.byName = kObjectName, .create = kObjectName});
  manager->init();
  return manager;
}

void zvCostumeManager::init() {
  // The flag is set before the loading starts, so a repeated call, or one made while loading,
  // returns at once.
  if (std::exchange(isInited, true)) return;
  LoadAccessories();
  LoadOutfits();
  LoadPlayerMaterials();
  // Has to follow LoadOutfits, since it loads one material for each id in that table.
  LoadStaticMaterials();
  playerCostumes = List<std::string>();
  for (int slot = 0; slot < kPlayerSlots; ++slot) playerCostumes.Add("");
  World::Get().KeepAcrossLoads(Owner());
}

void zvCostumeManager::LoadAccessories() {
  accessoriesList = LoadCatalogue("costume/accessories", "accessories", accessories,
                                  [](const Value& entry, zvAccessoryProfile& profile) {
                                    Take(entry, "target", profile.target);
                                    Take(entry, "lib", profile.lib);
                                    Take(entry, "loadPath", profile.loadPath);
                                  });
}

void zvCostumeManager::LoadOutfits() {
  outfitsList = LoadCatalogue("costume/outfits", "outfits", outfits, [](const Value& entry, zvOutfitProfile& profile) {
    Take(entry, "accessories", profile.accessories);
    Take(entry, "availability", profile.availability);
  });
}

// init does not call this. Until it has run there is no substance table, and GetSubstanceDataList
// returns an empty list; running it again starts from a new table.
void zvCostumeManager::LoadSubstanceData() {
  substanceProperties.emplace();
  substancePropertiesList = LoadCatalogue("costume/substancedata", "substancedata", *substanceProperties,
                                          [](const Value& entry, zvSubstancePropertyProfile& profile) {
                                            Take(entry, "min", profile.min);
                                            Take(entry, "max", profile.max);
                                            Take(entry, "type", profile.type);
                                            Take(entry, "minf", profile.minf);
                                            Take(entry, "maxf", profile.maxf);
                                            Take(entry, "options", profile.options);
                                          });
}

void zvCostumeManager::LoadPlayerMaterials() {
  for (int number = 1; number <= kPlayerSkins; ++number) {
    // Number 3 loads "costume/player/materials/player_skin_3". A failed load is stored too, which
    // is why GetMaterial tests what it gets.
    playerMaterials.Set(number, Load<Material>(fmt::format("{}{}", kPlayerSkin, number)));
  }
}

void zvCostumeManager::LoadStaticMaterials() {
  for (const auto& [id, outfit] : outfits) {
    Ref<Material> material = Load<Material>(fmt::format("{}{}", kMaterialsFolder, id));
    if (!material) {
      LogError("PIM:: looking for costume failed :: costume/materials/{}", id);
      // An outfit without a material of its own shares the one of "none".
      material = Load<Material>("costume/materials/none");
    }
    staticMaterials.Set(id, material);
  }
}

// Look-ups.

zvCostumeManager::AccessoryRef zvCostumeManager::GetAccessoryProfileByName(std::string_view id) {
  return GetInstance()->accessories.Get(id);
}

zvCostumeManager::OutfitRef zvCostumeManager::GetOutfitProfileByName(std::string_view id) {
  const auto& table = GetInstance()->outfits;
  // Accessories answer empty for an unknown id, but outfits fall back to the "none" profile, so
  // IsValidOutfit is the way to tell whether an id is known.
  if (const auto found = table.Get(id)) return found;
  return table.Get(kNoOutfit);
}

bool zvCostumeManager::IsValidOutfit(std::string_view id) { return GetInstance()->outfits.Contains(id); }
Value zvCostumeManager::GetAccessoryData() { return GetInstance()->accessoriesList; }
Value zvCostumeManager::GetOutfitData() { return GetInstance()->outfitsList; }

Ref<Material> zvCostumeManager::GetMaterial(int pNum) {
  const auto manager = GetInstance();
  const std::string outfit = Saves::GetString(Saves::COSTUME, "outfit", pNum);
  if (outfit == kNoOutfit) {
    // Skins are loaded for 1 to 4. For player 5 this finds nothing, logs the failure and goes on
    // to the catalogue's material for "none".
    if (const auto skin = manager->playerMaterials.Get(pNum)) return skin;
    LogError("FAILED to get Default frog material player :: {}", pNum);
  }
  return manager->staticMaterials.Get(outfit);
}

// Unlocks.

bool zvCostumeManager::CheckOutfitUnlocked(std::string_view outfitId, int /*pNum*/) {
  // Message rewards are granted before ownership is read. If a user holds "satunmessage" but not
  // "satun", the outfit is added to that user's list here, and the last loop then finds it. The
  // ownership test keeps the reward from being added again on later calls.
  for (int user = 0; user <= kLastPlayerNum; ++user) {
    for (const auto& [outfit, message] : kOutfitMessages) {
      if (outfitId == outfit && HasMessage(message, user) && !OwnsOutfit(outfit, user)) UnlockOutfit(outfit, user);
    }
  }
  if (Holds(kFreeOutfits, outfitId)) return true;
  if (Holds(kWithheldOutfits, outfitId)) return false;
  // One owner is enough: the outfit then counts as unlocked whichever player was asked about.
  for (int user = 0; user <= kLastPlayerNum; ++user) {
    if (OwnsOutfit(outfitId, user)) return true;
  }
  return false;
}

bool zvCostumeManager::CheckAccessoryUnlocked(std::string_view accessoryId, int /*pNum*/) {
  for (int user = 0; user <= kLastPlayerNum; ++user) {
    if (CheckAccessoryUnlockedFor(accessoryId, user)) return true;
  }
  return false;
}

bool zvCostumeManager::CheckAccessoryUnlockedFor(std::string_view accessoryId, int user) {
  for (const auto& [accessory, message] : kAccessoryMessages) {
    // Grants the reward into this user's list first, so that OwnsAccessory in the return below can
    // see it: "cats" brings "cathead".
    if (accessoryId == accessory && HasMessage(message, user) && !OwnsAccessory(accessory, user)) {
      UnlockAccessory(accessory, user);
    }
  }
  // An accessory also comes with an unlocked outfit that lists it. CheckOutfitUnlocked looks at
  // all users, so an outfit owned by one user opens its accessories even while another is being
  // checked.
  for (const auto& [id, outfit] : GetInstance()->outfits) {
    if (outfit->accessories.Contains(std::string(accessoryId)) && CheckOutfitUnlocked(id, user)) return true;
  }
  return Holds(kFreeAccessories, accessoryId) || OwnsAccessory(accessoryId, user);
}

bool zvCostumeManager::CheckAccessoryUnlockedAll(std::string_view accessoryId) {
  for (int attempt = 0; attempt < kUnlockAttempts; ++attempt) {
    if (CheckAccessoryUnlocked(accessoryId, attempt)) return true;
  }
  return false;
}

bool zvCostumeManager::UnlockAccessory(std::string_view id, int playerNum) {
  return Saves::AddToArrayList(id, Saves::COSTUME, "accessories", playerNum);
}

bool zvCostumeManager::UnlockOutfit(std::string_view id, int playerNum) {
  return Saves::AddToArrayList(id, Saves::COSTUME, "outfits", playerNum);
}

bool zvCostumeManager::SaveOutfitToProfile(std::string_view id, int playerNum) {
  if (Saves::GetString(Saves::COSTUME, "outfit", playerNum) != id) {
    // Written only when the choice changes. The unlock below runs either way, so an outfit that is
    // chosen also becomes owned, and the result tells of that unlock and not of the saved choice.
    Saves::SetString(id, Saves::COSTUME, "outfit", playerNum);
  }
  return UnlockOutfit(id, playerNum);
}

// Dressing.

void zvCostumeManager::SetNPCAccessory(std::string_view accessoryId, const Ref<zvFrogPlayer>& frog) {
  SetNPCAccessory(accessoryId, frog ? frog->GetAccessoriesManager() : nullptr);
}

void zvCostumeManager::SetNPCAccessory(std::string_view accessoryId, const Ref<zvAccessoriesManager>& manager) {
  const auto profile = GetAccessoryProfileByName(accessoryId);
  // AddAccessory toggles, so a second call with the same id takes the accessory off again. The
  // slot comes from the profile.
  if (manager && profile) manager->AddAccessory(*profile);
}

void zvCostumeManager::RemoveNPCAccessory(std::string_view accessoryId, const Ref<zvAccessoriesManager>& manager) {
  // Looks at the hat slot alone; an accessory worn on another slot stays on.
  if (manager && manager->HasAccessory(kHatTarget, accessoryId)) manager->RemoveAccessory(kHatTarget, accessoryId);
}

void zvCostumeManager::SetAccessoryByName(std::string_view id, int /*playerNum*/) {
  LogInfo("add acces {}", id);
  GetAccessoryProfileByName(id);
}

void zvCostumeManager::SaveCharacter(int pNum) {
  LogInfo("attemp to save character pnum:{}", pNum);
  if (pNum == 0) LogWarning("WARNING WTF PIM? playernum = {}", pNum);
}

bool zvCostumeManager::IsSubstance(int pNum) {
  Saves::GetString(Saves::COSTUME, "outfit", pNum);
  return false;
}

// Substance settings.

List<Value> zvCostumeManager::GetSubstanceDataList(std::string_view id, int /*pNum*/) {
  List<Value> entries;
  const auto manager = GetInstance();
  const auto profile = manager->substanceProperties ? manager->substanceProperties->Get(id) : nullptr;
  if (!profile) return entries;
  const auto entry = [&](std::string title, Value value) {
    // The key "actionData" occurs at two levels: the inner one names the property, the outer one
    // carries that name together with the value.
    const Value data = Value::MakeTable({{"actionData", Value(profile->id)}, {"value", std::move(value)}});
    entries.Add(Value::MakeTable({{"title", Value(std::move(title))},
                                  {"description", Value(profile->description)},
                                  {"action", Value("substanceproperty")},
                                  {"actionData", data}}));
  };
  if (profile->type == "int") {
    // Both ends are included: the title "Size" with min 1 and max 3 gives "Size 1", "Size 2" and
    // "Size 3", and a min above max gives nothing.
    for (int value = profile->min; value <= profile->max; ++value)
      entry(fmt::format("{} {}", profile->title, value), value);
  } else if (profile->type == "bool") {
    // A bool gets a single entry, whose value is false; types other than these two leave the list
    // empty.
    entry(profile->title, false);
  }
  return entries;
}

}  // namespace game
