// The soak's hands at the works yard's fire: the fuel drum pushed with its valve open lays a trail, a thing of the yard
// goes on the brazier, and a frog lit there runs to the trail's far end and sets it alight as it burns.

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/body/physiology/chaps_behaviour.h"
#include "game/core/objects/object.h"
#include "game/environment/effects/ignition_zone.h"
#include "soak_player.h"

namespace soak {
namespace {

constexpr Vec3 kTheBrazier{47, 0, 100};
constexpr Vec3 kSouthOfTheBrazier{47, 0, 97.5f};  ///< Its open side; a rack's post stands on the east.
constexpr float kOnTheTrail = 0.3f;               ///< Metres from a trail's piece.
constexpr float kTrailsReach = 20;                ///< Metres from the brazier: a frog alight runs no farther.
constexpr double kIntoTheFire = 4;                ///< Seconds of walking into the brazier before it gives up.
constexpr double kOnItsEnd = 4;                   ///< Seconds that it stands on the trail's end, to catch it.
constexpr int kMostTries = 8;

const Gesture kSprint{Key::LeftShift, Control::LeftStickButton, "sprint"};

float Across(const Vec3& one, const Vec3& other) { return Length(Vec3(one.x - other.x, 0, one.z - other.z)); }

bool Alight(const Ref<game::zvAvatar>& frog) {
  return frog && frog->obj() && frog->obj()->chaps() && frog->obj()->chaps()->onFire();
}

/// Of the trail's pieces still unlit within a run of the brazier, the one farthest from the drum: the end laid first.
std::optional<Vec3> FarEnd() {
  const Ref<SceneObject> drum = World::Get().FindByName("fuel drum");
  std::optional<Vec3> farthest;
  for (const auto& piece : FindAllInScenes<game::zvIgnitionZone>()) {
    const Vec3 at = piece->Owner()->Position();
    if (!piece->IsFlammable() || piece->ignited || Across(at, kTheBrazier) > kTrailsReach) continue;
    if (!drum) return at;
    if (!farthest || Across(at, drum->Position()) > Across(*farthest, drum->Position())) farthest = at;
  }
  return farthest;
}

bool AnyPieceAlight() {
  return FindAllInScenes<game::zvIgnitionZone>().IndexWhere([](const auto& piece) { return piece->ignited; }) >= 0;
}

}  // namespace

void SoakPlayer::BackOnItsFeet(const Ref<game::zvAvatar>& frog) {
  constexpr int kMostFrames = 4 * 60;
  const Hand hand = _hand;
  _hands.Then([this, hand, frog, frames = 0]() mutable {
    if (!frog || frog->isDead() || !frog->isLimp() || frames > kMostFrames) {
      if (frames > 0) _hands.Up(hand, kStand);
      return false;
    }
    // Stand, pressed once a second till it is up.
    if (frames % 60 == 30) _hands.Down(hand, kStand);
    if (frames % 60 == 36) _hands.Up(hand, kStand);
    ++frames;
    return true;
  });
}

double SoakPlayer::TrailWeight(bool nearTheWorks) const {
  // Most plans in the town are a walk of a minute or so: the first try comes early in a run.
  if (!_trailLit && _trailTries < kMostTries) return _trailTries == 0 ? 800 : 200;
  return nearTheWorks ? 6 : 0;
}

double SoakPlayer::ViewerWeight() const { return !_viewerSat && _viewerTries < kMostTries ? 150 : 10; }

void SoakPlayer::LightATrail(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog) {
  ++_trailTries;
  const auto where = [frog]() -> std::optional<Vec3> {
    if (!frog || frog->isLimp() || frog->isSeated()) return std::nullopt;
    return frog->controllerManager()->GetCorePosition();
  };
  // With no trail laid, a push of the drum with its valve open lays one first; then a thing of the yard thrown on the
  // brazier. A frog knocked down on the way gets up and goes on.
  if (!FarEnd()) PourFuel(player, frog, true);
  BackOnItsFeet(frog);
  FeedTheBrazier(player, frog);
  BackOnItsFeet(frog);
  // In the fire-proof helmet the frog never catches: it has lit what it threw.
  if (frog && frog->physiology() && frog->physiology()->fireProof) return;
  const auto lost = std::make_shared<bool>(false);
  const Hand hand = _hand;
  WalkTheWay(player, where, kSouthOfTheBrazier, 0.5f, lost);
  // In over the coals until the frog catches.
  _hands.Then([this, hand, player, where, frog, lost, frames = static_cast<int>(kIntoTheFire * 60)]() mutable {
    const std::optional<Vec3> at = *lost ? std::nullopt : where();
    if (!at || --frames <= 0) *lost = true;
    if (*lost || Alight(frog)) return false;
    _hands.Push(hand, StickToward(player, *at, kTheBrazier));
    return true;
  });
  // Then a sprint to the trail's far end, before the frog burns away, and a wait on it till it is incendiary.
  _hands.Hold(hand, kSprint);
  WalkNear(player, where, FarEnd, kOnTheTrail, lost);
  _hands.Release(hand, kSprint);
  _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
  _hands.Then([this, frames = static_cast<int>(kOnItsEnd * 60)]() mutable {
    if (AnyPieceAlight()) _trailLit = true;
    return !_trailLit && --frames > 0;
  });
  _hands.ThenWait(_hands.Uniform(1, 3));
}

}  // namespace soak
