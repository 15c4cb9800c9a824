/*
 * Loads scenes by name and tells which world a name belongs to. GoToScene records its target and
 * loads it, while LoadTargetScene uses up the recorded target, so a second call in a row finds
 * none. CheckScene turns a general name into the variant that the settings ask for. Neither
 * loading method calls it, so a caller that wants the variant must do so first.
 */
#include "game/core/scenes/scene_navigator.h"

#include "game/core/texts.h"
#include "game/save/save_system.h"

namespace game {

ZV_DESCRIBE(zvSceneNavigator, "zvScene") { ZV_OPERATIONS(GoToScene, LoadTargetScene); }

void zvSceneNavigator::GoToScene(std::string_view scene) {
  // The target stays recorded after this load, so LoadTargetScene can load the same scene once
  // more.
  Instance()->targetScene = scene;
  World::Get().LoadScene(scene);
}

void zvSceneNavigator::LoadTargetScene() {
  const std::string scene = std::exchange(Instance()->targetScene, {});
  if (scene.empty()) return LogInfo("Attempt to load scene but no scene queued");
  LogInfo("Attempt to load scene {}", scene);
  World::Get().LoadScene(scene);
}

std::string zvSceneNavigator::CheckScene(std::string_view destination) {
  // With pocket mode on, both names become "VoverizShire_Core_VOVERIZONLY"; with it off, both
  // become "VoverizShire_Core".
  if (destination == "VoverizShire_Core" || destination == "Zubrel_VoverizShire") return voveriz();
  if (destination == "Alternate_Core") return alternate();
  // A variant such as "Alternate_Core_Mix" passes through unchanged, so checking a name twice
  // under the same settings gives the same result.
  return std::string(destination);
}

std::string zvSceneNavigator::voveriz() {
  const bool isPocket = zvSaveSystem::GetSettingBool(zvSaveSystem::GAMESETTINGS_USE_POCKET_MODE, false);
  return isPocket ? "VoverizShire_Core_VOVERIZONLY" : "VoverizShire_Core";
}

std::string zvSceneNavigator::alternate() {
  const bool hasTerrain = zvSaveSystem::GetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_HIGH_TERRAIN, false);
  return hasTerrain ? "Alternate_Core_Mix" : "Alternate_Core_Simple";
}

// These tests look for a part of the name so that variants count too: "Zubrel_VoverizShire_Core"
// is voveriz as well.
bool zvSceneNavigator::IsVoveriz(std::string_view scene) { return Contains(scene, "VoverizShire_Core"); }
// "VoverizShire_Core_OUTSIDEWALLS" would pass both this test and IsVoveriz. The table in
// GetWorldID has no entry for the outside, so it would report "voveriz".
bool zvSceneNavigator::IsVoverizOutside(std::string_view scene) { return Contains(scene, "Core_OUTSIDEWALLS"); }
bool zvSceneNavigator::IsMoon(std::string_view scene) { return Contains(scene, "Moon_Core"); }
bool zvSceneNavigator::IsAlternate(std::string_view scene) { return Contains(scene, "Alternate_Core"); }
bool zvSceneNavigator::IsSnow(std::string_view scene) { return Contains(scene, "Snow_Core"); }
bool zvSceneNavigator::IsSewer(std::string_view scene) { return Contains(scene, "Sewer_Core"); }
bool zvSceneNavigator::IsBlood(std::string_view scene) { return Contains(scene, "Blood_Core"); }
bool zvSceneNavigator::IsIlluminati(std::string_view scene) { return Contains(scene, "Illuminati_Core"); }
bool zvSceneNavigator::IsFlightSchool(std::string_view scene) { return Contains(scene, "FlightSchool_Core"); }

std::string zvSceneNavigator::GetWorldID() {
  static constexpr std::pair<bool (*)(std::string_view), const char*> kWorlds[] = {
      {IsVoveriz, "voveriz"}, {IsMoon, "moon"},   {IsAlternate, "alternate"},   {IsSnow, "snow"},
      {IsSewer, "sewer"},     {IsBlood, "blood"}, {IsIlluminati, "illuminati"}, {IsFlightSchool, "flightschool"}};
  const std::string scene = ActiveSceneName();
  // The first match in table order wins, which matters only for a name that holds two of the
  // parts.
  for (const auto& [matches, id] : kWorlds) {
    if (matches(scene)) return id;
  }
  return "none";
}

}  // namespace game
