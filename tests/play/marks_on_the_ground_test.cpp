#include "engine/render/mesh.h"
#include "game/body/physiology/chaps_behaviour.h"
#include "game/core/objects/object.h"
#include "game/environment/effects/drip_source.h"
#include "game/environment/effects/ignition_zone.h"
#include "game/environment/effects/line_drawer.h"
#include "game/environment/effects/paint_trail_renderer.h"
#include "game/environment/effects/spray_source.h"
#include "game/environment/effects/track_renderer.h"
#include "game/legacy/procedural_meshes.h"
#include "game/mechanics/doors/standing_pad_switch.h"
#include "game/mechanics/doors/switch.h"
#include "game/props/prop_item.h"
#include "play/yard_in_town.h"
#include "support/picture.h"

namespace game {
namespace {

/// The sprays of the works yard, east of the north car park, reached on foot.
class SpraysInTheYard : public YardInTown {
 protected:
  static Ref<zvPaintTrailRenderer> Renderer(std::string_view name) {
    const auto object = World::Get().FindByName(name);
    return object ? object->Get<zvPaintTrailRenderer>() : nullptr;
  }
  static constexpr Vec3 kAtTheHose{55.6f, 0.05f, 104.9f};  // at its lever, facing west
  static constexpr Vec3 kNorthOfTheSprinkler{63.5f, 0.05f, 99.5f};
  static constexpr Vec3 kSprinklersPad{63.5f, 0, 97.2f};
  static constexpr Vec3 kSprinklersPost{63.5f, 0, 94};
  static constexpr Vec3 kBehindTheWheelbarrow{-83, 0.05f, 46.4f};
  /// Turns the view toward `target` and tips it down onto the ground there, with the mouse.
  void LookDownToward(const Vec3& target) {
    EXPECT_TRUE(TurnTheViewToward(target));
    for (int frame = 0; frame < 20; ++frame) {
      MoveMouseBy({0, -12});
      RunFrames(1);
    }
    RunSeconds(0.3);
  }
  /// Walks south onto the sprinkler's pad, and answers whether it went on.
  bool StepOntoTheSprinklersPad(const Ref<zvStandingPadSwitch>& pad) {
    return WalkTheKeysToward([&] { return Where(); }, kSprinklersPad, [&] { return pad->activated(); }, 6);
  }
  /// Walks north behind the wheelbarrow's handles, and answers whether it went 4 m.
  bool PushTheWheelbarrow(const Ref<SceneObject>& barrow) {
    return WalkTheKeysToward([&] { return Where(); }, {-83, 0, 54}, [&] { return barrow->Position().z > 51; }, 10);
  }
  /// The width of each quad laid, oldest first.
  static std::vector<float> Widths(const zvPaintTrailRenderer& trail) {
    std::vector<float> widths;
    const List<Vec3>& corners = trail.mesh()->positions;
    for (int quad = 0; quad < std::min(trail.segmentCount(), trail.segmentArraySize()); ++quad) {
      widths.push_back(Distance(corners[4 * quad + 2], corners[4 * quad + 3]));
    }
    return widths;
  }
};

/// A player at the fuel drum, which stands at the south end of its rail with the brazier 12 m to the north-west.
class FuelTrailBurns : public SpraysInTheYard {
 protected:
  static constexpr Vec3 kBehindTheDrum{57.5f, 0.05f, 86.6f};
  static constexpr Vec3 kBrazier{47, 0, 100};
  static constexpr float kFuelRailMiddle = 92.5f;
  /// Walks the keys north behind the drum until its spout is past `z`.
  bool PushTheDrumTo(const Ref<zvDripSource>& spout, float z) {
    return WalkTheKeysToward([&] { return Where(); }, {57.5f, 0, 99}, [&] { return spout->Owner()->Position().z > z; },
                             20);
  }
  bool Alight() const { return frog->obj() && frog->obj()->chaps()->onFire(); }
  /// Whether the trail shows where its quad starts; the first quad starts faded out.
  static bool Shows(const zvPaintTrailRenderer& trail, int quad) {
    const List<Vec4>& colors = trail.mesh()->colors;
    return colors[4 * quad].a > 0 || colors[4 * quad + 1].a > 0;
  }
};
using MarksOnTheGround = SpraysInTheYard;

TEST_F(FuelTrailBurns, TheDrumPushedWithItsValveOpenLaysATrailThatStartsThinAndBreathes) {
  StartAt(kBehindTheDrum, 0);
  const auto trail = Renderer("fuel trail");
  ASSERT_TRUE(trail && trail->isFlammable);
  const auto spout = Nearest<zvDripSource>({57.5f, 0.2f, 88.5f});
  ASSERT_TRUE(spout);
  PressCollect();
  ASSERT_TRUE(spout->IsTapOpen()) << "the valve opened with the interact key";
  EXPECT_EQ(trail->segmentCount(), 0) << "standing still, the drum lays one mark and no piece";
  ContactSheet sheet;
  sheet.Add();
  ASSERT_TRUE(PushTheDrumTo(spout, 96)) << "the drum was pushed along its rail";
  sheet.Add();
  const int laid = trail->markCount();
  EXPECT_GT(laid, 40);
  // Every mark laid has cost a frame's pour.
  EXPECT_NEAR(spout->GetVolume(), 1 - static_cast<float>(laid) * spout->pourRate / 60 / 1000, 0.02f);
  const std::vector<float> widths = Widths(*trail);
  ASSERT_GT(widths.size(), 30u);
  const auto [narrowest, widest] = std::minmax_element(widths.begin() + 15, widths.end());
  EXPECT_LT(widths[1], *narrowest) << "it starts thin";
  EXPECT_GT(*widest - *narrowest, 0.02f) << "then breathes in width";
  // The trail's pieces lie in a line along the rail, each with its zone to burn.
  EXPECT_EQ(trail->Owner()->GetAllInChildren<zvIgnitionZone>().Count(), trail->segmentCount());
  PressCollect();
  EXPECT_FALSE(spout->IsTapOpen());
  Picture("fuel_trail");
  sheet.Write("fuel_trail_sheet");
}

TEST_F(FuelTrailBurns, PushedToAndFroTheDrumIsFourFifthsFullAfterTwoSecondsOfMarksAndRunsDryAfterTen) {
  StartAt(kBehindTheDrum, 0);
  const auto trail = Renderer("fuel trail");
  const auto spout = Nearest<zvDripSource>({57.5f, 0.2f, 88.5f});
  ASSERT_TRUE(trail && spout && spout->dripDrawer);
  const Ref<SceneObject> drum = spout->Owner()->Parent();
  const int before = trail->markCount();
  PressCollect();
  ASSERT_TRUE(spout->IsTapOpen());
  // The marks laid so far, one a frame at most, each of which costs a frame's pour, watched frame by frame.
  std::optional<float> atTwoSeconds;
  const auto watch = [&] {
    if (trail->markCount() - before >= 120 && !atTwoSeconds) atTwoSeconds = spout->GetVolume();
    return spout->isEmpty;
  };
  const auto walk = [&](const Vec3& to, const std::function<bool()>& until) {
    return WalkTheKeysToward([&] { return Where(); }, to, [&] { return watch() || until(); }, 14);
  };
  // Pushes it toward the rail's far end from behind, walks round its east side, and pushes it back, within the rail's
  // stops; a frog that the drum knocks down gets up with Stand first.
  const float x = drum->Position().x;
  const auto up = [&] {
    for (int press = 0; press < 4 && Controller() == "ragdoll_controller"; ++press) {
      RunSeconds(0.5);
      KeyDown(Key::C);
      RunFrames(6);
      KeyUp(Key::C);
      RunSeconds(1);
    }
    EXPECT_EQ(Controller(), "walking_controller") << "the frog gets up";
  };
  bool streamed = false;
  for (int push = 0; push < 30 && !spout->isEmpty; ++push) {
    up();
    const bool north = drum->Position().z < kFuelRailMiddle;
    const float back = north ? -1.5f : 1.5f;  // behind the drum, from where it is pushed
    if (push > 0) {
      const float z = drum->Position().z;
      const bool behind = north == (Where().z < z);
      const float from = std::clamp(z + back * 2, 86.9f, 98.9f);  // short of the rail's stops
      const List<Vec3> way =
          behind ? List<Vec3>{{x, 0, from}} : List<Vec3>{{x + 2.2f, 0, z - back}, {x + 2.2f, 0, from}, {x, 0, from}};
      for (const Vec3& corner : way) walk(corner, [&] { return Distance(Where() * Vec3(1, 0, 1), corner) < 0.4f; });
      const Vec3 start(x, 0, drum->Position().z + back);  // where it was left, brushed in passing
      walk(start, [&] { return Distance(Where() * Vec3(1, 0, 1), start) < 0.5f; });
    }
    // The keys held toward the drum's middle, as a player keeps it ahead of the frog while pushing.
    WalkTheKeysToward([&] { return Where(); }, [&] { return drum->Position() + Vec3(0, 0, -back * 0.2f); },
                      [&] {
                        streamed = streamed || spout->dripDrawer->lineActive;
                        return watch() || (north ? drum->Position().z > 96 : drum->Position().z < 89) ||
                               Controller() == "ragdoll_controller";
                      },
                      10);
  }
  EXPECT_TRUE(streamed) << "the stream showed while it poured";
  ASSERT_TRUE(atTwoSeconds) << trail->markCount() - before << " marks laid";
  EXPECT_NEAR(*atTwoSeconds, 0.8f, 0.002f) << "four fifths left after 2 s of laid marks";
  ASSERT_TRUE(spout->isEmpty) << "the drum ran dry, " << trail->markCount() - before << " marks laid";
  EXPECT_EQ(trail->markCount() - before, 600) << "after 10 s of laid marks";
  EXPECT_FALSE(spout->IsTapOpen()) << "its tap shut itself";
  EXPECT_FALSE(spout->dripDrawer->lineActive) << "no stream shows";
  Picture("fuel_drum_run_dry");
  // Pushed on, empty, it lays nothing more, and Collect at its valve opens nothing.
  const int laid = trail->markCount();
  const float z = drum->Position().z;
  WalkTheKeysToward([&] { return Where(); }, {x, 0, z < kFuelRailMiddle ? 99.4f : 86.6f}, [] { return false; }, 2);
  EXPECT_EQ(trail->markCount(), laid);
  PressCollect();
  EXPECT_FALSE(spout->IsTapOpen());
}

TEST_F(FuelTrailBurns, AFrogLitAtTheBrazierLightsTheTrailsEndAndItVanishesPieceByPieceTowardTheDrum) {
  StartAt(kBehindTheDrum, 0);
  const auto trail = Renderer("fuel trail");
  const auto spout = Nearest<zvDripSource>({57.5f, 0.2f, 88.5f});
  ASSERT_TRUE(trail && spout);
  PressCollect();
  ASSERT_TRUE(PushTheDrumTo(spout, 96)) << "the drum lays its trail along the rail";
  PressCollect();
  ASSERT_FALSE(spout->IsTapOpen());
  const int quads = trail->segmentCount();
  ASSERT_GT(quads, 40);
  const Vec3 end = trail->markAt(0)->pos;  // the first laid, farthest from the drum
  const Vec3 drum = spout->Owner()->Position() * Vec3(1, 0, 1);
  ASSERT_GT(Distance(end * Vec3(1, 0, 1), drum), 7);

  // Back off the drum and off the rail, round to the brazier's open south side, and in until the frog catches.
  ASSERT_TRUE(WalkBy({{57.5f, 0, 94}, {55.5f, 0, 94.3f}, {47, 0, 97.5f}}));
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, kBrazier, [&] { return Alight(); }, 4))
      << "the brazier sets the frog alight";
  const float caught = Clock::Now();
  // Then a sprint to the trail's far end, some 15 m off, before the frog burns away.
  KeyDown(Key::LeftShift);
  const List<Ref<zvIgnitionZone>> pieces = trail->Owner()->GetAllInChildren<zvIgnitionZone>();
  const auto lit = [&] {
    return pieces.IndexWhere([](const Ref<zvIgnitionZone>& piece) { return piece->ignited; }) >= 0;
  };
  const bool reached = WalkTheKeysToward([&] { return Where(); }, end, lit, 6 - (Clock::Now() - caught));
  KeyUp(Key::LeftShift);
  ASSERT_TRUE(reached) << "the burning frog lights the trail it runs onto";
  EXPECT_GT(Clock::Now() - caught, 2) << "once its fire is incendiary";
  EXPECT_LT(Distance(Where() * Vec3(1, 0, 1), end * Vec3(1, 0, 1)), 1) << "at the trail's end";
  // The player steps off the trail to the west and walks beside it, which turns the view along it.
  WalkTheKeysToward([&] { return Where(); }, end + Vec3(-1.2f, 0, 0), [] { return false; }, 0.3);
  WalkTheKeysToward([&] { return Where(); }, end + Vec3(-1.2f, 0, 6), [] { return false; }, 0.6);

