/*
 * Tests how a frog picks up, drops, holsters, aims and throws props, by keys and by on-screen
 * buttons. The base fixture joins a player, picks the frog and lays a cone 0.9 m in front of it;
 * Riding then tells where the cone is fixed, or that it is loose. One derived fixture adds a way
 * to lay further props, the other switches the same set-up to touch. The throwing tests measure
 * the cone's flight against the frog's facing or against the arc that was shown while aiming.
 */
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_manager.h"
#include "game/core/objects/scan_result.h"
#include "game/npc/bots/perception_manager.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/launch_prop_item_controller.h"
#include "game/props/prop_fixing_asset.h"
#include "game/props/prop_item.h"
#include "game/save/save_system.h"
#include "play/play_test.h"
#include "support/picture.h"
#include "support/visible_text.h"

namespace game {
namespace {

/// How far `point` lies from the segment from `a` to `b`.
float SegmentDistance(const Vec3& a, const Vec3& b, const Vec3& point) {
  // Finds how far along the segment the nearest point lies and clamps that to its ends. From (0,
  // 0, 0) to (2, 0, 0), the point (3, 0, 0) gives 6 / 4 = 1.5, clamped to 1, and so a distance of
  // 1. The ends must differ, as the length squared is divided by.
  const Vec3 along = b - a;
  const float t = Clamp(Dot(point - a, along) / Dot(along, along), 0.0f, 1.0f);
  return Distance(a + t * along, point);
}

/// A player at the keys, with a frog standing in the town and a cone just in front of it.
class CarryAndThrow : public Play {
 protected:
  void SetUp() override {
    Play::SetUp();
    EnterTown();
    // Follows byTouch and has to be set before anyone joins: several players are allowed with
    // keys, but not on the touch controls.
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, !byTouch);
    RunFrames(2);
    // The green frog lives where the test wants it, and is picked on the plinths.
    Find("green frog's home")->SetPose({0, 0.05f, -8}, FromEuler(0, 180, 0));
    if (byTouch) {
      RunSeconds(1);
      Tap({400, 200});
    } else {
      // The first press joins the player and the second, a second later, chooses the frog. Only
      // after that does the player have an avatar.
      Press(Key::Space);
    }
    const auto players = zvPlayerManagement::Instance()->players;
    ASSERT_EQ(players.Count(), 1);
    player = players[0];
    RunSeconds(1);
    if (byTouch) {
      TapText("Choose");
    } else {
      Press(Key::Space);
    }
    frog = player->avatar;
    ASSERT_TRUE(frog) << "a frog picked on the plinths";
    // The frog's home is turned by 180 degrees, so it faces -z, and z -8.9 is ahead of it.
    cone = Spawn(R"({"template": "props/cone", "position": [0, 0.2, -8.9]})")->Get<zvPropItem>();
    RunSeconds(1);
  }

  std::string Controller() const { return frog->controllerManager()->activeControllerName; }
  /// Where the prop rides, or nothing while it is loose.
  std::optional<zvPropFixingLocation> Riding() const {
    // An optional, so that loose differs from every place on the body: testing it as a bool asks
    // whether the cone is held at all, not which place it is.
    return cone->fixing ? std::optional(cone->fixing->location) : std::nullopt;
  }

