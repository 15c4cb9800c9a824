// The soak's hands at the catalogue on the beach: at the desk, a few placings and a removal, a page turned and the
// crosshair turned, then up again; or a press of a mini terminal; or the portable spawner taken up and thrown with;
// or a walk to a floppy disk that still lies about the town. A frog anywhere in the town may be drawn there.
// Each visit prints how many placed items stand and how many components the scenes hold; a desk visit that ends with
// something of the desk's still standing under its crosshair is counted as a fault, and what the scenes hold after each
// desk visit, beside what they held before it, is added up over the run and printed at its end, so that a run shows
// whether they grow.

#include "engine/object/fault.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/faps_desk_avatar_controller.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/npc/bots/perception_manager.h"
#include "game/players/player.h"
#include "game/props/faps/faps_identity.h"
#include "game/props/faps/faps_portable_controller.h"
#include "game/props/faps/spawn_gizmo.h"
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
  int tries = 0;  ///< Walks to the desk, seated or not.
  int visits = 0;
  int placed = 0;
  int grown = 0;
  int rolledOff = 0;  ///< Visits that left something placed standing away from under the crosshair.
};
DeskVisits s_desk;

/// Seated visits that show whether the scenes' components level off, and the most walks made to get them.
constexpr int kDeskVisitsWanted = 6;
constexpr int kMostDeskTries = 16;

bool WantsTheDesk() { return s_desk.visits < kDeskVisitsWanted && s_desk.tries < kMostDeskTries; }

}  // namespace

double SoakPlayer::CatalogueWeight(bool nearTheShore) {
  // Most of all until the frog has sat at the desk once.
  if (WantsTheDesk()) return s_desk.visits == 0 ? 80 : 40;
  return nearTheShore ? 16 : 10;
}

