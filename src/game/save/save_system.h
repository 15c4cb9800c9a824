#pragma once

#include "game/prelude.h"

namespace game {

struct zvGameModeData;
struct zvUnlockedItemsData;
struct zvWorldData;

/// The player's settings, which are kept in the preferences, and the record files in the data folder.
class zvSaveSystem {
 public:
  using Key = std::string_view;

  // Integer settings.
  static constexpr Key AUDIOSETTINGS_MUSIC_VOLUME = "audiosettings_music_volume";
  static constexpr Key AUDIOSETTINGS_SFX_VOLUME = "audiosettings_sfx_volume";
  static constexpr Key AUDIOSETTINGS_AMBIENT_VOLUME = "audiosettings_ambient_volume";
  static constexpr Key CONTROLSETTINGS_MOUSE_SENSITIVITY = "controlsettings_mouse_sensitivity";
  static constexpr Key GAMESETTINGS_POPULATION_DENSITY = "gamesettings_population_density";
  static constexpr Key GAMESETTINGS_QUALITY_TIER = "quality_tier";

  // Boolean settings. Any of them can gate a load set.
  static constexpr Key CONTROLSETTINGS_INVERT_Y = "controlsettings_invert_y_tog2";
  static constexpr Key GAMESETTINGS_SHOW_INSIDES = "gamesettings_show_insides_tog2";
  static constexpr Key GAMESETTINGS_ALLOW_MULTI = "gamesettings_allow_multi";
  static constexpr Key GAMESETTINGS_ALLOW_NPD_FROGS = "allow_npc_frogs";
  static constexpr Key GAMESETTINGS_ALLOW_LAND_VEHICLES = "allow_land_vehicles";
  static constexpr Key GAMESETTINGS_ALLOW_AIR_VEHICLES = "allow_air_vehicles";
  static constexpr Key GAMESETTINGS_ALLOW_WATER_OBJECTS = "allow_water_objects";
  static constexpr Key GAMESETTINGS_ALLOW_SHARKS = "allow_sharks";
  static constexpr Key GAMESETTINGS_ALLOW_ALLIGATORS = "allow_alligators";
  static constexpr Key GAMESETTINGS_ALLOW_WEAPONS = "allow_weapons";
  static constexpr Key GAMESETTINGS_ALLOW_PIGEONS = "allow_pigeons";
  static constexpr Key GAMESETTINGS_ALLOW_WATER = "allow_water";
  static constexpr Key GAMESETTINGS_ALLOW_WATER_SIMPLE = "allow_water_simple";
  static constexpr Key GAMESETTINGS_ALLOW_WATER_FLAT = "allow_water_flat";
  static constexpr Key GAMESETTINGS_ALLOW_NERRO = "allow_nerro";
  static constexpr Key GAMESETTINGS_ALLOW_LUX = "allow_lux";
  static constexpr Key GAMESETTINGS_ALLOW_DUZ = "allow_duz";
  static constexpr Key GAMESETTINGS_ALLOW_HIGH_TERRAIN = "allow_terrain";
  static constexpr Key GAMESETTINGS_USE_SIMPLE_TERRAIN = "use_simple_terrain";
  static constexpr Key GAMESETTINGS_USE_POCKET_MODE = "use_pocket_mode";
  static constexpr Key GAMESETTINGS_SHOW_STATS = "show_stats";
  static constexpr Key GAMESETTINGS_USE_DEFERRED = "use_deferred";
  /// Set once the defaults are written. Renaming it makes every installation take them again.
  static constexpr Key GAMESETTINGS_FORCE_DEFAULTS = "force_defaults_21_10_22_2";

  /// What `GAMESETTINGS_ALLOW_MULTI` reads as before the start menu has stored a choice of touch or a controller, as
  /// when a scene is started directly: the keys and pads join, as the join layer invites them to.
  static constexpr bool kAllowMultiByDefault = true;

  static bool GetSettingBool(Key id, bool defaultValue);
  static void SetSettingBool(Key id, bool value);
  /// The default is clamped to 0..100; what is stored is answered as it is.
  static int GetSettingInteger(Key id, int defaultValue);
  /// The value is clamped to 0..100.
  static void SetSettingInteger(Key id, int value);

  /// Writes the defaults, once for each installation.
  static void SetPlatformDefaults();
  /// Writes those of the defaults that suit the game to a phone, whatever was set before.
  static void DefaultMobileSettingsV2();

  // The record files. A "cloud" copy is a second, independent file in the same folder.
  //
  // A load answers an empty record for a file that is missing, damaged (it is set aside) or unreadable (it is then
  // never written over). A save answers whether it worked; if not, it is logged and the old file stays.

  static constexpr Key ZQ_CLOUD_FILENAME = "ZQ_CLOUD_FILENAME_REMASTERED";
  static constexpr Key ZQ_CLOUD_WORLD = "ZQ_CLOUD_WORLD_";
  static constexpr Key ZQ_GAME_MODE = "ZQ_GAME_MODE_";

  static bool SaveItemsToFile(const List<std::string>& toys, const List<std::string>& disks,
                              const List<std::string>& costumes);
  static bool SaveToCloud(const zvUnlockedItemsData& data);
  static zvUnlockedItemsData LoadItemsFromFile();
  static zvUnlockedItemsData LoadFromCloud();
  /// The unlocks from before there were record files.
  static zvUnlockedItemsData LoadItemsFromPreferences();

  static bool SaveWorldToFile(const zvWorldData& data, std::string_view world);
  static bool SaveWorldToCloud(const zvWorldData& data, std::string_view world);
  static zvWorldData LoadWorldFromFile(std::string_view world);
  static zvWorldData LoadWorldFromCloud(std::string_view world);

  static bool SaveGameModeDataToCloud(const zvGameModeData& data, std::string_view mode);
  static zvGameModeData LoadGameModeDataFromCloud(std::string_view mode);
};

}  // namespace game