  // Has to be set before SetUp of this class runs, which reads it to choose between keys and taps.
  bool byTouch = false;  ///< Joins with a tap, and plays with the on-screen controls.
  Ref<zvPlayer> player;
  Ref<zvAvatar> frog;
  Ref<zvPropItem> cone;
};

TEST_F(CarryAndThrow, ThrowSendsWhatItHoldsAheadAndTheFrogStaysOnItsFeet) {
  Press(Key::E);
  RunSeconds(0.7);
  ASSERT_EQ(Riding(), zvPropFixingLocation::Right_Hand);
  // Where the cone was and which way the frog looked are both noted before the throw, since the
  // frog may turn afterwards.
  const Vec3 from = cone->Owner()->Position();
  const Vec3 facing = ProjectOnPlane(frog->targetTransform()->Forward(), kUp);
  Press(Key::R);
  EXPECT_FALSE(Riding()) << "Throw lets it go";
  bool fell = false;
  // Looks at each of the 90 frames, so a frog that falls and gets up again within that time is
  // noticed too.
  for (int frame = 0; frame < 90; ++frame) {
    RunFrames(1);
    fell = fell || Controller() != "walking_controller";
  }
  EXPECT_FALSE(fell) << "the frog that throws stays on its feet";
  const Vec3 flown = ProjectOnPlane(cone->Owner()->Position() - from, kUp);
  // With a facing of length 1 the product is the distance covered in that direction alone. A cone
  // that flew 5 m sideways would score 0.
  EXPECT_GT(Dot(flown, Normalized(facing)), 3) << "metres ahead of the frog";
  Picture("frog_threw_cone_ahead");
}

/// The frog with a pistol and a bat at its feet, one straight ahead and the other beside it, and the cone away.
class PickingUp : public CarryAndThrow {
 protected:
  /// Lays a prop of that template on the road, turned by `rotation` degrees about x, y and z.
  Ref<zvPropItem> Lay(std::string_view name, const Vec3& at, const Vec3& rotation) {
    // Only x and z of the place are used; the prop is always laid at a height of 0.2. Doubled
    // braces come out of the format as single ones.
    return Spawn(fmt::format(R"({{"template": "{}", "position": [{}, 0.2, {}], "rotation": [{}, {}, {}]}})", name, at.x,
                             at.z, rotation.x, rotation.y, rotation.z))
        ->Get<zvPropItem>();
  }
};

TEST_F(PickingUp, CollectTakesThePropThatTheFrogFacesAndTheBulbShowsThatThereIsOne) {
  // The cone would be in reach and light the bulb, so it goes before the first check.
  Destroy(cone->Owner());
  RunSeconds(0.5);
  const auto bulb = frog->physiology()->perceptionManager()->lightBulb;
  ASSERT_TRUE(bulb) << "the frog has an idea bulb";
  EXPECT_FALSE(bulb->visualParent->IsActive()) << "nothing in reach, no bulb";

  const Vec3 feet = frog->targetTransform()->Position();
  const Vec3 ahead = Normalized(ProjectOnPlane(frog->targetTransform()->Forward(), kUp));
  // Up crossed with the way ahead points to the frog's right, level with the ground.
  const Vec3 side = Cross(kUp, ahead);
  // The two props swap places in the second round while the pistol is still spawned first. Collect
  // must therefore go by where a prop lies, not by its kind or its age.
  for (const bool pistolAhead : {true, false}) {
    SCOPED_TRACE(pistolAhead ? "the pistol ahead" : "the bat ahead");
    const Vec3 faced = feet + ahead * 0.9f;
    // The second prop lies about 1.03 m from the feet and some 29 degrees off the way ahead, so it
    // is hardly farther than the first and differs mainly in direction.
    const Vec3 beside = faced + side * 0.5f;
    const auto pistol = Lay("weapons/pistol", pistolAhead ? faced : beside, {0, 90, 0});
    // A bat lies along the way that the frog faces.
    const auto bat = Lay("props/bat", pistolAhead ? beside : faced, {90, 0, 0});
    RunSeconds(1);
    EXPECT_TRUE(bulb->visualParent->IsActive()) << "the bulb shows that Collect has something to take";
    const Vec3 over = bulb->visualParent->Position() - frog->Owner()->Find("**/frogBone_Head")->Position();
    EXPECT_GT(over.y, 0.2f) << "over the frog's head";
    EXPECT_LT(Length(ProjectOnPlane(over, kUp)), 0.5f);
    if (pistolAhead) {
      // An active object might still not be drawn, so the picture itself is asked for the colour
      // at the bulb, a little above its parent's origin. One round is enough for this.
      const Picture seen("frog_sees_a_pistol_with_a_bat_beside_it");
      const Color lit = seen.At(*Camera::Main(), bulb->visualParent->Position() + Vec3(0, 0.17f, 0));
      EXPECT_GT(lit.r, 0.8f) << "a yellow bulb is seen";
      EXPECT_GT(lit.g, 0.7f);
    }
    Press(Key::E);
    RunSeconds(1);
    const auto taken = pistolAhead ? pistol : bat;
    const auto left = pistolAhead ? bat : pistol;
    EXPECT_TRUE(taken->fixing) << "Collect takes the prop straight ahead";
    EXPECT_FALSE(left->fixing) << "and leaves the one beside it";
    // Drops the prop before both are destroyed, so that the next round starts with an empty hand
    // and nothing on the road.
    Press(Key::E);
    RunSeconds(0.5);
    Destroy(pistol->Owner());
    Destroy(bat->Owner());
    RunSeconds(1);
  }
}

/// A player who taps to join and plays on the screen.
class CarryByTouch : public CarryAndThrow {
 protected:
  void SetUp() override {
    // Set before the base SetUp, which joins and picks the frog by tap or by key according to it.
    byTouch = true;
    CarryAndThrow::SetUp();
  }

