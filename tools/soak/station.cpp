// The soak's hands at the old station by the car park: through one of its three doors, and what the watch counts
// there. And a guard on the ways to quit: the soak never presses the Leave page's "Quit the game", which would end the
// game rather than play it, and the watch takes its last scene for a fault; nor the main menu's "QUIT THE GAME".

#include "engine/object/world.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/phone/page_renderer.h"
#include "game/phone/v_os.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/ui/menus/title_screen.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_layer.h"
#include "game/ui/ui_camera_manager.h"
#include "soak_player.h"
#include "watch.h"

namespace soak {
namespace {

/// The Leave page's row that ends the game, counted from its top.
constexpr int kQuitRow = 2;
constexpr int kPressFrames = 6;  ///< About a tenth of a second.

/// The scene that the phone's "Quit the game" goes to, to end the game there.
constexpr std::string_view kLastScene = "LastScene";
/// Where the doors lead first: the iris to the Race Tracks, the older navigator by its loading scene to the Balance
/// Room, and the hop by its own scene to the title's splash.
constexpr std::string_view kWaysOut[] = {"raceTracksTest", "LoadingScene", "balanceRoom", "HopScene", "FirstLoadScene"};
/// Within this of a door's trigger over the ground, a frog is in it.
constexpr float kInTheDoor = 1.5f;
/// The iris closes over 5 s; the others leave at once.
constexpr int kMostFramesToLeave = 8 * 60;

/// What the watch saw of the station at its last look.
struct StationSeen {
  std::string scene;
  int framesSinceInADoor = kMostFramesToLeave;
};
StationSeen station;

std::vector<Ref<SceneObject>> DoorTriggers() {
  std::vector<Ref<SceneObject>> doors;
  for (const std::string_view name : {"race tracks door", "balance room door", "title door"}) {
    const Ref<SceneObject> door = World::Get().FindByName(name);
    if (const Ref<SceneObject> trigger = door ? door->Find("trigger") : nullptr) doors.push_back(trigger);
  }
  return doors;
}

}  // namespace

std::vector<Ref<SceneObject>> SoakPlayer::StationDoors() { return DoorTriggers(); }

std::optional<std::string> Watch::LookAtTheStation(const std::string& scene) {
  if (scene == kLastScene) return "the phone's \"Quit the game\" was pressed";
  if (scene != station.scene) {
    const bool left =
        game::zvSceneNavigator::IsVoveriz(station.scene) && std::ranges::find(kWaysOut, scene) != std::end(kWaysOut);
    if (left && station.framesSinceInADoor < kMostFramesToLeave) Count(Activity::StationDoor);
    station = {.scene = scene};
  }
  if (!game::zvSceneNavigator::IsVoveriz(scene) || !game::zvPlayerManagement::IsFound()) return std::nullopt;
  ++station.framesSinceInADoor;
  const std::vector<Ref<SceneObject>> doors = DoorTriggers();
  for (const auto& player : game::zvPlayerManagement::Instance()->players) {
    if (!player || !player->hasAvatar()) continue;
    const Vec3 at = player->avatar->location();
    for (const Ref<SceneObject>& door : doors) {
      const Vec3 to = door->Position() - at;
      if (Length(Vec3(to.x, 0, to.z)) < kInTheDoor) station.framesSinceInADoor = 0;
    }
  }
  return std::nullopt;
}

void SoakPlayer::GoThroughAStationDoor(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog) {
  std::vector<Ref<SceneObject>> doors = StationDoors();
  if (doors.empty()) return Walk();
  // Each door in its turn, from one drawn for the run.
  if (_stationTries == 0) _firstStationDoor = _hands.Number(0, static_cast<int>(doors.size()) - 1);
  const Ref<SceneObject> door = doors[(_firstStationDoor + _stationTries++) % doors.size()];
  const auto where = [frog]() -> std::optional<Vec3> {
    if (!frog || frog->isLimp() || frog->isSeated()) return std::nullopt;
    return frog->controllerManager()->GetCorePosition();
  };
  WalkIntoAStationDoor(player, where, door);
  _hands.ThenWait(_hands.Uniform(1, 6));
}

void SoakPlayer::WalkIntoAStationDoor(const Ref<game::zvPlayer>& player,
                                      const std::function<std::optional<Vec3>()>& where, const Ref<SceneObject>& door) {
  // Into the hall, before the door, and on into its trigger, which fills the doorway: the way ends a step short.
  constexpr Vec3 kInTheHall{-1.8f, 0, 0};
  constexpr float kBefore = 0.8f;
  constexpr float kIn = 0.3f;
  const auto lost = std::make_shared<bool>(false);
  WalkTheWay(player, where, door->Position() + kInTheHall, kBefore, lost);
  WalkThrough(player, where, {door->Position()}, kIn, lost);
}

double SoakPlayer::StationWeight() const {
  constexpr int kWalksWanted = 6;  // Each door twice.
  return _stationTries < kWalksWanted ? 40 : 6;
}

bool SoakPlayer::OnTheQuitRow(const Ref<game::zvPlayer>& player) {
  const auto camera = player ? game::zvUICameraManager::PlayerUICamera(player) : nullptr;
  const auto layer = camera ? camera->GetUILayer("phone") : nullptr;
  const auto phone = layer ? layer->Get<game::zvvOS>() : nullptr;
  if (!phone || !phone->activeApplications) return false;
  for (const auto& profile : *phone->activeApplications) {
    if (!profile || profile->id != "leave" || !profile->appObject) continue;
    const auto page = profile->appObject->Get<game::zvOSWebPagePageRenderer>();
    if (page && page->Owner()->IsActive() && page->currentSelection == kQuitRow) return true;
  }
  return false;
}

bool SoakPlayer::OnTheQuitPage() {
  for (const auto& page : FindAllInScenes<game::zvUIExitPanel>()) {
    if (page->Owner()->IsActive() && page->inFocus()) return true;
  }
  return false;
}

bool SoakPlayer::IsTheQuitButton(std::string_view text) {
  return text == "Quit the game" || text == "Close Voveriz" || text == "QUIT THE GAME";
}

void SoakPlayer::PressOnThePhone(const Ref<game::zvPlayer>& player, const Gesture& gesture) {
  if (gesture.key != Key::Return) return _hands.Press(_hand, gesture);
  // Decided as the press comes round, not as it is planned: on the quit row the hand steps up instead.
  const Hand hand = _hand;
  _hands.Then([this, player, hand, gesture, frame = 0, chosen = gesture]() mutable {
    if (frame == 0) {
      chosen = OnTheQuitRow(player) || OnTheQuitPage() ? kUp : gesture;
      _hands.Down(hand, chosen);
    }
    if (++frame < kPressFrames) return true;
    _hands.Up(hand, chosen);
    return false;
  });
  _hands.ThenWait(0.1);
}

}  // namespace soak