  ContactSheet sheet(0.6f, 0.7f, 0.15f);
  int shown = quads;
  int shrinking = 0;  // moments at which fewer pieces showed than at the one before
  bool inOrder = true;
  for (int moment = 0; moment < 40 && shown > 0; ++moment) {
    RunSeconds(0.25);
    int gone = 1;  // quads gone from the lit end on
    while (gone < quads && !Shows(*trail, gone)) ++gone;
    for (int quad = gone; quad < quads; ++quad) inOrder = inOrder && Shows(*trail, quad);
    EXPECT_LE(quads - gone, shown) << "nothing gone shows again";
    shrinking += quads - gone < shown ? 1 : 0;
    shown = quads - gone;
    if (moment % 2 == 0) sheet.Add();
  }
  sheet.Write("fuel_trail_burning");
  EXPECT_TRUE(inOrder) << "each piece goes after the one before it, from the lit end on";
  EXPECT_GE(shrinking, 6) << "piece by piece, over seconds";
  EXPECT_EQ(shown, 0) << "the whole trail has burnt away to the drum";
  EXPECT_TRUE(
      RunUntil([&] { return pieces.IndexWhere([](const Ref<zvIgnitionZone>& piece) { return piece; }) < 0; }, 4))
      << "and each piece is used up in its fire";
}

