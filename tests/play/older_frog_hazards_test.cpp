#include "play/older_frog_on_its_feet.h"
#include "support/picture.h"
#include "support/visible_text.h"

namespace game {
namespace {

/// The Balance Room's frog, walked to the updraft and the bite zone behind the walls on the north side of the hall.
class OlderFrogHazards : public OlderFrogOnItsFeet {};

TEST_F(OlderFrogHazards, TheUpdraftLiftsTheFrogThatWalksIntoIt) {
  ASSERT_TRUE(WalkThrough({kClear, {20, 0, 24}, {17, 0, 31}, {17, 0, 34}}));
  const Vec3 grate{10, 0, 34};
  float highest = -kInfinity;
  (void)RunUntil(
      [&] {
        pad->PushLeftStick(StickFor(grate - Location(), 0.6f));
        highest = std::max(highest, Location().y);
        return Across(grate, Location()) < 1.2f;
      },
      10);
  pad->PushLeftStick({0, 0});
  RunWatching(1, [&] { highest = std::max(highest, Location().y); });
  EXPECT_GT(highest, 1.2f) << "walking into the draught, the frog is taken up off the floor";
  EXPECT_LT(highest, Find("updraft")->Find("draught")->Position().y) << "and not past the draught's top";
  Picture("older_frog_in_the_updraft");
}

TEST_F(OlderFrogHazards, TheBiteZoneKillsTheFrogThatWalksIn) {
  ASSERT_TRUE(WalkThrough({kClear, {20, 0, 24}, {0, 0, 27}, {-8, 0, 30}}));
  // On into the pit, until the jaws take it.
  const Vec3 pit{-12, 0, 34};
  const bool taken = RunUntil(
      [&] {
        if (frog->HasBeenKilled()) return true;
        pad->PushLeftStick(StickFor(pit - Location(), 0.6f));
        return false;
      },
      6);
  pad->PushLeftStick({0, 0});
  ASSERT_TRUE(taken) << "the jaws take it";
  RunSeconds(0.5);
  EXPECT_TRUE(FindText("Wasted...")) << DescribeScreen();
  Picture("older_frog_bitten");
}

}  // namespace
}  // namespace game
