/*
 * Listens to sound components by polling which audio sources play a given clip, frame by frame.
 * The fixture sets up the sound manager and a camera first, as the hearing range is measured from
 * there. Cases that share a clip let it run out before the next check, because a source still
 * playing would be taken for a new one.
 */
#include "game/environment/sound/sound_emitters.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/environment/sound/play_sound_random.h"
#include "game/props/carried/carry_item.h"
#include "play/world_object_test.h"

namespace game {
namespace {

/// The sound manager and a camera at the origin, to hear by.
class SoundEmitters : public WorldObjectTest {
 protected:
  void SetUp() override {
    Spawn(R"({"template": "managers/sound"})");
    AddCamera();
    FinishLoading();
  }

  /// Runs frame by frame and answers the game times at which the clip began to play.
  List<float> Starts(std::string_view clip, double seconds) {
    List<float> starts;
    // Starting from the present state keeps a clip that already plays from counting as a start.
    // Only a change from silence to playing is recorded, so a replay that overlaps the previous
    // one goes unnoticed.
    bool was = Playing(clip);
    const float end = Clock::Now() + static_cast<float>(seconds);
    while (Clock::Now() < end) {
      RunFrames(1);
      const bool playing = Playing(clip);
      if (playing && !was) starts.Add(Clock::Now());
      was = playing;
    }
    return starts;
  }
  static bool Playing(std::string_view clip) {
    for (const auto& source : FindAllInScenes<AudioSource>()) {
      if (source->IsPlaying() && source->clip == Load<AudioClip>(clip)) return true;
    }
    return false;
  }
};

TEST_F(SoundEmitters, ARandomSoundKeepsItsIntervalAndPlaysOnceMoreAfterItIsStopped) {
  const auto random = Spawn(R"({"components": {"zvPlaySoundRandom": {
      "soundClip": ["fire_yard/generator_1"], "minInterval": 2, "maxInterval": 2}}})")
                          ->Get<zvPlaySoundRandom>();
  RunFrames(1);
  EXPECT_TRUE(random->isPlayingSound);
  const List<float> starts = Starts("fire_yard/generator_1", 6.5);
  ASSERT_EQ(starts.Count(), 3);
  EXPECT_NEAR(starts[1] - starts[0], 2, 0.05f);
  EXPECT_NEAR(starts[2] - starts[1], 2, 0.05f);

  random->StopSound();
  // At the old interval, 5 s would hold at least two plays, so a single one shows that the
  // repetition has ended.
  EXPECT_EQ(Starts("fire_yard/generator_1", 5).Count(), 1) << "the wait under way ends with a play, and none follows";
}

TEST_F(SoundEmitters, ACarriedObjectSwitchesTheSetOnlyWhenItHasAnother) {
  const auto item = Spawn(R"({"components": {"zvCarryItem": {}}})")->Get<zvCarryItem>();
  // An interval of 100 s keeps the timer out of the way: a sound heard after a switch comes from
  // the switch.
  const auto random = Spawn(R"({"components": {"zvPlaySoundRandom": {"soundClip": ["fire_yard/generator_2"],
      "minInterval": 100, "maxInterval": 100}}})")
                          ->Get<zvPlaySoundRandom>();
  random->carryObject = item;
  RunFrames(1);
  item->OnActivateItem(nullptr);
  RunFrames(2);
  EXPECT_FALSE(random->useModified);
  EXPECT_FALSE(Playing("fire_yard/generator_2")) << "no set of its own to switch to";
  item->OnDeactivateItem(nullptr);
  RunFrames(2);
  EXPECT_TRUE(Playing("fire_yard/generator_2"));

  // The set arrives only now, so the same activation that changed nothing before finds clips to
  // switch to.
  random->modifiedSoundClips = {Load<AudioClip>("fire_yard/whoosh")};
  item->OnActivateItem(nullptr);
  RunFrames(2);
  EXPECT_TRUE(random->useModified);
  EXPECT_TRUE(Playing("fire_yard/whoosh"));
}

TEST_F(SoundEmitters, ABurstIsHeardWithinItsRangeAndAPlainSoundNeedsAClip) {
  for (const auto& [distance, heard] : {std::pair{10.0f, true}, {80.0f, false}}) {
    Spawn(fmt::format(
        R"({{"position": [{}, 0, 0], "components": {{"zvBurstSoundEffect": {{"soundClip": "fire_yard/whoosh"}}}}}})",
        distance));
    RunFrames(2);
    EXPECT_EQ(Playing("fire_yard/whoosh"), heard) << distance;
    // The whoosh from 10 m must end first, or it would be heard in the check at 80 m.
    RunSeconds(1);
  }
  Spawn(R"({"components": {"zvPlaySound": {"playOnStart": true}}})")->Get<zvPlaySound>()->PlaySound();
  RunFrames(2);
  int playing = 0;
  // Any source with a clip counts here, whichever object owns it.
  for (const auto& source : FindAllInScenes<AudioSource>()) playing += source->IsPlaying() && source->clip ? 1 : 0;
  EXPECT_EQ(playing, 0);
  Spawn(R"({"components": {"zvPlaySound": {"audioClip": "fire_yard/whoosh", "playOnStart": true}}})");
  RunFrames(2);
  EXPECT_TRUE(Playing("fire_yard/whoosh"));
}

}  // namespace
}  // namespace game
