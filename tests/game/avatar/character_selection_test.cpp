/*
 * Checks the rules of a character-selection room in three parts: which state the counts of players
 * and seats give, how a seat dresses and lifts its frog, and how the camera flies between
 * viewpoints. The state rule is called directly with numbers. The seat tests write the seat's
 * input and then run frames in which the frog's own update follows the engine's. The camera tests
 * set positions and states by hand and read the resulting delay and flight time.
 */
#include "game/avatar/selection/character_selection.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/wraps/costumes/character_select_costume_data.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/wraps_assembler.h"
#include "support/engine_test.h"

namespace game {
namespace {

using enum zvCharacterSelectionState;

using CharacterSelectionState = EngineTest;

TEST_F(CharacterSelectionState, TheRoomStandsWhereItsPlayersAndSeatsSay) {
  struct Case {
    int active, choosing, ready;
    zvCharacterSelectionState state;
  };
  // Readiness is decided before the seats are compared: with 2 active and 2 ready, 3 seats
  // choosing still give SCENARIOS. Otherwise the seats must match the players exactly, so 2 active
  // with 3 choosing and 1 ready fall to EMPTY.
  const Case cases[] = {
      {0, 0, 0, EMPTY},     {0, 1, 0, EMPTY},  {1, 0, 0, EMPTY},      // nobody, or nobody seated
      {1, 1, 0, CHOOSE},    {1, 1, 1, CHOOSE},                        // one alone never reaches the board
      {2, 1, 0, EMPTY},     {2, 1, 1, EMPTY},                         // one of two still walking
      {2, 2, 0, CHOOSE},    {2, 2, 1, CHOOSE}, {2, 2, 2, SCENARIOS},  // both seated; both ready
      {2, 3, 2, SCENARIOS},                                           // a seat left a moment ago still counts
      {2, 3, 1, EMPTY},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zvCharacterSelectionManager::StateFor(c.active, c.choosing, c.ready), c.state)
        << c.active << " active, " << c.choosing << " choosing, " << c.ready << " ready";
  }
}

/// A plinth's seat on a floor, offering a blue T-shirt and a teal jacket, and a frog in a red T-shirt to sit on it.
class CharacterSelectionSeat : public EngineTest {
 protected:
  CharacterSelectionSeat() {
    Spawn(R"({"template": "managers/wraps"})");
    Spawn(R"({"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [40, 1, 40]}}})");
    WriteContent(
        "data/blue_costume.json",
        R"({"type": "zvWRAPSGarmentCostumeItem", "assetId": "blue_costume", "requiredItems": ["t_shirt_blue"]})");
    WriteContent(
        "data/teal_costume.json",
        R"({"type": "zvWRAPSGarmentCostumeItem", "assetId": "teal_costume", "requiredItems": ["jacket_teal"]})");
    WriteContent("data/seat_costumes.json", R"({"type": "zvWRAPSCostumeLibrary", "fileList": [
        {"id": "blue", "assetId": "blue_costume", "costume": "blue_costume"},
        {"id": "teal", "assetId": "teal_costume", "costume": "teal_costume"}]})");
    WriteContent("data/seat_costume_data.json", R"({"type": "zvCharacterSelectCostumeData",
        "libraryEntries": [{"label": "all", "unlocked": true, "library": "seat_costumes"}]})");
    // Each name refers to a file written just before: the seat to the costume data, the data to
    // the library, the library to the costumes. They have to be there when the seat is spawned.
    seat = Spawn(R"({"position": [0, 0.5, 0], "components": {"zvCharacterSelectionAvatarController": {
        "mainRig": "frog_animated", "seatedAnimatorPosition": "./pivot", "costumeData": "seat_costume_data"}},
        "children": [{"name": "pivot"}]})")
               ->Get<zvCharacterSelectionAvatarController>();
    // Cleared before anyone sits down, so the costume data counts as not yet set up when the frog
    // takes the seat.
    seat->costumeData->inited = false;
    frog = Instantiate(Load<zvAvatar>("avatar/frog"), Vec3(0, 0, -3), kIdentity);
    frog->Init();
    frog->AssignDefaultListeners();
    // The red T-shirt goes on before the seat is taken, because sitting down replaces it and
    // leaving has to bring back what was worn at that moment.
    frog->WRAPSAssembler()->ReplaceAllItems({"skin_green", "eyes", "t_shirt_red"});
    frog->controllerManager()->SetSceneActiveController(seat);
  }

  bool Wears(std::string_view item) const { return frog->WRAPSAssembler()->HasItem(item); }
  zvCharacterSelectionInput& input() { return seat->characterSelecionInput(); }
  /// Frames in which the frog's passes run, as its home or its player runs them.
  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      RunFrames(1);
      frog->ProcessUpdate();
    }
  }
  void Seconds(double seconds) {
    // The deadline is checked between whole frames on the real clock, so the run can last a little
    // longer than asked, but not shorter.
    const double end = Clock::RealTime() + seconds;
    while (Clock::RealTime() < end) Frames(1);
  }

  Ref<zvCharacterSelectionAvatarController> seat;
  Ref<zvAvatar> frog;
};

