/*
 * Covers falling letters, the wind sound, spoken letters that drift through the view, and the
 * flying head that shouts a phrase when it moves fast enough. MakeDrop supplies a drop with
 * recognisable templates; HeadSpeech puts one in the scene and adds a head at a chosen speed. Most
 * checks let simulated time run and then read the component's public state, so the order of
 * setting a value and running frames matters.
 */
#include "game/ui/text/letter_drop.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "game/ui/text/frog_head_speach.h"
#include "support/engine_test.h"

namespace game {
namespace {

struct LetterDrop : EngineTest {
  /// A letter drop of three letters, each a template of its own, with two player materials.
  Ref<zvLetterDrop> MakeDrop() {
    for (const std::string letter : {"A", "B", "C"}) {
      // Each template is named after its letter, so the name of a dropped object tells which
      // template was chosen.
      WriteContent(
          "templates/test_letters/" + letter + ".json",
          fmt::format(R"({{"name": "{}", "components": {{"ParticleSystem": {{"looping": false}}}}}})", letter));
    }
    return Spawn(R"({"components": {"zvLetterDrop": {"letters": "ABC",
        "letterPrefabs": ["test_letters/A", "test_letters/B", "test_letters/C"],
        "defaultMaterial": "plain", "playerMaterials": ["glossy", "glow"]}}})")
        ->Get<zvLetterDrop>();
  }
};

TEST_F(LetterDrop, APlayerLetterTakesThatPlayersMaterialOrElseTheDefault) {
  const auto drop = MakeDrop();
  // Players count from 1: player 1 takes the first material and player 2 the second. Player 3 has
  // no entry and falls back to the default.
  for (const auto& [player, material] : {std::pair{1, "glossy"}, {2, "glow"}, {3, "plain"}}) {
    drop->dropPlayerLetter(player, "C", drop->Owner(), 1, 0);
    const auto dropped = FindAllInScenes<ParticleSystem>().Last();
    EXPECT_EQ(dropped->Owner()->Name(), "C");
    EXPECT_EQ(dropped->SharedMaterial()->Name(), material) << player;
  }
}

TEST_F(LetterDrop, ASpaceOrALetterWithoutATemplateDropsTheFirst) {
  const auto drop = MakeDrop();
  // Only the capitals in letters are matched, so a lower-case "a" is as unknown as "Z". Both, like
  // the space, fall back to the first template.
  for (const char* letter : {" ", "a", "Z"})
    EXPECT_EQ(drop->dropLetter(nullptr, letter, Vec3(0), 0, 0, "")->Name(), "A");
  // C is still in letters but its template is gone, so its index 2 points past the end of the list
  // and the first template is used.
  drop->letterPrefabs.RemoveAt(2);
  EXPECT_EQ(drop->dropLetter(nullptr, "C", Vec3(0), 0, 0, "")->Name(), "A");
}

TEST_F(LetterDrop, LetterCellsAreLaidOutInRowsOfSix) {
  const auto drop = Spawn(R"({"components": {"zvLetterDrop": {}}})")->Get<zvLetterDrop>();
  drop->SetUpMesh();
  EXPECT_FLOAT_EQ(drop->uvSize.x, 170.0f / 1024);
  EXPECT_EQ(drop->letterTargets.at("A"), Vec2(0));
  // H has index 7, which is column 1 of row 1. The 9 has index 35, after 26 letters and the digits
  // from 0, which is column 5 of row 5. Six cells of 170 take 1020 of the 1024.
  EXPECT_EQ(drop->letterTargets.at("H"), Vec2(170.0f / 1024, 170.0f / 1024));
  EXPECT_EQ(drop->letterTargets.at("9"), Vec2(5 * 170.0f / 1024));
}

TEST_F(LetterDrop, TheWindIsSilentUntilAboutThirtyEightAndLoudestFromAHundredAndTen) {
  const auto wind = Spawn(R"({"components": {"AudioSource": {}, "zvWindSpeedPlayer": {"audioSource": "."}}})")
                        ->Get<zvWindSpeedPlayer>();
  // On a straight line through 60 at 0.15 and 110 at 0.5, the volume grows by 0.007 per unit of
  // speed and reaches zero near 38.6. So 37 must be silent, and 300 is held at 0.5.
  for (const auto& [speed, volume] :
       {std::pair{20.0f, 0.0f}, {37.0f, 0.0f}, {60.0f, 0.15f}, {110.0f, 0.5f}, {300.0f, 0.5f}}) {
    wind->currentSpeed = speed;
    RunFrames(1);
    EXPECT_NEAR(wind->audioSource->volume, volume, 1e-4f) << speed;
  }
  // The loop left a high speed behind, which would hide the request for 50.
  wind->currentSpeed = 0;
  wind->RequestTopSpeed(50);
  // A lower request does not pull the speed down: the higher one stands until it dies away, which
  // takes less than a second here.
  wind->RequestTopSpeed(10);
  EXPECT_EQ(wind->currentSpeed, 50);
  RunSeconds(1);
  EXPECT_LT(wind->currentSpeed, 1);
}

