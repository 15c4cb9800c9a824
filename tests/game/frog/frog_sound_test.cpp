/*
 * Plays frog noises through a `zvFrogSoundPlayer` and checks two traces of each: an audio source
 * playing the expected clip at the expected volume, and effect objects at the root of the scene.
 * The fixture gives each set it fills exactly one clip, so a random choice can't change the
 * result. Effects are counted right after the call, whereas sounds are looked for one frame later.
 * The last test leaves the fixture's player aside and checks the shipped templates for empty sets
 * and effects.
 */
#include "engine/audio/audio_source.h"
#include "game/environment/sound/frog_sound_player.h"
#include "game/frog/frog_test.h"

namespace game {

/// A frog's noise player beside a camera, with one clip in every set and the shipped effects.
class FrogSounds : public FrogTest {
 protected:
  // The sound manager and the camera are spawned before the noise player, and two frames pass
  // before a test makes its first noise.
  void SetUp() override {
    FrogTest::SetUp();
    Spawn(R"({"template": "managers/sound"})");
    Spawn(R"({"template": "camera/scene"})");
    sounds = Spawn(R"({"name": "noises", "components": {"zvFrogSoundPlayer": {
        "popClips": ["frogs/pop_1"], "fartClips": ["frogs/fart_1"], "coughfartClips": ["frogs/cough_fart_1"],
        "impactClips": ["frogs/impact_1"], "footStepClips": ["frogs/step_1"], "snowFootStepClips": ["frogs/snow_step_1"],
        "impactExplosion": "frogs/effects/impact", "impactSpaceExplosion": "frogs/effects/impact_space",
        "impactWall": "frogs/effects/impact_wall", "fartParticle": "frogs/effects/fart"}}})")
                 ->Get<zvFrogSoundPlayer>();
    RunFrames(2);
  }

  /// The volume at which the clip started in the frame just run, or nothing.
  static std::optional<float> Played(std::string_view clip) {
    // The first playing source with the clip answers. A noise still sounding from an earlier step
    // would be taken for the new one, which is why the tests wait between noises that use the same
    // clip.
    for (const auto& source : FindAllInScenes<AudioSource>()) {
      if (source->IsPlaying() && source->clip && source->clip == Load<AudioClip>(clip)) return source->volume;
    }
    return std::nullopt;
  }
  // Counts only root objects with exactly this name; an effect parented to something else would be
  // missed.
  static int Made(std::string_view name) {
    int count = 0;
    for (const auto& root : World::Get().ActiveScene()->Roots()) count += root->Name() == name ? 1 : 0;
    return count;
  }

  Ref<zvFrogSoundPlayer> sounds;
};

TEST_F(FrogSounds, AnImpactIsLouderAboveFiveAndMakesItsEffectOnlyAboveItsThreshold) {
  // The pointer to a member lets one loop put three different impact methods through the same
  // checks.
  struct Case {
    void (zvFrogSoundPlayer::*impact)(float, const Vec3&, const Quat&);
    float magnitude;
    float volume;
    std::string_view effect;
    int made;
  };
  // The volumes fit (magnitude - 5) / 5 held between 0 and 1: 6 gives 0.2, 8 gives 0.6, 9 gives
  // 0.8, 3 and 4 give 0, and 12 would give 1.4 but gives 1. The effect has a threshold of its own
  // for each method, so a space impact of 4 is silent and still makes one.
  const Case cases[] = {
      {&zvFrogSoundPlayer::makeImpactSound, 6, 0.2f, "zvFrogSoundPlayer_impact", 0},
      {&zvFrogSoundPlayer::makeImpactSound, 8, 0.6f, "zvFrogSoundPlayer_impact", 0},
      {&zvFrogSoundPlayer::makeImpactSound, 9, 0.8f, "zvFrogSoundPlayer_impact", 1},
      {&zvFrogSoundPlayer::makeImpactSoundSpace, 4, 0, "zvFrogSoundPlayer_space", 1},
      {&zvFrogSoundPlayer::MakeImpactWall, 3, 0, "zvFrogSoundPlayer_wall", 0},
      {&zvFrogSoundPlayer::MakeImpactWall, 12, 1, "zvFrogSoundPlayer_wall", 1},
  };
  for (const Case& test : cases) {
    // Effects of earlier cases may still be in the scene, so only the difference counts.
    const int before = Made(test.effect);
    (sounds.Get()->*test.impact)(test.magnitude, kZero, kIdentity);
    EXPECT_EQ(Made(test.effect) - before, test.made) << test.effect << " " << test.magnitude;
    EXPECT_NEAR(zvFrogSoundPlayer::ImpactVolume(test.magnitude), test.volume, 1e-5f) << test.magnitude;
    RunFrames(1);
    if (test.volume > 0) {
      // Stops the test when nothing plays, because the next line dereferences the optional.
      ASSERT_TRUE(Played("frogs/impact_1")) << test.magnitude;
      EXPECT_NEAR(*Played("frogs/impact_1"), test.volume, 1e-3f) << test.magnitude;
    }
    RunSeconds(1);
  }
}