TEST_F(CharacterSelectionSeat, AStepWhileReadyWaitsForTheUnreadyingAndLeavingRestoresTheOldClothes) {
  ASSERT_EQ(frog->controllerManager()->activeController, seat);
  EXPECT_TRUE(Wears("t_shirt_blue")) << "sitting down puts the first costume on";
  input().ready = true;
  input().change = 1;
  Frames(3);
  EXPECT_EQ(seat->costumeData->currentCostume, 0) << "not while ready";
  // The step is kept, not dropped: `change` is still 1 after three frames and is used once `ready`
  // goes down, moving the costume from index 0 to 1.
  EXPECT_EQ(input().change, 1);
  input().ready = false;
  Frames(2);
  EXPECT_EQ(seat->costumeData->currentCostume, 1);
  EXPECT_TRUE(Wears("jacket_teal"));
  seat->Release();
  RunFrames(1);
  EXPECT_TRUE(Wears("t_shirt_red")) << "it leaves in what it came in";
  EXPECT_FALSE(Wears("jacket_teal"));
}

TEST_F(CharacterSelectionSeat, ReadyLiftsTheCharacterAUnitInSevenTenthsDippingFirstAndUnreadyLowersIt) {
  input().ready = true;
  // The lift is timed from this clock, so it restarts together with the ready flag. The two waits
  // add up to 0.8 s, past the 0.7 s the rise takes.
  seat->readyTime().Restart();
  Seconds(0.1);
  EXPECT_LT(seat->lift(), 0) << "the lift dips below rest first";
  Seconds(0.7);
  EXPECT_FLOAT_EQ(seat->lift(), 1);
  EXPECT_FLOAT_EQ(seat->seatedAnimatorPosition->LocalPosition().y, 1);
  input().ready = false;
  Frames(1);
  EXPECT_NEAR(seat->lift(), 0.8f, 1e-5f) << "it keeps 0.8 of the lift each frame";
  // From 0.8 the lift is multiplied by 0.8 each frame: 0.8 to the 21st is about 0.009, under a
  // centimetre, so 31 frames in all are enough for it to be set to exactly 0.
  Frames(30);
  EXPECT_EQ(seat->lift(), 0) << "and rests once the lift is a centimetre";
}

/// The room's camera with a viewpoint for choosing at the origin and one for the board 10 m ahead.
class CharacterSelectionCamera : public EngineTest {
 protected:
  CharacterSelectionCamera() {
    camera = Spawn(R"({"components": {"zvAutoAnimation": {},
        "zvCharacterSelectionCameraController": {"defaultState": "CHOOSE", "switchInterval": 0.5, "targets": [
          {"state": "CHOOSE", "t": "./choose"}, {"state": "SCENARIOS", "t": "./board"},
          {"state": "CHOOSE", "t": "./board"}]}},
        "children": [{"name": "choose"}, {"name": "board", "position": [0, 0, 10]}]})")
                 ->Get<zvCharacterSelectionCameraController>();
    camera->Init();
    // Loose viewpoints: the camera moves, and they with it otherwise.
    camera->Owner()->Find("choose")->SetParent(nullptr);
    camera->Owner()->Find("board")->SetParent(nullptr);
  }

  Ref<zvCharacterSelectionCameraController> camera;
};

TEST_F(CharacterSelectionCamera, AFlightWaitsFromChoosingToTheBoardAndTurningBackHalfWayTakesHalfTheTime) {
  ASSERT_EQ(camera->currentState, CHOOSE);
  EXPECT_EQ(camera->Owner()->Position(), kZero) << "the first target given for a state holds";
  camera->SetToState(SCENARIOS, /*immediate=*/false);
  EXPECT_FLOAT_EQ(camera->delay, 0.3f);
  EXPECT_FLOAT_EQ(camera->FlightSeconds(), 0.5f);
  camera->animating = true;
  camera->UpdateAnimation({});
  camera->switchTime().Restart();
  // Straight across in a linear flight, half-way after the wait and a quarter second.
  camera->switchTweenMode = zvTweenMode::None;
  camera->SetToState(SCENARIOS, false);
  // State and position are put in place by hand, so the outcome does not depend on how many frames
  // a real flight would have run.
  camera->currentState = SCENARIOS;
  camera->Owner()->SetPosition(Vec3(0, 0, 5));
  camera->SetToState(CHOOSE, /*immediate=*/false);
  EXPECT_FLOAT_EQ(camera->delay, 0) << "only the flight to the board waits";
  // The whole way is 10 m in 0.5 s. From z = 5 there are 5 m left to the origin, so the flight
  // takes 0.5 * 5 / 10 = 0.25 s.
  EXPECT_FLOAT_EQ(camera->FlightSeconds(), 0.25f) << "half the distance, half the time";
  camera->SetToState(READY, false);
  EXPECT_EQ(camera->currentState, CHOOSE) << "a state without a viewpoint changes nothing";
}

}  // namespace
}  // namespace game
