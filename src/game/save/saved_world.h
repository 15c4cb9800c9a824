#pragma once

#include "game/core/singleton.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"
#include "game/save/records/file_records.h"

namespace game {

/// The saved state of the world being played: its avatars, counters, locations and collections.
///
/// In a scene without one, queries answer their defaults and nothing is stored.
class zvSavedWorld : public zvSingleton<zvSavedWorld> {
  ZV_TYPE(zvSavedWorld, zvSingleton<zvSavedWorld>);

 public:
  using Counters = OrderedMap<std::string, int>;

  std::string world = "TestWorld";  ///< Names the files, so each world needs its own.
  bool enabledFileSaving = false;
  bool enabledCloud = true;
  bool checkAvatarIdExistsInWorld = true;  ///< Drop the saved avatars that have no entity once the world has loaded.

  zvWorldData worldData;
  bool isDirty = false;
  bool worldLoaded = false;
  bool isValidated = false;

  static Ref<zvSavedWorld> GetInstance() { return Instance(); }
  /// Has the world saved within 40 s, or when it is left.
  static void SetDirty();
  /// Saves at once.
  static void SaveWorld();

  // Counters. The empty avatar id stands for the world's own.
  static bool HasNADSValue(std::string_view nadsId, std::string_view avatarid);
  static int GetNADSValue(std::string_view nadsId, int defaultValue, std::string_view avatarid);
  /// Saved within 10 s. The value of an avatar that has no record is dropped.
  static void SaveNADSValue(std::string_view nadsId, int value, std::string_view avatarid);
  static SharedMap<int> WorldNADS();
  /// One counter's values by avatar id.
  static Counters AvatarNADS(std::string_view nadsId);

  // Avatars. A record's costume and counters are shared with the caller, not copied.
  static bool HasSavedAvatarData(std::string_view avatarid);
  static zvSerializableAvatarData GetAvatarData(std::string_view avatarid);
  /// Does not make the world dirty.
  static void SaveAvatarData(std::string_view avatarid, zvSerializableAvatarData data);

  // Locations and collected counts are saved at once.
  static bool IsLocationAvailable(const std::string& location) { return GetAvailableLocations().Contains(location); }
  static List<std::string> GetAvailableLocations();
  static void SetAvailableLocation(const std::string& location);
  static int GetCollectedItems(std::string_view id);
  static void SaveCollectedItems(std::string_view id, int count);

  static int snowKills();
  static void SetSnowKills(int kills);

  /// Reads the files again, whether or not this is the scene's instance.
  void ForceLoad();
  void SaveLocation(const std::string& location);
  void Validate();
  /// Takes over the other's avatars, locations, kills and collected counts.
  void AmendAndSave(const Ref<zvSavedWorld>& other);

 protected:
  void Init() override;
  void LateFrame() override;
  void SceneUnloading() override;
  void Quitting() override;

 private:
  using Avatars = OrderedMap<std::string, zvSerializableAvatarData>;
  enum class Positions { Current, AsLastSaved };

  Avatars& avatars() { return Ensure(worldData.avatars); }
  Counters& nads() { return Ensure(worldData.nads); }
  List<std::string>& availableLocations() { return Ensure(worldData.locations); }
  static const int* FindNADSValue(std::string_view nadsId, std::string_view avatarid);

  void LoadWorld();
  void Save(Positions positions = Positions::Current);
  void RestoreSavedPositions();
  /// The world, or a character whose record is kept in it, has changed since it was last written.
  bool HasChanges() const;

  Avatars _lastSavedAvatars;  ///< Only their places are read.
  zvLazyStopWatch _lastSaveTime;
  int _frames = 0;
  float _quicken = 0;  ///< Seconds taken off the autosave's interval.
};

}  // namespace game
