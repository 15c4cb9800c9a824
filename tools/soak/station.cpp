// The soak's hands at the old station by the car park: through one of its three doors. And a guard on the phone:
// the soak never presses the Leave page's "Quit the game", which would end the game rather than play it.

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/phone/page_renderer.h"
#include "game/phone/v_os.h"
#include "game/players/player.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_layer.h"
#include "game/ui/ui_camera_manager.h"
#include "soak_player.h"

namespace soak {
namespace {

/// The Leave page's row that ends the game, counted from its top.
constexpr int kQuitRow = 2;
constexpr int kPressFrames = 6;  ///< About a tenth of a second.

}  // namespace

std::vector<Ref<SceneObject>> SoakPlayer::StationDoors() {
  std::vector<Ref<SceneObject>> doors;
  for (const std::string_view name : {"race tracks door", "balance room door", "title door"}) {
    if (const Ref<SceneObject> door = World::Get().FindByName(name)) doors.push_back(door->Find("trigger"));
  }
  return doors;
}

void SoakPlayer::GoThroughAStationDoor(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog) {
  std::vector<Ref<SceneObject>> doors = StationDoors();
  if (doors.empty()) return Walk();
  const Ref<SceneObject> door = doors[_hands.Number(0, static_cast<int>(doors.size()) - 1)];
  const auto where = [frog]() -> std::optional<Vec3> {
    if (!frog || frog->isLimp() || frog->isSeated()) return std::nullopt;
    return frog->controllerManager()->GetCorePosition();
  };
  GoToTheNearest(player, where, {door}, std::nullopt);
  _hands.ThenWait(_hands.Uniform(1, 6));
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

void SoakPlayer::PressOnThePhone(const Ref<game::zvPlayer>& player, const Gesture& gesture) {
  if (gesture.key != Key::Return) return _hands.Press(_hand, gesture);
  // Decided as the press comes round, not as it is planned: on the quit row the hand steps up instead.
  const Hand hand = _hand;
  _hands.Then([this, player, hand, gesture, frame = 0, chosen = gesture]() mutable {
    if (frame == 0) {
      chosen = OnTheQuitRow(player) ? kUp : gesture;
      _hands.Down(hand, chosen);
    }
    if (++frame < kPressFrames) return true;
    _hands.Up(hand, chosen);
    return false;
  });
  _hands.ThenWait(0.1);
}

}  // namespace soak
