// The soak's hands at the works yard's fire: a frog lit at the brazier that walks on to the fuel trail's nearest
// piece still unlit, and sets it alight as it burns.

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/environment/effects/ignition_zone.h"
#include "soak_player.h"

namespace soak {
namespace {

constexpr Vec3 kTheBrazier{47, 0, 100};
constexpr float kIntoTheCoals = 0.4f;  ///< Metres from its middle: a frog this near catches.
constexpr float kOnTheTrail = 0.3f;    ///< Metres from a trail's piece.
constexpr float kTrailsReach = 20;     ///< Metres from the brazier: a frog alight walks no farther.

float Across(const Vec3& one, const Vec3& other) { return Length(Vec3(one.x - other.x, 0, one.z - other.z)); }

}  // namespace

void SoakPlayer::LightATrail(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog) {
  const auto where = [frog]() -> std::optional<Vec3> {
    if (!frog || frog->isLimp() || frog->isSeated()) return std::nullopt;
    return frog->controllerManager()->GetCorePosition();
  };
  const auto unlit = [] {
    std::optional<Vec3> nearest;
    for (const auto& piece : FindAllInScenes<game::zvIgnitionZone>()) {
      const Vec3 at = piece->Owner()->Position();
      if (!piece->IsFlammable() || Across(at, kTheBrazier) > kTrailsReach) continue;
      if (!nearest || Across(at, kTheBrazier) < Across(*nearest, kTheBrazier)) nearest = at;
    }
    return nearest;
  };
  // With no trail laid, a push of the drum lays one first.
  if (!unlit()) return PourFuel(player, frog);
  const auto lost = std::make_shared<bool>(false);
  WalkTheWay(player, where, kTheBrazier, kIntoTheCoals, lost);
  WalkNear(player, where, unlit, kOnTheTrail, lost);
  _hands.ThenDo([this, hand = _hand] { _hands.Push(hand, Vec2(0)); });
  _hands.ThenWait(_hands.Uniform(1, 3));
}

}  // namespace soak