  /// A button of the on-screen controls, shown or not.
  static Ref<SceneObject> Button(std::string_view name) {
    // The buttons are siblings, so they are reached through the parent of Jump, even those that
    // are hidden. Empty if Jump is not there.
    const Ref<SceneObject> jump = Find("jump");
    return jump && jump->Parent() ? jump->Parent()->Find(name) : nullptr;
  }
};

TEST_F(CarryAndThrow, TheFrogCarriesWhatItLooksAt) {
  ASSERT_EQ(Controller(), "walking_controller");
  ASSERT_FALSE(Riding());
  Press(Key::E);
  RunFrames(3);
  ASSERT_EQ(Riding(), zvPropFixingLocation::Right_Hand) << "Collect puts the cone looked at into the hand";
  EXPECT_FALSE(frog->propManager()->handsEmpty());
  Picture("frog_holds_cone");

  // A pause between two presses of the same key, so that the second is taken as a new command.
  RunSeconds(0.5);
  Press(Key::E);
  RunFrames(3);
  EXPECT_FALSE(Riding()) << "Collect again drops it";
  RunSeconds(1);
  EXPECT_LT(cone->Owner()->Position().y, 0.5f) << "and it falls";

  Press(Key::E);
  RunSeconds(0.7);
  ASSERT_EQ(Riding(), zvPropFixingLocation::Right_Hand) << "picked up again";
  Press(Key::H);
  RunFrames(3);
  EXPECT_EQ(Riding(), zvPropFixingLocation::Right_Back) << "Holster puts it on the back";
  EXPECT_TRUE(frog->propManager()->handsEmpty());
  Picture("frog_holsters_cone");
  RunSeconds(0.7);
  Press(Key::H);
  RunFrames(3);
  EXPECT_EQ(Riding(), zvPropFixingLocation::Right_Hand) << "and fetches it";

  Press(Key::Space);
  RunSeconds(1.5);
  // The limp state is asserted before the hand is checked, or a frog still standing would pass for
  // one that kept its hold.
  ASSERT_TRUE(frog->isLimp());
  EXPECT_EQ(Riding(), zvPropFixingLocation::Right_Hand) << "going limp keeps it in the hand";
  EXPECT_TRUE(cone->isChild);
  Picture("frog_limp_with_cone");
}

TEST_F(CarryAndThrow, StrafeShowsTheArcThatThrowSendsThePropAlong) {
  Press(Key::E);
  RunSeconds(0.7);
  ASSERT_EQ(Riding(), zvPropFixingLocation::Right_Hand);
  const auto throwing = cone->Get<zvLaunchPropItemController>();
  ASSERT_TRUE(throwing);

  KeyDown(Key::LeftControl);
  RunSeconds(0.5);
  const Ref<LineRenderer> arc = throwing->flightPath();
  ASSERT_TRUE(arc->Owner()->IsActive()) << "Strafe shows an arc";
  ASSERT_GT(arc->points.Count(), 10);
  // Taken while aiming, as the arc disappears with the throw and the flight is compared with what
  // was shown.
  const List<Vec3> points = arc->points;
  const Vec3 view = zvCameraManager::GetAvailableCameraComponentToPlayer(player)->Owner()->Forward();
  const Vec3 leaving = Normalized(points[1] - points[0]);
  // The height of a direction of length 1 is the sine of its slope. With a level view the first
  // stretch of the arc must rise by about 0.17, which is 10 degrees.
  EXPECT_NEAR(Degrees(std::asin(leaving.y)) - Degrees(std::asin(view.y)), 10, 1) << "degrees above the view";
  Picture("frog_aims_cone");

  KeyDown(Key::R);
  RunFrames(2);
  KeyUp(Key::R);
  KeyUp(Key::LeftControl);
  EXPECT_FALSE(Riding()) << "Throw lets it go";
  EXPECT_TRUE(throwing->inFlight);
  EXPECT_FALSE(arc->Owner()->IsActive()) << "and the arc goes";
  const Vec3 start = points[0];
  constexpr float kLanded = 0.4f;  // Metres up, below which it may touch the ground and leave the arc.
  float furthest = 0;
  float offArc = 0;
  bool landed = false;
  for (int frame = 0; frame < 20; ++frame) {
    RunFrames(1);
    const Vec3 at = cone->Owner()->Position();
    // Measured over the ground and before the check for landing, so the distance goes on growing
    // while the cone bounces or rolls.
    furthest = std::max(furthest, Distance(Vec3(at.x, 0, at.z), Vec3(start.x, 0, start.z)));
    // Until it first comes down to the ground, after which it bounces off the arc.
    landed = landed || at.y < kLanded;
    // Once down, the cone stays out of the comparison for good, even if a bounce takes it above
    // 0.4 m again.
    if (landed) continue;
    float nearest = kInfinity;
    // A list of n points has n - 1 stretches, hence the start at 1. The nearest one counts for
    // this frame, and the worst frame counts for the flight.
    for (int i = 1; i < points.Count(); ++i) nearest = std::min(nearest, SegmentDistance(points[i - 1], points[i], at));
    offArc = std::max(offArc, nearest);
  }
  EXPECT_GT(furthest, 3) << "metres: it flies";
  EXPECT_LT(offArc, 0.5f) << "metres from the arc that was shown";
  Picture("frog_threw_cone");
}

TEST_F(CarryByTouch, TheButtonsFollowWhatIsHeld) {
  // Both handles are taken once and kept, since the buttons are switched on and off as the test
  // goes on.
  const Ref<SceneObject> collect = Button("collect");
  const Ref<SceneObject> holster = Button("holster");
  ASSERT_TRUE(collect && holster);
  EXPECT_TRUE(collect->IsActive()) << "Collect offers the cone that the frog looks at";
  EXPECT_FALSE(holster->IsActive()) << "nothing to holster";

  Tap(ScreenPointOf(collect));
  RunFrames(3);
  ASSERT_EQ(Riding(), zvPropFixingLocation::Right_Hand);
  EXPECT_TRUE(holster->IsActive()) << "a cone can be holstered";
  EXPECT_TRUE(collect->IsActive()) << "and dropped";
  Picture("touch_holds_cone");

  RunSeconds(0.5);
  Tap(ScreenPointOf(holster));
  RunFrames(3);
  EXPECT_EQ(Riding(), zvPropFixingLocation::Right_Back);
  // With the cone on the back the button has to stay, because it is also the way to fetch the
  // cone; it goes only when nothing is carried.
  EXPECT_TRUE(holster->IsActive()) << "and fetched again";
  RunSeconds(0.5);
  Tap(ScreenPointOf(holster));
  RunFrames(3);
  ASSERT_EQ(Riding(), zvPropFixingLocation::Right_Hand);

  RunSeconds(0.5);
  Tap(ScreenPointOf(collect));
  RunFrames(3);
  EXPECT_FALSE(Riding());
  EXPECT_FALSE(holster->IsActive()) << "nothing is held";
}

}  // namespace
}  // namespace game