TEST_F(MarksOnTheGround, TheHoseLeavesWetMarksNoWiderThanSixtyCentimetres) {
  StartAt(kAtTheHose, -90);
  const auto wet = Renderer("zvPaintTrail");
  ASSERT_TRUE(wet);
  PressCollect();
  const auto hose = Nearest<zvSpraySource>({54.3f, 1.1f, 106});
  ASSERT_TRUE(hose);
  RunSeconds(2);
  EXPECT_GT(wet->segmentCount(), 20) << "the water marks the ground where it lands";
  for (int quad = 0; quad < wet->segmentCount(); ++quad) {
    const List<Vec3>& corners = wet->mesh()->positions;
    EXPECT_LE(Distance(corners[4 * quad], corners[4 * quad + 1]), 0.6f + 1e-4f);
    EXPECT_LT(corners[4 * quad].x, 54.3f) << "west of the nozzle";
  }
  Picture("wet_marks");
  PressCollect();
}

TEST_F(MarksOnTheGround, TheSprinklerDrawsAWavyRingInItsColourWhileItsPadIsStoodOn) {
  StartAt(kNorthOfTheSprinkler, 180);
  const auto paint = Renderer("paint marks");
  ASSERT_TRUE(paint);
  const auto pad = Nearest<zvStandingPadSwitch>(kSprinklersPad);
  ASSERT_TRUE(pad);
  ASSERT_TRUE(StepOntoTheSprinklersPad(pad));
  RunSeconds(12);
  const int laid = paint->markCount();
  EXPECT_GT(laid, 40);
  const Vec3 post = kSprinklersPost;
  float nearest = kInfinity;
  float farthest = 0;
  for (int mark = 0; mark < laid; ++mark) {
    const float away = Length((paint->markAt(mark)->pos - post) * Vec3(1, 0, 1));
    nearest = std::min(nearest, away);
    farthest = std::max(farthest, away);
    EXPECT_TRUE(LooksLike(paint->markAt(mark)->color, ColorFromBytes(0xe2, 0x3d, 0x8f), 0.01f)) << mark;
  }
  EXPECT_GT(nearest, 1.3f);
  EXPECT_LT(farthest, 1.7f);
  EXPECT_TRUE(TurnTheViewToward(post));
  Picture("sprinkler_ring");
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, {63.5f, 0, 100}, [&] { return !pad->activated(); }, 6));
  RunSeconds(1);
  const int after = paint->markCount();
  RunSeconds(3);
  EXPECT_EQ(paint->markCount(), after) << "off the pad, it stops pouring";
}

