#include "play/props_in_town.h"

namespace game {
namespace {

/// A player whose green frog's home lies below a world's ground, as if the frog had slipped through it there.
class BelowTheWorld : public PropsInTown {};

TEST_F(BelowTheWorld, EveryWorldTakesAFrogThatSlipsBelowItsGroundAwayFromTheFloorUnderIt) {
  // Each world's floor of last resort lies below where `under` is: where an aircraft or the lander is flown off its
  // edge, it takes the frog and holds its body above 40 m down. Under the town, walled in by the sea, only what
  // slips through its ground falls, and the floor is deeper.
  const struct {
    std::string_view world;
    Vec3 under;
    float deepest;  // m: where the body may come to rest
  } cases[] = {
      {"VoverizShire_Core", {0, -55, -8}, -80},
      {"VoverizShire_Core", {1500, -55, -1500}, -80},  // far out to sea, past the walls
      {"Snow_Core", {-60, -55, 120}, -80},
      {"Blood_Core", {90, -55, -210}, -80},
      {"FlightSchool_Core", {0, -12, -8}, -40},
      {"FlightSchool_Core", {-4500, -12, 4500}, -40},  // where an aircraft flown on past the fields comes down
      {"Moon_Core", {0, -12, 40}, -40},
      {"Moon_Core", {4500, -12, -4500}, -40},  // where the lander flown off the plain comes down
      {"Zubrel_SummerGamesIsland_Core", {120, -12, -150}, -40},
      {"Sewer_Core", {-72, -12, -3}, -40},
  };
  for (const auto& [world, under, deepest] : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", world, under));
    StartAt(under, 0, world);
    EXPECT_TRUE(RunUntil([&] { return frog->isDead(); }, 3)) << "what lies below the world kills it";
    float lowest = Where().y;
    EXPECT_TRUE(RunUntil(
        [&] {
          lowest = std::min(lowest, Where().y);
          return Controller() == "hidden_controller";
        },
        15))
        << "and takes it away, as " << Controller() << " at " << fmt::to_string(Where());
    EXPECT_TRUE(frog->requiresRespawn) << "to come back at its home";
    EXPECT_GT(lowest, deepest) << "it lies on the floor below until then";
  }
}

}  // namespace
}  // namespace game
