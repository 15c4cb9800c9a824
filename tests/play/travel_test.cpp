#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/portaloo_avatar_controller.h"
#include "game/core/objects/object.h"
#include "game/mechanics/travel/teleport.h"
#include "game/npc/bots/bot.h"
#include "game/props/avatar_prop_manager.h"
#include "game/wraps/rigs/character_rig.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

/// Metres between two points across the ground.
float Across(const Vec3& a, const Vec3& b) { return Length(Vec3(a.x - b.x, 0, a.z - b.z)); }

/// A player at the keys in the yard beyond the car park, by its toilets, pipe, pads and arch.
class Travel : public Play {
 protected:
  static constexpr Vec3 kPlainToilet{8, 0, 142};  ///< Its doorway faces south.
  static constexpr Vec3 kYardPad{9, 0, 158};
  static constexpr Vec3 kSquarePad{-28, 0.14f, -122};
  static constexpr Vec3 kArch{16, 0, 168};
  static constexpr Vec3 kLanding{20, 0, -192.5f};  ///< Facing east along the promenade.

  Ref<zvAvatar> PickTheFrogAt(const Vec3& at) {
    frog = PickTheGreenFrogByKeys(at, kIdentity);  // Facing north.
    if (frog) RunSeconds(1);
    return frog;
  }
  std::string ActiveId() const { return frog->controllerManager()->activeControllerName; }
  Ref<zvAvatarController> Active() const { return frog->controllerManager()->activeController; }
  Vec3 Where() const { return frog->controllerManager()->GetCorePosition(); }
  /// Walks north until the frog is in the hands of another controller than its walk, or `seconds` have passed.
  bool WalkInto(double seconds) {
    return WalkTheKeysToward([&] { return Where(); }, Where() + Vec3(0, 0, 20),
                             [&] { return ActiveId() == "scene_controller"; }, seconds);
  }
  template <class Controller>
  static Ref<Controller> Named(std::string_view path) {
    const auto object = Find(path);
    return object ? object->Get<Controller>() : nullptr;
  }

  Ref<zvAvatar> frog;
};

TEST_F(Travel, AToiletServesTheWayOutAtTwoSecondsAndTheTravelPageKeepsIt) {
  ASSERT_TRUE(PickTheFrogAt(kPlainToilet - Vec3(0, -0.05f, 2.2f)));
  const auto toilet = Named<zvPortalooAvatarController>("travel/toilets/toilet");
  ASSERT_TRUE(toilet);
  ASSERT_TRUE(WalkInto(4)) << "in through the door";
  EXPECT_EQ(Active(), toilet);
  Picture("travel_toilet_shut");
  RunSeconds(1 - 0.1);
  Press(Key::E);  // At 1 s: remembered...
  RunSeconds(0.7);
  EXPECT_EQ(Active(), toilet) << "...but not served before 2 s";
  RunSeconds(0.4);
  EXPECT_TRUE(frog->isLimp()) << "tumbling out";
  RunSeconds(1);
  Picture("travel_toilet_out");
  EXPECT_LT(Where().z, kPlainToilet.z - 0.6f) << "out through the door, at " << fmt::format("{}", Where());

  for (const bool restarted : {false, true}) {
    if (restarted) {
      Restart();
      EnterTown();
      ASSERT_TRUE(PickTheFrogAt({0, 0.05f, 100}));
      // The town keeps the frog where it was last saved: as it left the toilet, in the doorway, so that it may be
      // in there again. Then it asks to leave, and does.
      if (ActiveId() == "scene_controller") {
        RunSeconds(2);
        Press(Key::E);
        RunSeconds(2);
      }
    }
    RunSeconds(2.5);  // Up again, and away from the toilets.
    const Vec3 away = kPlainToilet - Vec3(0, 0, 5);
    WalkTheKeysToward([&] { return Where(); }, away, [&] { return Across(Where(), away) < 0.5f; }, 6);
    const auto inTheYard = Named<zvPortalooAvatarController>("travel/toilets/toilet");
    ASSERT_TRUE(inTheYard);
    OpenTheTravelPage();
    ASSERT_TRUE(WaitForText("Yard Toilet")) << (restarted ? "after a restart" : "once left through");
    EXPECT_FALSE(Sees("Quick Toilet")) << "nobody has left through it";
    Picture(restarted ? "travel_page_after_restart" : "travel_page");
    RunSeconds(0.35);       // Past the calm that follows the page's freeze.
    Press(Key::DownArrow);  // The town it is in comes first.
    RunSeconds(0.35);
    Press(Key::Return);
    RunSeconds(0.5);
    EXPECT_EQ(Active(), inTheYard) << "put inside";
    RunSeconds(2);
    Press(Key::Space);
    RunSeconds(0.5);
    EXPECT_TRUE(frog->isLimp()) << "and Jump lets it out";
  }
}

