/*
 * Plays a frog with a helium canister and checks how balloons are tied on, let go and, after too
 * many presses, burst the canister. A Jump press ties one balloon, and the canister's attachments
 * hold those still tied, oldest first, so index 0 is the one that Stand frees next. The first
 * fixture has the canister in the hand when its tests begin. The second sets nothing up, so its
 * test spawns a canister, picks it up and holsters it before running through the arch.
 */
#include <vector>

#include "engine/physics/joint.h"
#include "game/mechanics/physics/attachments.h"
#include "game/mechanics/travel/teleport.h"
#include "game/props/controllers/cannister_prop_controllers.h"
#include "play/props_in_town.h"

namespace game {
namespace {

/// A frog at the stall that has taken the helium canister off the table.
class HeliumBalloons : public PropsInTown {
 protected:
  void SetUp() override {
    Play::SetUp();
    StartAt({-45.5f, 0.05f, 102.9f});
    can = Nearest<zvPropItem>({-45.5f, 1, 104});
    ASSERT_TRUE(can);
    helium = can->Get<zvHeliumCannisterPropController>();
    ASSERT_TRUE(helium && PickUp(can));
  }
  void PressJump() {
    Press(Key::Space);
    // Spaces the presses out, so that the balloon is tied before the caller counts or presses
    // again.
    RunSeconds(0.4);
  }

  Ref<zvPropItem> can;
  Ref<zvHeliumCannisterPropController> helium;
};

TEST_F(HeliumBalloons, InTheHandEachJumpTiesABalloonToTheCanisterAndDroppingItFreesThemAll) {
  for (int press = 0; press < 3; ++press) PressJump();
  ASSERT_EQ(helium->attachments.Count(), 3);
  // The first balloon hangs at index 1, not 0. Its joint keeps the anchor in the canister's own
  // space, so it is turned into a world point before the two are compared.
  const auto second = helium->fixlocations[1];
  const auto first = helium->attachments[0];
  EXPECT_EQ(first->rb, can->body()) << "tied to the canister itself";
  EXPECT_LT(Distance(first->rb->Owner()->PointToWorld(first->cf->ConnectedAnchor()), second->Position()), 0.05f)
      << "the first at its second valve";
  RunSeconds(1);
  Picture("helium_balloons_in_hand");

  Press(Key::C);
  RunSeconds(0.3);
  EXPECT_EQ(helium->attachments.Count(), 2) << "Stand lets the oldest go";
  EXPECT_TRUE(first->released);

  // Read before the drop, which must leave the canister's list empty. These are the second and
  // third balloons, as Stand has freed the first.
  const List<Ref<zvAttachment>> tied = helium->attachments;
  Press(Key::E);  // Collect lets go of it.
  RunSeconds(0.5);
  EXPECT_FALSE(Holds(can));
  for (const auto& balloon : tied) EXPECT_TRUE(balloon->released) << "dropping it frees them all";
  EXPECT_TRUE(helium->attachments.IsEmpty());

  // The balloons start at different heights, so the rise of each is measured from its own start.
  std::vector<float> heights;
  for (const auto& balloon : tied) heights.push_back(balloon->Owner()->Position().y);
  RunSeconds(2);
  for (int i = 0; i < tied.Count(); ++i) {
    EXPECT_GT(tied[i]->Owner()->Position().y - heights[i], 1) << "freed balloon " << i << " rises";
  }
  EXPECT_LT(can->Owner()->Position().y, 1) << "and the canister stays down";
}

TEST_F(HeliumBalloons, OnTheBackTheBalloonsTieToTheFrogAndTheThirtiethPressBurstsIt) {
  Press(Key::H);
  RunSeconds(0.5);
  ASSERT_TRUE(can->IsHolstered());
  PressJump();
  ASSERT_EQ(helium->attachments.Count(), 1);
  const auto balloon = helium->attachments[0];
  EXPECT_NE(balloon->rb, can->body()) << "not to the canister";
  EXPECT_TRUE(balloon->rb && balloon->rb->Owner()->IsWithin(frog->Owner())) << "but to the frog";
  // Starts at 1 because one balloon is tied already: 1 + 28 presses make 29, the last count at
  // which the canister holds.
  for (int press = 1; press < 29; ++press) PressJump();
  EXPECT_EQ(helium->addedBalloons, 29);
  EXPECT_FALSE(helium->isExploded);
  PressJump();
  // Bursting may take the controller away, so an empty reference counts as burst too, and it has
  // to be tested before the flag is read.
  EXPECT_TRUE(!helium || helium->isExploded) << "the 30th press bursts it";
  RunSeconds(1);
  EXPECT_TRUE(!can || !can->Owner()->IsActive()) << "and it is gone";
}

/// A frog that runs through the yard's arch to the promenade with a balloon tied on from the canister on its back:
/// the rope, drawn past 3 m at once, lets the balloon go by the arch.
class HeliumBalloonsThroughTheArch : public PropsInTown {};

TEST_F(HeliumBalloonsThroughTheArch, ABalloonWhoseRopeIsDrawnPastThreeMetresLetsGo) {
  constexpr Vec3 kArch{16, 0, 168};
  StartAt(kArch + Vec3(0, 0.05f, -9));
  const auto can = Spawn(R"({"template": "props/helium_canister"})");
  can->SetPosition(Where() + Vec3(0, 0.4f, 0.9f));
  RunSeconds(0.5);
  ASSERT_TRUE(PickUp(can->Get<zvPropItem>()));
  const auto helium = can->Get<zvHeliumCannisterPropController>();
  Press(Key::H);
  RunSeconds(0.5);
  ASSERT_TRUE(can->Get<zvPropItem>()->IsHolstered());
  // Each Jump ties one on and throws the frog limp; Stand lets the oldest go and puts it on its feet.
  for (int press = 0; press < 2; ++press) {
    Press(Key::Space);
    RunSeconds(0.4);
  }
  ASSERT_EQ(helium->attachments.Count(), 2);
  // The newer of the two: Stand frees index 0, so this one is still tied for the run.
  const auto balloon = helium->attachments[1];
  Press(Key::C);
  ASSERT_TRUE(RunUntil([&] { return Controller() == "walking_controller"; }, 5)) << "up again";
  ASSERT_EQ(helium->attachments.Count(), 1);
  ASSERT_FALSE(balloon->released);
  const auto arch = Find("travel/arch")->Get<zvCabinTeleport>();
  KeyDown(Key::W);
  KeyDown(Key::LeftShift);
  const bool through = RunUntil([&] { return !arch->cabinObjects.IsEmpty(); }, 8);
  KeyUp(Key::LeftShift);
  KeyUp(Key::W);
  ASSERT_TRUE(through) << "through the arch, the frog at " << fmt::format("{}", Where()) << " " << Controller();
  RunSeconds(0.5);
  EXPECT_TRUE(balloon->released) << "the rope drawn across the town lets go";
  // The height is multiplied away, since the freed balloon climbs and would soon be more than 6 m
  // from the arch's foot.
  EXPECT_LT(Length((balloon->Owner()->Position() - kArch) * Vec3(1, 0, 1)), 6) << "and the balloon stays by the arch";
  const float height = balloon->Owner()->Position().y;
  RunSeconds(1.5);
  EXPECT_GT(balloon->Owner()->Position().y - height, 1) << "rising alone";
}

}  // namespace
}  // namespace game
