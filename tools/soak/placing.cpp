// The soak's hands at the catalogue on the beach: at the desk, a few placings and a removal, a page turned and the
// crosshair turned, then up again; or a press of a mini terminal; or the portable spawner taken up and thrown with;
// or a walk to a floppy disk that still lies about the town. A frog anywhere in the town may be drawn there, and once
// there it may go on to a terminal and the spawner beside the hut.
// Each visit prints how many placed items stand and how many components the scenes hold; a desk visit that ends with
// something of the desk's still standing under its crosshair is counted as a fault, and what the scenes hold after each
// desk visit, beside what they held before it, is added up over the run and printed at its end, so that a run shows
// whether they grow.

#include "engine/object/fault.h"
#include "engine/render/renderer.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/faps_desk_avatar_controller.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/npc/bots/perception_manager.h"
#include "game/players/player.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/faps/faps_identity.h"
#include "game/props/faps/faps_portable_controller.h"
#include "game/props/faps/spawn_gizmo.h"
#include "game/props/prop_item.h"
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
/// A walk to a thing ends this near it, in metres.
constexpr float kNearIt = 1.3f;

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

/// Over the run: walks made to the mini terminals and to the portable spawner, and what they placed.
struct Devices {
  int terminalTries = 0;
  int terminalPlaced = 0;
  int spawnerTries = 0;
  int spawnerPlaced = 0;
};
Devices s_devices;

/// Each terminal on the sand places two at the game's density before it waits for one of them to go: so many placings
/// are enough to show both at work.
constexpr int kDevicePlacingsWanted = 2;
constexpr int kMostDeviceTries = 8;

/// Whether the lamp of the crate dispenser or the ball machine shows it ready to place.
bool ATerminalIsReady() {
  return std::ranges::any_of(FindAllInScenes<game::zvFAPSMiniTerminal>(), [](const auto& terminal) {
    return terminal->item != "ring_buoy" && terminal->availableRenderer && terminal->availableRenderer->IsEnabled();
  });
}

bool WantsTheTerminals() {
  return s_devices.terminalPlaced < kDevicePlacingsWanted && s_devices.terminalTries < kMostDeviceTries &&
         ATerminalIsReady();
}
bool WantsTheSpawner() {
  return s_devices.spawnerPlaced < kDevicePlacingsWanted && s_devices.spawnerTries < kMostDeviceTries;
}

/// Visits to the catalogue over the run, and of them, those to which a frog is drawn most of all: one visit goes to the
/// desk, a terminal and the spawner in turn, and the other places of the town are wanted too.
int s_visits = 0;
constexpr int kFirstVisits = 3;

/// Whether the desk, a terminal or the spawner has yet to be used once in this run, and is still tried for.
bool FirstWanted() {
  return (s_desk.visits == 0 && WantsTheDesk()) || (s_devices.terminalPlaced == 0 && WantsTheTerminals()) ||
         (s_devices.spawnerPlaced == 0 && WantsTheSpawner());
}

const Vec3 kHut{26, -0.1f, -199.2f};  ///< The catalogue hut on the promenade, open to the sea (-z).
/// Where the frog stands on the promenade beside the hut, facing the shelf against its west wall (+x).
const Vec3 kBesideTheShelf = kHut + Vec3(-3.15f, 0.15f, -0.45f);
const Vec3 kOnTheShelf = kHut + Vec3(-2.3f, 0.86f, -0.45f);
/// The gap between the desk and the hut's west wall, and the sand before it.
const Vec3 kInTheGap = kHut + Vec3(-1.35f, 0.15f, 0.3f);
const Vec3 kBeforeTheGap = kHut + Vec3(-1.35f, 0.15f, -2.4f);
/// From beside the shelf round the hut's corner and onto the sand, facing the sea.
const std::vector<Vec3> kOntoTheSand{kHut + Vec3(-3.2f, 0.15f, -3), kHut + Vec3(-1, 0.15f, -5.5f),
                                     kHut + Vec3(-1, 0.15f, -6.5f)};
