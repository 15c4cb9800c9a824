// The soak's hands at the town's activities: to Voza Roza's counter, whose phone pages they press about, and to the map
// page from the home screen's row of the town's applications.

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/phone/phone_counter.h"
#include "game/ui/ui_display.h"
#include "soak_player.h"

namespace soak {
double SoakPlayer::TownLifeWeight() const {
  constexpr int kVisitsWanted = 4;
  return _townLifeVisits < kVisitsWanted ? 40 : 6;
}

void SoakPlayer::VisitTownLife(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog) {
  ++_townLifeVisits;
  if (_hands.Chance(0.5)) {
    // Into the counter's trigger, which opens the phone on the drinks; then a few rows and a choice, or back out.
    std::vector<Ref<SceneObject>> counters;
    for (const auto& counter : FindAllInScenes<game::zvPhoneCounter>()) counters.push_back(counter->Owner());
    // Till the phone opens there.
    const auto where = [player, frog]() -> std::optional<Vec3> {
      if (!frog || frog->isLimp() || frog->isSeated() || game::zvUIDisplay::IsPhoneOpen(player)) return std::nullopt;
      return frog->controllerManager()->GetCorePosition();
    };
    const std::optional<Vec3> from = where();
    if (counters.empty() || !from) return Walk();
    const Ref<SceneObject> counter = *std::ranges::min_element(counters, {}, [&](const Ref<SceneObject>& each) {
      return Length(Vec3(each->Position().x - from->x, 0, each->Position().z - from->z));
    });
    // Up to the counter, and on into its trigger, which the way's end stops a step short of.
    constexpr float kBefore = 1.3f;
    constexpr float kIn = 0.3f;
    const auto lost = std::make_shared<bool>(false);
    WalkTheWay(player, where, counter->Position(), kBefore, lost);
    WalkThrough(player, where, {counter->Position()}, kIn, lost);
    return;
  }
  // The map: up onto the home page's last row, its second icon, then the arrows about the map and Submit.
  _hand = ButtonHandOf(player);
  OpenPhone();
  _hands.Press(_hand, kUp);
  _hands.ThenWait(0.15);
  _hands.Press(_hand, kRight);
  _hands.ThenWait(0.15);
  _hands.Press(_hand, kSubmit);
  _hands.ThenWait(0.8);
  static constexpr Gesture kArrows[] = {kUp, kDown, kLeft, kRight, kSubmit};
  for (int step = _hands.Number(2, 6); step > 0; --step) {
    _hands.Press(_hand, kArrows[_hands.Number(0, static_cast<int>(std::size(kArrows)) - 1)], _hands.Uniform(0.1, 1));
    _hands.ThenWait(_hands.Uniform(0.2, 0.6));
  }
  _hands.Press(_hand, kMenu);
}

}  // namespace soak