TEST_F(MarksOnTheGround, TheLawnRollerLeavesATrackWhenPushedAndNoneWhileLifted) {
  StartAt({-83, 0.05f, 40.6f}, 0);
  const auto lawn = Renderer("lawn marks");
  const auto roller = Nearest<zvTrackRenderer>({-83, 0, 42});
  ASSERT_TRUE(lawn && roller);
  ASSERT_TRUE(
      WalkTheKeysToward([&] { return Where(); }, {-83, 0, 47}, [&] { return roller->Owner()->Position().z > 45; }, 8))
      << "pushed across the lawn";
  const int pushed = lawn->segmentCount();
  EXPECT_GT(pushed, 10);
  float strongest = 0;
  for (int mark = 0; mark < lawn->markCount(); ++mark) strongest = std::max(strongest, lawn->markAt(mark)->intensity);
  EXPECT_GT(strongest, 0.05f) << "the track shows";
  Picture("lawn_roller_track");

  const auto prop = roller->GetInParents<zvPropItem>();
  ASSERT_TRUE(PickUp(prop)) << "picked up with Collect";
  const int held = lawn->markCount();
  WalkTheKeysToward([&] { return Where(); }, {-80, 0, 40}, [] { return false; }, 3);
  for (int mark = held; mark < lawn->markCount(); ++mark) {
    EXPECT_EQ(lawn->markAt(mark)->intensity, 0) << "lifted, it draws nothing that shows";
  }
}

