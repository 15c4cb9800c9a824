/*
 * Drops letters as particle systems and checks what they look like and where they fall. The first
 * test drives the dropper by hand and compares the texture rectangle of a dropped letter with the
 * cell recorded for it. The second spawns a frog with a head, throws the head, and reads the
 * letters it left behind, their player's material and the volume of the wind.
 */
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "game/frog/player/frog_player.h"
#include "game/ui/text/frog_head_speach.h"
#include "game/ui/text/letter_drop.h"
#include "support/engine_test.h"

namespace game {
namespace {

using LetterDropper = EngineTest;

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

TEST_F(LetterDropper, EachLetterShowsItsOwnCellOfTheSheet) {
  const auto dropper = Instantiate(Load<SceneObject>(zvFrogHeadSpeach::kLetterDropper))->Get<zvLetterDrop>();
  ASSERT_TRUE(dropper);
  ASSERT_EQ(dropper->letterPrefabs.Count(), 36);
  // Fills letterTargets, which the checks below read with at(), so it has to run before the loop.
  dropper->setUpLetterTargets();
  for (size_t i = 0; i < kLetters.size(); ++i) {
    const std::string letter(kLetters.substr(i, 1));
    const auto particles =
        dropper->dropLetter(dropper->defaultMaterial, letter, Vec3(0), 0, 0, "")->Get<ParticleSystem>();
    ASSERT_TRUE(particles) << letter;
    EXPECT_NEAR(particles->textureRect.x, dropper->letterTargets.at(letter).x, 1e-5f) << letter;
    EXPECT_NEAR(particles->textureRect.y, dropper->letterTargets.at(letter).y, 1e-5f) << letter;
    EXPECT_NEAR(particles->textureRect.width, dropper->uvSize.x, 1e-5f) << letter;
  }
  RunSeconds(2.5);
  EXPECT_TRUE(FindAllInScenes<ParticleSystem>().IsEmpty()) << "every letter goes once it has faded";
}

TEST_F(LetterDropper, AFlungHeadShoutsInItsPlayersColourAndTheWindRises) {
  const auto frog = Spawn(R"({"name": "frog", "components": {"zvFrogPlayer": {}}, "children": [
      {"name": "head", "components": {"RigidBody": {"useGravity": false}, "SphereCollider": {"radius": 0.2},
                                      "zvFrogHeadSpeach": {}}}]})");
  frog->Get<zvFrogPlayer>()->SetPlayerNum(2);
  // The head needs this time to bring its dropper, which the assertion below expects.
  RunSeconds(0.6);
  const auto head = frog->Find("head")->Get<zvFrogHeadSpeach>();
  ASSERT_TRUE(head->letterDrop) << "the head brings the dropper when the scene has none";
  // The head has no gravity, so it flies off along x. Comparing the first and last letter by x
  // then shows that they were dropped at different points of the flight.
  head->rb->SetVelocity({60, 0, 0});
  RunSeconds(1);

  const auto letters = FindAllInScenes<ParticleSystem>();
  ASSERT_GE(letters.Count(), 3);
  for (const auto& letter : letters) EXPECT_EQ(letter->SharedMaterial()->Name(), "player_2");
  EXPECT_GT(head->windSpeedPlayer->audioSource->volume, 0.1f);
  EXPECT_GT(letters.Last()->Owner()->Position().x, letters.First()->Owner()->Position().x + 10)
      << "each letter drops where the head is";
}

}  // namespace
}  // namespace game
