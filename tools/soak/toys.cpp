// The soak's hands for the playground and the north meadow's train, from anywhere in the town: the general hands take
// up a pack, the shed's weapons, the bouncers and the train only when the frog is already near them, which a soak of
// ten minutes seldom brings about. Here the frog walks the town's ways to one of them first.

#include "engine/object/world.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "soak_player.h"

namespace soak {
namespace {

/// The playground's bouncers, each jumped onto from beside it.
constexpr std::string_view kBouncers[] = {"trampoline", "bouncy castle", "mattress pile", "rubber floor"};
/// The balloon pack's booth, the last of the three (`kPackBooths` in the general hands).
constexpr int kBalloonBooth = 2;
constexpr float kAnywhereInTheTown = 500;  ///< Metres: a bouncer is walked to from however far.

/// Where the frog is while it walks, or nothing once it is limp or seated.
std::function<std::optional<Vec3>()> OnFoot(const Ref<game::zvAvatar>& frog) {
  return [frog]() -> std::optional<Vec3> {
    if (!frog || frog->isLimp() || frog->isSeated()) return std::nullopt;
    return frog->controllerManager()->GetCorePosition();
  };
}

}  // namespace

void SoakPlayer::PlayWithTheToys(const Ref<game::zvPlayer>& player, const Ref<game::zvAvatar>& frog) {
  switch (_hands.Pick({3, 2, 3, 3, 2})) {
    case 0: TakeAPack(player, frog, _hands.Number(0, kBalloonBooth - 1)); break;  // The jet pack or the fly pack.
    case 1: TakeAPack(player, frog, kBalloonBooth); break;                        // Balloons tied, and one let go.
    case 2: FireInTheShed(player, frog); break;
    case 3: {
      std::vector<Ref<SceneObject>> bouncers;
      for (const std::string_view name : kBouncers) {
        if (const Ref<SceneObject> bouncer = World::Get().FindByName(name)) bouncers.push_back(bouncer);
      }
      const Ref<SceneObject> bouncer =
          bouncers.empty() ? nullptr : bouncers[_hands.Number(0, static_cast<int>(bouncers.size()) - 1)];
      if (!bouncer) return Walk();
      GoToTheNearest(player, OnFoot(frog), {bouncer}, kJump, kAnywhereInTheTown);
      _hands.ThenWait(_hands.Uniform(1, 4));
      break;
    }
    default: RideTheTrain(player, frog); break;
  }
}

}  // namespace soak
