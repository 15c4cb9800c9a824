/*
 * Keeps booleans as text and integers as numbers in the preferences, and writes a first set of
 * defaults through the same setters, with one stored flag that stops later calls from overwriting
 * the player's choices.
 */
#include "game/save/save_system.h"

#include "engine/render/quality.h"
#include "engine/storage/preferences.h"

namespace game {

namespace {

std::string_view BoolText(bool value) { return value ? "True" : "False"; }
// 150 becomes 100 and -5 becomes 0.
int ClampSetting(int value) { return Clamp(value, 0, 100); }

}  // namespace

bool zvSaveSystem::GetSettingBool(Key id, bool defaultValue) {
  // The default goes through the same comparison as a stored text. Only the exact text True reads
  // as true; anything else, such as 1 or a lowercase true, reads as false.
  return Preferences::Get().GetString(id, BoolText(defaultValue)) == BoolText(true);
}

void zvSaveSystem::SetSettingBool(Key id, bool value) { Preferences::Get().SetString(id, BoolText(value)); }

int zvSaveSystem::GetSettingInteger(Key id, int defaultValue) {
  return Preferences::Get().GetInt(id, ClampSetting(defaultValue));
}

void zvSaveSystem::SetSettingInteger(Key id, int value) { Preferences::Get().SetInt(id, ClampSetting(value)); }

void zvSaveSystem::SetPlatformDefaults() {
  constexpr int kVolume = 80;
  if (GetSettingBool(GAMESETTINGS_FORCE_DEFAULTS, false)) return;

  SetSettingInteger(AUDIOSETTINGS_MUSIC_VOLUME, kVolume);
  SetSettingInteger(AUDIOSETTINGS_SFX_VOLUME, kVolume);
  SetSettingInteger(AUDIOSETTINGS_AMBIENT_VOLUME, kVolume);
  SetSettingBool(GAMESETTINGS_ALLOW_DUZ, false);
  DefaultMobileSettingsV2();
  // Written last, so a run that stops halfway leaves the flag unset and the next call writes the
  // defaults again.
  SetSettingBool(GAMESETTINGS_FORCE_DEFAULTS, true);
}

void zvSaveSystem::DefaultMobileSettingsV2() {
  SetSettingInteger(GAMESETTINGS_POPULATION_DENSITY, 30);
  SetSettingInteger(CONTROLSETTINGS_MOUSE_SENSITIVITY, 50);
  SetSettingInteger(GAMESETTINGS_QUALITY_TIER, 3);
  SetSettingBool(GAMESETTINGS_ALLOW_HIGH_TERRAIN, false);
  SetSettingBool(GAMESETTINGS_SHOW_STATS, false);
  SetSettingBool(GAMESETTINGS_USE_DEFERRED, false);
  SetSettingBool(GAMESETTINGS_USE_POCKET_MODE, true);
  SetSettingBool(GAMESETTINGS_ALLOW_WATER, false);
  SetSettingBool(GAMESETTINGS_ALLOW_WATER_SIMPLE, false);
  SetSettingBool(GAMESETTINGS_ALLOW_WATER_FLAT, true);
  SetSettingBool(GAMESETTINGS_ALLOW_LUX, false);
  Quality::SetLevel(Quality::kMiddle);
}

}  // namespace game
