#include "game/avatar/controllers/avatar_controller_manager.h"
#include "play/on_foot_in_town.h"

namespace game {
namespace {

/// A low ledge of the town that the walking way crosses, walked at by the keys straight from below.
struct Ledge {
  const char* name;
  Vec3 from;                         ///< Where the frog starts, a few strides short of it on the low side.
  Vec3 onto;                         ///< A point beyond it that the frog walks to.
  float rise;                        ///< Metres from the ground below to its top where the frog crosses.
  bool (*isBeyond)(const Vec3& at);  ///< Whether the frog stands past its edge.
};

const Ledge kLedges[] = {
    // The square's paving, by the corner of the ice cream shop and on its south side.
    {"SquaresNorthRim", {-10.7f, 0.05f, -88.3f}, {-10.7f, 0, -92}, 0.14f, [](const Vec3& at) { return at.z < -90.4f; }},
    {"SquaresSouthRim",
     {-11.4f, 0.05f, -127.8f},
     {-11.4f, 0, -124},
     0.14f,
     [](const Vec3& at) { return at.z > -125.6f; }},
    // The west side of the slope at the jetty's foot, from the sand, where the slope meets the deck.
    {"JettysFoot", {36.8f, 0.05f, -199.3f}, {40.5f, 0, -199.3f}, 0.23f, [](const Vec3& at) { return at.x > 38.9f; }},
};

class LowLedges : public OnFootInTown, public ::testing::WithParamInterface<Ledge> {};

TEST_P(LowLedges, AFrogWalkedStraightAtOneByTheKeysStepsUpOntoItWithinAFewSeconds) {
  const Ledge& ledge = GetParam();
  const Vec3 way = Normalized((ledge.onto - ledge.from) * Vec3(1, 0, 1));
  Join(ledge.from, AngleAxis(Degrees(std::atan2(way.x, way.z)), kUp));
  const float below = FrogAt().y;
  const auto isUp = [&] { return ledge.isBeyond(FrogAt()) && FrogAt().y > below + ledge.rise - 0.05f; };
  EXPECT_TRUE(WalkTheKeysToward([this] { return FrogAt(); }, ledge.onto, isUp, 4))
      << fmt::format("stopped at {}, {:.2f} m above the ground below", FrogAt(), FrogAt().y - below);
  EXPECT_EQ(frog->controllerManager()->activeControllerName, "walking_controller") << "on its feet";
}

INSTANTIATE_TEST_SUITE_P(InTown, LowLedges, ::testing::ValuesIn(kLedges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
