#pragma once

#include "game/prelude.h"

namespace game {

class zvSavedData;
class zvSaveProfile;

/// The way to the save profiles: small values addressed by profile name, id and player number.
///
/// The profiles of the player's progress answer defaults, and drop writes, until `ActivateSaveData`. Stores reach the
/// disk within a minute, at a scene switch and on quitting.
class zvSaveDataManager : public Component {
  ZV_TYPE(zvSaveDataManager, Component);

 public:
  using Name = std::string_view;

  static constexpr Name CONTROLS = "zvSaveProfileControls";
  static constexpr Name SETTINGS = "zvSaveProfileSettings";
  static constexpr Name SCP = "zvSaveProfileSCP";
  static constexpr Name CURRENCY = "zvSaveProfileCurrency";
  static constexpr Name SPORT = "zvSaveProfilevSport";
  static constexpr Name AMMO = "zvSaveProfilevAmmo";
  static constexpr Name COSTUME = "zvSaveProfileCostume";
  static constexpr Name TIMES = "zvSaveProfileTimes";
  static constexpr Name MAP = "zvSaveProfileMap";
  static constexpr Name KEYS = "zvSaveProfileKeys";
  static constexpr Name MESSAGES = "zvSaveProfileMessages";
  static constexpr Name VOZAROZA = "zvSaveProfileVozaRoza";
  static constexpr Name KNOCKDOWN = "zvSaveProfileKnockdown";  ///< Not registered, so served by "default".

  /// Never empty. One that has to be created lasts for the whole run.
  static Ref<zvSaveDataManager> GetInstance();
  /// The "default" profile for a name that is not registered.
  static zvSaveProfile& GetSaveProfile(Name address);

  // Without a `fallback`, a value that is not stored reads as the profile's default for its id.
  static int GetInteger(Name address, Name id, int user = 0, std::optional<int> fallback = {});
  static uint32_t GetUInteger(Name address, Name id, int user = 0, std::optional<uint32_t> fallback = {});
  static float GetFloat(Name address, Name id, int user = 0, std::optional<float> fallback = {});
  static bool GetBoolean(Name address, Name id, int user = 0, std::optional<bool> fallback = {});
  /// Without a `fallback`, the address "zvlocal" gives `GetLocalVariable`.
  static std::string GetString(Name address, Name id, int user = 0, std::optional<std::string> fallback = {});
  static Value GetArrayList(Name address, Name id, int user = 0, std::optional<Value> fallback = {});
  static Value GetHashtable(Name address, Name id, int user = 0, std::optional<Value> fallback = {});

  static void SetInteger(int value, Name address, Name id, int user = 0);
  static void SetUInteger(uint32_t value, Name address, Name id, int user = 0);
  static void SetFloat(float value, Name address, Name id, int user = 0);
  static void SetBoolean(bool value, Name address, Name id, int user = 0);
  static void SetString(std::string_view value, Name address, Name id, int user = 0);
  static void SetArrayList(const Value& value, Name address, Name id, int user = 0);
  static void SetHashtable(const Value& value, Name address, Name id, int user = 0);

  static void AddValueInteger(int increment, Name address, Name id, int user = 0);
  /// Stores only a value above the stored one.
  static void SetLargerInteger(int value, Name address, Name id, int user = 0);
  /// False, with nothing changed, when there is not enough.
  static bool SpendValue(int cost, Name address, Name id, int user = 0);
  /// False when the list holds the item already.
  static bool AddToArrayList(std::string_view item, Name address, Name id, int user = 0);
  static bool ItemExistsInArray(std::string_view item, Name address, Name id, int user = 0);
  static float GetDailyProgression(Name /*address*/, Name /*id*/, int /*user*/) { return 0.5f; }
  /// The universal date, as in "05 March, 2026".
  static std::string GetDateString();

  /// A built-in text of the phone's pages; a bar divides a title from its subtitle.
  static std::string GetLocalVariable(Name variable);
  static std::string GetSavedVariable(Name address, Name variable) {
    return address == kLocal ? GetLocalVariable(variable) : "";
  }

  void ActivateSaveData();
  /// Every name but the system set's gives the cloud set, which is null before `ActivateSaveData`.
  zvSavedData* GetSavedDataByName(Name name) const;
  /// Null for a name that is not registered.
  zvSaveProfile* GetProfile(Name name) const { return _saveProfiles.Get(name).get(); }
  /// Writes what has been stored since the last time.
  void SaveAllProfiles();
  /// Deletes the files of both sets. Values that were already read stay for the rest of the run.
  void RemoveAllFiles();
  void RemoveLocalFiles() { RemoveAllFiles(); }

 protected:
  void Disabled() override { _gameActive = false; }
  void SceneUnloading() override { SaveAllProfiles(); }
  void Quitting() override { SaveAllProfiles(); }

 private:
  static constexpr Name kLocal = "zvlocal";

  void init();
  void GenerateSaveProfiles();
  static void InitSaveData(zvSavedData& data);
  Routine CheckSaveFiles();

  OrderedMap<std::string, std::shared_ptr<zvSaveProfile>> _saveProfiles;
  std::shared_ptr<zvSavedData> _savedDataSystem;
  std::shared_ptr<zvSavedData> _savedDataCloud;
  bool _gameActive = false;
};

}  // namespace game