/// Metres from a terminal within which a thing lying at its foot is hidden by it, and from the hut within which the
/// spawner, once taken up, is carried onto the sand before it.
constexpr float kByATerminal = 1.5f;
constexpr float kAboutTheBeach = 40;
/// The jetty's deck stands a step above the sand along its sides: a walker gets onto it up the ramp at its foot, from
/// the promenade.
constexpr float kDeckWest = 38.5f;
constexpr float kDeckEast = 41.5f;
constexpr float kDeckFoot = -199.5f;
const std::vector<Vec3> kUpTheRamp{{39.2f, 0.4f, -195.5f}, {39.6f, 0.4f, -200.5f}, {40.1f, 0.4f, -203.5f}};
/// The sand east of the jetty is left by the promenade there: the way west along the sand runs against the deck's side.
const Vec3 kPromenadeEastOfTheJetty{43.5f, 0.15f, -195.5f};
constexpr float kBesideTheDeck = 8;

float Flat(const Vec3& one, const Vec3& other) { return Length(Vec3(one.x - other.x, 0, one.z - other.z)); }

bool InTheHut(const Vec3& point) {
  return point.x > kHut.x - 2 && point.x < kHut.x + 2 && point.z > kHut.z - 1.5f && point.z < kHut.z + 1.5f;
}

bool OnTheDeck(const Vec3& point) { return point.x > kDeckWest && point.x < kDeckEast && point.z < kDeckFoot; }

}  // namespace

double SoakPlayer::CatalogueWeight(bool nearTheShore) {
  // A run spends few of its plans in the town: most of all, over the first few visits, until the frog has sat at the
  // desk once and the terminals and the spawner have placed once each; then high until each has done so a few times,
  // above all near the beach, where a visit is a short walk.
  if (FirstWanted() && s_visits < kFirstVisits) return 800;
  if (WantsTheDesk() || WantsTheTerminals() || WantsTheSpawner()) return nearTheShore ? 150 : 40;
  return nearTheShore ? 16 : 10;
}

double SoakPlayer::DeskWeight() {
  if (!WantsTheDesk()) return 5;
  return s_desk.visits == 0 ? 40 : 20;
}

void SoakPlayer::WalkTheBeach(const Ref<game::zvPlayer>& player, const std::function<std::optional<Vec3>()>& where,
                              Vec3 goal, float reach, const std::shared_ptr<bool>& lost) {
  const std::optional<Vec3> from = where();
  if (from && OnTheDeck(goal) && !OnTheDeck(*from)) {
    WalkTheWay(player, where, kUpTheRamp.front(), 0.5f, lost);
    WalkThrough(player, where, {kUpTheRamp.begin() + 1, kUpTheRamp.end()}, 0.5f, lost);
  } else if (from && OnTheDeck(*from) && !OnTheDeck(goal)) {
    // Off it the same way, down the ramp, not over the deck's side.
    WalkTheWay(player, where, kUpTheRamp.back(), 0.5f, lost);
    WalkThrough(player, where, {kUpTheRamp.rbegin() + 1, kUpTheRamp.rend()}, 0.5f, lost);
  } else if (from && from->x > kDeckEast && from->x < kDeckEast + kBesideTheDeck && from->z < kDeckFoot + 2 &&
             goal.x < kDeckEast) {
    WalkThrough(player, where, {kPromenadeEastOfTheJetty}, 0.6f, lost);
  }
  WalkTheWay(player, where, goal, reach, lost);
}

void SoakPlayer::PressATerminal(const Ref<game::zvPlayer>& player, const std::function<std::optional<Vec3>()>& where) {
  // The crate dispenser beside the hut and the ball machine on the sand, each pressed from before it, on its south
  // side, where its crosshair lies beyond the frog; one whose lamp shows it ready first, as a player picks. The ring
  // buoy terminal at the jetty's end places only in the sea's reach, a while after its first press.
  std::vector<Ref<game::zvFAPSMiniTerminal>> terminals, ready;
  for (const auto& terminal : FindAllInScenes<game::zvFAPSMiniTerminal>()) {
    if (terminal->item == "ring_buoy") continue;
    terminals.push_back(terminal);
    if (terminal->availableRenderer && terminal->availableRenderer->IsEnabled()) ready.push_back(terminal);
  }
  const std::vector<Ref<game::zvFAPSMiniTerminal>>& choice = ready.empty() ? terminals : ready;
  if (choice.empty() || !where()) return Walk();
  ++s_devices.terminalTries;
  const Ref<game::zvFAPSMiniTerminal> terminal = choice[_hands.Number(0, static_cast<int>(choice.size()) - 1)];
  const Ref<SceneObject> owner = terminal->Owner();
  const Vec3 before = owner->Position() + Vec3(0, 0.15f, -1.3f);
  fmt::print("soak: to the {}, {}\n", owner->Name(), ready.empty() ? "not ready" : "ready");
  const auto lost = std::make_shared<bool>(false);
  WalkTheBeach(player, where, before, 0.4f, lost);
  auto made = std::make_shared<int>(0);
  _hands.ThenDo([terminal, made] { *made = terminal ? terminal->spawnedItems.Count() : 0; });
  UpToAndCollect(player, where, owner, lost);
  _hands.ThenWait(1);
  _hands.ThenDo([terminal, made, owner] {
    const int now = terminal ? terminal->spawnedItems.Count() : 0;
    s_devices.terminalPlaced += now > *made;
    fmt::print("soak: the {} {}\n", owner->Name(), now > *made ? "placed" : "placed nothing");
  });
  // Off south through what it placed, off the crosshair, so that the next press may place again.
  WalkThrough(player, where, {before + Vec3(_hands.Uniform(-1, 1), 0, -5)}, 0.6f, lost);
  _hands.ThenWait(_hands.Uniform(0.3, 1));
}

