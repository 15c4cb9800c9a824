/*
 * Plays the Moon: the way there by the travel page, the views, the airlock and helmet, the
 * fuelling of the rocket, the cat's box and the lander. The on-foot tests share one start, which
 * picks the frog at a home moved near the thing under test, lets the test stage objects and gives
 * them time to settle. From there the keys are mostly steered by polled conditions with time
 * limits, so a walk ends when the game reports it done and not after a fixed wait. The rocket and
 * lander tests build on the state left by their earlier steps, so their order matters.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/core/counters/nads_object.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/environment/effects/points_awarded.h"
#include "game/legacy/pin_hole_transition.h"
#include "game/mechanics/doors/rocket_fuel.h"
#include "game/mechanics/doors/switch.h"
#include "game/mechanics/physics/claw_pickup.h"
#include "game/mechanics/physics/flow_zone.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/prop_item.h"
#include "game/save/achievements/achievement_object.h"
#include "game/save/save_system.h"
#include "game/ui/ui_layer_data.h"
#include "game/vehicles/seats/lander_seat_avatar_controller.h"
#include "play/opposed_keys.h"
#include "play/play_test.h"
#include "support/picture.h"
#include "support/visible_text.h"

namespace game {
namespace {

/// The Moon as a visitor sees it.
class Moon : public Play {
 protected:
  // Defaults go in before the scene is entered, so the Moon loads at the quality the first test
  // asserts.
  void SetUp() override {
    Play::SetUp();
    zvSaveSystem::SetPlatformDefaults();
    EnterScene("Moon_Core");
  }
};

TEST_F(Moon, EveryPartLooksLikeTheMoonWithinTheBudgetOfAView) {
  ASSERT_EQ(Quality::Level(), Quality::kMiddle) << "the quality of a new installation";
  const Viewpoint views[] = {{"base_inside", {-14, 2, -12}, 40},   {"airlock_inside", {0, 2, 6}, 0},
                             {"airlock_outside", {4, 2, 26}, 190}, {"lander", {16, 3, 20}, 40},
                             {"rocks", {30, 3, 34}, 40},           {"rocket_home", {-24, 3, 22}, 315},
                             {"from_above", {0, 60, -70}, 0, 35},  {"craters", {40, 2, -10}, 150}};
  LookWithinTheBudget("moon", views);
}

/// Whether a sound of that clip is playing anywhere.
bool Playing(std::string_view clip) {
  // The clip is loaded once and compared with what the sources hold; a source that holds it but
  // has stopped does not count.
  const auto wanted = Load<AudioClip>(clip);
  return std::ranges::any_of(FindAllInScenes<AudioSource>(),
                             [&](const auto& source) { return source->IsPlaying() && source->clip == wanted; });
}

/// A player at the keys with the green frog on the Moon, its home moved to where the test needs it.
class MoonOnFoot : public Play {
 protected:
  /// The green frog picked at a home moved to `at`; `setOut` then sets out what the test needs.
  void Start(const Vec3& at, float yaw, const std::function<void()>& setOut = {}) {
    // A fatal check in here leaves just this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE. Things are set out once the frog exists and before the 1.5 s, which
    // gives both time to come to rest.
    frog = PickTheGreenFrogByKeys(at, FromEuler(0, yaw, 0), "Moon_Core");
    ASSERT_TRUE(frog);
    if (setOut) setOut();
    RunSeconds(1.5);
  }
  Vec3 Where() const { return frog->controllerManager()->GetCorePosition(); }
  // Arrival is judged over the ground alone, as the frog's core and a target may differ in height;
  // false means that time ran out. The default of 0.6 m suits open ground, and callers pass less
  // where the frog must stand inside something.
  bool WalkTo(const Vec3& target, double seconds, float near = 0.6f) {
    return WalkTheKeysToward([&] { return Where(); }, target,
                             [&] { return Length((Where() - target) * Vec3(1, 0, 1)) < near; }, seconds);
  }
  /// Sets an object of the Moon down somewhere else before the frog goes to it.
  static void Stage(std::string_view name, const Vec3& at) {
    const auto object = Find(name);
    ASSERT_TRUE(object) << name;
    object->SetPose(at, kIdentity);
  }

  // Null until Start has run.
  Ref<zvAvatar> frog;
};

TEST_F(Play, Moon) {
  // From the town by the travel page.
  ASSERT_TRUE(PickTheGreenFrogByKeys({0, 0.05f, -8}, kIdentity));
  RunSeconds(1);
  OpenTheTravelPage();
  ASSERT_TRUE(WaitForText("The Moon"));
  Picture("moon_travel_page");
  // Past the town, the two rooms and the flight school, and Return held for a tap, the loading bar watched each frame.
  RunSeconds(0.35);
  // Four rows down from the town's, where the page opens: 1 and 2 are the rooms, 3 the flight
  // school, 4 the Moon.
  for (int down = 0; down < 4; ++down) {
    Press(Key::DownArrow);
    RunSeconds(0.2);
  }
  std::vector<std::string> descriptions;
  // Return is released inside the poll at the sixth frame, so the loading is watched without a gap
  // from the first frame on.
  KeyDown(Key::Return);
  int frames = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (++frames == 6) KeyUp(Key::Return);
        const auto shown = zvSceneLoading::Instance()->cameraLoadingData;
        const bool onTheMoon = zvSceneNavigator::ActiveSceneName() == "Moon_Core";
        // A text is noted once when it differs from the last one, however many frames it stays up.
        // Texts shown before the Moon is the active scene are left out.
        if (onTheMoon && shown && (descriptions.empty() || descriptions.back() != shown->loading))
          descriptions.push_back(shown->loading);
        return onTheMoon && !zvSceneLoading::IsLoading();
      },
      40));
  // The bar tells of each of the Moon's sets in turn as it loads them; the last is still up when the Moon is ready.
  std::erase_if(descriptions, [](const std::string& shown) { return shown.starts_with("Loading"); });
  // ElementsAre asks for exactly these four in this order, so a set that is skipped, doubled or
  // loaded out of turn fails.
  EXPECT_THAT(descriptions, testing::ElementsAre("Dusting the craters", "Pressurising the base", "Fuelling the lander",
                                                 "Counting down to home"));
  Picture("moon_arrived");

  // A new world is joined anew, at the base's homes.
  Press(Key::Space);
  RunSeconds(1);
  Press(Key::Space);
  RunSeconds(2);
  const auto& players = zvPlayerManagement::Instance()->players;
  ASSERT_EQ(players.Count(), 1);
  const Ref<zvAvatar> frog = players[0]->avatar;
  ASSERT_TRUE(frog);
  EXPECT_LT(std::abs(frog->controllerManager()->GetCorePosition().x + 12), 4) << "at home in the base";
  OpenTheTravelPage();
  EXPECT_TRUE(WaitForText("Twinned with Voveriz")) << "the phone names the Moon";
  Picture("moon_travel_title");
  Press(Key::Escape);
  RunSeconds(1);

  // It breathes in the base.
  RunSeconds(5);
  EXPECT_FALSE(frog->isDead()) << "the base has air";
}

TEST_F(MoonOnFoot, TheAirlockCyclesOnceAPadIsSteppedOnAndOutsideTheFrogDiesUnlessHelmeted) {
  ASSERT_NO_FATAL_FAILURE(Start({0, 0.05f, 7}, 0));
  const auto airlock = Find("airlock");
  const auto door = airlock->Find("door");
  const auto fan = airlock->Find("fan west")->Get<zvFanController>();
  const auto pad = airlock->Find("pad inside")->Get<zvSwitch>();
  // The walk ends when the pad reports itself pressed, not at a place, so the time taken below
  // starts with the airlock's cycle.
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, pad->Owner()->Position(), [&] { return pad->activated(); }, 6))
      << "onto the pad inside";
  const float stepped = Clock::Now();
  float highest = 0;
  // -1 stands for not seen yet, which lets the poll keep the first moment of an event.
  float topAt = -1;
  float fansFrom = -1;
  float fansTo = -1;
  float dropFrom = -1;
  bool burst = false;
  KeyDown(Key::W);  // Straight on, out through the door.
  (void)RunUntil(
      [&] {
        const float t = Clock::Now() - stepped;
        const float y = door->LocalPosition().y;
        if (y > highest + 1e-4f) highest = y;
        // 5.7 is just under the top of 2.22 + 3.5 = 5.72, so a last creeping frame does not delay
        // the mark.
        if (topAt < 0 && y > 5.7f) topAt = t;
        if (fan->fanActive() && fansFrom < 0) fansFrom = t;
        if (!fan->fanActive() && fansFrom >= 0 && fansTo < 0) fansTo = t;
        // Looked for once the top was reached, and with 1 cm to spare, so a tremble of the door is
        // not taken for its fall.
        if (topAt >= 0 && dropFrom < 0 && y < highest - 0.01f) dropFrom = t;
        burst |= static_cast<bool>(Find("zvMoonBaseDoor_particle"));
        if (t > 1.2f && t < 1.3f) Picture("moon_airlock_open");
        // Watches past the drop expected at 3.7 s. W is held all that time, so the frog is walking
        // out from the moment the cycle starts.
        return t > 4.5f;
      },
      6);
  KeyUp(Key::W);
  EXPECT_NEAR(highest, 2.22f + 3.5f, 0.05f) << "the door rises 3.5 m";
  EXPECT_NEAR(topAt, 1, 0.15f) << "in a second";
  EXPECT_NEAR(fansFrom, 0.2f, 0.1f);
  EXPECT_NEAR(fansTo, 1.7f, 0.1f);
  EXPECT_TRUE(burst) << "with a burst of dust";
  EXPECT_NEAR(dropFrom, 3.7f, 0.15f) << "and drops again";
  EXPECT_GT(Where().z, 16) << "the frog is out";
  Picture("moon_outside");

  // Outside, with no helmet, it swells and dies.
  EXPECT_TRUE(RunUntil([&] { return frog->isDead(); }, 5)) << "no air on the surface";
}

TEST_F(MoonOnFoot, InAHelmetTheFrogLivesOutside) {
  ASSERT_NO_FATAL_FAILURE(Start({-14, 0.05f, 6}, 270));
  const auto booth = Find("helmet booth");
  ASSERT_TRUE(WalkTo(booth->Position(), 6, 0.4f)) << "into the helmet booth";
  RunSeconds(2);
  Hold(Key::D, 0.6);
  RunSeconds(1);
  Picture("moon_helmeted");
  // Out by the airlock.
  const auto pad = Find("airlock/pad inside")->Get<zvSwitch>();
  ASSERT_TRUE(
      WalkTheKeysToward([&] { return Where(); }, pad->Owner()->Position(), [&] { return pad->activated(); }, 12))
      << "onto the pad inside";
  (void)WalkTo({0, 0, 22}, 4);
  // The walk's own result is dropped, as being beyond z 16, past the door, is what counts.
  ASSERT_GT(Where().z, 16) << "out on the surface";
  // Six seconds is longer than the five within which the airlock test expects a frog without a
  // helmet to die.
  EXPECT_FALSE(RunUntil([&] { return frog->isDead(); }, 6)) << "the helmet gives it air";
  Picture("moon_helmeted_outside");
}

TEST_F(MoonOnFoot, FiveCanistersFuelTheRocketAndTheExitToiletThenKeepsTheFrog) {
  // The rocket home and the canisters are set down inside the base, where the frog needs no helmet.
  ASSERT_NO_FATAL_FAILURE(Start({5, 0.05f, 4}, 90, [] {
    Stage("rocket home", {10, 0, 0});
    // Staging clears an object's turn, so the rocket is turned after it. The walks below approach
    // the toilet and the hopper from the side of lower x and rely on this turn.
    Find("rocket home")->SetRotation(FromEuler(0, 270, 0));
  }));
  const auto home = Find("rocket home");
  const auto hopper = home->Find("hopper");
  const auto gauge = home->Find("gauge")->Get<zvRocketFuelTotalizerDisplay>();
  const auto loo = home->Find("exit portaloo");
  const auto fuelled = Load<zvAchievementObject>("activities/rocket_fuelled");
  EXPECT_NEAR(gauge->totalBar->LocalScale().y, 0.03f, 1e-3f) << "the rocket is empty";
  const List<Ref<SceneObject>> canisters = Find("canisters")->Children();
  ASSERT_EQ(canisters.Count(), 5);

  // Tries the toilet and splits by outcome. Full, the active scene changes to the town, so this
  // must be the last step on the Moon; short of full, it puts the frog back on its feet and out of
  // the doorway, ready for the next carry.
  const auto toTheLoo = [&](bool full) {
    ASSERT_TRUE(WalkTo(loo->Position() + Vec3(-2.5f, 0, 0), 10, 0.5f)) << "before the toilet";
    ASSERT_TRUE(WalkTo(loo->Position(), 6, 0.3f)) << "into it";
    ASSERT_TRUE(RunUntil([&] { return frog->controllerManager()->activeControllerName != "walking_controller"; }, 3));
    if (full) {
      ASSERT_TRUE(RunUntil([&] { return Playing("moon/rocket_success"); }, 3)) << "full, the rocket is ready";
      const auto iris = loo->GetInChildren<zvPinHoleTransition>();
      ASSERT_TRUE(iris);
      EXPECT_TRUE(RunUntil([&] { return iris->isActivated; }, 2)) << "the iris starts closing";
      // A rocket short of fuel drops the frog out limp, so after this wait it is checked that the
      // frog is still held.
      RunSeconds(2.5);
      EXPECT_FALSE(frog->isLimp()) << "and the toilet keeps the frog";
      Picture("moon_rocket_leaving");
      RunSeconds(1.8);
      EXPECT_TRUE(iris->meshRenderer && iris->meshRenderer->IsEnabled()) << "the cover is drawn over the view";
      Picture("moon_rocket_iris_closing");
      ASSERT_TRUE(RunUntil([&] { return zvSceneNavigator::IsVoveriz(zvSceneNavigator::ActiveSceneName()); }, 8))
          << "the iris shuts on the way home, not in " << zvSceneNavigator::ActiveSceneName();
      WaitUntilLoaded();
      Picture("moon_rocket_home_in_town");
    } else {
      ASSERT_TRUE(RunUntil([&] { return Playing("moon/rocket_fail"); }, 3)) << "short of full";
      EXPECT_TRUE(RunUntil([&] { return frog->isLimp(); }, 4)) << "and the frog is let out";
      RunSeconds(2);
      Press(Key::C);  // Stand up again.
      ASSERT_TRUE(RunUntil([&] { return !frog->isLimp(); }, 4)) << "back on its feet";
      RunSeconds(1);
      ASSERT_TRUE(WalkTo(loo->Position() + Vec3(-2.5f, 0, 0), 6, 0.5f)) << "out of the doorway";
    }
  };

  for (int n = 0; n < 5; ++n) {
    // Tried with four canisters in, at 0.8 of the gauge, the nearest the rocket comes to full
    // while it must still refuse.
    if (n == 4) {
      ASSERT_NO_FATAL_FAILURE(toTheLoo(false));
    }
    // Set down between the frog and the hopper: the frog walks up to it, picks it up and carries it in.
    ASSERT_TRUE(WalkTo(hopper->Position() - Vec3(6, 0, 0), 10, 0.5f))
        << "back from the hopper " << n << " " << frog->controllerManager()->activeControllerName << " "
        << fmt::format("{}", Where());
    const float turned = Clock::Now();  // A few steps toward the hopper turn the frog to it.
    (void)WalkTheKeysToward([&] { return Where(); }, hopper->Position(), [&] { return Clock::Now() - turned > 0.5f; },
                            1);
    RunSeconds(0.8);
    // A point 0.8 m from the frog on the way to the hopper, so the canister lies ahead of it for
    // the E press.
    const Vec3 setDown = Where() + Normalized((hopper->Position() - Where()) * Vec3(1, 0, 1)) * 0.8f;
    canisters[n]->SetPose(Vec3(setDown.x, 0.3f, setDown.z), kIdentity);
    RunSeconds(1);
    Press(Key::E);
    RunSeconds(2);
    Picture("moon_after_pickup");
    ASSERT_FALSE(frog->propManager()->handsEmpty()) << "canister " << n << " in hand";
    // Checks for this very canister, as another one lying about might have been picked up instead.
    ASSERT_EQ(frog->propManager()->carriedItems()[0]->Owner(), canisters[n]) << "canister " << n << " in hand";
    const auto canister = canisters[n];
    // Taken before the deposit, because points from an earlier canister could still be floating.
    const int pointsShown = FindAllInScenes<zvPointsAwarded>().Count();
    // The canister's object is gone once the hopper has it, so the handle turning false tells of
    // the deposit.
    const bool deposited = WalkTheKeysToward([&] { return Where(); }, hopper->Position(), [&] { return !canister; }, 8);
    if (!deposited) Picture("moon_canister_not_deposited");
    ASSERT_TRUE(deposited) << "canister " << n << " into the hopper";
    EXPECT_TRUE(Playing("moon/fuel_deposit")) << n;
    EXPECT_EQ(FindAllInScenes<zvPointsAwarded>().Count(), pointsShown + 1) << "its points float up, canister " << n;
    // An empty gauge shows a sliver of 0.03; the canisters then bring it to 0.2, 0.4, 0.6, 0.8 and
    // 1.
    EXPECT_NEAR(gauge->totalBar->LocalScale().y, n == 0 ? 0.2f : 0.2f * (n + 1), 1e-3f) << "a fifth more";
    // A puff is known by its parent's name and counts while it has particles; systems without a
    // parent are passed over. It is polled, as the particles need not exist yet in the frame of
    // the deposit.
    const auto puffing = [] {
      return std::ranges::any_of(FindAllInScenes<ParticleSystem>(), [](const Ref<ParticleSystem>& dust) {
        const Ref<SceneObject> puff = dust->Owner()->Parent();
        return puff && puff->Name().ends_with("rocketpuff") && !dust->Particles().empty();
      });
    };
    EXPECT_TRUE(RunUntil(puffing, 0.5)) << "with a puff, canister " << n;
    if (n == 0) Picture("moon_canister_deposited");
  }
  EXPECT_TRUE(fuelled->IsUnlocked()) << "the full rocket unlocks its achievement";
  Picture("moon_gauge_full");
  ASSERT_NO_FATAL_FAILURE(toTheLoo(true));
}

TEST_F(MoonOnFoot, TheCatShowsInItsBox) {
  ASSERT_NO_FATAL_FAILURE(Start({-6, 0.05f, 4}, 0, [] {
    // Cat and box lie straight ahead of the frog, the cat at 0.9 m for the pick-up and the box at
    // 4 m.
    Stage("cat box", {-6, 0, 8});
    Stage("toy cat", {-6, 0.2f, 4.9f});
  }));
  const auto box = Find("cat box")->Get<zvPussyBoxController>();
  EXPECT_FALSE(box->door->IsEnabled());
  Press(Key::E);
  RunSeconds(1);
  ASSERT_FALSE(frog->propManager()->handsEmpty()) << "the cat in hand";
  const bool shown =
      WalkTheKeysToward([&] { return Where(); }, box->Owner()->Position(), [&] { return box->hasCat; }, 6);
  if (!shown) Picture("moon_cat_not_boxed");
  ASSERT_TRUE(shown) << "the cat carried into its box";
  EXPECT_TRUE(box->catRenderer->IsEnabled()) << "the cat shows in its box";
  RunSeconds(1);
  Picture("moon_cat_box");
}

TEST_F(MoonOnFoot, TheLanderRisesOnJumpTiltsByTheStickCarriesARockInItsClawAndGoesOutWhenLeft) {
  // The lander is set down inside the base, where the frog needs no helmet, a little above a rock for its claw.
  Ref<SceneObject> rock;
  ASSERT_NO_FATAL_FAILURE(Start({8, 0.05f, 0}, 180, [&] {
    Stage("lander", {8, 1.5f, -5});
    rock = Find("rocks")->Children()[0];
    rock->SetPose({8, 0.25f, -5}, kIdentity);
  }));
  const auto lander = Find("lander");
  const auto system = lander->Get<zvLanderSystem>();
  const auto seat = lander->Find("pilot")->Get<zvLunarLanderAvatarController>();
  const auto claw = lander->Find("claw")->Get<zvClawPickup>();
  const auto roar = lander->Find("sounds/engine")->Get<AudioSource>();
  EXPECT_TRUE(claw->isHolding) << "set down on the rock, the claw took it";
  const auto seated = [&] { return frog->controllerManager()->activeController == seat; };
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, lander->Find("hatch")->Position(), seated, 6))
      << "in by the hatch";
  RunSeconds(1.5);
  Picture("moon_lander_seated");

  // Heights are taken once the frog is seated, so the gains below are those of the flight alone.
  const float floor = lander->Position().y;
  const float rockFloor = rock->Position().y;
  KeyDown(Key::Space);
  RunSeconds(1.2);
  EXPECT_GT(lander->Position().y, floor + 1) << "Jump held lifts it";
  EXPECT_TRUE(system->thrusters[0]->emitting) << "on its plumes";
  EXPECT_GT(roar->volume, 0.2f) << "with a roar";
  EXPECT_GT(rock->Position().y, rockFloor + 1) << "the rock rides in the claw";
  Picture("moon_lander_rising");

  // Forward on the stick tilts its top away from the camera.
  const Vec3 away = Normalized(Camera::Main()->Owner()->Forward() * Vec3(1, 0, 1));
  KeyDown(Key::W);
  RunSeconds(0.5);
  KeyUp(Key::W);
  EXPECT_GT(Dot(lander->Up(), away), 0.05f) << "it tilts as the camera sees it";

  // Leaving with Jump still held.
  Press(Key::E);
  RunSeconds(0.5);
  EXPECT_FALSE(seated()) << "out of the lander";
  EXPECT_FALSE(system->isThrusting) << "leaving puts the motor out";
  EXPECT_FALSE(system->thrusters[0]->emitting);
  KeyUp(Key::Space);
  RunSeconds(2);
  EXPECT_FALSE(system->thrusters[0]->emitting) << "and it stays out";
  Picture("moon_lander_left");
}

TEST_F(MoonOnFoot, TheLanderCarriesARockInItsClawToTheCabinetsChuteWhichTakesIt) {
  // The lander stands north of the cabinet's chute outside the base's east wall, set down on a rock.
  Ref<SceneObject> rock;
  ASSERT_NO_FATAL_FAILURE(Start({-14, 0.05f, 6}, 270, [&] {
    Stage("lander", {24, 1.5f, 15});
    rock = Find("rocks")->Children()[0];
    rock->SetPose({24, 0.25f, 15}, kIdentity);
  }));
  const auto lander = Find("lander");
  const auto body = lander->Get<RigidBody>();
  const auto seat = lander->Find("pilot")->Get<zvLunarLanderAvatarController>();
  const auto claw = lander->Find("claw")->Get<zvClawPickup>();
  const auto cabinet = Find("spacerocks");
  const auto slot = cabinet->Find("display/slot0")->Get<MeshRenderer>();
  EXPECT_TRUE(claw->isHolding) << "set down on the rock, the claw took it";
  EXPECT_FALSE(slot->IsEnabled()) << "the cabinet's slots stand empty";

  // A helmet from the booth, out by the airlock, and across to the lander's hatch.
  ASSERT_TRUE(WalkTo(Find("helmet booth")->Position(), 6, 0.4f)) << "into the helmet booth";
  RunSeconds(2);
  Hold(Key::D, 0.6);
  RunSeconds(1);
  const auto pad = Find("airlock/pad inside")->Get<zvSwitch>();
  ASSERT_TRUE(WalkTo({0, 0, 7}, 12)) << "before the airlock";
  ASSERT_TRUE(
      WalkTheKeysToward([&] { return Where(); }, pad->Owner()->Position(), [&] { return pad->activated(); }, 6));
  RunSeconds(1.8);  // The door rises and the fans blow the lock out; then out before the door drops again.
  // Aims well beyond the door at z 26 but ends past z 19, so the frog does not stop in the
  // doorway.
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, {0, 0, 26}, [&] { return Where().z > 19; }, 4))
      << "out on the surface";
  ASSERT_FALSE(frog->isLimp());
  const auto seated = [&] { return frog->controllerManager()->activeController == seat; };
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, lander->Find("hatch")->Position(), seated, 20))
      << "in by the hatch";
  RunSeconds(1.5);

  // Up on Jump, and over the chute by the stick, as the pilot's camera sees it, until the chute takes the rock.
  const Vec3 target = cabinet->Find("chute")->Position() + Vec3(0, 1.6f, 0);  // the claw half a metre above its feet
  int ahead = 0, aside = 0;
  bool thrust = false;
  bool rode = false;
  const bool taken = RunUntil(
      [&] {
        // A handle that has turned false means the rock was taken, which ends the flight. It is
        // checked first, as the next line reads the rock's position.
        if (!rock) return true;
        rode |= rock->Position().y > 1.2f;
        const Vec3 at = lander->Position(), speed = body->Velocity();
        // Jump is held while the height still to gain, in metres, exceeds the climbing speed. With
        // 2 m to go it is held at 1 m/s and let go at 3 m/s, so the lander slows before it
        // arrives. std::exchange stores the new wish and returns the old one, so the key is
        // touched on a change alone.
        if (std::exchange(thrust, (target.y - at.y) - speed.y > 0) != thrust) {
          thrust ? KeyDown(Key::Space) : KeyUp(Key::Space);
        }
        const Vec3 forward = Normalized(Camera::Main()->Owner()->Forward() * Vec3(1, 0, 1));
        const Vec3 right = Normalized(Camera::Main()->Owner()->Right() * Vec3(1, 0, 1));
        const Vec3 off = (target - at) * Vec3(1, 0, 1);
        // Wanted lean less present lean along one axis. The wish grows by 0.04 a metre, drops by
        // 0.12 for each m/s already made, and stops at 0.2 either way. At 10 m and at rest, 0.4 is
        // cut to 0.2; at 4 m and 2 m/s, 0.16 - 0.24 = -0.08 leans back to brake.
        const auto tilt = [&](const Vec3& axis) {
          return Clamp(Dot(off, axis) * 0.04f - Dot(speed, axis) * 0.12f, -0.2f, 0.2f) - Dot(lander->Up(), axis);
        };
        HoldOpposedKeys(Key::W, Key::S, tilt(forward), 0.03f, ahead);
        HoldOpposedKeys(Key::D, Key::A, tilt(right), 0.03f, aside);
        return false;
      },
      40);
  // An error of 0 ends the steering, so that no key stays down after the flight, whether the rock
  // was taken or time ran out.
  HoldOpposedKeys(Key::W, Key::S, 0, 1, ahead);
  HoldOpposedKeys(Key::D, Key::A, 0, 1, aside);
  KeyUp(Key::Space);
  ASSERT_TRUE(taken) << "the lander stopped at " << fmt::to_string(lander->Position());
  EXPECT_TRUE(rode) << "the rock rode in the claw";
  EXPECT_FALSE(claw->isHolding) << "the claw let it go";
  EXPECT_TRUE(slot->IsEnabled()) << "its slot in the cabinet is lit";
  EXPECT_TRUE(Playing("moon/fuel_deposit"));
  EXPECT_TRUE(Find("awardedpoints_obj")) << "its text over the case";
  Picture("moon_rock_in_the_chute");
  PictureFrom("moon_rock_cabinet", {14, 2, 8}, cabinet->Position() + Vec3(0, 1.2f, 0));
}

}  // namespace
}  // namespace game
