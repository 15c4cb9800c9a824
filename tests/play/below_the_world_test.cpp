#include "play/props_in_town.h"

namespace game {
namespace {

/// A player whose green frog's home lies below a world's ground, as if the frog had slipped through it there.
class BelowTheWorld : public PropsInTown {};

TEST_F(BelowTheWorld, EveryWorldTakesAFrogThatSlipsBelowItsGroundAwayBeforeFortyMetresDown) {
  const struct {
    std::string_view world;
    Vec3 under;
  } cases[] = {
      {"VoverizShire_Core", {0, -20, -8}},
      {"VoverizShire_Core", {1500, -20, -1500}},  // far out to sea, past the walls
      {"Snow_Core", {-60, -20, 120}},
      {"Blood_Core", {90, -20, -210}},
      {"FlightSchool_Core", {0, -12, -8}},
      {"FlightSchool_Core", {-4500, -12, 4500}},  // where an aircraft flown on past the fields comes down
      {"Moon_Core", {0, -12, 40}},
      {"Moon_Core", {4500, -12, -4500}},  // where the lander flown off the plain comes down
      {"Zubrel_SummerGamesIsland_Core", {120, -12, -150}},
      {"Sewer_Core", {-72, -12, -3}},
  };
  for (const auto& [world, under] : cases) {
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
    EXPECT_GT(lowest, -40) << "it lies on the floor below until then";
  }
}

}  // namespace
}  // namespace game