TEST_F(FrogSounds, AFartMakesItsCloudOnlyWithAClipATemplateAndAPlace) {
  const auto tail = Spawn(R"({"name": "tail"})");
  sounds->playBloodFart(tail);  // No blood cloud is authored.
  EXPECT_EQ(Made("zvFrogSoundPlayer_fart"), 0);
  RunFrames(1);
  // The fallback of -1 is no possible volume, so a clip that isn't playing fails the comparison
  // instead of an empty optional being read.
  EXPECT_NEAR(Played("frogs/fart_1").value_or(-1), 0.55f, 1e-3f);
  RunSeconds(1);

  sounds->playFart(tail);
  EXPECT_EQ(Made("zvFrogSoundPlayer_fart"), 1);
  // Each of the next two calls lacks one thing, first the place and then the clip, so the count
  // stays at the 1 made above.
  sounds->playFart(nullptr);
  sounds->fartClips.Clear();
  sounds->playFart(tail);
  EXPECT_EQ(Made("zvFrogSoundPlayer_fart"), 1);
  // A head pop draws on `popClips`, so the emptied fart set doesn't stop it, and its cloud has the
  // same name, which brings the count to 2.
  sounds->playHeadPop(tail);
  EXPECT_EQ(Made("zvFrogSoundPlayer_fart"), 2);
  RunFrames(1);
  EXPECT_NEAR(Played("frogs/pop_1").value_or(-1), 0.9f, 1e-3f);
  RunSeconds(4);
  EXPECT_EQ(Made("zvFrogSoundPlayer_fart"), 0);  // The clouds clear themselves away.
}

TEST_F(FrogSounds, StepsInTheChristmasTownSoundOfSnow) {
  sounds->footStep(0.5f);
  RunFrames(1);
  EXPECT_NEAR(Played("frogs/step_1").value_or(-1), 0.5f, 1e-3f);
  RunSeconds(1);

  // This scene is written with the same managers as the fixture's, so its name is what tells the
  // player that there is snow. The sound manager and camera came from `SetUp`, not from the scene,
  // and have to be spawned again.
  OpenFrogScene("Zubrel_VoverizShire_Xmas");
  Spawn(R"({"template": "managers/sound"})");
  Spawn(R"({"template": "camera/scene"})");
  const auto snowy = Spawn(R"({"components": {"zvFrogSoundPlayer": {
      "footStepClips": ["frogs/step_1"], "snowFootStepClips": ["frogs/snow_step_1"]}}})")
                         ->Get<zvFrogSoundPlayer>();
  RunFrames(2);
  EXPECT_TRUE(snowy->isOnSnow);
  snowy->footStep();
  RunFrames(1);
  // Called without an argument, a step plays at 0.8.
  EXPECT_NEAR(Played("frogs/snow_step_1").value_or(-1), 0.8f, 1e-3f);
  EXPECT_FALSE(Played("frogs/step_1"));
}

TEST_F(FrogSounds, EveryShippedFrogHasEveryClipSetAndEffect) {
  for (const auto* path : {"frogs/FrogSystem|character", "pigs/PigSystem|character", "pigs/PigSystemTiny|character",
                           "frogs/sounds/_FrogSounds_3D", "pigs/sounds/_PigSounds_3D"}) {
    const auto player = Load<zvFrogSoundPlayer>(path);
    ASSERT_TRUE(player) << path;
    for (const auto* set :
         {&player->popClips, &player->fartClips, &player->coughfartClips, &player->slipClips, &player->gruntClips,
          &player->impactClips, &player->footStepClips, &player->snowFootStepClips, &player->kickClips}) {
      EXPECT_FALSE(set->IsEmpty()) << path;
      // A set can have entries and still hold an empty one, so each clip is checked too.
      for (const auto& clip : *set) EXPECT_TRUE(clip) << path;
    }
    for (const auto* effect : {&player->impactExplosion, &player->impactSpaceExplosion, &player->impactWall,
                               &player->fartParticle, &player->bigFartParticle, &player->bloodFartParticle}) {
      EXPECT_TRUE(*effect) << path;
    }
  }
  // Pigs need noises of their own; a pig that shared the frog's first clip would pass everything
  // above.
  EXPECT_NE(Load<zvFrogSoundPlayer>("pigs/PigSystem|character")->fartClips[0],
            Load<zvFrogSoundPlayer>("frogs/FrogSystem|character")->fartClips[0]);
}

}  // namespace game