TEST_F(Travel, TheQuickToiletThrowsTheFrogOutByItself) {
  ASSERT_TRUE(PickTheFrogAt(kPlainToilet + Vec3(2, 0.05f, -2.2f)));
  ASSERT_TRUE(WalkInto(4));
  EXPECT_EQ(Active(), Named<zvPortalooAvatarController>("travel/toilets/quick toilet"));
  RunSeconds(1.8);
  EXPECT_FALSE(frog->isLimp());
  RunSeconds(0.5);
  EXPECT_TRUE(frog->isLimp()) << "out at 2 s, nobody asking";
}

TEST_F(Travel, TheWardrobeToiletPassesTheFrogToItsWardrobeAndThrowsItOutAfter) {
  ASSERT_TRUE(PickTheFrogAt(kPlainToilet + Vec3(4, 0.05f, -2.2f)));
  const auto toilet = Named<zvPortalooAvatarController>("travel/toilets/wardrobe toilet");
  ASSERT_TRUE(toilet);
  ASSERT_TRUE(WalkInto(4));
  EXPECT_EQ(Active(), toilet);
  Press(Key::E);  // No way out here but the wardrobe's.
  RunSeconds(1.7);
  EXPECT_EQ(Active(), toilet) << "the door shut for 2 s";
  RunSeconds(0.5);
  ASSERT_EQ(Active(), Named<zvAvatarController>("travel/toilets/wardrobe toilet/wardrobe")) << "then the wardrobe";
  RunSeconds(1);
  Picture("travel_wardrobe");
  Press(Key::Escape);  // Menu
  RunSeconds(0.3);
  EXPECT_TRUE(frog->isLimp()) << "back through the toilet, thrown out";
  EXPECT_TRUE(toilet->exitHelper->IsActive()) << "the door swung wide";
  RunSeconds(1.5);
  EXPECT_FALSE(toilet->exitHelper->IsActive()) << "for 1.5 s";
}

TEST_F(Travel, TheYardPadSendsTheFrogToTheSquareWhichDropsIt) {
  ASSERT_TRUE(PickTheFrogAt(kYardPad - Vec3(0, -0.05f, 2)));
  const auto yard = Named<zvTeleportPadAvatarController>("travel/yard pad");
  const auto square = Named<zvTeleportPadAvatarController>("square pad");
  ASSERT_TRUE(yard && square);
  ASSERT_TRUE(WalkInto(4)) << "onto the pad";
  EXPECT_EQ(Active(), yard);
  RunSeconds(2.7);
  EXPECT_EQ(Active(), yard) << "3 s on the yard's pad";
  RunSeconds(0.5);
  EXPECT_EQ(Active(), square);
  RunSeconds(0.5);
  EXPECT_LT(Across(Where(), kSquarePad), 1) << "sitting on the square's pad";
  Picture("travel_square_pad");
  RunSeconds(2.3);
  EXPECT_EQ(Active(), square);
  RunSeconds(0.6);
  EXPECT_TRUE(frog->isLimp()) << "dropped, not sent back";
  RunSeconds(1.5);
  EXPECT_LT(Across(Where(), kSquarePad), 3);
}

TEST_F(Travel, WhileTheSquaresPadIsTakenTheYardPadDropsTheFrog) {
  ASSERT_TRUE(PickTheFrogAt(kYardPad - Vec3(0, -0.05f, 2)));
  const auto square = Named<zvTeleportPadAvatarController>("square pad");
  ASSERT_TRUE(square);
  // A townsperson sits on the square's pad.
  const auto bots = Population();
  ASSERT_FALSE(bots.IsEmpty());
  const Ref<zvAvatar> townsperson = bots[0]->avatar;
  ASSERT_TRUE(townsperson);
  ASSERT_TRUE(WalkInto(4));
  townsperson->controllerManager()->SetSceneActiveController(square);
  ASSERT_EQ(townsperson->controllerManager()->activeController, square);
  RunSeconds(2);  // The square's pad keeps it for 3 s.
  EXPECT_FALSE(square->available());
  RunSeconds(1.2);
  EXPECT_TRUE(frog->isLimp()) << "thrown off the yard's pad";
  EXPECT_LT(Across(Where(), kYardPad), 3);
}