double SoakPlayer::DeskWeight() {
  if (!WantsTheDesk()) return 5;
  return s_desk.visits == 0 ? 40 : 20;
}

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
  // A desk is a seat of its own kind: the frog there is not seated as in a vehicle.
  const auto atTheDesk = [frog] {
    return frog && frog->controllerManager()->activeController.Is<game::zvFAPSDeskAvatarController>();
  };
  fmt::print("soak: {} placed items stand, {} of them the desk's; {} scene components\n",
             FindAllInScenes<game::zvFAPSSpawnInfo>().Count(), placedByTheDesk(), components());
  const Hand hand = HandOf(player);
  std::vector<Ref<SceneObject>> things;
  const size_t pick = _hands.Pick({DeskWeight(), 3, 2, 2});
  constexpr std::string_view kWhat[] = {"desk", "terminals", "spawner", "disks"};
  fmt::print("soak: to the catalogue's {}\n", kWhat[pick]);
  switch (pick) {
    case 0: {
      // To the sand before the nearest desk, then up to it, so that its seat is in view when Collect is pressed:
      // too close under the desk's edge, or beside it, the frog does not see it.
      Ref<SceneObject> seat;
      const std::optional<Vec3> from = where();
      for (const auto& desk : FindAllInScenes<game::zvFAPSDeskAvatarController>()) {
        const auto near = desk->Owner()->Parent() ? desk->Owner()->Parent()->Find("sit down") : nullptr;
        if (near && from && (!seat || Distance(near->Position(), *from) < Distance(seat->Position(), *from))) {
          seat = near;
        }
      }
      if (!seat) return Walk();
      ++s_desk.tries;
      const auto lost = std::make_shared<bool>(false);
      // The town's way leads round the hut and in by its open side; from behind the desk, where the frog stood up at
      // the end of an earlier visit, out by the gap beside it.
      const Ref<SceneObject> hut = seat->Parent();
      const Vec3 upTo = seat->Position() - hut->Forward() * 1.6f;
      WalkTheWay(player, where, upTo, 0.5f, lost);
      // A fresh save has no disk, and the desk nothing to place: the starter disk on the counter is taken first, by
      // walking into it from the sand before the counter.
      // A frog that pushes on into the counter as it takes the disk may end up behind it, in the hut, from where the
      // town's way leads out by the gap beside the desk and round to the front again.
      if (const Ref<SceneObject> disk = hut->Find("starter disk"); disk && disk->IsActive()) {
        const auto toTheDisk = std::make_shared<bool>(false);
        _hands.ThenDo([lost, toTheDisk] { *toTheDisk = *lost; });
        WalkThrough(player, where, {hut->PointToWorld({1.2f, 0, -2.3f})}, 0.4f, toTheDisk);
        WalkNear(
            player, where,
            [disk, where] { return disk && disk->IsActive() ? std::optional(disk->Position()) : where(); }, 0.3f,
            toTheDisk);
        _hands.ThenWait(3);  // The reward shows the disk.
        WalkTheWay(player, where, upTo, 0.5f, lost);
      }
      // Up toward the seat's trigger until the idea bulb shows that the frog has it in view, settled, and Collect, as a
      // player walks up; too close under the desk's edge it is out of view again, so the frog steps back before it
      // tries once more. Each press is made at its turn, not queued from it: a gesture queued by a step goes in after
      // all that is planned, the whole visit.
      const auto bulbShows = [frog] {
        const auto bulb = frog ? frog->physiology()->perceptionManager()->lightBulb : nullptr;
        return bulb && bulb->isActive;
      };
      const auto done = [where, atTheDesk, bulbShows] { return atTheDesk() || bulbShows(); };
      for (int attempt = 0; attempt < 2; ++attempt) {
        WalkNear(
            player, where, [seat, where, done] { return done() ? where() : std::optional(seat->Position()); }, 0.3f,
            lost);
        _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
        _hands.ThenWait(0.4);
        _hands.ThenDo([this, hand, lost, atTheDesk, bulbShows] {
          if (!*lost && !atTheDesk() && bulbShows()) _hands.Down(hand, kCollect);
        });
        _hands.ThenWait(0.1);
        _hands.Release(hand, kCollect);
        _hands.ThenWait(1.2);
        WalkNear(
            player, where, [upTo, where, atTheDesk] { return atTheDesk() ? where() : std::optional(upTo); }, 0.4f,
            lost);
      }
      _hands.ThenWait(1.5);
      // What the scenes hold once seated, before anything is placed.
      auto before = std::make_shared<std::pair<int, int>>();
      auto seated = std::make_shared<bool>(false);
      _hands.ThenDo([=] {
        *seated = atTheDesk();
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
      const Ref<game::zvFAPSDeskAvatarController> desk =
          hut->Find("seat") ? hut->Find("seat")->Get<game::zvFAPSDeskAvatarController>() : nullptr;
      _hands.ThenDo([=] {
        if (!*seated) return fmt::print("soak: the frog did not sit at the desk\n");
        const int left = placedByTheDesk() - before->first;
        const int grown = components() - before->second;
        // A ball may roll off, or a crate be pushed, from under the crosshair before the removal: the desk takes off
        // only what stands in its volume.
        const Ref<game::zvSpawnGizmo> gizmo = desk ? desk->gizmo : nullptr;
        int underTheCrosshair = 0;
        if (gizmo) {
          for (const auto& info : gizmo->GetInteractingObjects("desk")) underTheCrosshair += info->source == "desk";
        }
        s_desk.visits += 1;
        s_desk.placed += *placed;
        s_desk.grown += grown;
        s_desk.rolledOff += left > underTheCrosshair;
        fmt::print(
            "soak: the desk's visit placed {} and left {} placed items and {} more scene components; over {} visits "
            "{} placed, {} more components\n",
            *placed, left, grown, s_desk.visits, s_desk.placed, s_desk.grown);
        if (underTheCrosshair > 0) ReportFault(nullptr, "soak", "the desk left what it placed under its crosshair");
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

std::string Watch::CatalogueReport() const {
  if (s_desk.visits == 0) return fmt::format("{:>18} the frog never sat at the desk\n", "desk");
  return fmt::format(
      "{:>18} {} visits placed {} and took off what stood under the crosshair; the scenes' components {} more after "
      "them than before; {} visits left something that had rolled off\n",
      "desk", s_desk.visits, s_desk.placed, s_desk.grown, s_desk.rolledOff);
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
