/*
 * Plays the town's shore on foot and checks the sea's mirror and the things that swim in the water
 * or stand beside it. Reflections are judged by colour: a picture is taken, the colour of a known
 * object is read from it, and the share of that colour in the mirror's own texture shows whether
 * the object is reflected. That order is fixed, since the texture holds what the last picture
 * drew. Moving things are judged by sampling positions or flags over game time, so their checks
 * rest on known periods and on tolerances.
 */
#include "engine/app/screen.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/quality.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/body/pose/auto_animation_component.h"
#include "game/camera/planar_reflection.h"
#include "game/camera/water_state_display.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/environment/effects/terrain_trail.h"
#include "game/environment/terrain/terrain_utility.h"
#include "game/legacy/removal_behaviours.h"
#include "game/mechanics/physics/buoyancy.h"
#include "play/on_foot_in_town.h"
#include "support/picture.h"

namespace game {
namespace {

/// The green frog on the jetty, near its end, with the beach huts to the north-west.
class MirrorSea : public OnFootInTown {
 protected:
  static constexpr Vec3 kJettyEnd{40.8f, 0.4f, -229};

  // Inactive surfaces are included because the sea's is switched off away from the shore, where a
  // test still asks for it. The result is null in a scene without one, so callers that use it
  // unchecked must be in the town.
  static Ref<zvReflectionSurface> Sea() {
    const auto surfaces = FindAllInScenes<zvReflectionSurface>(Inactive::Include);
    return surfaces.IsEmpty() ? nullptr : surfaces[0];
  }
  /// What the player's camera sees in the sea, as the last picture drew it; empty when it has no mirror.
  static std::optional<Picture> Mirrored() {
    const auto mirror = Camera::Main()->GetInChildren<zvReflectionObject>(Inactive::Include);
    // No mirror and a mirror without a texture both give nullopt, so a missing reflection cannot
    // pass for a dark one.
    if (!mirror || !mirror->renderTexture) return std::nullopt;
    return Picture(mirror->renderTexture->Read());
  }
};

TEST_F(MirrorSea, FromTheJettyTheSeaMirrorsAtEveryQualityButNotTheJettyWhichIsABuilding) {
  Join(kJettyEnd);
  const Camera& view = *Camera::Main();
  ContactSheet sheet(1, 0.8f, 0.1f);
  for (int level = 0; level < static_cast<int>(Quality::Levels().size()); ++level) {
    // The view is aimed again after the level changes, and the picture follows, so the mirror read
    // below belongs to this quality.
    Quality::SetLevel(level);
    const std::string_view quality = Quality::Current().name;
    ASSERT_TRUE(LookAt([] { return Vec3(-44, 1, -203); })) << "the view turned by the mouse to the huts";
    const Picture seen(fmt::format("mirror_sea_{}", quality));
    sheet.Add();
    const auto mirrored = Mirrored();
    ASSERT_TRUE(mirrored) << quality;
    // Half the screen, rounded down: a width of 1281 gives 640.
    EXPECT_EQ(Vec2(mirrored->pixels.width, mirrored->pixels.height), glm::floor(Screen::Size() * 0.5f)) << quality;
    const Color deck = seen.At(view, kJettyEnd + Vec3(0.6f, -0.1f, 2.5f));
    // The share allowed is one pixel in 20000. In a mirror of 640 by 360, which has 230400 pixels,
    // that leaves room for 11 chance matches.
    EXPECT_LT(mirrored->ShareOf(deck, 0.03f), 0.00005f) << quality << ": the jetty is a building, and is left out";
  }
  sheet.Write("mirror_sea");
}

TEST_F(MirrorSea, WadingBeforeTheHutsTheFrogSeesThemAndItselfInTheWater) {
  // Knee deep off the beach, facing the yellow hut; the view behind it is over the water too.
  Join({-60, -1.2f, -217});
  RunSeconds(1);
  const Camera& view = *Camera::Main();
  const Picture seen("mirror_sea_wading");
  const auto mirrored = Mirrored();
  ASSERT_TRUE(mirrored);
  // Here the shares are lower bounds: the colours come from the direct view, and the mirror must
  // hold more than 0.2 % of the hut's and more than 0.05 % of the frog's.
  const Color hut = seen.At(view, {-60, 1.2f, -203.6f});
  const Color frog = seen.At(view, FrogAt() + kUp * 0.2f);
  EXPECT_GT(mirrored->ShareOf(hut, 0.05f), 0.002f) << "the hut";
  EXPECT_GT(mirrored->ShareOf(frog, 0.05f), 0.0005f) << "the frog";
}

TEST_F(MirrorSea, FromTheTowerRoofTheMirrorMovesInJumpsAndLowOverTheWaterWithTheView) {
  EnterTown();
  // The overview camera is switched off so that the spawned one is the view the mirror goes by.
  if (const auto overview = Find("overview camera")) overview->SetActive(false);
  const Ref<SceneObject> camera = Spawn(R"({"template": "camera/scene"})");
  // Moves the camera along x in half-metre steps, one frame a step, and returns the distinct
  // places where the active mirror stood. A height above 10 puts it over the town at z 4, a lower
  // one over the sea at z -220. AddUnique makes a mirror that waits count once.
  const auto places = [&](float height, float from, float to) {
    List<Vec3> seen;
    for (float x = from; x <= to; x += 0.5f) {
      camera->SetPose({x, height, height > 10 ? 4.0f : -220.0f}, FromEuler(15, 180, 0));
      RunFrames(1);
      if (Sea()->Owner()->IsActive()) seen.AddUnique(Sea()->Owner()->Position());
    }
    return seen;
  };
  // At 24 m it waits until the view is 26 m from where it was put, which is some 8 m along over the ground.
  const List<Vec3> fromTheRoof = places(24, -30, 60);
  // The camera covers 90 m, and at some 8 m a jump that makes about 11 places, in the middle of
  // the 8 to 14 allowed.
  EXPECT_GE(fromTheRoof.Count(), 8) << "it jumps after the view";
  EXPECT_LE(fromTheRoof.Count(), 14) << "and waits between jumps";
  for (int jump = 1; jump < fromTheRoof.Count(); ++jump) {
    EXPECT_GT(Distance(fromTheRoof[jump], fromTheRoof[jump - 1]), 7) << jump;
  }
  // From -30 to -20 in halves is 21 steps with both ends, so this asks for a new place at each
  // frame with none repeated.
  EXPECT_EQ(places(3, -30, -20).Count(), 21) << "over the water it keeps under the view, frame by frame";
}

TEST_F(MirrorSea, InTownAwayFromTheShoreThereIsNoMirrorToDraw) {
  Join({-4, 0.1f, -94}, AngleAxis(200, kUp));
  RunSeconds(1);
  // The surface still exists in the town and is merely switched off, unlike in the Balance Room,
  // where none is found.
  EXPECT_FALSE(Sea()->Owner()->IsActive());
  Picture("mirror_sea_none_in_town");
  EXPECT_FALSE(Mirrored()) << "the player's camera has drawn no mirror";
}

TEST_F(MirrorSea, GoneFromTheJettyToTheBalanceRoomWhoseWaterIsNoSeaNoMirrorIsDrawn) {
  Join(kJettyEnd);
  ASSERT_TRUE(LookAt([] { return Vec3(-44, 1, -203); }));
  ASSERT_TRUE(Mirrored()) << "the sea mirrors from the jetty";
  OpenTheTravelPage();
  GoDownTheTravelPage(1);  // The room, the row below the town.
  // The name alone is not enough, since the new scene can be active while its loading still goes
  // on.
  ASSERT_TRUE(
      RunUntil([] { return zvSceneNavigator::ActiveSceneName() == "balanceRoom" && !zvSceneLoading::IsLoading(); }, 40))
      << "in the Balance Room";
  RunSeconds(2);
  EXPECT_TRUE(FindAllInScenes<zvReflectionSurface>(Inactive::Include).IsEmpty()) << "its pool carries no mirror";
  Picture("mirror_sea_none_in_the_balance_room");
  EXPECT_FALSE(Mirrored()) << "and the player's camera draws none";
}

TEST_F(MirrorSea, ALanternThrownOffTheJettyGlowsAndBubblesOnceUnderAndNotWhileCarried) {
  Join({40.8f, 0.4f, -221.2f});
  const Ref<zvPropItem> lantern = Find("lantern")->Get<zvPropItem>();
  const auto watcher = lantern->Get<zvDisplayWhenUnderWater>();
  const Ref<Renderer> glow = lantern->Owner()->Find("glow")->Get<Renderer>();
  const Ref<SceneObject> bubbles = lantern->Owner()->Find("bubbles");
  // Records the reports from before the pick-up on, so the comparison at the end also catches a
  // false alarm while carried or a repeat while sinking.
  List<bool> told;
  watcher->OnChangeUnderWaterState.Add([&](bool under) { told.Add(under); });
  ASSERT_TRUE(watcher->checkWater) << "flat water is the chosen kind";

  ASSERT_TRUE(LookAt([&] { return lantern->Owner()->Position(); })) << "the view on the lantern";
  // Whether it is held is tested before each press, so a lantern already in hand gets no further
  // press. It gives up after four tries.
  for (int attempt = 0; attempt < 4 && !lantern->IsHeld(); ++attempt) {
    Press(Key::E);
    RunSeconds(0.8);
  }
  ASSERT_TRUE(lantern->IsHeld()) << "picked up from the deck ahead";
  Hold(Key::A, 0.5);
  RunSeconds(0.5);
  EXPECT_FALSE(glow->IsEnabled()) << "dark while carried over the sea";
  EXPECT_FALSE(bubbles->IsActiveSelf());

  ContactSheet sheet;
  Press(Key::R);
  int frames = 0;
  const bool under = RunUntil(
      [&] {
        if (++frames % 15 == 0) sheet.Add();
        return watcher->isUnderwater;
      },
      6);
  ASSERT_TRUE(under) << "thrown off the jetty, it sinks";
  RunSeconds(2);
  LookAt([&] { return lantern->Owner()->Position(); });
  sheet.Add();
  sheet.Write("mirror_sea_lantern");
  EXPECT_TRUE(glow->IsEnabled());
  EXPECT_TRUE(bubbles->IsActiveSelf());
  EXPECT_EQ(told, List<bool>{true}) << "told once as it goes under, and never as it sinks on";
}

TEST_F(MirrorSea, WalkingUpTheJettyOverItsPadsGetsACoinAndAFishThrownOut) {
  Join({40.3f, 0.4f, -212});
  // Counts by object name among things that carry the component, so an object of the same name
  // without it does not count.
  const auto count = [](std::string_view name) {
    return std::ranges::count_if(FindAllInScenes<zvAutoDestroyObject>(),
                                 [&](const Ref<zvAutoDestroyObject>& each) { return each->Owner()->Name() == name; });
  };
  EXPECT_EQ(count("coin") + count("thrown_fish"), 0);
  ASSERT_TRUE(WalkTo({40.3f, 0, -204}, 0.5f, 8)) << "up the jetty towards the shore";
  EXPECT_EQ(count("coin"), 1) << "the nearer box throws a coin";
  EXPECT_EQ(count("thrown_fish"), 1) << "the farther a fish";
  Picture("mirror_sea_fish_boxes");
}

TEST_F(MirrorSea, TheBuoysBesideTheJettyBobSixTimesAMinute) {
  EnterTown();
  const Ref<SceneObject> buoy = Find("jetty things/moorings/buoy/float");
  ASSERT_TRUE(buoy);
  float lowest = kInfinity;
  float highest = -kInfinity;
  int rises = 0;
  // The starting side is noted so that a buoy already above its mark is not counted as a rise.
  bool wasAbove = buoy->Position().y > -0.9f;
  for (int sample = 0; sample < 80; ++sample) {  // 20 s
    RunSeconds(0.25);
    const float height = buoy->Position().y;
    lowest = std::min(lowest, height);
    highest = std::max(highest, height);
    if (height > -0.9f && !wasAbove) ++rises;
    wasAbove = height > -0.9f;
  }
  // Eighty samples of 0.25 s make 20 s, two whole bobs of ten seconds, so the mark is crossed
  // upward twice whatever the phase at the start.
  EXPECT_EQ(rises, 2) << "a bob each ten seconds";
  EXPECT_NEAR(highest - lowest, 0.3f, 0.05f) << "riding the swell from 15 cm under its mark to 15 cm over it";
}

TEST_F(MirrorSea, OnTheShoreTheDunesAndTheBuoysRideTheSeaBesideTheJettysPennant) {
  ContactSheet sheet(1, 1, 0);
  // On the dunes, the view turned south past the frog to the striped buoy, which swims in the sand as on water: it
  // rides the ground half under, and pushed by the walking frog it ploughs on through the dunes with its furrow.
  Join({-85, 0.4f, -206.8f}, AngleAxis(180, kUp));
  const Ref<SceneObject> striped = Find("striped buoy");
  ASSERT_TRUE(striped);
  const auto inTheDunes = [](const Vec3& at) { return at.x > -95 && at.x < -63 && at.z > -214 && at.z < -206; };
  const auto halfUnder = [&](const Vec3& at) {
    const float sand = zvTerrainUtility::GroundHeight(at);
    return at.y > sand - 0.3f && at.y < sand + 0.3f;
  };
  RunSeconds(4);
  // It bobs on the sand as on a swell: lifted while its middle is under, let fall while it is over.
  int floating = 0;
  for (int sample = 0; sample < 20; ++sample) {
    RunSeconds(0.1);
    const Vec3 now = striped->Position();
    floating += striped->Get<zvBuoyancy>()->isFloating ? 1 : 0;
    EXPECT_TRUE(inTheDunes(now)) << fmt::format("{}", now);
    EXPECT_TRUE(halfUnder(now)) << fmt::format("{} over sand at {}", now, zvTerrainUtility::GroundHeight(now));
  }
  EXPECT_GT(floating, 10) << "afloat in the sand most of the time";
  const Vec3 before = striped->Position();
  // Walked straight at it and on through where it lay.
  const Vec3 way = Normalized((before - FrogAt()) * Vec3(1, 0, 1));
  ASSERT_TRUE(WalkTo(before + way * 1.5f, 0.4f, 12)) << "through it, on across the dunes";
  RunSeconds(2);
  const Vec3 at = striped->Position();
  // Heights are dropped here, as bobbing alone would otherwise count as being pushed.
  EXPECT_GT(Distance(at * Vec3(1, 0, 1), before * Vec3(1, 0, 1)), 0.3f) << "pushed along";
  EXPECT_TRUE(inTheDunes(at)) << fmt::format("{}", at);
  EXPECT_TRUE(halfUnder(at)) << fmt::format("{} over sand at {}", at, zvTerrainUtility::GroundHeight(at));
  const Ref<SceneObject> furrow = striped->Get<zvTerrainTrail>()->trail;
  ASSERT_TRUE(furrow);
  EXPECT_LT(Distance(furrow->Position(), Vec3(at.x, zvTerrainUtility::GroundHeight(at), at.z)), 0.5f)
      << "its furrow under it";
  ASSERT_TRUE(LookAt([&] { return striped->Position(); }));
  sheet.Add();
  Picture("shore_dunes_buoy");
  PictureFrom("shore_dunes_buoy_close", at + Vec3(1.5f, 1.2f, 2.5f), at);
  // Over the beach the two seaside probes overlap, and the one high over the sea lights: it took its pictures.
  const Ref<ReflectionProbe> probe = ReflectionProbe::LightingAt(at);
  ASSERT_TRUE(probe);
  EXPECT_EQ(probe->Owner()->Name(), "sky probe");
  EXPECT_EQ(probe->importance, 150);
  EXPECT_EQ(probe->Faces().Count(), 6);

  // Near the jetty's end, over the moorings' buoy east of it as it rides the swell, then up at the pennant.
  Join({40.8f, 0.4f, -225}, AngleAxis(90, kUp));
  // Finds the target nearest a point among the yo-yo components, skipping those with no target;
  // null when there is none, which is asserted below.
  const auto near = [](const Vec3& point) {
    Ref<SceneObject> nearest;
    for (const auto& yoyo : FindAllInScenes<zvLocalAxisYoYo>()) {
      const Ref<SceneObject> each = yoyo->targetTransform;
      if (each && (!nearest || Distance(each->Position(), point) < Distance(nearest->Position(), point)))
        nearest = each;
    }
    return nearest;
  };
  const Ref<SceneObject> bobbing = near({45, -0.9f, -226});
  ASSERT_TRUE(bobbing);
  float lowest = kInfinity;
  float highest = -kInfinity;
  // Looks about 2.5 s apart span half of a ten-second bob. A buoy that starts at its middle is
  // seen at 0, then 0.15 m away, then at 0 again; that is the least favourable case and still
  // above the 0.1 asked for.
  for (int moment = 0; moment < 3; ++moment) {
    if (moment > 0) RunSeconds(2.5);
    ASSERT_TRUE(LookAt([&] { return bobbing->Position() + Vec3(0, 0, 2); }));
    lowest = std::min(lowest, bobbing->Position().y);
    highest = std::max(highest, bobbing->Position().y);
    sheet.Add();
  }
  EXPECT_GT(highest - lowest, 0.1f) << "seen rising or falling within five seconds, a quarter of its bob";
  Join(kJettyEnd, AngleAxis(180, kUp));
  const Ref<SceneObject> pennant = Find("pennant pole/pennant");
  ASSERT_TRUE(pennant);
  ASSERT_TRUE(LookAt([&] { return pennant->Position() + Vec3(-1.5f, -1, 0); }));
  sheet.Add();
  Picture("shore_pennant");
  PictureFrom("shore_pennant_close", pennant->Position() + Vec3(2.5f, -0.5f, 2.5f), pennant->Position());
  sheet.Write("shore_in_play");
}

}  // namespace
}  // namespace game
