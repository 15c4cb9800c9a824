/*
 * Follows a frog through places that take hold of it for a while, such as toilets, teleport pads,
 * a pipe and a zorb, and then pass it on or drop it into its ragdoll. A test hands the frog over
 * with SetSceneActiveController and lets time pass with Live, which calls the controller passes
 * that nothing else calls here. What happened is read from the frog's controller manager, either
 * as the active controller itself or as its name, and from the flags of the place. The checks lie
 * shortly before and after each delay, so the lengths given to Live add up within a test.
 */
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controllables.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/portaloo_avatar_controller.h"
#include "game/body/limb.h"
#include "game/body/ragdoll.h"
#include "game/mechanics/doors/auto_door_trigger.h"
#include "game/wraps/rigs/rig_ragdoll_mapper.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A floor, a frog that nobody drives but the test, and the places that move it on.
class TravelControllers : public EngineTest {
 protected:
  TravelControllers() {
    Spawn(R"({"template": "managers/wraps"})");
    Spawn(R"({"name": "floor", "components": {"BoxCollider": {"size": [40, 1, 40], "center": [0, -0.5, 0]}}})");
    frog = Instantiate(Load<zvAvatar>("avatar/frog"), kZero, kIdentity);
    frog->Init();
    frog->ActivateWithController("walking_controller");
  }

  /// A toilet whose other fields are `fields`, JSON without its braces.
  Ref<zvPortalooAvatarController> Toilet(std::string_view name, std::string_view fields = "") {
    // The extra fields go right after the last fixed one, and JSON allows no trailing comma, so
    // the separator is written only when there are fields to follow it.
    const std::string comma = fields.empty() ? "" : ",";
    return Spawn(fmt::format(R"({{"name": "{}", "position": [3, 0, 0], "children": [
        {{"name": "entry"}}, {{"name": "exit"}}, {{"name": "door", "components": {{"zvAutoDoorTrigger": {{}}}}}}],
      "components": {{"zvPortalooAvatarController": {{"mainRig": "frog_animated", "seatedAnimatorPosition": ".",
        "updateKinematics": true, "entryHelper": "./entry", "exitHelper": "./exit",
        "doorController": "./door"{}{}}}}}}})",
                             name, comma, fields))
        ->Get<zvPortalooAvatarController>();
  }

  // Stands at height 0 whatever at.y is. The pad and its entrance sit on the same object, so a
  // test can reach the entrance through the pad to set its destination.
  Ref<zvTeleportPadAvatarController> Pad(std::string_view name, const Vec3& at) {
    return Spawn(fmt::format(R"({{"name": "{}", "position": [{}, 0, {}],
      "components": {{"zvTeleportPadAvatarController": {{"mainRig": "frog_animated", "seatedAnimatorPosition": ".",
        "updateKinematics": true}}, "zvTeleporterEntranceAvatarControllable": {{}}}}}})",
                             name, at.x, at.z))
        ->Get<zvTeleportPadAvatarController>();
  }

  /// Runs the frog's controller passes as its timeline would, for that long.
  void Live(double seconds) {
    // Rounded rather than cut off, so that a span of 1 / framesPerSecond gives one frame even if
    // the product falls a hair below 1. The passes keep the order physics, update, late update,
    // and the avatar's own late pass comes last, after the controller has had its chance to let go
    // of the frog.
    for (int frame = 0; frame < std::lround(seconds * framesPerSecond); ++frame) {
      RunFrames(1);
      // Asked for on each frame, and the passes go through the manager rather than a stored
      // controller, so a change of controller takes effect without help from the test.
      const auto controllers = frog->controllerManager();
      controllers->ProcessPhysics(frog);
      controllers->ProcessUpdate(frog);
      controllers->ProcessLateUpdate(frog);
      frog->ProcessLateUpdate();
    }
  }

  Ref<zvAvatarController> Active() const { return frog->controllerManager()->activeController; }
  std::string ActiveId() const { return frog->controllerManager()->activeControllerName; }
  /// Whether any limb of the frog's ragdoll is held by animation.
  bool AnyLimbKinematic() const {
    const auto ragdoll = frog->GetInChildren<zvRagdoll>();
    if (!ragdoll) return false;
    for (const Ref<zvLimb>& limb : ragdoll->GetLimbs()) {
      // Limbs without a body are passed over, and one kinematic body is enough for a yes; a no
      // therefore means that every body found is simulated.
      if (limb && limb->body() && limb->body()->IsKinematic()) return true;
    }
    return false;
  }

  Ref<zvAvatar> frog;
};

