/*
 * Gives the kinds of save profile their own rules: defaults, limits, and values that act on the
 * engine or are counted by day. A write is first adjusted here and then handed to zvSaveProfile to
 * be stored, so the store holds the adjusted value. Settings go further: storing one applies it,
 * and reading one prefers what the engine reports. The sport profile keeps the day's values in
 * memory beside the all-time ones, and must load them and check the date before it counts.
 */
#include "game/save/profiles/profile_kinds.h"

#include "engine/app/screen.h"
#include "engine/render/quality.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/save/profiles/saved_data.h"

namespace game {

namespace {

using Id = zvSaveProfile::Id;
using Numbers = OrderedMap<std::string, int>;

const Numbers kControlDefaults = {{"mousesensitivity", 50},
                                  {"easycamintensity", 75},
                                  {"vehicleeasycamintensity", 75},
                                  {"fview", 1},
                                  {"vehicleview", 1}};
const Numbers kSettingDefaults = {{"npcquantity", 30}, {"pigeonquality", 22}, {"mastervolume", 50},
                                  {"musicvolume", 50}, {"ambientvolume", 50}, {"quality", 2}};
const Numbers kAmmoLimits = {{"pistolshells", 130}, {"machinegunshells", 200},
                             {"rifleshells", 25},   {"shotgunshells", 60},
                             {"fvolts", 50},        {"arrows", 50},
                             {"rockets", 5}};

// Any setting not named here is false until it is stored.
const List<Id> kSettingsOnByDefault = {"pvp", "screen_reflections", "screen_ambient", "screen_virtual"};
const List<Id> kVolumes = {"musicvolume", "ambientvolume", "mastervolume"};
// The setting is an index into this list, not a sample count: 2 means 4 samples. LiveSetting maps
// back the other way, so reordering changes the meaning of stored values.
const List<int> kSamplesByAntialiasing = {0, 2, 4, 8};

const List<Id> kSportCounters = {"steps",        "jumps",        "trips",         "farts",   "footDistance",
                                 "fallDistance", "swimDistance", "driveDistance", "distance"};
const List<Id> kSportPeaks = {"standingPeak", "distanceFromGround"};
constexpr Id kToday = "Today";

// "steps" becomes "stepsToday" before the player is added, so the day's count and the all-time one
// have separate tags.
std::string DayTag(Id id, int user) { return zvSaveProfile::Tag(fmt::format("{}{}", id, kToday), user); }

// Takes an id without its player. "stepsToday" is cut to "steps", which is a known counter, while
// an unknown stem with the same ending is refused.
bool IsDayKey(Id id) {
  if (!id.ends_with(kToday)) return false;
  id.remove_suffix(kToday.size());
  return kSportCounters.Contains(id) || kSportPeaks.Contains(id);
}

/// Negative for a setting that the engine cannot tell.
int LiveSetting(Id id) {
  if (id == "vsync") return Screen::VSync();
  if (id == "quality") return Quality::Level();
  if (id == "antialiasing")
    return kSamplesByAntialiasing.IndexOf(Quality::Multisampling().value_or(Quality::Current().samples));
  if (id != "resolution") return -1;
  return Screen::Resolutions().IndexWhere(
      [](const Resolution& mode) { return mode.width == Screen::Width() && mode.height == Screen::Height(); });
}

// Each answers the value as it is to be stored.

int ApplyVolume(Id id, int percent) {
  // Limited before the division, so 250 is stored as 100 and played at 1.0. Without a music
  // manager the limited percentage is still returned for storing.
  percent = Clamp(percent, 0, 100);
  const auto music = zvMusicChannelManager::Instance();
  if (!music) return percent;
  const float volume = percent / 100.0f;
  if (id == "musicvolume") music->SetMusicVolume(volume);
  if (id == "ambientvolume") music->SetAmbientVolume(volume);
  if (id == "mastervolume") music->SetMasterVolume(volume);
  return percent;
}

int ApplyQuality(int level) {
  Quality::SetLevel(level);
  const std::string scene = World::Get().ActiveScene()->Name();
  // The active scene is loaded again after the level changes, except for "navigation".
  if (scene != "navigation") World::Get().LoadScene(scene);
  // Read back from the engine, so what is stored is the level in force rather than the one asked
  // for.
  return Quality::Level();
}

int ApplyResolution(int index) {
  const List<Resolution> modes = Screen::Resolutions();
  // With no modes the upper limit below would be -1, so the index is returned untouched.
  if (modes.IsEmpty()) return index;
  index = Clamp(index, 0, modes.Count() - 1);
  Screen::SetResolution(modes[index].width, modes[index].height, /*fullScreen=*/true);
  return index;
}

// Ids without a rule here pass through unchanged, so they are stored as given.
int ApplySetting(Id id, int value) {
  if (kVolumes.Contains(id)) return ApplyVolume(id, value);
  if (id == "npcquantity" || id == "pigeonquantity") return Clamp(value, 0, 100);
  if (id == "quality") return ApplyQuality(value);
  if (id == "resolution") return ApplyResolution(value);
  if (id == "vsync") {
    value = Clamp(value, 0, 2);
    Screen::SetVSync(value);
  }
  if (id == "antialiasing" && kSamplesByAntialiasing.HasIndex(value))
    Quality::SetMultisampling(kSamplesByAntialiasing[value]);
  return value;
}

}  // namespace

zvSystemSaveProfile::zvSystemSaveProfile() : zvSaveProfile(zvSavedDataSystem::kName) {}
zvCloudSaveProfile::zvCloudSaveProfile() : zvSaveProfile(zvSavedDataCloud::kName) {}

int zvSaveProfileControls::GetDefaultInteger(Id id) const { return kControlDefaults.Get(id); }

// Sensitivity may fall to 0, but both easy cam intensities stop at 10: a 5 is stored as 10.
void zvSaveProfileControls::SetInteger(Id id, int user, int value) {
  if (id == "mousesensitivity") value = Clamp(value, 0, 100);
  if (id == "easycamintensity" || id == "vehicleeasycamintensity") value = Clamp(value, 10, 100);
  zvSaveProfile::SetInteger(id, user, value);
}

int zvSaveProfileSettings::GetDefaultInteger(Id id) const { return kSettingDefaults.Get(id); }
bool zvSaveProfileSettings::GetDefaultBoolean(Id id) const { return kSettingsOnByDefault.Contains(id); }

// Volumes have no live value, so they come from the store.
int zvSaveProfileSettings::GetInteger(Id id, int user, int fallback) {
  const int live = LiveSetting(id);
  return live >= 0 ? live : zvSaveProfile::GetInteger(id, user, fallback);
}

void zvSaveProfileSettings::SetInteger(Id id, int user, int value) {
  // Applied first, because the value to store is known only after the engine has been set.
  zvSaveProfile::SetInteger(id, user, ApplySetting(id, value));
}

void zvSaveProfileSCP::SetInteger(Id tag, int value) {
  // The limit looks at the tag up to its last underscore, so "SCPPoints_2" is held to
  // maxSCPPoints: 1600 becomes 1500. A tag without an underscore is compared whole.
  if (tag.substr(0, tag.rfind('_')) == "SCPPoints") value = std::min(value, maxSCPPoints);
  zvSaveProfile::SetInteger(tag, std::max(value, 0));
}

int zvSaveProfilevSport::GetInteger(Id id, int user, int fallback) {
  InitValues();
  // For a day id such as "stepsToday", Tag gives the same key that DayTag makes from "steps". The
  // fallback is not used for these.
  return IsDayKey(id) ? _todaysValues[Tag(id, user)] : zvSaveProfile::GetInteger(id, user, fallback);
}

void zvSaveProfilevSport::AddValueInteger(Id id, int user, int increment) {
  InitValues();
  // Catches midnight passing during play. It must come before the increment, which would otherwise
  // be cleared along with the old day.
  if (CheckDayChange()) ResetTheDay();
  if (kSportCounters.Contains(id)) {
    const std::string tag = DayTag(id, user);
    // Stores the new running total, not the increment: 40 steps today and 3 more store 43.
    SetInteger(tag, _todaysValues[tag] += increment);
  }
  zvSaveProfile::AddValueInteger(id, user, increment);
}

void zvSaveProfilevSport::SetLargerInteger(int value, Id id, int user) {
  if (kSportPeaks.Contains(id)) {
    int& peak = _todaysValues[DayTag(id, user)];
    peak = std::max(peak, value);
  }
  zvSaveProfile::SetLargerInteger(value, id, user);
}

void zvSaveProfilevSport::InitValues() {
  constexpr int kPlayers = 4;
  // The flag is raised before the work, so the day's values are loaded once, however many methods
  // call this.
  if (std::exchange(_valuesStarted, true)) return;
  ResetTheDay();
  // On a new date the stored day values belong to an earlier day, so the map stays empty.
  // Otherwise they are read back for players 1 to 4.
  if (CheckDayChange()) return;
  for (int user = 1; user <= kPlayers; ++user) {
    for (const List<Id>& ids : {kSportCounters, kSportPeaks}) {
      for (const Id id : ids) _todaysValues.Set(DayTag(id, user), GetInteger(DayTag(id, user), 0));
    }
  }
}

// Changes what it tests: the first call on a new date answers true and stores that date, so the
// next one answers false. A caller that gets true must therefore reset the day itself. The date is
// the local one, and only equality counts, so a clock set back is also a change.
bool zvSaveProfilevSport::CheckDayChange() {
  const DateTime now = Clock::LocalDate();
  const std::string today = fmt::format("{:02}/{:02}/{:04}", now.month, now.day, now.year);
  if (GetString("todaysdate", "") == today) return false;
  SetString("todaysdate", today);
  return true;
}

int zvSaveProfilevAmmo::GetLimit(Id variable) const { return kAmmoLimits.Get(variable); }

}  // namespace game