TEST_F(LetterDrop, ASpokenLetterRisesAndDriftsAcrossTheViewByItsPlaceInThePhrase) {
  const auto letter =
      Spawn(R"({"position": [0, 1, 0], "components": {"zvLetterController": {"sequence": 2, "moveUp": 0.2}}})")
          ->Get<zvLetterController>();
  // The camera is unrotated and shares the letter's x and height, so its right is the world's x
  // axis and the letter's x is purely its drift.
  const auto camera = Spawn(R"({"position": [0, 1, -5]})");
  letter->startController(10);
  EXPECT_FLOAT_EQ(letter->maxSpeed, 0.6f);
  letter->startController(100);
  EXPECT_FLOAT_EQ(letter->maxSpeed, 2);
  RunSeconds(1.5);
  // The drift clock lags a second behind the 1.5 s that ran, while the climb covers the whole
  // time: 0.2 times 5 is 1 unit a second, so y goes from 1 to 2.5.
  EXPECT_NEAR(letter->timePassed, 0.5f, 0.02f);
  EXPECT_NEAR(letter->myLoc.y, 1 + 0.2f * 5 * 1.5f, 0.05f);
  letter->UpdatePosition(camera);
  EXPECT_NEAR(letter->Owner()->Position().x, 2 * letter->timePassed, 1e-4f) << "to the camera's right";
  EXPECT_GT(Dot(letter->Owner()->Forward(), camera->Position() - letter->Owner()->Position()), 0) << "facing it";
  letter->DisplayType = "score";
  letter->UpdatePosition(camera);
  // In this display type the place no longer depends on timePassed: it is -2 times the maxSpeed of
  // 2, four units to the camera's left.
  EXPECT_NEAR(letter->Owner()->Position().x, -2 * letter->maxSpeed, 1e-4f);
}

/// A head flying at a steady speed, with a letter drop in the scene.
struct HeadSpeech : LetterDrop {
  HeadSpeech() { MakeDrop(); }

  Ref<zvFrogHeadSpeach> Fly(float metresAFrame) {
    const auto head = Spawn(R"({"components": {"RigidBody": {"useGravity": false}, "SphereCollider": {"radius": 0.1},
                                               "zvFrogHeadSpeach": {}}})")
                          ->Get<zvFrogHeadSpeach>();
    RunSeconds(0.6);  // A flight counts half a second after the start.
    // Turns a distance per frame into a velocity per second; at 60 frames a second, 0.8 would be
    // 48. Gravity is off in the template so that the speed stays steady.
    head->rb->SetVelocity(Vec3(metresAFrame * static_cast<float>(framesPerSecond), 0, 0));
    RunFrames(2);
    return head;
  }
};

TEST_F(HeadSpeech, AFlightOfMoreThanThreeQuartersOfAMetreAFrameShouts) {
  // The two distances lie on either side of the limit. The break distance is much lower, so a
  // flight at 0.7 does not start a shout, yet it is not slow enough to end one.
  for (const auto& [metres, shouts] : {std::pair{0.8f, true}, {0.7f, false}}) {
    const auto head = Fly(metres);
    EXPECT_FLOAT_EQ(head->breakDist, 0.225f);
    EXPECT_TRUE(head->dropEnabled);
    EXPECT_EQ(head->isDropping, shouts) << metres;
    // The head is destroyed and a frame is run, so that the first head is gone before the next one
    // flies.
    Destroy(head->Owner());
    RunFrames(1);
  }
}

TEST_F(HeadSpeech, AShoutStopsOnceTheFlightSlowsToTheBreakDistance) {
  const auto head = Fly(0.8f);
  ASSERT_TRUE(head->isDropping);
  RunSeconds(0.5);
  const int spelled = head->currentLetter;
  EXPECT_GE(spelled, 2);
  // 0.2 a frame is just under the break distance of 0.225.
  head->rb->SetVelocity(Vec3(0.2f * static_cast<float>(framesPerSecond), 0, 0));
  RunSeconds(0.5);
  EXPECT_FALSE(head->isDropping);
  EXPECT_TRUE(head->canStartDrop);
  // One more letter may still fall between reading the count and noticing the slower flight, hence
  // the allowance of one.
  EXPECT_LE(head->currentLetter, spelled + 1);
}

TEST_F(HeadSpeech, AHeadWithoutABodyStaysInvalid) {
  // Without a RigidBody there is no flight to measure, so the head marks itself invalid and never
  // enables dropping.
  const auto head = Spawn(R"({"components": {"zvFrogHeadSpeach": {}}})")->Get<zvFrogHeadSpeach>();
  RunFrames(2);
  EXPECT_TRUE(head->inValid);
  EXPECT_FALSE(head->dropEnabled);
}

TEST_F(LetterDrop, EveryPhraseIsInCapitalsAndTheSeventhHasFortyFiveLetters) {
  EXPECT_EQ(zvFrogHeadSpeach::Phrase(6).size(), 45U);
  // A number with no phrase of its own falls back to phrase 4.
  EXPECT_EQ(zvFrogHeadSpeach::Phrase(99), zvFrogHeadSpeach::Phrase(4));
  for (int draw = 0; draw < 15; ++draw) {
    // Capitals matter because the drop matches only capitals: a lower-case letter would fall as
    // the first template.
    for (const char letter : zvFrogHeadSpeach::Phrase(draw)) EXPECT_TRUE(letter == ' ' || std::isupper(letter)) << draw;
  }
}

}  // namespace
}  // namespace game
