/*
 * Owns the two save stores and the profiles, and is the static entrance through which other code
 * reads and writes saved values. A call names an address, GetSaveProfile turns it into a profile,
 * and the profile does the reading or storing. GetInstance runs init, which readies the system
 * store before the profiles and then starts a loop that flushes the stores periodically. The cloud
 * store exists only after ActivateSaveData, so code that walks both stores must allow for a null
 * one.
 */
#include "game/save/profiles/save_data_manager.h"

#include "game/core/singleton.h"
#include "game/save/profiles/profile_kinds.h"
#include "game/save/profiles/saved_data.h"

namespace game {

namespace {

constexpr std::string_view kDefault = "default";

}  // namespace

ZV_DESCRIBE(zvSaveDataManager, "zvDataV2") {
  describe.Order(1000);  // After whoever else stores something as a scene is left.
}

Ref<zvSaveDataManager> zvSaveDataManager::GetInstance() {
  constexpr std::string_view kObjectName = "zvSaveDataManager";
  const auto manager = FindManager<zvSaveDataManager>({.byName = kObjectName, .create = kObjectName, .keep = true});
  // Called on each request, so the first user of any static method sets everything up. Later calls
  // return at once.
  manager->init();
  return manager;
}

void zvSaveDataManager::init() {
  // The store doubles as the mark that init has begun. It is set before the remaining steps, so a
  // call to GetInstance from within them does not start init again.
  if (_savedDataSystem) return;
  _savedDataSystem = std::make_shared<zvSavedDataSystem>();
  InitSaveData(*_savedDataSystem);
  GenerateSaveProfiles();
  Start(CheckSaveFiles());
  LogInfo("zvSaveDataManager:: init complete ");
}

// An address not listed here is served by the default profile. That entry must stay, because
// GetSaveProfile dereferences it without a test.
void zvSaveDataManager::GenerateSaveProfiles() {
  _saveProfiles = {
      {std::string(kDefault), std::make_shared<zvSaveProfileDefault>()},
      {std::string(CONTROLS), std::make_shared<zvSaveProfileControls>()},
      {std::string(SETTINGS), std::make_shared<zvSaveProfileSettings>()},
      {std::string(SCP), std::make_shared<zvSaveProfileSCP>()},
      {std::string(CURRENCY), std::make_shared<zvSaveProfileCurrency>()},
      {std::string(SPORT), std::make_shared<zvSaveProfilevSport>()},
      {std::string(AMMO), std::make_shared<zvSaveProfilevAmmo>()},
      {std::string(COSTUME), std::make_shared<zvSaveProfileCostume>()},
      {std::string(TIMES), std::make_shared<zvSaveProfileTimes>()},
      {std::string(MAP), std::make_shared<zvSaveProfileMap>()},
      {std::string(KEYS), std::make_shared<zvSaveProfileKeys>()},
      {std::string(MESSAGES), std::make_shared<zvSaveProfileMessages>()},
      {std::string(VOZAROZA), std::make_shared<zvSaveProfileVozaRoza>()},
  };
  // A second pass, so that the whole table is in place before any profile's init runs.
  for (const auto& [name, profile] : _saveProfiles) profile->init();
}

void zvSaveDataManager::InitSaveData(zvSavedData& data) {
  // Taken over before data.init(), so both values are set when it and LoadLocal run. Without the
  // asset the store keeps the values it was made with.
  if (const auto settings = Load<zvSaveSettings>("save/settings")) {
    data.savingPermitted = settings->savingPermitted;
    data.newEncryptionPasswordStem = settings->encryptionPassword;
  }
  data.init();
  // A store that requires Steam is left without its local data here.
  if (data.RequireSteamToSave()) return;
  data.LoadLocal();
  LogInfo("Locally loaded {}", zvSavedDataSystem::kName);
}

void zvSaveDataManager::ActivateSaveData() {
  // A second activation would replace the store and drop what it held, so it is ignored.
  if (_savedDataCloud) return;
  _savedDataCloud = std::make_shared<zvSavedDataCloud>();
  InitSaveData(*_savedDataCloud);
}

// Any name but the system one answers the cloud store, which is null until ActivateSaveData. The
// manager keeps ownership of what it returns.
zvSavedData* zvSaveDataManager::GetSavedDataByName(Name name) const {
  return (name == zvSavedDataSystem::kName ? _savedDataSystem : _savedDataCloud).get();
}

Routine zvSaveDataManager::CheckSaveFiles() {
  constexpr float kFlushSeconds = 60;
  // A second start finds the flag already raised and ends at once, so one loop runs at a time.
  if (std::exchange(_gameActive, true)) co_return;
  while (_gameActive) {
    // The wait comes first, so the first flush happens a minute after init. Clearing _gameActive
    // takes effect only after the current wait and one more flush.
    co_await Seconds(kFlushSeconds);
    SaveAllProfiles();
  }
}

void zvSaveDataManager::SaveAllProfiles() {
  for (const auto& data : {_savedDataSystem, _savedDataCloud}) {
    if (data) data->Flush();
  }
}

void zvSaveDataManager::RemoveAllFiles() {
  // The stores are told to forget before the folder goes, since the flush loop goes on running
  // over these same stores.
  for (const auto& data : {_savedDataSystem, _savedDataCloud}) {
    if (data) data->Forget();
  }
  std::error_code error;
  // With an error code, a failed removal is logged instead of thrown. A folder that does not exist
  // counts as no error.
  std::filesystem::remove_all(zvSavedData::Folder(), error);
  if (error) LogError("Cannot remove {}: {}", zvSavedData::Folder().string(), error.message());
}

// The reference points into the manager's table, so callers must not delete it.
zvSaveProfile& zvSaveDataManager::GetSaveProfile(Name address) {
  const auto self = GetInstance();
  zvSaveProfile* profile = self->GetProfile(address);
  return profile ? *profile : *self->GetProfile(kDefault);
}

// Passes id and player separately, unlike the other types, because settings and sport override
// that form to answer live or daily values. The default is asked for by bare id, so it is the same
// for every player.
int zvSaveDataManager::GetInteger(Name address, Name id, int user, std::optional<int> fallback) {
  zvSaveProfile& profile = GetSaveProfile(address);
  return profile.GetInteger(id, user, fallback.value_or(profile.GetDefaultInteger(id)));
}

uint32_t zvSaveDataManager::GetUInteger(Name address, Name id, int user, std::optional<uint32_t> fallback) {
  zvSaveProfile& profile = GetSaveProfile(address);
  // The value is looked up by the tag of id and player, but its default by the id alone. The
  // readers below follow the same pattern.
  return profile.GetUInteger(zvSaveProfile::Tag(id, user), fallback.value_or(profile.GetDefaultUInteger(id)));
}

float zvSaveDataManager::GetFloat(Name address, Name id, int user, std::optional<float> fallback) {
  zvSaveProfile& profile = GetSaveProfile(address);
  return profile.GetFloat(zvSaveProfile::Tag(id, user), fallback.value_or(profile.GetDefaultFloat(id)));
}

bool zvSaveDataManager::GetBoolean(Name address, Name id, int user, std::optional<bool> fallback) {
  zvSaveProfile& profile = GetSaveProfile(address);
  return profile.GetBoolean(zvSaveProfile::Tag(id, user), fallback.value_or(profile.GetDefaultBoolean(id)));
}

std::string zvSaveDataManager::GetString(Name address, Name id, int user, std::optional<std::string> fallback) {
  // Only a call without a fallback gets the computed text. With one, the address is looked up like
  // any other.
  if (address == kLocal && !fallback) return GetLocalVariable(id);
  zvSaveProfile& profile = GetSaveProfile(address);
  return profile.GetString(zvSaveProfile::Tag(id, user), fallback.value_or(profile.GetDefaultString(id)));
}

Value zvSaveDataManager::GetArrayList(Name address, Name id, int user, std::optional<Value> fallback) {
  zvSaveProfile& profile = GetSaveProfile(address);
  return profile.GetArrayList(zvSaveProfile::Tag(id, user), fallback.value_or(profile.GetDefaultArrayList(id)));
}

Value zvSaveDataManager::GetHashtable(Name address, Name id, int user, std::optional<Value> fallback) {
  zvSaveProfile& profile = GetSaveProfile(address);
  return profile.GetHashtable(zvSaveProfile::Tag(id, user), fallback.value_or(profile.GetDefaultHashtable(id)));
}

void zvSaveDataManager::SetInteger(int value, Name address, Name id, int user) {
  // Id and player stay apart here too, so that the limits in the controls and settings profiles
  // apply before storing.
  GetSaveProfile(address).SetInteger(id, user, value);
}

void zvSaveDataManager::SetUInteger(uint32_t value, Name address, Name id, int user) {
  GetSaveProfile(address).SetUInteger(zvSaveProfile::Tag(id, user), value);
}

void zvSaveDataManager::SetFloat(float value, Name address, Name id, int user) {
  GetSaveProfile(address).SetFloat(zvSaveProfile::Tag(id, user), value);
}

void zvSaveDataManager::SetBoolean(bool value, Name address, Name id, int user) {
  GetSaveProfile(address).SetBoolean(zvSaveProfile::Tag(id, user), value);
}

void zvSaveDataManager::SetString(std::string_view value, Name address, Name id, int user) {
  GetSaveProfile(address).SetString(zvSaveProfile::Tag(id, user), value);
}

void zvSaveDataManager::SetArrayList(const Value& value, Name address, Name id, int user) {
  GetSaveProfile(address).SetArrayList(zvSaveProfile::Tag(id, user), value);
}

void zvSaveDataManager::SetHashtable(const Value& value, Name address, Name id, int user) {
  GetSaveProfile(address).SetHashtable(zvSaveProfile::Tag(id, user), value);
}

void zvSaveDataManager::AddValueInteger(int increment, Name address, Name id, int user) {
  // Left to the profile rather than done as a read and a write here, because the sport profile
  // must also add to the day's count.
  GetSaveProfile(address).AddValueInteger(id, user, increment);
}

void zvSaveDataManager::SetLargerInteger(int value, Name address, Name id, int user) {
  GetSaveProfile(address).SetLargerInteger(value, id, user);
}

// Having exactly the cost is enough: 30 held and 30 spent leaves 0. With too little nothing is
// written, so the caller can rely on the answer alone.
bool zvSaveDataManager::SpendValue(int cost, Name address, Name id, int user) {
  const int held = GetInteger(address, id, user);
  if (held < cost) return false;
  SetInteger(held - cost, address, id, user);
  return true;
}

bool zvSaveDataManager::AddToArrayList(std::string_view item, Name address, Name id, int user) {
  Value list = GetArrayList(address, id, user);
  // Keeps the list free of duplicates. False means that the item was already there and nothing was
  // stored.
  if (list.Items().Contains(item)) return false;
  list.Add(item);
  // The whole extended list is written back, not just the new item.
  SetArrayList(list, address, id, user);
  return true;
}

bool zvSaveDataManager::ItemExistsInArray(std::string_view item, Name address, Name id, int user) {
  return GetArrayList(address, id, user).Items().Contains(item);
}

std::string zvSaveDataManager::GetDateString() {
  static constexpr Name kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
  // Universal time, whereas the sport profile changes its day by local time, so the two can name
  // different days.
  const DateTime now = Clock::UniversalDate();
  // Months count from 1 and the table from 0, so month 3 reads index 2, "March".
  return fmt::format("{:02} {}, {:04}", now.day, kMonths[now.month - 1], now.year);
}

}  // namespace game