TEST_F(Travel, TheArchDeliversARunnerToThePromenadeAtItsSpeedTurned) {
  ASSERT_TRUE(PickTheFrogAt(kArch - Vec3(0, -0.05f, 9)));
  const auto arch = Find("travel/arch")->Get<zvCabinTeleport>();
  ASSERT_TRUE(arch);
  KeyDown(Key::W);
  KeyDown(Key::LeftShift);
  RunSeconds(1.2);
  Vec3 before = Where();
  RunSeconds(0.25);
  const float speed = Across(Where(), before) / 0.25f;
  ASSERT_GT(speed, 2) << "running";
  ASSERT_TRUE(RunUntil([&] { return !arch->cabinObjects.IsEmpty(); }, 3)) << "through the arch";
  before = Where();
  RunSeconds(0.05);  // Before the player's keys, which still point north, turn it.
  const Vec3 after = Where();
  KeyUp(Key::LeftShift);
  KeyUp(Key::W);
  EXPECT_LT(Across(before, kLanding), 2) << "out on the promenade";
  EXPECT_NEAR(Across(after, before) / 0.05f, speed, speed * 0.3f) << "at its speed";
  EXPECT_GT(after.x - before.x, 3 * std::abs(after.z - before.z)) << "turned east, along the promenade";
  RunSeconds(0.5);
  Picture("travel_promenade");
}

TEST_F(Travel, TheArchRefusesACrateThatIsHeldAndTakesTheFrogThatHoldsIt) {
  // The crate lies 2.5 m west of the arch's middle and 3.5 m short of it, a step ahead of the frog.
  ASSERT_TRUE(PickTheFrogAt(kArch + Vec3(-2.5f, 0.05f, -4.6f)));
  const auto arch = Find("travel/arch")->Get<zvCabinTeleport>();
  const auto crate = Find("travel/crate by the arch");
  ASSERT_TRUE(arch && crate);
  Press(Key::E);
  RunSeconds(0.8);
  ASSERT_FALSE(frog->propManager()->handsEmpty()) << "the crate in the frog's hands";
  // Sideways into line with the arch, and on through it: the frog goes, the crate in its hands is refused.
  Hold(Key::D, 0.6);
  const Vec3 beyond = kArch + Vec3(0, 0, 3);
  const bool frogWent =
      WalkTheKeysToward([&] { return Where(); }, beyond, [&] { return !arch->cabinObjects.IsEmpty(); }, 5);
  ASSERT_TRUE(frogWent);
  EXPECT_EQ(arch->cabinObjects[0]->Owner(), frog->Owner()) << "the frog";
  RunSeconds(0.5);
  EXPECT_EQ(arch->cabinObjects.Count(), 1) << "but not the crate it holds";
  Picture("travel_held_crate");
  EXPECT_LT(Across(crate->Position(), kLanding), 3) << "it came in the frog's hands";
  EXPECT_FALSE(frog->propManager()->handsEmpty());
}

TEST_F(Travel, ACrateHeldOutIntoTheArchsCurtainStaysInTheHandsAndGoesOnceDropped) {
  // The crate picked up as above, and the frog sidestepped into line with the arch.
  ASSERT_TRUE(PickTheFrogAt(kArch + Vec3(-2.5f, 0.05f, -4.6f)));
  const auto arch = Find("travel/arch")->Get<zvCabinTeleport>();
  const auto crate = Find("travel/crate by the arch");
  const auto curtain = Find("travel/arch/curtain");
  ASSERT_TRUE(arch && crate && curtain);
  Vec3 wentFrom;
  float wentAt = 0;
  arch->teleport->OnTeleport.Add([&](const Ref<zvObject>& obj) {
    if (obj->Owner() != crate) return;
    wentFrom = obj->GetCenterPosition();
    wentAt = Clock::Now();
  });
  const float nearSide = curtain->Get<Collider>()->WorldBounds().Min().z;
  const auto crateReach = [&] { return crate->Get<Collider>()->WorldBounds().Max().z - nearSide; };
  // How far the frog's own colliders reach past the near side; those of the crate in its hands are not its own.
  const auto frogReach = [&] {
    float most = -kInfinity;
    for (const Ref<Collider>& collider : frog->Owner()->GetAllInChildren<Collider>()) {
      Ref<SceneObject> above = collider->Owner();
      while (above && above != crate) above = above->Parent();
      if (!above && collider->IsEnabled()) most = std::max(most, collider->WorldBounds().Max().z - nearSide);
    }
    return most;
  };
  Press(Key::E);
  RunSeconds(0.8);
  ASSERT_FALSE(frog->propManager()->handsEmpty());
  Hold(Key::D, 0.6);

  // Up to the arch, coming to a stand a step short of it; then a tap of the key at a time, as a player edges
  // forward, until the middle of the crate held out ahead of the frog is about at the curtain.
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, kArch, [&] { return crateReach() > -1; }, 5));
  RunSeconds(1);
  for (int taps = 0; taps < 20 && crate->Position().z < nearSide - 0.06f; ++taps) {
    Hold(Key::W, 0.04);
    RunSeconds(0.6);
  }
  RunSeconds(1);  // Stood there.
  const Vec3 stood = Where();
  fmt::print("held: the crate {:.2f} m into the curtain, its middle {:.2f} m short of it; the frog {:.2f} m short\n",
             crateReach(), nearSide - crate->Position().z, -frogReach());
  EXPECT_GT(crateReach(), 0.1f) << "the crate reaches into the curtain";
  EXPECT_LT(frogReach(), 0) << "but not the frog";
  EXPECT_TRUE(arch->cabinObjects.IsEmpty()) << "the arch takes nothing";
  EXPECT_FALSE(frog->propManager()->handsEmpty()) << "the crate in the hands";
  EXPECT_LT(Across(crate->Position(), kArch), 1) << "and by the arch";
  Picture("travel_crate_held_into_the_arch");
  PictureFrom("travel_crate_held_into_the_arch_side", kArch + Vec3(3.5f, 1.4f, -2.5f), crate->Position());

  const float dropped = Clock::Now();
  Press(Key::E);  // Put down, where it was held.
  ASSERT_TRUE(RunUntil([&] { return !arch->cabinObjects.IsEmpty(); }, 1)) << "the crate goes once dropped";
  EXPECT_EQ(arch->cabinObjects[0]->Owner(), crate);
  fmt::print("dropped: gone {:.2f} s after the press, its middle {:.2f} m into the curtain\n", wentAt - dropped,
             wentFrom.z - nearSide);
  RunSeconds(1);
  EXPECT_TRUE(frog->propManager()->handsEmpty());
  EXPECT_EQ(arch->cabinObjects.Count(), 1) << "the frog is not taken";
  EXPECT_LT(Across(Where(), stood), 0.3f) << "but stays where it stood";
  EXPECT_GT(Across(crate->Position(), kArch), 300) << "the crate gone from the yard";
  Picture("travel_crate_dropped_into_the_arch");

  // After it through the arch, where the crate lies on the promenade by the landing.
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, kArch + Vec3(0, 0, 3),
                                [&] { return arch->cabinObjects.Count() == 2; }, 4));
  RunSeconds(1.5);
  EXPECT_LT(Across(crate->Position(), kLanding), 2);
  EXPECT_NEAR(crate->Position().y, 0.25f, 0.1f) << "lying on the ground";
  PictureFrom("travel_crate_on_the_promenade", kLanding + Vec3(5, 1.6f, 3), crate->Position());
}

