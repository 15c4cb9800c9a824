/*
 * Plays through the sewer scene with key presses, mouse moves and passing frames, then checks
 * positions, health, controllers and screen text, and writes pictures along the way. The plain
 * scene tests enter the sewer with no player. The on-foot ones first call Start, which stores the
 * frog that later helpers read, and those that shoot then call CollectTheRifleAndAim before
 * OnTheAim or RaiseTheAimAndFire, since both of these read the aim of the frog's targeting system.
 * Waiting is done through predicates run until they hold or time runs out, and many of these also
 * record values as they go.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/creatures/creature_walking_avatar_controller.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/avatar/ragdoll/swimming_ragdoll_avatar_controller.h"
#include "game/core/counters/nads_object.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/npc/wildlife/alligator_bite.h"
#include "game/npc/wildlife/alligator_controller.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/prop_item.h"
#include "game/save/save_system.h"
#include "game/save/saved_information.h"
#include "game/ui/ui_layer_data.h"
#include "game/weapons/ballistics/bullet_impact.h"
#include "game/weapons/ballistics/projectile.h"
#include "game/weapons/guns/ammunition_data.h"
#include "game/weapons/guns/gun_system.h"
#include "game/wraps/wraps_assembler.h"
#include "play/fire_yard.h"
#include "play/play_test.h"
#include "support/picture.h"
#include "support/visible_text.h"

namespace game {
namespace {

/// The sewer as a visitor sees it.
class Sewer : public Play {
 protected:
  // The base fixture comes first and the save defaults are in place before the scene loads. The
  // lantern test repeats the last two steps by hand after its restart.
  void SetUp() override {
    Play::SetUp();
    zvSaveSystem::SetPlatformDefaults();
    EnterScene("Sewer_Core");
  }
};

TEST_F(Sewer, EveryPartLooksLikeASewerWithinTheBudgetOfAView) {
  const Viewpoint views[] = {
      {"shaft", {-73, 2, -4}, 60},   {"tunnel", {-60, 2.5f, 4}, 90},          {"footbridge", {-30, 2, -4}, 270},
      {"cistern", {47, 4, -27}, 30}, {"cistern_basin", {72, 3, 27}, 220, 15}, {"water_room", {-38, 4, 22}, 50, 15},
      {"drain", {-20, 2, 30}, 0},    {"zombie_room", {-3, 3, -22}, 140, 10}};
  LookWithinTheBudget("sewer", views);
}

// Built on Play rather than Sewer, because the player has to reach the scene through the phone's
// pages instead of being put there by the fixture.
TEST_F(Play, Sewer) {
  // From the town by the phone's worlds.
  ASSERT_TRUE(PickTheGreenFrogByKeys({0, 0.05f, -8}, kIdentity));
  RunSeconds(1);
  Press(Key::Escape);
  RunSeconds(0.5);
  ClickText("Worlds");
  ASSERT_TRUE(WaitForText("The sewer", 3)) << DescribeScreen();
  Picture("sewer_worlds_page");
  ClickText("The sewer");
  std::set<std::string> descriptions;
  // The predicate gathers the loading texts as well as waiting, because a text seen in one check
  // may have been replaced by the next. It ends only when the sewer is the active scene and
  // loading has finished, within 40 seconds.
  ASSERT_TRUE(RunUntil(
      [&] {
        if (const auto shown = zvSceneLoading::Instance()->cameraLoadingData) descriptions.insert(shown->loading);
        return zvSceneNavigator::ActiveSceneName() == "Sewer_Core" && !zvSceneLoading::IsLoading();
      },
      40));
  EXPECT_TRUE(descriptions.contains("Sealing the drains")) << "the bar tells of the sets as it loads them";
  Picture("sewer_arrived");

  // Joined anew at the foot of the shaft.
  Press(Key::Space);
  RunSeconds(1);
  Press(Key::Space);
  RunSeconds(2);
  const auto& players = zvPlayerManagement::Instance()->players;
  // Fatal, because the next step reads the first player.
  ASSERT_EQ(players.Count(), 1);
  const Ref<zvAvatar> frog = players[0]->avatar;
  ASSERT_TRUE(frog);
  const Vec3 at = frog->controllerManager()->GetCorePosition();
  EXPECT_LT(at.x, -63) << "in the shaft";
  EXPECT_NEAR(at.y, 1, 0.5f) << "on the floor of the shaft";
  OpenTheTravelPage();
  EXPECT_TRUE(WaitForText("The Underground Sewer")) << DescribeScreen();
  EXPECT_TRUE(FindText("Beware...")) << "the phone names the sewer";
  Picture("sewer_travel_title");
  Press(Key::Escape);
  RunSeconds(1);
}

/// A player at the keys with the green frog in the sewer, its home moved to where the test needs it.
class SewerOnFoot : public Play {
 protected:
  // A fatal assertion in here leaves only this helper, so callers wrap the call in
  // ASSERT_NO_FATAL_FAILURE to stop the test as well. The yaw is in degrees about the vertical: 0
  // faces along +z and 180 along -z.
  void Start(const Vec3& at, float yaw) {
    frog = PickTheGreenFrogByKeys(at, FromEuler(0, yaw, 0), "Sewer_Core");
    ASSERT_TRUE(frog);
    RunSeconds(1.5);
  }
  /// A loose crate set down at `at`.
  Ref<RigidBody> Crate(const Vec3& at) {
    // Spawned first and posed afterwards. The rigid body is returned so that a test can read its
    // position or reset its velocity.
    const auto crate = Spawn(R"({"template": "props/crate"})");
    crate->SetPose(at, kIdentity);
    return crate->Get<RigidBody>();
  }

  /// The rifle at the frog's feet, collected with E and aimed with the left control key, which stays held.
  void CollectTheRifleAndAim() {
    // Needs the frog from Start. It leaves the left control key down, so a test that calls it
    // releases the key itself once the shooting is over.
    const Ref<SceneObject> body = frog->targetTransform();
    // The forward direction is flattened onto the ground plane, so a tilt of the body can't lift
    // or bury the spot. With a level body it lies 0.9 m ahead.
    const Vec3 feet = body->Position() + ProjectOnPlane(body->Forward(), kUp) * 0.9f;
    // The doubled braces are fmt's escape for the literal braces of the JSON, and the single pairs
    // take x and z. The height is fixed at 0.2.
    rifle = Spawn(fmt::format(R"({{"template": "weapons/rifle", "position": [{}, 0.2, {}]}})", feet.x, feet.z))
                ->Get<zvPropItem>();
    gun = rifle->Get<zvGunSystem>();
    // Counting through the gun's own event lets a test tell how many rounds really left it,
    // whatever the mouse did.
    gun->OnShoot.Add([this] { ++shots; });
    // The count of 20 is set under the frog's avatar id, so the frog must already exist and be the
    // one that shoots.
    gun->ammunitionData->shell->ammoNADS->SetValue(20, frog->avatarEntity()->profile->avatarid);
    RunSeconds(1);
    Press(Key::E);
    RunSeconds(1);
    // Checked before aiming, since the aiming that follows is meant to be done with the rifle in
    // hand.
    ASSERT_TRUE(rifle->fixing) << "Collect puts the rifle in the hands";
    KeyDown(Key::LeftControl);
    RunSeconds(1);
  }
  /// A spot on the ledge on the line of the aim, `metres` ahead of the frog.
  Vec3 OnTheAim(float metres) const {
    // Only z is measured from the frog; x is copied from the aim point and the height is fixed at
    // 0.1. The spot is therefore on the line only while the aim runs nearly along z, as it does
    // for callers that start at yaw 0. From z = -14 with 8 metres it comes out near z = -6.
    const Vec3 aim = frog->propManager()->targetingSystem().targetPosition();
    const Ref<SceneObject> body = frog->targetTransform();
    const Vec3 ahead = Normalized(ProjectOnPlane(aim - body->Position(), kUp));
    return {aim.x, 0.1f, (body->Position() + ahead * metres).z};
  }
  /// Raises the view a little at a time until the aim is `onIt`, then fires one round.
  [[nodiscard]] bool RaiseTheAimAndFire(const std::function<bool(const Vec3&)>& onIt) {
    // Read anew at each check, because the aim point shifts with every mouse move.
    const auto aim = [&] { return frog->propManager()->targetingSystem().targetPosition(); };
    // At most 300 steps of one mouse unit, each followed by two frames for the aim to catch up.
    // The view only goes up, so the aim has to start below the target.
    for (int step = 0; step < 300 && !onIt(aim()); ++step) {
      MoveMouseBy({0, 1});
      RunFrames(2);
    }
    // The loop also ends when its steps run out, so the condition is asked once more, and no round
    // is fired at a miss.
    if (!onIt(aim())) return false;
    RunSeconds(0.3);
    // The button is down for a single frame to fire one round, and the half second afterwards
    // gives the round time to strike before the caller reads any result.
    MouseDown();
    RunFrames(1);
    MouseUp();
    RunSeconds(0.5);
    return true;
  }

  Ref<zvAvatar> frog;
  // The rifle and its gun stay empty until CollectTheRifleAndAim fills them.
  Ref<zvPropItem> rifle;
  Ref<zvGunSystem> gun;
  // Rounds fired by the rifle, raised by the handler that CollectTheRifleAndAim adds.
  int shots = 0;
};

TEST_F(SewerOnFoot, TheDrainDrawsInFiveSecondsRestsThreeBlowsOutTwoAndRestsThree) {
  ASSERT_NO_FATAL_FAILURE(Start({-20, 0.05f, 23}, 0));
  const auto drain = Find("breathing drain")->Get<zvSuckBreathing>();
  const auto chin = drain->chin;
  // The suck target is the point from which the crate's distance is measured throughout.
  const Vec3 mouth = drain->Owner()->Find("suck target")->Position();
  // A crate afloat before the drain, set down as a new breath begins.
  const float cycle = drain->inHaleTime + 2 * drain->pauseTime + drain->exhaleTime;
  // The remainder is the time into the current breath, so the wait ends within its first tenth of
  // a second. With the lengths in the test's name a cycle is 5 + 2 * 3 + 2 = 13 seconds, and
  // waiting one second longer than a cycle is sure to meet a beginning.
  ASSERT_TRUE(RunUntil([&] { return std::fmod(Clock::Now() - drain->suckTime, cycle) < 0.1f; }, cycle + 1));
  const auto crate = Crate(mouth + Vec3(0, 0.5f, -5));
  const float began = Clock::Now();
  // Multiplying by (1, 0, 1) drops the height, so the crate's bobbing on the water doesn't count
  // as being drawn or blown.
  const auto gap = [&] { return Distance(crate->Position() * Vec3(1, 0, 1), mouth * Vec3(1, 0, 1)); };
  ContactSheet sheet(0.6f, 0.7f, 0.15f);
  // The seconds count from the start of the breath, not from the last call, so calls must come in
  // rising order. By the lengths in the test's name, 4.5 falls in the draw (0 to 5), 7.5 in the
  // rest (5 to 8), and 8.2 and 10 near the beginning and end of the blow (8 to 10).
  const auto at = [&](float seconds) {
    (void)RunUntil([&] { return Clock::Now() - began >= seconds; }, seconds + 1);
    return gap();
  };
  const float start = gap();
  const float inhaled = at(4.5f);
  sheet.Add();
  const float chinDrawing = chin->LocalPosition().y;
  EXPECT_LT(inhaled, start - 1) << "for five seconds it draws the crate in";
  const float rested = at(7.5f);
  const float chinResting = chin->LocalPosition().y;
  // Moved during the rest to 2.5 m before the mouth and stopped, so that neither the distance it
  // had been drawn nor any leftover speed colours the measure of the blow.
  crate->SetPosition(mouth + Vec3(0, 0.5f, -2.5f));
  crate->SetVelocity(kZero);
  const float before = at(8.2f);
  const float blown = at(10);
  sheet.Add();
  const float chinBlowing = chin->LocalPosition().y;
  EXPECT_GT(blown, before + 0.5f) << "for two seconds it blows it back out";
  EXPECT_LT(chinDrawing, chinResting) << "its chin drops as it draws";
  EXPECT_GT(chinBlowing, chinResting) << "and lifts as it blows";
  (void)rested;
  sheet.Write("sewer_drain_breathing");
}

TEST_F(SewerOnFoot, APhysicalAlligatorsOpenJawsDrawACrateIn) {
  ASSERT_NO_FATAL_FAILURE(Start({47.5f, 0.05f, 8}, 90));
  const auto alligator = Find("physics alligator 1")->Get<zvAlligatorController>();
  ASSERT_TRUE(alligator && alligator->bite);
  RunSeconds(2);
  const auto bite = alligator->bite->Owner();
  const Vec3 nose = AngleAxis(0, kUp) * (bite->Position() - alligator->directionBody->Position());
  // The direction from the steered body to the bite is flattened and normalised, so the crate lies
  // 1.2 m ahead of the mouth whatever the head's pitch. With the 0.2 m of height it starts about
  // 1.22 m away, well outside the 0.5 m it must reach.
  const auto crate = Crate(bite->Position() + Normalized(nose * Vec3(1, 0, 1)) * 1.2f + Vec3(0, 0.2f, 0));
  const float start = Distance(crate->Position(), bite->Position());
  float nearest = start;
  ContactSheet sheet(0.6f, 0.7f, 0.15f);
  (void)RunUntil(
      [&] {
        // The smallest distance is kept, so a crate that reaches the mouth and drifts off again
        // still counts.
        nearest = std::min(nearest, Distance(crate->Position(), bite->Position()));
        return nearest < 0.5f;
      },
      6);
  sheet.Add();
  sheet.Write("sewer_alligator_draws_a_crate");
  EXPECT_LT(nearest, 0.5f) << "from " << start << " m its open jaws draw the crate into its mouth";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(SewerOnFoot, TheThirdLanternGivesTheLanternHatAndTakenLanternsStayGoneAfterARestart) {
  ASSERT_NO_FATAL_FAILURE(Start({-58, 0.05f, 4.5f}, 90));
  // Three lanterns hung in the frog's way along the north walkway.
  for (int lantern = 1; lantern <= 3; ++lantern) {
    const auto hung = Find(fmt::format("lantern {}", lantern));
    ASSERT_TRUE(hung);
    // The lanterns go to x = -53.5, -51 and -48.5, at the same z as the frog. Walking from -58
    // until it is past -47, it meets them in order.
    hung->SetPosition({-56.0f + 2.5f * lantern, 0.6f, 4.5f});
  }
  RunFrames(2);
  const auto where = [&] { return frog->controllerManager()->GetCorePosition(); };
  bool earlyReward = false;
  (void)WalkTheKeysToward(
      where, {-46, 0, 4.5f},
      [&] {
        // The flag stays set once raised. Find is asked first because a taken lantern is no longer
        // found, and the message counts as early only while the third still hangs.
        earlyReward |= Find("lantern 3") && Find("lantern 3")->IsActive() && FindText("UNLOCKED!");
        return where().x > -47;
      },
      10);
  // The result is kept rather than asserted here, so the checks of the unlocked items and the
  // picture are still made when the message fails to show.
  const bool rewarded = static_cast<bool>(WaitForText("UNLOCKED!", 3));
  EXPECT_FALSE(earlyReward) << "nothing before the third";
  EXPECT_TRUE(zvSavedInformation::IsCostumeItemUnlocked("lantern_hat"));
  EXPECT_FALSE(zvSavedInformation::IsCostumeItemUnlocked("dragon_hat")) << "that takes all eight";
  Picture("sewer_lantern_reward");
  ASSERT_TRUE(rewarded) << DescribeScreen();
  for (int lantern = 1; lantern <= 3; ++lantern)
    EXPECT_FALSE(Find(fmt::format("lantern {}", lantern))) << "smashed, lantern " << lantern << " is gone";
  EXPECT_TRUE(Find("lantern 4"));

  // The scene is entered afresh after this, so the first three lanterns can be missing only if the
  // game remembers that they were taken.
  Restart();
  zvSaveSystem::SetPlatformDefaults();
  EnterScene("Sewer_Core");
  RunSeconds(1);
  for (int lantern = 1; lantern <= 3; ++lantern)
    EXPECT_FALSE(Find(fmt::format("lantern {}", lantern))) << "taken, lantern " << lantern << " stays gone";
  EXPECT_TRUE(Find("lantern 4")) << "the others still hang";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(Sewer, ThePhysicalAlligatorsSwimWorkTheirJawsAndFall) {
  // Turned off so that the camera spawned next, which follows the alligator, gives the view.
  if (const auto overview = Find("overview camera")) overview->SetActive(false);
  const auto camera = Spawn(R"({"template": "camera/scene"})");
  const auto alligator = Find("physics alligator 1")->Get<zvAlligatorController>();
  ASSERT_TRUE(alligator);
  const auto head = alligator->directionBody;
  const Vec3 start = head->Position();
  const auto lookAt = [&](const Vec3& at, float distance, float height) {
    // Offsetting x and z by 0.7 of the distance each puts the camera on a diagonal about that far
    // away: for 6 m, 4.2 m on each axis, or 5.9 m in all.
    const Vec3 from = at + Vec3(distance * 0.7f, height, -distance * 0.7f);
    camera->SetPose(from, LookRotation(at - from));
  };
  ContactSheet sheet(0.8f, 0.8f, 0.1f);
  float widest = 0;
  // The predicate never holds, so each of the four rounds runs its full 0.7 seconds, 2.8 in total.
  // It serves to track the widest opening of the jaws and keep the camera on the animal while time
  // passes.
  for (int moment = 0; moment < 4; ++moment) {
    (void)RunUntil(
        [&] {
          widest = std::max(widest, 1 - alligator->MouthClosure());
          lookAt(alligator->stabalizeBody->Position(), 6, 3);
          return false;
        },
        0.7);
    sheet.Add();
  }
  EXPECT_GT(Distance(head->Position(), start), 0.3f) << "it swims";
  EXPECT_GT(widest, 0.1f) << "its jaws open and shut";
  // One hauled up over the west ledge falls onto it.
  const auto falling = Spawn(R"({"template": "wildlife/alligator", "name": "falling alligator"})");
  // Let go at a height of 4 with a roll of 30 degrees. The three steps below give it 1.05 seconds
  // to come down.
  falling->SetPose({47.5f, 4, 16}, AngleAxis(30, kForward));
  const auto torso = falling->Find("torso");
  for (int moment = 0; moment < 3; ++moment) {
    lookAt({47.5f, 1.5f, 16}, 6, 1.5f);
    RunSeconds(0.35);
    sheet.Add();
  }
  EXPECT_LT(torso->Position().y, 1) << "it has fallen onto the ledge";
  sheet.Write("sewer_alligators");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(SewerOnFoot, ARifleRoundTakesTwiceItsKillPowerFromAPhysicalAlligatorOf150To299) {
  ASSERT_NO_FATAL_FAILURE(Start({47.5f, 0.05f, -14}, 0));
  ASSERT_NO_FATAL_FAILURE(CollectTheRifleAndAim());
  // An alligator hauled out onto the ledge, side on across the line of the aim, eight metres on.
  Find("physics alligator 2")->SetActive(false);
  const auto hauled = Spawn(R"({"template": "wildlife/alligator", "name": "hauled out"})");
  hauled->SetPose(OnTheAim(8), kIdentity);
  RunSeconds(1.5);
  const auto target = hauled->Get<zvAlligatorController>();
  // Read before the shot, since the starting health may be anything from 150 to 299. The final
  // check measures the loss against this value.
  const int health = target->health;
  EXPECT_GE(health, 150);
  EXPECT_LE(health, 299);
  // The target's position is read at each step because it can move. The level distance ignores
  // height, and the separate height condition keeps an aim resting on the ledge from counting.
  ASSERT_TRUE(RaiseTheAimAndFire([&](const Vec3& at) {
    return Distance(at * Vec3(1, 0, 1), target->stabalizeBody->Position() * Vec3(1, 0, 1)) < 0.6f && at.y > 0.05f;
  })) << "the alligator is in the sights";
  KeyUp(Key::LeftControl);
  Picture("sewer_alligator_shot");
  // The sum below holds for one round only, so any other count ends the test.
  ASSERT_EQ(shots, 1);
  // A round's kill power is its damage times its impact's multiplier.
  const auto round = gun->ammunitionData->shell->bullet;
  // Rounded before it is doubled: a product of 30.4 gives a kill power of 30 and a loss of 60, not
  // 61, so an alligator of 150 would be left with 90.
  const int killPower =
      RoundToInt(round->Get<zvProjectile>()->damage() * round->GetInChildren<zvBulletImpact>()->impactMultiplier);
  EXPECT_EQ(target->health, health - 2 * killPower) << "a round of kill power " << killPower;
}

TEST_F(SewerOnFoot, ABarrelsBlastBesideAPhysicalAlligatorKillsIt) {
  ASSERT_NO_FATAL_FAILURE(Start({47.5f, 0.05f, -14}, 0));
  ASSERT_NO_FATAL_FAILURE(CollectTheRifleAndAim());
  // An explosive barrel on the ledge where the frog aims, and an alligator hauled out beside it.
  Find("physics alligator 2")->SetActive(false);
  // With the frog near z = -14 this is about z = -5. The barrel stands here and the alligator 1.4
  // m farther along z, so the barrel comes first on the line of fire.
  const Vec3 spot = OnTheAim(9);
  const auto barrel = Spawn(R"({"template": "props/explosive_barrel", "name": "barrel"})");
  barrel->SetPose(spot + Vec3(0, 0.4f, 0), kIdentity);
  const auto hauled = Spawn(R"({"template": "wildlife/alligator", "name": "hauled out"})");
  hauled->SetPose(spot + Vec3(0, 0, 1.4f), kIdentity);
  RunSeconds(1.5);
  ASSERT_TRUE(RaiseTheAimAndFire([&](const Vec3& at) {
    return Distance(at * Vec3(1, 0, 1), barrel->Position() * Vec3(1, 0, 1)) < 0.5f && at.y > 0.2f;
  })) << "the barrel is in the sights";
  KeyUp(Key::LeftControl);
  // The reference tests false once its object is destroyed, so death is seen as the alligator's
  // disappearance.
  EXPECT_TRUE(RunUntil([&] { return !hauled; }, 2)) << "the blast kills the alligator";
  EXPECT_TRUE(Find("alligator pieces")) << "and it bursts into its pieces";
  Picture("sewer_alligator_blasted");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// The bot alligators of the cistern, by their creature.
List<Ref<zvAvatar>> BotAlligators() {
  // A snapshot of the bots present at the call. An avatar without an entity is passed over before
  // its creature type is read.
  List<Ref<zvAvatar>> found;
  for (const auto& avatar : FindAllInScenes<zvAvatar>()) {
    const auto entity = avatar->avatarEntity();
    if (avatar->IsBot() && entity && entity->creatureType() == zvCreatureType::ALLIGATOR) found.Add(avatar);
  }
  return found;
}

/// Degrees to the right (x) and up (y) from the player's view to `point`.
Vec2 Sighting(const Vec3& point) {
  // The point is turned into the camera's own axes, where z runs ahead: a local (1, 0, 1) gives 45
  // degrees right and 0 up, and (0, 1, 1) gives 0 and 45. Taking the height against the level
  // distance keeps the two angles independent. A main camera must exist.
  const Ref<SceneObject> camera = Camera::Main()->Owner();
  const Vec3 way = camera->DirectionToLocal(point - camera->Position());
  return {Degrees(std::atan2(way.x, way.z)), Degrees(std::atan2(way.y, Length(Vec2(way.x, way.z))))};
}

TEST_F(SewerOnFoot, ABotAlligatorShotDeadHissesAndLiesDead) {
  // The frog on the west ledge south of the channel's mouth, facing south along it, with the rifle raised.
  ASSERT_NO_FATAL_FAILURE(Start({47.5f, 0.05f, -6}, 180));
  ASSERT_NO_FATAL_FAILURE(CollectTheRifleAndAim());
  const auto core = [](const Ref<zvAvatar>& avatar) { return avatar->controllerManager()->GetCorePosition(); };
  Ref<zvAvatar> walker;
  for (const auto& alligator : BotAlligators()) {
    // The lowest z is the one farthest south, the way the frog faces. The empty check comes first,
    // so the first alligator is taken without a comparison.
    if (!walker || core(alligator).z < core(walker).z) walker = alligator;
  }
  ASSERT_TRUE(walker);
  const auto dead = [&] { return walker->avatarEntity()->IsDead(); };
  // Counted beforehand, so that only hisses made during this fight are measured.
  const int hisses = Heard("alligator_death");
  // The mouse brings the sights onto its middle as it comes along the ledge, and the frog fires whenever they are on.
  const auto aim = [&] { return frog->propManager()->targetingSystem().targetPosition(); };
  // The sheet: it comes along the ledge, then falls to the rounds.
  ContactSheet sheet(0.8f, 0.8f, 0.1f);
  const auto aside = [&] { sheet.AddFrom(core(walker) + Vec3(2.5f, 1.5f, -2.5f), core(walker)); };
  int fired = 0;
  int frames = 0;
  const bool killed = RunUntil(
      [&] {
        if (dead()) return true;
        const Vec3 middle = core(walker);
        // Cells are added on the 60th, 120th and 180th checks, so the approach gives three at
        // most.
        if (++frames % 60 == 0 && frames <= 180) aside();
        if (Distance(frog->controllerManager()->GetCorePosition(), middle) > 12) return false;
        // The difference between two sightings, so it doesn't matter whether the aim sits at the
        // centre of the view. With the animal 3 degrees to the right and the aim at 1, the mouse
        // moves by 2 * 2 = 4.
        const Vec2 off = Sighting(middle) - Sighting(aim());
        // Within 1.5 degrees it fires, up to twelve rounds. After the twelfth it only goes on
        // tracking until the animal dies or the 25 seconds run out.
        if (Length(off) < 1.5f && fired < 12) {
          MouseDown();
          RunFrames(1);
          MouseUp();
          ++fired;
          RunSeconds(0.3);
        } else {
          // Each correction is capped at 8, so a large error is closed over several frames: 10
          // degrees would ask for 20 and gets 8.
          MoveMouseBy(Vec2(std::clamp(off.x * 2, -8.f, 8.f), std::clamp(off.y * 2, -8.f, 8.f)));
        }
        return false;
      },
      25);
  KeyUp(Key::LeftControl);
  ASSERT_TRUE(killed) << "rounds kill it, " << fired << " of them";
  for (int moment = 0; moment < 3; ++moment) {
    aside();
    RunSeconds(0.25);
  }
  sheet.Write("sewer_bot_alligator_shot_sheet");
  int others = 0;
  // Adds one for each dead alligator other than the one shot at.
  for (const auto& alligator : BotAlligators()) others += alligator != walker && alligator->avatarEntity()->IsDead();
  EXPECT_EQ(others, 0) << "the others live on";
  EXPECT_EQ(Heard("alligator_death"), hisses + 1) << "it hisses its last once as it dies";
  PictureFrom("sewer_bot_alligator_dead", core(walker) + Vec3(2.5f, 1.5f, -2.5f), core(walker));
}

TEST_F(SewerOnFoot, BotAlligatorsWalkTheLedgesGoLimpAtTheirPreyAndSwimOn) {
  // The frog on the west ledge south of the channel's mouth, facing south along it.
  ASSERT_NO_FATAL_FAILURE(Start({47.5f, 0.05f, -6}, 180));
  const auto alligators = BotAlligators();
  ASSERT_EQ(alligators.Count(), 3) << "three bot alligators live in the cistern";
  const auto core = [](const Ref<zvAvatar>& avatar) { return avatar->controllerManager()->GetCorePosition(); };
  const auto walking = [](const Ref<zvAvatar>& avatar) {
    return avatar->controllerManager()->activeController.Is<zvPigMovementAvatarController>();
  };
  const auto limp = [](const Ref<zvAvatar>& avatar) {
    return avatar->controllerManager()->activeController.Is<zvAlligatorRagdollAvatarController>();
  };
  const auto frogAt = [&] { return frog->controllerManager()->GetCorePosition(); };
  ContactSheet sheet(0.8f, 0.8f, 0.1f);

  // One walks along the ledge toward the frog, on its feet.
  Ref<zvAvatar> walker;
  Vec3 from;
  for (const auto& alligator : alligators) {
    // Picks the walking alligator nearest the frog. The position stored beside it is read only
    // once a walker is set, and afterwards marks where its walk began.
    if (walking(alligator) && (!walker || Distance(core(alligator), frogAt()) < Distance(from, frogAt()))) {
      walker = alligator;
      from = core(alligator);
    }
  }
  ASSERT_TRUE(walker) << "an alligator is sent walking after its prey";
  float lowest = from.y;
  ASSERT_TRUE(RunUntil(
      [&] {
        lowest = std::min(lowest, core(walker).y);
        // Ends either way, on leaving its feet or after 4 m, so the check after it tells which of
        // the two happened.
        return !walking(walker) || Distance(core(walker), from) > 4;
      },
      8));
  EXPECT_TRUE(walking(walker)) << "on its feet all the way";
  EXPECT_GT(lowest, 0.5f) << "along the top of the ledge, not in the water";
  EXPECT_NEAR(core(walker).x, 47.5f, 1.5f) << "the west ledge";
  PictureFrom("sewer_bot_alligator_walking", core(walker) + Vec3(2.5f, 0.6f, 2.5f), core(walker));

  // The frog walks to meet it, by the keys: within reach of its prey it goes limp.
  float atTheSwitch = kInfinity;
  bool closing = false;
  const bool wentLimp = WalkTheKeysToward(
      frogAt, core(walker),
      [&] {
        // Measured level, so the difference in height between the two bodies doesn't count towards
        // the reach.
        const float apart = Distance(core(walker) * Vec3(1, 0, 1), frogAt() * Vec3(1, 0, 1));
        if (!closing && apart < 5) {
          closing = true;
          sheet.Add();
        }
        if (limp(walker)) atTheSwitch = apart;
        return limp(walker);
      },
      15);
  ASSERT_TRUE(wentLimp) << "it goes limp at its prey";
  EXPECT_LT(atTheSwitch, 3) << "once the frog is within its reach";
  EXPECT_TRUE(walker->controllerManager()->activeController.As<zvAlligatorRagdollAvatarController>()->jaws)
      << "its mouth holds its jaws";
  RunSeconds(0.5);
  sheet.Add();
  PictureFrom("sewer_bot_alligator_limp", core(walker) + Vec3(2.5f, 1.5f, -2.5f), core(walker));

  // Limp in the water, an alligator swims on after its prey.
  Ref<zvAvatar> swimmer;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const auto& alligator : alligators) {
          // Any of the three may be the swimmer, including the one just met. References are
          // checked first because an alligator may have gone by now, and a core below -0.2 counts
          // as in the water.
          if (alligator && limp(alligator) && core(alligator).y < -0.2f) swimmer = alligator;
        }
        return static_cast<bool>(swimmer);
      },
      10))
      << "one is in the water";
  const Vec3 start = core(swimmer);
  RunSeconds(5);
  const Vec3 at = core(swimmer);
  PictureFrom("sewer_bot_alligator_swimming", at + Vec3(-4, 3, -4), at);
  EXPECT_TRUE(limp(swimmer)) << "it never stands up again by itself";
  // Measured level over the five seconds, so that bobbing in place can't pass for swimming.
  EXPECT_GT(Distance(core(swimmer) * Vec3(1, 0, 1), start * Vec3(1, 0, 1)), 1) << "it swims on";
  EXPECT_LT(core(swimmer).y, 0) << "in the water";
  sheet.Write("sewer_bot_alligators");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// A player at the keys with the green frog on the cistern's south ledge, by the brazier.
class SewerFire : public FireYard {};

TEST_F(SewerFire, FiveSecondsOfFireCarriedFromTheBrazierKillAPhysicalAlligator) {
  const auto hauled = StartByTheSewerBrazierWithAnAlligatorHauledOut();
  ASSERT_TRUE(hauled);
  const auto alligator = hauled->Get<zvAlligatorController>();
  ASSERT_NO_FATAL_FAILURE(PutOnTheHelmetAndFaceTheSewerBrazier());
  // It takes up the kindling crate and holds it over the brazier's flames until it burns.
  const auto crate = Find("sewer kindling")->Get<zvPropItem>();
  ASSERT_TRUE(PickUp(crate)) << "Collect takes up the crate before the frog";
  const auto burns = [&] { return Burns("sewer kindling"); };
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, kSewerBrazier, burns, 8))
      << "the brazier lights the held crate";
  // The crate has to be in hand still, because the frog carries it alight and throws it in the
  // steps below.
  ASSERT_TRUE(Holds(crate)) << "and the frog still holds it";
  EXPECT_FALSE(alligator->onFire) << "the brazier is far from the alligator";

  // It carries the burning crate round the brazier toward the alligator and throws it onto it.
  ContactSheet sheet(0.6f, 0.7f, 0.15f);
  // Two waypoints lead past the brazier's side, first at (0.6, 1.3) and then at (3, 1) from it in
  // x and z.
  ASSERT_TRUE(WalkBy({kSewerBrazier + Vec3(0.6f, 0, 1.3f), kSewerBrazier + Vec3(3, 0, 1)}));
  EXPECT_FALSE(alligator->onFire) << "nothing else has set it alight";
  ASSERT_TRUE(AimTheArcAt(crate, alligator->stabalizeBody->Position() + Vec3(0, 0.2f, 0)))
      << "the arc comes down on the alligator";
  // The throw is made while the left control key is still down, and the key is let go only
  // afterwards.
  Press(Key::R);
  KeyUp(Key::LeftControl);
  // Below zero means not yet alight. The first moment of burning replaces it and is the start from
  // which the five seconds are counted.
  float caught = -1;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (caught < 0 && alligator && alligator->onFire) caught = Clock::Now();
        // Stops as well if the alligator vanishes, so that the reference is tested again before
        // the burning is timed.
        return caught >= 0 || !alligator;
      },
      8))
      << "the burning crate sets it alight";
  ASSERT_TRUE(alligator);
  sheet.Add();
  (void)RunUntil([&] { return !alligator || Clock::Now() - caught > 2.5f; }, 3);
  sheet.Add();
  EXPECT_TRUE(alligator) << "it burns on";
  ASSERT_TRUE(RunUntil([&] { return !alligator; }, 4)) << "the fire kills it";
  // The wait before this ends as soon as the alligator is gone, so the clock gives its time of
  // death: between 4.7 and 5.3 seconds after it caught fire.
  EXPECT_NEAR(Clock::Now() - caught, 5, 0.3f) << "after five seconds of burning";
  EXPECT_TRUE(Find("alligator pieces")) << "and it bursts into its pieces";
  EXPECT_FALSE(frog->avatarEntity()->IsDead()) << "the frog in the helmet carried the fire unharmed";
  sheet.Add();
  sheet.Write("sewer_alligator_burns");
}

}  // namespace
}  // namespace game