void SoakPlayer::ThrowWithTheSpawner(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog,
                                     const std::function<std::optional<Vec3>()>& where) {
  const auto spawners = FindAllInScenes<game::zvFAPSPortableController>();
  const Ref<game::zvPropItem> prop = spawners.IsEmpty() ? nullptr : spawners[0]->GetInParents<game::zvPropItem>();
  const std::optional<Vec3> from = where();
  if (!prop || !from) return Walk();
  ++s_devices.spawnerTries;
  const Hand hand = _hand;
  const auto holds = [frog, prop] {
    const auto props = frog ? frog->propManager() : nullptr;
    return props && prop && props->carriedItems().Contains(prop);
  };
  const auto lost = std::make_shared<bool>(false);
  if (!holds()) {
    const Ref<SceneObject> spawner = prop->Owner();
    const bool onTheShelf = Distance(spawner->Position(), kOnTheShelf) < 1;
    const Vec3 at = spawner->Position();
    fmt::print("soak: to the portable spawner {} at ({:.1f}, {:.1f}, {:.1f})\n",
               onTheShelf ? "on the shelf" : "where it lies", at.x, at.y, at.z);
    // What else the frog holds goes down first: its hands are for the spawner.
    if (const auto props = frog->propManager(); props && !props->carriedItems().IsEmpty()) {
      _hands.Press(hand, kThrow);
      _hands.ThenWait(0.8);
    }
    // Put down at the foot of a terminal, it is come up to from the side away from it: from before the terminal, the
    // terminal is what the frog has in view.
    Vec3 before = onTheShelf ? kBesideTheShelf : spawner->Position();
    for (const auto& terminal : FindAllInScenes<game::zvFAPSMiniTerminal>()) {
      Vec3 away = spawner->Position() - terminal->Owner()->Position();
      away.y = 0;
      if (!onTheShelf && Length(away) < kByATerminal && Length(away) > 1e-3f) before += Normalized(away) * kNearIt;
    }
    if (InTheHut(spawner->Position())) {
      // Put down in the hut: in by its open side and the gap beside the desk, as the walking way goes out.
      WalkTheWay(player, where, kBeforeTheGap, 0.4f, lost);
      WalkThrough(player, where, {kInTheGap}, 0.4f, lost);
    }
    WalkTheBeach(player, where, before, onTheShelf || before != spawner->Position() ? 0.3f : kNearIt, lost);
    UpToAndCollect(player, where, spawner, lost);
    _hands.ThenWait(0.8);
    // Collect again, as a player presses once more when the first did not take it: what else the first took up, the
    // remote or the toy beside it on the shelf, goes down before.
    for (int press = 0; press < 3; ++press) {
      _hands.ThenDo([this, hand, frog, lost, holds] {
        const auto props = frog ? frog->propManager() : nullptr;
        if (!*lost && !holds() && props && !props->carriedItems().IsEmpty()) _hands.Down(hand, kThrow);
      });
      _hands.ThenWait(0.1);
      _hands.Release(hand, kThrow);
      _hands.ThenWait(0.6);
      _hands.ThenDo([this, hand, lost, holds] {
        if (!*lost && !holds()) _hands.Down(hand, kCollect);
      });
      _hands.ThenWait(0.1);
      _hands.Release(hand, kCollect);
      _hands.ThenWait(0.8);
    }
    // Round the hut's corner onto the sand, if it was taken from the shelf, facing the sea; from about the beach, out
    // onto the open sand before the hut, clear of the terminals.
    if (onTheShelf) {
      WalkThrough(player, where, kOntoTheSand, 0.5f, lost);
    } else if (Flat(spawner->Position(), kHut) < kAboutTheBeach) {
      WalkTheBeach(player, where, kOntoTheSand[1], 0.5f, lost);
      WalkThrough(player, where, {kOntoTheSand[2]}, 0.5f, lost);
    }
  }
  // Strafe draws the arc, and Place puts a crate where it lands.
  auto placed = std::make_shared<int>(0);
  const auto byTheSpawner = [] {
    int count = 0;
    for (const auto& info : FindAllInScenes<game::zvFAPSSpawnInfo>()) count += info->source == "portable_device";
    return count;
  };
  _hands.ThenDo([this, hand, placed, byTheSpawner] {
    _hands.Push(hand, Vec2(0));
    *placed = byTheSpawner();
  });
  _hands.ThenWait(0.5);
  _hands.Hold(hand, kAim);
  _hands.ThenWait(_hands.Uniform(0.4, 1));
  _hands.Press(hand, kPlace);
  _hands.Release(hand, kAim);
  _hands.ThenWait(0.6);
  _hands.ThenDo([placed, byTheSpawner, holds] {
    const bool more = byTheSpawner() > *placed;
    s_devices.spawnerPlaced += more;
    fmt::print("soak: the portable spawner {}\n", more ? "placed" : holds() ? "placed nothing" : "was not taken up");
  });
  // Put down again, on the open sand, so that the hands are free for what comes next.
  _hands.Press(hand, kCollect);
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
  ++s_visits;
  const size_t pick = _hands.Pick({DeskWeight(), WantsTheTerminals() ? 40.0 : 3.0, WantsTheSpawner() ? 40.0 : 3.0, 2});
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
    case 1: PressATerminal(player, where); break;
    case 2: ThrowWithTheSpawner(player, frog, where); break;
    default: {
      // Into a disk that still lies about: a frog's touch takes it. The jetty's is reached up the ramp at its foot.
      const std::optional<Vec3> from = where();
      Ref<SceneObject> nearest;
      for (const auto& disk : FindAllInScenes<game::zvCollectableFAPSDisk>()) {
        const Ref<SceneObject> thing = disk->Owner();
        if (!thing->IsActive() || !from || Flat(thing->Position(), *from) > kAnywhereInTown) continue;
        if (!nearest || Flat(thing->Position(), *from) < Flat(nearest->Position(), *from)) {
          nearest = thing;
        }
      }
      if (!nearest) return Walk();
      WalkTheBeach(player, where, nearest->Position(), kNearIt, std::make_shared<bool>(false));
      _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
      _hands.ThenWait(1);
      return;
    }
  }
  // Once at a terminal or the spawner, the other is a few steps away: it follows while it is still wanted, always
  // until it has placed once. Not after the desk: a frog up from behind it is lost to the walk that would follow.
  if (pick == 0) return;
  if (pick != 1 && WantsTheTerminals() && _hands.Chance(s_devices.terminalPlaced == 0 ? 1 : 0.6)) {
    PressATerminal(player, where);
  }
  if (pick != 2 && WantsTheSpawner() && _hands.Chance(s_devices.spawnerPlaced == 0 ? 1 : 0.6)) {
    ThrowWithTheSpawner(player, frog, where);
  }
}

std::string Watch::CatalogueReport() const {
  const std::string devices = fmt::format(
      "{:>18} {} walks to the mini terminals, {} of them placed; {} to the portable spawner, {} of them placed\n",
      "devices", s_devices.terminalTries, s_devices.terminalPlaced, s_devices.spawnerTries, s_devices.spawnerPlaced);
  if (s_desk.visits == 0) return fmt::format("{:>18} the frog never sat at the desk\n", "desk") + devices;
  return fmt::format(
             "{:>18} {} visits placed {} and took off what stood under the crosshair; the scenes' components {} more "
             "after them than before; {} visits left something that had rolled off\n",
             "desk", s_desk.visits, s_desk.placed, s_desk.grown, s_desk.rolledOff) +
         devices;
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
    for (const auto& info : FindAllInScenes<game::zvFAPSSpawnInfo>()) {
      if (_placed.contains(info.Get())) continue;
      Count(Activity::Placed);
      // What a mini terminal or the portable spawner put there, as it stands in the town.
      if (info->source == "mini_Terminal") Count(Activity::TerminalPlaced);
      if (info->source == "portable_device") Count(Activity::SpawnerPlaced);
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