TEST_F(TravelControllers, AToiletServesItsWayOutOnlyOnceItsEntryDelayHasPassed) {
  struct Case {
    const char* kind;
    const char* fields;
    bool askAtOneSecond;  ///< Collect or Jump, as the player's input would set it.
    bool outByTwoAndAHalf;
  };
  const Case cases[] = {
      {"plain, asked at 1 s", "", true, true},
      {"plain, never asked", "", false, false},
      {"automatic", R"("autoExit": true)", false, true},
      {"exit not allowed", R"("allowExit": false)", false, false},
  };
  for (const Case& c : cases) {
    const auto toilet = Toilet(c.kind, c.fields);
    frog->controllerManager()->SetSceneActiveController(toilet);
    ASSERT_EQ(Active(), toilet) << c.kind;
    EXPECT_FALSE(toilet->doorController->isEnabled) << c.kind << ": shut";
    EXPECT_FALSE(toilet->entryHelper->IsActive()) << c.kind;
    EXPECT_FALSE(toilet->available()) << c.kind << ": nobody else is shut in with it";
    Live(1);
    // Set once, a second before the delay of 2 s is over, and not repeated: the toilet has to keep
    // the request until it may act on it. The frog is still inside at 1.8 s and out by 2.5 s.
    if (c.askAtOneSecond) toilet->input().exit = true;
    Live(0.8);
    EXPECT_EQ(Active(), toilet) << c.kind << ": still inside before 2 s";
    Live(0.7);
    EXPECT_EQ(ActiveId() == "ragdoll_controller", c.outByTwoAndAHalf) << c.kind;
    if (c.outByTwoAndAHalf) {
      EXPECT_TRUE(toilet->doorController->isEnabled) << c.kind;
      EXPECT_TRUE(toilet->exitHelper->IsActive()) << c.kind;
      // The frog left at about 2 s, so the exit sign is still up at 2.5 s and must be gone by now,
      // at 4.1 s.
      Live(1.6);
      EXPECT_FALSE(toilet->exitHelper->IsActive()) << c.kind << ": the sign goes after 1.5 s";
      EXPECT_TRUE(toilet->entryHelper->IsActive()) << c.kind;
      EXPECT_FALSE(toilet->inWardrobe) << c.kind;
      EXPECT_TRUE(toilet->available()) << c.kind;
    }
    // Frees the toilets that kept their frog, by a change of controller from outside; for those
    // that threw it out the frog is in its ragdoll already.
    frog->controllerManager()->SetActiveController("ragdoll_controller");
    EXPECT_TRUE(toilet->available()) << c.kind << ": free again, whichever way the frog left";
    // The next case puts its toilet at the same position, so this one has to go first.
    Destroy(toilet->Owner());
    Live(0.1);
  }
}

TEST_F(TravelControllers, ThrownOutOfAToiletOrOffAPadTheFrogIsLeftToItsRagdoll) {
  // The late pass that throws it out must not go on posing it: the mapper would hold the live ragdoll kinematic.
  const auto toilet = Toilet("toilet", R"("autoExit": true)");
  const auto pad = Pad("pad", {-3, 0, 0});
  for (const Ref<zvAvatarController>& place : {Ref<zvAvatarController>(toilet), Ref<zvAvatarController>(pad)}) {
    frog->controllerManager()->SetSceneActiveController(place);
    Live(1);
    EXPECT_TRUE(AnyLimbKinematic()) << place->Owner()->Name() << ": posed while inside";
    // Makes 3.5 s in all, enough for the toilet's 2 s as well as the pad's 3 s. The pad has no
    // destination here, so it drops its frog too.
    Live(2.5);
    ASSERT_EQ(ActiveId(), "ragdoll_controller") << place->Owner()->Name();
    EXPECT_FALSE(AnyLimbKinematic()) << place->Owner()->Name() << ": every limb falls";
    // Puts the frog back on its feet, so that the second place takes over a walking frog as the
    // first one did.
    frog->ActivateWithController("walking_controller");
  }
}

TEST_F(TravelControllers, AToiletPassesItsFrogOnAndThrowsItOutWhenItComesBack) {
  const auto wardrobe = Spawn(R"({"name": "wardrobe", "position": [6, 0, 0],
      "components": {"zvSeatedAvatarController": {"mainRig": "frog_animated", "seatedAnimatorPosition": "."}}})")
                            ->Get<zvSeatedAvatarController>();
  const auto toilet = Toilet("toilet", R"("goNextController": true)");
  toilet->destination = wardrobe;
  int exits = 0;
  // Counts the times the frog is thrown out. Passing it on to the destination does not raise this
  // event, hence the 0 after the first stay and the 1 after the second.
  toilet->OnPreExitPortaloo.Add([&](const Ref<zvAvatar>&) { ++exits; });
  frog->controllerManager()->SetSceneActiveController(toilet);
  Live(1);
  toilet->ProcessInput(nullptr);  // No player: nothing asks to leave.
  Live(1.2);
  EXPECT_EQ(Active(), wardrobe) << "passed on after 2 s";
  EXPECT_TRUE(toilet->inWardrobe);
  EXPECT_EQ(exits, 0);
  EXPECT_FALSE(toilet->available()) << "kept for the frog's way back";

  frog->controllerManager()->SetSceneActiveController(toilet);  // As the wardrobe hands it back.
  // Far less than the entry delay of 2 s: a frog that comes back while inWardrobe is set is not
  // made to wait again.
  Live(0.1);
  EXPECT_EQ(ActiveId(), "ragdoll_controller") << "out at once";
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(toilet->exitHelper->IsActive());

  const auto lonely = Toilet("without a destination", R"("goNextController": true, "autoExit": true)");
  frog->ActivateWithController("walking_controller");
  // Taking the frog in is what clears goNextController when there is no destination. After that
  // autoExit decides, and the frog is out once the 2 s are over.
  frog->controllerManager()->SetSceneActiveController(lonely);
  EXPECT_FALSE(lonely->goNextController) << "a toilet with nowhere to send the frog keeps it";
  Live(2.2);
  EXPECT_EQ(ActiveId(), "ragdoll_controller");
}

