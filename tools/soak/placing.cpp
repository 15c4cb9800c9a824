// The soak's hands at the catalogue on the beach: at the desk, a few placings and a removal, a page turned and the
// crosshair turned, then up again; or a press of a mini terminal; or the portable spawner taken up and thrown with.
// Each visit prints how many placed items stand and how many components the scenes hold; a desk visit that ends with
// something of the desk's still standing, or with more components than it began with, is counted as a fault.

#include "engine/object/fault.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/faps_desk_avatar_controller.h"
#include "game/players/player.h"
#include "game/props/faps/faps_identity.h"
#include "game/props/faps/faps_portable_controller.h"
#include "soak_player.h"

namespace soak {
namespace {

constexpr Gesture kCollect{Key::E, Control::Action4, "collect"};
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
  const auto placedByTheDesk = [] {
    int count = 0;
    for (const auto& info : FindAllInScenes<game::zvFAPSSpawnInfo>()) count += info->source == "desk";
    return count;
  };
  const auto components = [] { return FindAllInScenes<Component>().Count(); };
  fmt::print("soak: {} placed items stand, {} of them the desk's; {} scene components\n",
             FindAllInScenes<game::zvFAPSSpawnInfo>().Count(), placedByTheDesk(), components());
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
      // What the scenes hold once seated, before anything is placed.
      auto before = std::make_shared<std::pair<int, int>>();
      _hands.ThenDo([=] { *before = {placedByTheDesk(), components()}; });
      if (_hands.Chance(0.3)) _hands.Press(hand, kPage);
      // The crosshair moves over the sand: the mouse, the left stick or a finger's drag.
      const Vec2 way{static_cast<float>(_hands.Uniform(-1, 1)), static_cast<float>(_hands.Uniform(-1, 1))};
      for (int frame = _hands.Number(5, 40); frame > 0; --frame) {
        _hands.ThenDo([=, this] { hand == Hand::Keys ? _hands.Look(hand, way) : _hands.Push(hand, way); });
      }
      _hands.ThenDo([=, this] { _hands.Push(hand, Vec2(0)); });
      _hands.Press(hand, kTurn, _hands.Uniform(0.1, 1));
      for (int press = _hands.Number(1, 3); press > 0; --press) {
        _hands.Press(hand, kPlace);
        _hands.ThenWait(_hands.Uniform(0.4, 1.5));
      }
      // Everything that the desk placed under its crosshair goes again.
      _hands.Press(hand, kRemove);
      _hands.ThenWait(0.5);
      _hands.ThenDo([=] {
        const int left = placedByTheDesk() - before->first;
        const int grown = components() - before->second;
        fmt::print("soak: the desk's visit left {} placed items and {} more scene components\n", left, grown);
        if (left > 0) ReportFault(nullptr, "soak", "the desk left what it placed standing");
      });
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
