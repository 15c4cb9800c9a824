#include "engine/physics/queries.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/prop_item.h"
#include "game/ui/ui_display.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

/// A player at the keys who takes the phone's Travel from the town to the town.
class Travelling : public Play {
 protected:
  void Travel() {
    OpenTheTravelPage();
    ASSERT_TRUE(WaitForText("Voveriz Shire"));
    Press(Key::Return);  // The town it is in comes first on the list.
  }

  static Vec3 Where(const Ref<zvAvatar>& frog) { return frog->controllerManager()->GetCorePosition(); }
};

TEST_F(Travelling, FromTheTownToTheTownTheFrogStandsOnTheGround) {
  constexpr float kMostAboveGround = 1.5f;  // Metres from the frog's middle down to the ground it stands on.
  constexpr int kLaunchTenths = 80;         // A long sprint ends in a launch of its own.
  const Ref<zvAvatar> frog = PickTheGreenFrogByKeys({-2.4f, 0.05f, 6.8f}, kIdentity);  // Facing a row of cones.
  ASSERT_TRUE(frog);
  struct Start {
    const char* name;
    std::function<void()> before;  ///< What the frog does before it travels.
  };
  const Start starts[] = {{"carrying_a_cone_on_its_back",
                           [&] {
                             RunSeconds(1);
                             Press(Key::E);
                             RunSeconds(1);
                             Press(Key::H);
                             RunSeconds(1);
                             ASSERT_TRUE(frog->propManager() && !frog->propManager()->carriedItems().IsEmpty())
                                 << "a cone";
                             EXPECT_TRUE(frog->propManager()->carriedItems()[0]->IsHolstered()) << "on its back";
                           }},
                          {"on_foot", [this] { Hold(Key::W, 2); }},
                          {"in_flight", [&] {
                             KeyDown(Key::W);
                             KeyDown(Key::LeftShift);
                             for (int tenth = 0; tenth < kLaunchTenths && !frog->isLimp(); ++tenth) RunSeconds(0.1);
                             KeyUp(Key::LeftShift);
                             KeyUp(Key::W);
                             EXPECT_TRUE(frog->isLimp()) << "launched";
                           }}};
  for (const Start& start : starts) {
    start.before();
    Travel();
    RunSeconds(1);
    Hold(Key::W, 0.5);  // A step makes the frog its own again.
    RunSeconds(1.5);
    const Vec3 at = Where(frog);
    bool onTheGround = false;
    for (const RayHit& hit : CastRayAll(at, -kUp, kMostAboveGround)) {
      onTheGround |= !hit.body && !hit.object->IsWithin(frog->Owner());
    }
    EXPECT_TRUE(onTheGround) << start.name << ": the ground is just below the frog, at " << fmt::format("{}", at);
    EXPECT_FALSE(frog->isLimp()) << start.name;
    RunSeconds(2);
    EXPECT_LT(Distance(Where(frog), at), 0.1f) << start.name << ": and it stays there";
    Picture(fmt::format("travelled_{}", start.name));
  }
}

}  // namespace
}  // namespace game