TEST_F(MarksOnTheGround, TheWheelbarrowsWheelLaysATyreTrackBehindIt) {
  StartAt(kBehindTheWheelbarrow, 0);
  const auto track = Nearest<TyreTrack>({-83, 0, 42});
  const auto barrow = World::Get().FindByName("wheelbarrow");
  ASSERT_TRUE(track && barrow);
  ASSERT_TRUE(PushTheWheelbarrow(barrow)) << "pushed by its handles";
  EXPECT_GE(track->currentDrawId, 4) << "a segment frozen each half metre";
  Picture("wheelbarrow_track");
}

TEST_F(MarksOnTheGround, ASheetOfTheWetMarksThePaintRingTheTyreTrackAndACarsSkidMarks) {
  // Each is laid by the player where it stands in town, and looked at from beside it.
  ContactSheet sheet(0.5f, 0.6f, 0.05f);
  StartAt(kAtTheHose, -90);
  PressCollect();
  RunSeconds(2);
  PressCollect();
  EXPECT_GT(Renderer("zvPaintTrail")->segmentCount(), 20);
  // The water comes down short of the brazier, to its south-west: seen from the south, past the pallets.
  const Vec3 puddle(45.4f, 0, 98.8f);
  EXPECT_TRUE(WalkBy({{50, 0, 103.5f}, {50, 0, 96}, {45.5f, 0, 95.5f}}));
  LookDownToward(puddle);
  sheet.Add();

  StartAt(kNorthOfTheSprinkler, 180);
  ASSERT_TRUE(StepOntoTheSprinklersPad(Nearest<zvStandingPadSwitch>(kSprinklersPad)));
  RunSeconds(11);
  WalkBy({{65.5f, 0, 97.5f}});
  LookDownToward(kSprinklersPost);
  sheet.Add();

  StartAt(kBehindTheWheelbarrow, 0);
  ASSERT_TRUE(PushTheWheelbarrow(World::Get().FindByName("wheelbarrow")));
  // Where the pushing stopped, a step aside, with the view tipped down onto the track that runs back under it.
  EXPECT_TRUE(WalkBy({{-82, 0, 50}}));
  LookDownToward({-82, 0, 56});
  sheet.Add();

  // At the red car's door the frog gets in; a hard turn, a stop, and a look back down at the marks it left.
  const Vec3 door = Find("red car")->Find("door")->Position();
  StartAt({door.x, 0.05f, door.z});
  ASSERT_TRUE(RunUntil([&] { return frog->isSeated(); }, 4)) << "it gets in at the door";
  Hold(Key::W, 2);
  KeyDown(Key::W);
  KeyDown(Key::D);
  RunSeconds(2.5);
  KeyUp(Key::D);
  KeyUp(Key::W);
  const auto skids = Find("tyre")->Find("tyre marks")->Get<zvPaintTrailRenderer>();
  ASSERT_GT(skids->segmentCount(), 20) << "the turn marks the road";
  Hold(Key::S, 1);  // to a stop
  RunSeconds(1);
  // From the driver's seat, the view turned back and down onto the skid's middle.
  const int laid = std::min(skids->markCount(), skids->markArraySize());
  LookDownToward(skids->markAt((skids->markCount() - 1 - laid / 2) % skids->markArraySize())->pos);
  sheet.Add();
  sheet.Write("marks_on_the_ground");
}

}  // namespace
}  // namespace game
