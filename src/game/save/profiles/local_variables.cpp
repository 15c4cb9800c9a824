/*
 * Answers variables whose text is worked out on request instead of being read from a save profile.
 * zvSaveDataManager::GetString comes here for its local address when the caller gives no fallback.
 * GetLocalVariable tests the computed variables first and only then turns to the fixed table, so a
 * name in both would get the computed text. Asking can also change the save, since introducing
 * some scenes stores a key.
 */
#include "game/save/profiles/save_data_manager.h"

#include "game/activities/town/voza_roza.h"

namespace game {

namespace {

// Found by the exact variable name. A bar separates two parts of one text, as in "Online
// Offers|Latest Voza Roza online", so keep it when rewording.
const OrderedMap<std::string, std::string> kFixedTexts = {
    {"versionstring", "V2 Remastered Version f1.01 "},
    {"vozarozawebsitetitle", "Voza Roza Coffee Co.|Order goods online"},
    {"vozarozaonlineoffers", "Online Offers|Latest Voza Roza online"},
    {"vozarozaonlinemenu", "|(Go in store to view our latest offers)"},
    {"vozarozastoretitle", "Voza Roza Coffee Co.|"},
    {"vozarozaactivereward", "0% COMPLETE|"},
    {"vozarozarewardbutton", "Collect Reward|use credits in the coffee shop"},
    {"vozarozaearnrewards", "Active Challenge|Complete challenges to earn Credit."},
    {"wardrobeversion", "<i>wardrobe version 1.00</i>"},
    {"wardrobefooter", "<i>Special Thanks to Deda Divadiz Ariz™</i>"},
    {"copyright", "<b><i>© The Voveriz developers</i></b>"},
};

/// How a scene is introduced.
struct SceneIntro {
  // Must equal the active scene's name in full, case included.
  std::string_view scene;
  std::string_view title;
  std::string_view key = {};  ///< Earned by reading the title there.
};

constexpr SceneIntro kSceneIntros[] = {
    {"VoverizShire_Core", "VOVERIZ| Twinned with the Moon"},
    {"VoverizShire_Core_VOVERIZONLY", "VOVERIZ| Twinned with the Moon"},
    {"Zubrel_VoverizShire_pocket", "VOVERIZ pkt| Twinned with the Moon"},
    {"Core_Snow", "VOVERIZ| Twinned with the North Pole"},
    {"Core_Snow_Simple", "VOVERIZ| Twinned with the North Pole"},
    {"Moon_Core", "The Moon|Twinned with Voveriz", "moon"},
    {"Zubrel_Moon_pocket", "The Moon|Twinned with Voveriz", "moon"},
    {"Sewer_Core", "The Underground Sewer|Beware...", "sewer"},
    {"Blood_Core", "BLOODY VOVERIZ| Not for the faint-hearted"},
    {"FlightSchool_Core", "Voveriz Flight School|Earn your wings"},
    {"Gym_Core", "Fart Gyms|The Cheeky choice of personal training"},
    {"Hideout_Core", "The Hideout|Welcome Home er.. Frog"},
    {"wardrobeRoom", "The Wardrobe|Where you change your clothes and stuff"},
    {"Lab_windows95", "The Kill Rooms|For testing Weapons... on each other"},
    {"Sewer_celtic", "Zombie Testing Sewer|BEWARE INFECTION"},
    {"sharkPool", "The Water Room|Gotta feed them something... may as well be you."},
    {"flightSimFrogNonOc", "Space Ship Simulation|Space flight training facility"},
    {"sewer_straightishRace", "Mobility Scooter Room|First the the end, no cheating"},
    {"raceTracksTest", "The Race Tracks|Brooom brooom"},
    {"sewer_singleCrossRoom", "Wrestle Room|Crown testing facility"},
    {"balanceRoom", "The Balance Room|A nice walk by the water"},
    {"LoadingScene", "Loading ..."},
};

std::string IntroduceScene(const std::string& scene) {
  // The first matching row wins. A scene without a row still gets both parts: "Test" becomes
  // "Test|scene description".
  const auto* intro = std::ranges::find(kSceneIntros, scene, &SceneIntro::scene);
  if (intro == std::end(kSceneIntros)) return scene + "|scene description";
  // "Moon_Core" and "Zubrel_Moon_pocket" both set "moon" to true, so either one earns it, and
  // reading the title again changes nothing.
  if (!intro->key.empty()) zvSaveDataManager::SetBoolean(true, zvSaveDataManager::KEYS, intro->key);
  return std::string(intro->title);
}

}  // namespace

std::string zvSaveDataManager::GetLocalVariable(Name variable) {
  if (variable == "vozarozaactivity") return zvVozaRozaRewardActivity::GetActivityString();
  // The variable's own name is also the id of the stored number: 15 gives "15|Voza Roza Credits".
  if (variable == "vozarozarewardpoints") return fmt::format("{}|Voza Roza Credits", GetInteger(VOZAROZA, variable));
  if (variable == "knockdownbest") return fmt::format("{}|best so far...", GetInteger(KNOCKDOWN, "eggCount"));
  if (variable == "knockdowntotal")
    return fmt::format("{}kd|Total Knockdowns", GetInteger(KNOCKDOWN, "knockDownTotal"));
  if (variable == "sceneintro") return IntroduceScene(World::Get().ActiveScene()->Name());
  // An unknown name gives "..." rather than an empty text.
  return kFixedTexts.Get(variable, "...");
}

}  // namespace game