TEST_F(TravelControllers, APadSendsItsFrogOnOnceAndADestinationThatIsTakenDropsIt) {
  const auto yard = Pad("yard", {-3, 0, 0});
  const auto square = Pad("square", {-8, 0, 0});
  // The two pads point at each other, so a frog that was sent on from the square as well would
  // land in the yard again and go round without end.
  yard->Get<zvTeleporterEntranceAvatarControllable>()->destination = square;
  square->Get<zvTeleporterEntranceAvatarControllable>()->destination = yard;
  int exits = 0;
  yard->OnPreExitTeleport.Add([&](const Ref<zvAvatar>&) { ++exits; });

  frog->controllerManager()->SetSceneActiveController(yard);
  EXPECT_EQ(yard->entrance, yard->Get<zvTeleporterEntranceAvatarControllable>());
  Live(2.8);
  EXPECT_EQ(Active(), yard) << "3 s on the pad";
  Live(0.4);
  EXPECT_EQ(Active(), square) << "handed to the square's pad";
  EXPECT_EQ(exits, 1);
  Live(2.8);
  EXPECT_EQ(Active(), square);
  // Adds up to 6.4 s since the frog stepped on the yard's pad, past 3 s on each of the two.
  Live(0.4);
  EXPECT_EQ(ActiveId(), "ragdoll_controller") << "not sent back: the square's pad drops it";
  EXPECT_TRUE(square->allowDestination()) << "ready to send the next one";

  // The square's pad is taken: the yard's pad drops its frog rather than share it.
  frog->ActivateWithController("walking_controller");
  // Set by hand, with no other avatar on the pad; the flag alone makes the yard's pad refuse to
  // send.
  square->occupied = true;
  Live(4.2);  // The yard pad's entrance interval.
  frog->controllerManager()->SetSceneActiveController(yard);
  Live(3.2);
  EXPECT_EQ(ActiveId(), "ragdoll_controller");
}

TEST_F(TravelControllers, BotsLeaveThePipeAfterTwoToEightSecondsAndTheZorbAfterTen) {
  const auto pipe = Spawn(R"({"name": "pipe", "components": {"zvPipeAvatarController": {
      "mainRig": "frog_animated", "seatedAnimatorPosition": "."}}})")
                        ->Get<zvPipeAvatarController>();
  frog->isControlledByBot = true;
  /// Seconds in the pipe, as a bot that thinks every frame sees them; 0 when it never leaves.
  const auto stay = [&](const Ref<zvSeatedAvatarController>& seat, double longest) {
    frog->ActivateWithController("walking_controller");
    frog->controllerManager()->SetSceneActiveController(seat);
    for (int frame = 0; frame < std::lround(longest * framesPerSecond); ++frame) {
      Live(1 / framesPerSecond);
      // The frog has left the seat, and placementTime still tells how long it was there. It is
      // read on the very frame of the change, so the result is at most about a frame too long.
      if (Active() != seat) return seat->placementTime->Seconds();
      // Live does not call the bot's pass, so without this call the bot would never decide to
      // leave. It comes after the frame, as a thought about what has just happened.
      seat->ProcessBot(nullptr);
    }
    return 0.0f;
  };
  // Each starts at the far end of the allowed range, so the first stay replaces both: one of 3 s
  // gives min(8, 3) and max(2, 3).
  float shortest = 8, longest = 2;
  for (int bot = 0; bot < 4; ++bot) {
    // Half a second more than the longest wait, so a result of 0 means that the bot stayed too
    // long, and it fails the lower bound below.
    const float seconds = stay(pipe, 8.5);
    EXPECT_GE(seconds, 2) << bot;
    EXPECT_LE(seconds, 8.1f) << bot;
    EXPECT_EQ(ActiveId(), "ragdoll_controller") << bot;
    shortest = std::min(shortest, seconds);
    longest = std::max(longest, seconds);
  }
  EXPECT_GT(longest - shortest, 0.5f) << "each bot's wait is drawn anew";

  const auto zorb = Spawn(R"({"name": "zorb", "components": {"zvZorbAvatarController": {
      "mainRig": "frog_animated", "seatedAnimatorPosition": "."}}})")
                        ->Get<zvZorbAvatarController>();
  EXPECT_EQ(zorb->controlStyle(), zvPlayerControlStyle::ZORB);
  EXPECT_NEAR(stay(zorb, 11), 10, 0.1f);
}

}  // namespace
}  // namespace game