TEST_F(Travel, AFrogThatWalksIntoThePipeSitsOnItsCushion) {
  constexpr Vec3 kPipe{18, 0, 144};
  constexpr float kCushionTop = 0.22f;  // Metres above the ground.
  ASSERT_TRUE(PickTheFrogAt(kPipe - Vec3(0, -0.05f, 4)));
  const auto pipe = Named<zvPipeAvatarController>("travel/pipe");
  ASSERT_TRUE(pipe);
  ASSERT_TRUE(WalkInto(5)) << "in at the south end";
  EXPECT_EQ(Active(), pipe);
  RunSeconds(1.5);
  PictureFrom("travel_pipe_seated", kPipe + Vec3(0.5f, 0.9f, 3.2f), kPipe + Vec3(0, 0.3f, -0.3f));
  PictureFrom("travel_pipe_seated_back", kPipe + Vec3(-0.5f, 0.9f, -3.4f), kPipe + Vec3(0, 0.3f, -0.3f));
  const auto bone = [&](const char* name) { return frog->rigManager()->activeRig->GetBoneByName(name)->Position(); };
  const Vec3 hips = bone("frogBone_Hips");
  EXPECT_NEAR(hips.y, kCushionTop + 0.15f, 0.08f) << "its bottom on the cushion";
  for (const char* foot : {"frogBone_LeftFoot", "frogBone_RightFoot"}) {
    const Vec3 at = bone(foot);
    EXPECT_GT(at.z, hips.z + 0.45f) << foot << " forward along the pipe";
    EXPECT_LT(at.y, hips.y) << foot << " down";
  }
}

TEST_F(Travel, ATownspersonInThePipeLeavesWithinTwoToEightSeconds) {
  ASSERT_TRUE(PickTheFrogAt({18, 0.05f, 138}));
  const auto pipe = Named<zvPipeAvatarController>("travel/pipe");
  ASSERT_TRUE(pipe);
  const auto bots = Population();
  ASSERT_FALSE(bots.IsEmpty());
  const Ref<zvAvatar> townsperson = bots[0]->avatar;
  // Set down at the pipe's mouth, walking in.
  townsperson->controllerManager()->SetSceneActiveController(pipe);
  ASSERT_EQ(townsperson->controllerManager()->activeController, pipe);
  RunSeconds(1);
  Picture("travel_pipe");
  double seconds = 1;
  while (townsperson->controllerManager()->activeController == pipe && seconds < 9) {
    RunSeconds(0.1);
    seconds += 0.1;
  }
  EXPECT_GE(seconds, 2);
  EXPECT_LE(seconds, 8.3);
}

}  // namespace
}  // namespace game
