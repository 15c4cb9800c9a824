/*
 * Checks the camera's height flags, mood effects, timed effects and frog overrides against a small
 * scene built from JSON. The fixture puts two level effects under one manager and a camera beside
 * them; PlaceCamera then moves the camera and asks the manager to evaluate it at once, so those
 * checks need no frame. Moods and timed effects run with the frame loop instead, so their tests
 * run frames or seconds before they look at the flags.
 */
#include "game/environment/effects/frog_camera_effects.h"
#include "game/environment/sound/music_source.h"
#include "game/frog/frog_test.h"

namespace game {

/// A frog camera with its effects, a scene manager of camera effects, a water level at 2 m and a sky at 50 m.
class FrogCameraEffects : public FrogTest {
 protected:
  void SetUp() override {
    FrogTest::SetUp();
    const auto levels = Spawn(R"({"name": "levels", "components": {
        "zvFrogCameraEffect": {"effect": "WaterLevel", "axis": 2, "useDistortion": false},
        "zvFrogCameraEffect#2": {"effect": "SkyLevel", "axis": 50},
        "zvFrogCameraEffectsManager": {"effects": [".:zvFrogCameraEffect", ".:zvFrogCameraEffect#2"]}}})");
    manager = levels->Get<zvFrogCameraEffectsManager>();
    camera = Spawn(R"({"name": "frog camera", "components": {"zvFrogCameraEffects": {}}})")->Get<zvFrogCameraEffects>();
    // One frame is enough for the camera to activate and find the manager, which the first test
    // confirms.
    RunFrames(1);
  }

  void PlaceCamera(float height) {
    camera->Owner()->SetPosition({0, height, 0});
    manager->CheckGlobalCameraEffects(*camera);
  }

  Ref<zvFrogCameraEffectsManager> manager;
  Ref<zvFrogCameraEffects> camera;
};

TEST_F(FrogCameraEffects, TheCameraIsUnderWaterOnlyBelowTheLevelAndHighUpOnlyAboveTheSky) {
  EXPECT_TRUE(camera->activated);
  EXPECT_EQ(camera->effectsManager, manager);
  struct Case {
    float height;
    bool underwater;
    bool high;
  };
  // A height equal to a level counts for neither side: 2 is not under water and 50 is not high up.
  // The return to 3 after 51 shows that the high flag is taken back.
  for (const Case test : {Case{2, false, false}, Case{1, true, false}, Case{50, false, false}, Case{51, false, true},
                          Case{3, false, false}}) {
    PlaceCamera(test.height);
    EXPECT_EQ(camera->isUnderwater, test.underwater) << test.height;
    EXPECT_EQ(camera->isHighAltitude, test.high) << test.height;
    EXPECT_FALSE(camera->useUnderWaterDistortion) << test.height;  // The water asks for none.
  }
}

TEST_F(FrogCameraEffects, GoingUnderWaterTellsTheCameraObject) {
  const auto source = camera->Owner()->Add<zvMusicSource>();
  source->channelFound = true;
  source->calculationType = zvVolumeProximityCalculationType::BINARY;
  PlaceCamera(2);
  EXPECT_EQ(source->CalculateVolume(kZero), 0);
  // The music source sits on the camera's own object, so it hears of the water there. Its binary
  // volume turns from 0 at the surface to 1 below it.
  PlaceCamera(1);
  EXPECT_EQ(source->CalculateVolume(kZero), 1);
}

TEST_F(FrogCameraEffects, MoodsFollowTheirMessagesAndAreEvaluatedWhileTheyLast) {
  const auto moods = Spawn(R"({"name": "moods", "components": {
      "zvFrogCameraEffect": {"effect": "WaterLevel", "axis": 10}, "zvFrogEffectMood": {"failedMood": "."}}})")
                         ->Get<zvFrogEffectMood>();
  const auto bare = Spawn(R"({"name": "bare camera"})");
  // An object without camera effects must leave the mood unset.
  moods->Owner()->Send("BeginFailed", Value(bare));
  EXPECT_FALSE(moods->isFailedMood);
  moods->Owner()->Send("EndMoods", Value());
  EXPECT_FALSE(moods->effects);

  // 5 m is above the scene's water at 2 m but below the mood's level at 10 m, so only the mood can
  // put the camera under water.
  camera->Owner()->SetPosition({0, 5, 0});
  moods->Owner()->Send("BeginFailed", Value(camera->Owner()));
  moods->Owner()->Send("BeginReward", Value(camera->Owner()));
  EXPECT_TRUE(moods->isFailedMood && moods->isRewardMood && !moods->isBustedMood);
  RunFrames(1);
  EXPECT_TRUE(camera->isUnderwater);  // Below the failed mood's level.

  moods->Owner()->Send("EndMoods", Value(camera->Owner()));
  EXPECT_FALSE(moods->isFailedMood || moods->isRewardMood);
  // Lowered by hand: a mood that was still evaluated would raise it again in the next frame, as 5
  // is below 10.
  camera->isUnderwater = false;
  RunFrames(1);
  EXPECT_FALSE(camera->isUnderwater);
}

TEST_F(FrogCameraEffects, AStartedEffectGradesForItsDurationAndAnOverrideGoesToTheFrog) {
  const auto effect =
      Spawn(R"({"components": {"zvFrogCameraEffect": {"effect": "Event"}}})")->Get<zvFrogCameraEffect>();
  effect->SetEnabled(false);
  effect->Start(effect->StartEffect(camera->Owner(), 0.5f));
  EXPECT_TRUE(effect->IsEnabled());
  RunSeconds(0.6);
  EXPECT_FALSE(effect->IsEnabled());
  // Without a camera the effect must not switch itself on.
  effect->Start(effect->StartEffect(nullptr));
  EXPECT_FALSE(effect->IsEnabled());

  const auto frog = AddNPC();
  const auto override = Spawn(R"({"components": {"zvFrogOverrideCameraRenderEffect": {"requestBloom": true}}})")
                            ->Get<zvFrogOverrideCameraRenderEffect>();
  override->BeginEffect(frog);
  EXPECT_EQ(frog->GetOverrideEffect(), override);
  override->EndEffect(frog);
  EXPECT_FALSE(frog->GetOverrideEffect());
  // Nothing is expected afterwards; the call only has to return when there is no frog.
  override->BeginEffect(nullptr);
}

}  // namespace game
