#include "engine/render/renderer.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/players/player_management.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/controllers/melee_prop_controller.h"
#include "game/props/prop_fixing_asset.h"
#include "game/props/prop_item.h"
#include "play/play_test.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {
namespace {

/// A player at the keys, with the frog standing by the things laid out at the west side of the square.
class SquareThings : public Play {
 protected:
  static constexpr float kNearRow = -35;  ///< Of the two rows of them, the one nearer the fountain.

  /// Stands the frog a metre east of the thing that lies in the near row at `z`, facing it, and picks it up by
  /// Collect. Answers the thing, which is found where the town laid it.
  Ref<zvPropItem> PickUpAt(float z) {
    const Vec3 at(kNearRow, 0.2f, z);
    frog = PickTheGreenFrogByKeys(at + Vec3(1, -0.05f, 0), FromEuler(0, 270, 0));
    if (!frog) return nullptr;
    RunSeconds(1);
    Ref<zvPropItem> nearest;
    for (const auto& prop : FindAllInScenes<zvPropItem>()) {
      if (!nearest || Distance(prop->Owner()->Position(), at) < Distance(nearest->Owner()->Position(), at)) {
        nearest = prop;
      }
    }
    Press(Key::E);
    RunSeconds(0.7);
    return nearest;
  }

  /// Holds Strafe as a player asks a carton for the next thing.
  void TakeOneOut() {
    MouseDown(Mouse::Right);
    RunSeconds(0.7);
    MouseUp(Mouse::Right);
  }

  template <class Kind>
  bool InTheOtherHand() const {
    const auto fixing = frog->propManager()->GetFixingAtLocation(zvPropFixingLocation::Left_Hand);
    return fixing && fixing->currentProp && fixing->currentProp->Get<Kind>();
  }

  Ref<zvAvatar> frog;
};

/// One of the things to swing, by where it lies in the near row.
struct Swung {
  float z;
  std::string_view name;
};
void PrintTo(const Swung& swung, std::ostream* out) { *out << swung.name; }

class SquareSwung : public SquareThings, public ::testing::WithParamInterface<Swung> {};

TEST_P(SquareSwung, IsPickedUpAndSwungByKeys) {
  const auto& [z, name] = GetParam();
  const auto thing = PickUpAt(z);
  ASSERT_TRUE(thing && frog);
  EXPECT_EQ(thing->Owner()->Name(), name) << "the town laid it there";
  ASSERT_TRUE(thing->fixing) << "in the hand";
  const auto melee = thing->Get<zvMeleePropController>();
  ASSERT_TRUE(melee);
  int swings = 0;
  melee->OnUseProp.Add([&swings] { ++swings; });
  Press(Key::F);
  RunFrames(3);
  EXPECT_EQ(swings, 1) << "Attack swings it";
  EXPECT_EQ(frog->controllerManager()->activeControllerName, "shove_projectile_animated");
  Picture(fmt::format("square_{}_swung", name));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SquareSwung,
                         ::testing::Values(Swung{-100.5f, "axe"}, Swung{-102, "sword"}, Swung{-103.5f, "knife"},
                                           Swung{-105, "wrench"}, Swung{-106.5f, "keyboard"}, Swung{-108, "fish"},
                                           Swung{-109.5f, "egg"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SquareThings, AnUmbrellaOpensWhileShootIsHeldAndClosedSwings) {
  const auto umbrella = PickUpAt(-111);
  ASSERT_TRUE(umbrella && umbrella->fixing) << "in the hand";
  const auto controller = umbrella->Get<zvUmbrellaPropController>();
  ASSERT_TRUE(controller);
  MouseDown();
  RunSeconds(0.6);
  EXPECT_TRUE(controller->isOpen);
  EXPECT_TRUE(umbrella->Owner()->Find("model/open")->IsActive()) << "the canopy is up";
  EXPECT_FALSE(umbrella->Owner()->Find("model/closed")->IsActive());
  Picture("square_umbrella_open");
  MouseUp();
  RunFrames(3);
  EXPECT_FALSE(controller->isOpen) << "let go, it closes";
  EXPECT_TRUE(umbrella->Owner()->Find("model/closed")->IsActive());
  int swings = 0;
  controller->OnUseProp.Add([&swings] { ++swings; });
  Press(Key::F);
  RunFrames(3);
  EXPECT_EQ(swings, 1) << "closed, Attack swings it";
}

TEST_F(SquareThings, AnEggCartonOpensAndHandsAnEggToTheOtherHand) {
  const auto carton = PickUpAt(-112.5f);
  ASSERT_TRUE(carton && carton->fixing) << "in the hand";
  const auto controller = carton->Get<zvEggCartonPropController>();
  ASSERT_TRUE(controller);
  ASSERT_FALSE(InTheOtherHand<zvEggPropController>());
  TakeOneOut();
  EXPECT_TRUE(InTheOtherHand<zvEggPropController>()) << "Strafe takes an egg out";
  EXPECT_EQ(controller->currentAmmo, 1);
  EXPECT_FALSE(carton->Owner()->Find("model/egg_1")->Get<Renderer>()->IsEnabled()) << "and it is gone from the box";
  EXPECT_NE(controller->cartonLid->LocalRotation(), controller->closedT->LocalRotation()) << "the lid opened";
  Picture("square_egg_carton");
}

TEST_F(SquareThings, AFishBoxHandsAFishToTheOtherHand) {
  const auto box = PickUpAt(-114);
  ASSERT_TRUE(box && box->fixing) << "in the hand";
  const auto controller = box->Get<zvCartonPropController>();
  ASSERT_TRUE(controller);
  TakeOneOut();
  EXPECT_TRUE(InTheOtherHand<zvFishPropController>()) << "Strafe takes a fish out";
  EXPECT_EQ(controller->currentAmmo, 1);
  EXPECT_FALSE(box->Owner()->Find("model/fish_1")->Get<Renderer>()->IsEnabled()) << "and it is gone from the box";
}

}  // namespace
}  // namespace game
