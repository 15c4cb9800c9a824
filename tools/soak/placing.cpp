// The soak's hands at the catalogue on the beach: at the desk, a few placings and a removal, a page turned and the
// crosshair turned, then up again; or a press of a mini terminal; or the portable spawner taken up and thrown with.
// Each visit prints how many placed items stand, which stays bounded while the desk takes off what it placed.

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/faps_desk_avatar_controller.h"
#include "game/players/player.h"
#include "game/props/faps/faps_identity.h"
#include "game/props/faps/faps_portable_controller.h"
#include "soak_player.h"

namespace soak {
namespace {

constexpr Gesture kPlace{Key::Space, Control::Action1, "place", Mouse::Left};
constexpr Gesture kRemove{Key::Backspace, Control::Action3, "remove", Mouse::Right};
constexpr Gesture kPage{Key::L, Control::RightBumper, ""};
constexpr Gesture kTurn{Key::Z, Control::LeftTrigger, ""};
constexpr Gesture kAim{Key::LeftControl, Control::LeftBumper, "strafe", Mouse::Right};

}  // namespace

void SoakPlayer::UseTheCatalogue(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog) {
  const auto where = [frog]() -> std::optional<Vec3> {
    if (!frog || frog->isLimp() || frog->isSeated()) return std::nullopt;
    return frog->controllerManager()->GetCorePosition();
  };
  fmt::print("soak: {} placed items stand\n", FindAllInScenes<game::zvFAPSSpawnInfo>().Count());
  const Hand hand = HandOf(player);
  std::vector<Ref<SceneObject>> things;
  switch (_hands.Pick({5, 3, 2})) {
    case 0: {
      for (const auto& desk : FindAllInScenes<game::zvFAPSDeskAvatarController>()) {
        if (const auto seat = desk->Owner()->Parent() ? desk->Owner()->Parent()->Find("sit down") : nullptr)
          things.push_back(seat);
      }
      GoToTheNearest(player, where, things, kCollect);
      _hands.ThenWait(1.5);
      if (_hands.Chance(0.3)) _hands.Press(hand, kPage);
      _hands.Press(hand, kTurn, _hands.Uniform(0.1, 1));
      for (int press = _hands.Number(1, 3); press > 0; --press) {
        _hands.Press(hand, kPlace);
        _hands.ThenWait(_hands.Uniform(0.4, 1.5));
      }
      // Everything that the desk placed under its crosshair goes again.
      _hands.Press(hand, kRemove);
      _hands.ThenWait(0.5);
      _hands.Press(hand, kCollect);
      break;
    }
    case 1: {
      for (const auto& terminal : FindAllInScenes<game::zvFAPSMiniTerminal>()) things.push_back(terminal->Owner());
      GoToTheNearest(player, where, things, kCollect);
      _hands.ThenWait(_hands.Uniform(0.5, 2));
      break;
    }
    default: {
      for (const auto& spawner : FindAllInScenes<game::zvFAPSPortableController>()) things.push_back(spawner->Owner());
      GoToTheNearest(player, where, things, kCollect);
      _hands.ThenWait(0.5);
      _hands.Hold(hand, kAim);
      _hands.ThenWait(_hands.Uniform(0.3, 1));
      _hands.Press(hand, kPlace);
      _hands.Release(hand, kAim);
      _hands.ThenWait(0.5);
      _hands.Press(hand, kCollect);  // Put down again.
      break;
    }
  }
}

}  // namespace soak
