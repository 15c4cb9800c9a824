// The soak's hands at the catalogue on the beach: at the desk, a few placings and a removal, a page turned and the
// crosshair turned, then up again; or a press of a mini terminal; or the portable spawner taken up and thrown with;
// or a walk to a floppy disk that still lies about the town. A frog anywhere in the town may be drawn there.
// Each visit prints how many placed items stand and how many components the scenes hold; a desk visit that ends with
// something of the desk's still standing is counted as a fault, and what the scenes hold after each desk visit, beside
// what they held before it, is added up over the run and printed, so that a run shows whether they grow.

#include "engine/object/fault.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/faps_desk_avatar_controller.h"
#include "game/players/player.h"
#include "game/props/faps/faps_identity.h"
#include "game/props/faps/faps_portable_controller.h"
#include "game/save/collectables/collectable_faps_disk.h"
#include "soak_player.h"
#include "watch.h"

namespace soak {
namespace {

constexpr Gesture kPlace{Key::Space, Control::Action1, "place", Mouse::Left};
constexpr Gesture kRemove{Key::Backspace, Control::Action3, "remove", Mouse::Right};
constexpr Gesture kPage{Key::L, Control::RightBumper, ""};
constexpr Gesture kTurn{Key::Z, Control::LeftTrigger, ""};
constexpr Gesture kAim{Key::LeftControl, Control::LeftBumper, "strafe", Mouse::Right};
/// However far in the town: the walk there follows the town's ways.
constexpr float kAnywhereInTown = 450;

/// Over the run: desk visits, what they placed, and the scenes' components after them less before them.
struct DeskVisits {
  int visits = 0;
  int placed = 0;
  int grown = 0;
};
DeskVisits s_desk;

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
  const size_t pick = _hands.Pick({5, 3, 2, 2});
  constexpr std::string_view kWhat[] = {"desk", "terminals", "spawner", "disks"};
  fmt::print("soak: to the catalogue's {}\n", kWhat[pick]);
  switch (pick) {
    case 0: {
      for (const auto& desk : FindAllInScenes<game::zvFAPSDeskAvatarController>()) {
        if (const auto seat = desk->Owner()->Parent() ? desk->Owner()->Parent()->Find("sit down") : nullptr)
          things.push_back(seat);
      }
      GoToTheNearest(player, where, things, kCollect, kAnywhereInTown);
      _hands.ThenWait(1.5);
      // What the scenes hold once seated, before anything is placed.
      auto before = std::make_shared<std::pair<int, int>>();
      auto seated = std::make_shared<bool>(false);
      _hands.ThenDo([=] {
        *seated = frog && frog->isSeated();
        *before = {placedByTheDesk(), components()};
      });
      if (_hands.Chance(0.3)) _hands.Press(hand, kPage);
      // The crosshair moves over the sand: the mouse, the left stick or a finger's drag.
      const Vec2 way{static_cast<float>(_hands.Uniform(-1, 1)), static_cast<float>(_hands.Uniform(-1, 1))};
      for (int frame = _hands.Number(5, 40); frame > 0; --frame) {
        _hands.ThenDo([=, this] { hand == Hand::Keys ? _hands.Look(hand, way) : _hands.Push(hand, way); });
      }
      _hands.ThenDo([=, this] { _hands.Push(hand, Vec2(0)); });
      _hands.Press(hand, kTurn, _hands.Uniform(0.1, 1));
      auto placed = std::make_shared<int>(0);
      for (int press = _hands.Number(1, 3); press > 0; --press) {
        _hands.Press(hand, kPlace);
        _hands.ThenWait(_hands.Uniform(0.4, 1.5));
        _hands.ThenDo([=] { *placed = std::max(*placed, placedByTheDesk() - before->first); });
      }
      // Everything that the desk placed under its crosshair goes again; what their going made is let settle.
      _hands.Press(hand, kRemove);
      _hands.ThenWait(2);
      _hands.ThenDo([=] {
        if (!*seated) return fmt::print("soak: the frog did not sit at the desk\n");
        const int left = placedByTheDesk() - before->first;
        const int grown = components() - before->second;
        s_desk.visits += 1;
        s_desk.placed += *placed;
        s_desk.grown += grown;
        fmt::print(
            "soak: the desk's visit placed {} and left {} placed items and {} more scene components; over {} visits "
            "{} placed, {} more components\n",
            *placed, left, grown, s_desk.visits, s_desk.placed, s_desk.grown);
        if (left > 0) ReportFault(nullptr, "soak", "the desk left what it placed standing");
      });
      _hands.Press(hand, kCollect);
      break;
    }
    case 1: {
      for (const auto& terminal : FindAllInScenes<game::zvFAPSMiniTerminal>()) things.push_back(terminal->Owner());
      GoToTheNearest(player, where, things, kCollect, kAnywhereInTown);
      _hands.ThenWait(_hands.Uniform(0.5, 2));
      break;
    }
    case 2: {
      for (const auto& spawner : FindAllInScenes<game::zvFAPSPortableController>()) things.push_back(spawner->Owner());
      GoToTheNearest(player, where, things, kCollect, kAnywhereInTown);
      _hands.ThenWait(0.5);
      _hands.Hold(hand, kAim);
      _hands.ThenWait(_hands.Uniform(0.3, 1));
      _hands.Press(hand, kPlace);
      _hands.Release(hand, kAim);
      _hands.ThenWait(0.5);
      _hands.Press(hand, kCollect);  // Put down again.
      break;
    }
    default: {
      // Into a disk that still lies about: a frog's touch takes it.
      for (const auto& disk : FindAllInScenes<game::zvCollectableFAPSDisk>()) {
        if (disk->Owner()->IsActive()) things.push_back(disk->Owner());
      }
      GoToTheNearest(player, where, things, std::nullopt, kAnywhereInTown);
      _hands.ThenWait(1);
      break;
    }
  }
}

void Watch::LookAtTheCatalogue() {
  constexpr int kEvery = 60;  // Frames: once a second.
  if (_frames % kEvery != 0) return;
  std::set<const void*> placed, disks;
  for (const auto& info : FindAllInScenes<game::zvFAPSSpawnInfo>()) placed.insert(info.Get());
  for (const auto& disk : FindAllInScenes<game::zvCollectableFAPSDisk>()) disks.insert(disk.Get());
  // A new scene brings its own: nothing of it is counted until the next look.
  const std::string scene = World::Get().ActiveScene()->Name();
  if (scene == _catalogueScene) {
    for (const void* info : placed) {
      if (!_placed.contains(info)) Count(Activity::Placed);
    }
    for (const void* info : _placed) {
      if (!placed.contains(info)) Count(Activity::Removed);
    }
    for (const void* disk : _disks) {
      if (!disks.contains(disk)) Count(Activity::DiskFound);
    }
  }
  _catalogueScene = scene;
  _placed = std::move(placed);
  _disks = std::move(disks);
}

}  // namespace soak
