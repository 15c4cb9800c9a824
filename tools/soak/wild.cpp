// The soak's hands among the townsfolk's pastimes: over to the egg stall by the park gate and onto its pad, which
// starts an egg hunt on the NPC frogs of the awake quarters; and in the worlds of the phone's worlds app, after their
// snowmen, skeletons and zombies, which a frog's touch fells or wakes.

#include "engine/object/world.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/npc/creatures/mesh_agent.h"
#include "game/npc/creatures/zombie_controller.h"
#include "soak_player.h"

namespace soak {
namespace {

/// However far: a world's crowd may walk a street across the town.
constexpr float kAcrossTheTown = 500;
/// Visits to the worlds in a run before they draw the frog no more than the rest, and the most tries for them.
constexpr int kWorldVisitsWanted = 8;
/// Visits before which they draw it most: a run of a few minutes has only a score of walks in the town.
constexpr int kFirstWorldVisits = 3;
constexpr int kMostWorldTries = 24;
/// How many creatures it goes after in a row, once it is after them.
constexpr int kFewestInARow = 3;
constexpr int kMostInARow = 10;
/// How much nearer a walk that lost its way must have brought the frog for it to go on to the next.
constexpr float kNeared = 10;
/// Presses of Stand, a second apart, for a frog knocked over in a row to get up before it goes on.
constexpr int kMostStandPresses = 6;
/// The chance that it goes on by the phone to a world after the last of a row.
constexpr double kOnToAnotherWorld = 0.5;
/// The chance that, with no crowd about, it goes on by the phone to a world with one.
constexpr double kOnFromTheZombies = 0.6;

}  // namespace

double SoakPlayer::WorldsWeight() const {
  if (_worldTries >= kMostWorldTries || _worldVisits >= kWorldVisitsWanted) return 16;
  return _worldVisits < kFirstWorldVisits ? 800 : 100;
}

void SoakPlayer::FellACreature(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog, int more) {
  if (more < 0) more = _hands.Number(kFewestInARow, kMostInARow) - 1;
  const auto where = [frog]() -> std::optional<Vec3> {
    if (!frog || frog->isLimp() || frog->isSeated()) return std::nullopt;
    return frog->controllerManager()->GetCorePosition();
  };
  const std::optional<Vec3> from = where();
  if (!from) return Walk();
  Ref<SceneObject> nearest;
  float best = kAcrossTheTown;
  for (const auto& agent : FindAllInScenes<game::zvAgentCrowd>()) {
    const Ref<SceneObject> owner = agent->Owner();
    const float distance = Length(Vec3(owner->Position().x - from->x, 0, owner->Position().z - from->z));
    if (!agent->isKilled && owner->IsActive() && distance < best) {
      best = distance;
      nearest = owner;
    }
  }
  if (!nearest) {
    // With no crowd about, as in the sewer, now and then on by the phone to a world that has one.
    if (_hands.Chance(kOnFromTheZombies)) return OnToAnotherWorld(true);
    std::vector<Ref<SceneObject>> zombies;
    for (const auto& zombie : FindAllInScenes<game::zvZombieController>()) zombies.push_back(zombie->Owner());
    return GoToTheNearest(player, where, zombies, kJump, kAcrossTheTown);
  }
  const auto lost = std::make_shared<bool>(false);
  // By the town's ways to where it walks, then after it as it goes, into it; one that falls meanwhile is done with.
  WalkTheWay(player, where, nearest->Position(), 3, lost);
  WalkNear(
      player, where,
      [nearest, where] { return nearest && nearest->IsActive() ? std::optional(nearest->Position()) : where(); }, 0.4f,
      lost);
  const Hand hand = _hand;
  _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
  if (_hands.Chance(0.3)) _hands.Press(hand, kJump);
  _hands.ThenWait(_hands.Uniform(0.5, 2));
  // On to the next while this one was reached, or at least neared; the crowd makes new ones as its members fall.
  // After the last, now and then on by the phone to another of the worlds.
  _hands.ThenDo([this, player, frog, more, lost, where, aim = nearest->Position(), best] {
    const std::optional<Vec3> at = where();
    const bool neared = at && Length(Vec3(aim.x - at->x, 0, aim.z - at->z)) < best - kNeared;
    if (more > 0 && (!*lost || neared)) return GetUpAndFell(player, frog, more - 1, kMostStandPresses);
    if (more == 0 && !*lost && _hands.Chance(kOnToAnotherWorld)) OnToAnotherWorld(false);
  });
}

void SoakPlayer::GetUpAndFell(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog, int more,
                              int presses) {
  // One that knocked the frog over as it fell: Stand until the frog is up, then after the next.
  if (frog && frog->isLimp() && presses > 0) {
    _hands.Press(_hand, kStand);
    _hands.ThenWait(1);
    _hands.ThenDo([this, player, frog, more, presses] { GetUpAndFell(player, frog, more, presses - 1); });
    return;
  }
  FellACreature(player, frog, more);
}

void SoakPlayer::OnToAnotherWorld(bool withACrowd) {
  ++_worldTries;
  OpenPhone();
  // The worlds app lists the snow, the blood and the sewer, in that order; the first two have crowds.
  VisitAWorld(_hands.Number(0, withACrowd ? 1 : 2));
  _hands.ThenWait(1);
}

double SoakPlayer::EggHuntWeight() const {
  constexpr int kEagerTries = 2;
  return _eggHuntTries < kEagerTries ? 60 : 8;
}

void SoakPlayer::StartAnEggHunt(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog) {
  const Ref<SceneObject> stall = World::Get().FindByName("egg stall");
  const Ref<SceneObject> pad = stall ? stall->Find("pad") : nullptr;
  if (!pad) return Walk();
  ++_eggHuntTries;
  const auto where = [frog]() -> std::optional<Vec3> {
    if (!frog || frog->isLimp() || frog->isSeated()) return std::nullopt;
    return frog->controllerManager()->GetCorePosition();
  };
  const auto lost = std::make_shared<bool>(false);
  // Up to the stall, then over its pad and a little beyond, and a look at the hunt.
  WalkTheWay(player, where, pad->Position() + pad->Forward() * 2.5f, 1, lost);
  WalkThrough(player, where, {pad->Position(), pad->Position() + pad->Right() * 1.5f}, 0.5f, lost);
  _hands.ThenWait(_hands.Uniform(3, 12));
}

}  // namespace soak
