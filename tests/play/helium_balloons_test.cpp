#include <vector>

#include "engine/physics/joint.h"
#include "game/mechanics/physics/attachments.h"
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
    RunSeconds(0.4);
  }

  Ref<zvPropItem> can;
  Ref<zvHeliumCannisterPropController> helium;
};

TEST_F(HeliumBalloons, InTheHandEachJumpTiesABalloonToTheCanisterAndDroppingItFreesThemAll) {
  for (int press = 0; press < 3; ++press) PressJump();
  ASSERT_EQ(helium->attachments.Count(), 3);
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

  const List<Ref<zvAttachment>> tied = helium->attachments;
  Press(Key::E);  // Collect lets go of it.
  RunSeconds(0.5);
  EXPECT_FALSE(Holds(can));
  for (const auto& balloon : tied) EXPECT_TRUE(balloon->released) << "dropping it frees them all";
  EXPECT_TRUE(helium->attachments.IsEmpty());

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
  for (int press = 1; press < 29; ++press) PressJump();
  EXPECT_EQ(helium->addedBalloons, 29);
  EXPECT_FALSE(helium->isExploded);
  PressJump();
  EXPECT_TRUE(!helium || helium->isExploded) << "the 30th press bursts it";
  RunSeconds(1);
  EXPECT_TRUE(!can || !can->Owner()->IsActive()) << "and it is gone";
}

}  // namespace
}  // namespace game
