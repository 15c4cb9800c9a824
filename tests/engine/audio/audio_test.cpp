/*
 * Plays generated sine waves and checks both the state of their sources and the sound that
 * results. SoundTest writes the tones as WAV content and starts them; HeardSoundTest sends the
 * output to a loopback, whose recording Listen returns. Level then picks one frequency out of that
 * recording, so tones that sound together can be told apart. Many checks compare a level with that
 * of an earlier recording, which leaves the overall loudness out of the result.
 */
#include "engine/audio/audio.h"

#include <complex>
#include <set>

#include "engine/audio/audio_filters.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr int kRate = 22050;

// Gives the number in the machine's own byte order, which has to be little-endian to suit a WAV
// file.
template <class T>
std::string Bytes(T number) {
  return {reinterpret_cast<const char*>(&number), sizeof number};
}

/// A WAV file of a mono sine wave.
std::string ToneFile(float hertz, float seconds) {
  std::string data;
  for (int i = 0; i < seconds * kRate; ++i) data += Bytes<int16_t>(8000 * std::sin(2.0 * kPi * hertz * i / kRate));
  // In WAV's order: PCM, one channel, samples a second, bytes a second, bytes for each sample,
  // bits for each sample.
  const std::string format = Bytes<int16_t>(1) + Bytes<int16_t>(1) + Bytes<int32_t>(kRate) + Bytes<int32_t>(2 * kRate) +
                             Bytes<int16_t>(2) + Bytes<int16_t>(16);
  // The size covers the body alone. Bodies here have an even length, so they need no padding byte.
  const auto chunk = [](const char* name, const std::string& body) {
    return name + Bytes<int32_t>(body.size()) + body;
  };
  return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

// The values are offsets into a left and right pair of samples, so their order matters.
enum Ear { kLeftEar, kRightEar };

/// The amplitude, 0 to 1, of one frequency in a recording.
double Level(const Waveform& recording, float hertz, Ear ear = kLeftEar) {
  const size_t count = recording.samples.size() / 2;
  std::complex<double> sum;
  for (size_t i = 0; i < count; ++i) {
    // Multiplies by a wave turning at the wanted frequency. Other frequencies largely cancel out
    // over the recording, while the wanted one adds up to half its amplitude times count, which
    // the return undoes. A tone at 8000 of 32768 thus gives about 0.24 when played unchanged.
    sum += std::polar(1.0, 2.0 * kPi * hertz * i / recording.sampleRate) * (recording.samples[2 * i + ear] / 32768.0);
  }
  return 2 * std::abs(sum) / count;
}

class SoundTest : public EngineTest {
 protected:
  Ref<AudioSource> PlayTone(int hertz, float seconds = 1, bool loop = true) {
    // The file is named after the frequency alone, so calls with the same frequency in one test
    // should also agree on the length.
    WriteContent(fmt::format("sounds/tone{}.wav", hertz), ToneFile(hertz, seconds));
    const Ref<AudioSource> source = SceneObject::Create("tone")->Add<AudioSource>();
    source->clip = Load<AudioClip>(fmt::format("tone{}", hertz));
    source->loop = loop;
    source->Play();
    return source;
  }
};

class HeardSoundTest : public SoundTest {
 protected:
  HeardSoundTest() { Audio::Get().SetOutput(AudioOutput::Loopback); }

  /// Lets changes settle, then records a fifth of a second.
  Waveform Listen() {
    RunFrames(6);
    // Throws away what was recorded while changes settled; the next call returns only the 12
    // frames after it.
    Audio::Get().TakeRecording();
    RunFrames(12);
    return Audio::Get().TakeRecording();
  }
};

TEST_F(SoundTest, PlaysForTheClipsLengthOverItsPitchEvenWhenTheGameIsPaused) {
  Clock::SetScale(0);
  const auto plain = PlayTone(400, 1, false), fast = PlayTone(400, 1, false), looping = PlayTone(400);
  fast->pitch = 2;
  EXPECT_FLOAT_EQ(plain->clip->Length(), 1);
  // At 60 frames a second the fast sound ends after 30 frames and the plain one after 60. The
  // checks fall at 28, 58 and 63 frames, when the looping one is 3 frames, or 0.05 s, into its
  // second round.
  RunFrames(28);
  EXPECT_TRUE(fast->IsPlaying());
  RunFrames(30);
  EXPECT_FALSE(fast->IsPlaying());
  EXPECT_TRUE(plain->IsPlaying());
  RunFrames(5);
  EXPECT_FALSE(plain->IsPlaying());
  EXPECT_TRUE(looping->IsPlaying());
  EXPECT_LT(looping->Time(), 0.1);
}

TEST_F(SoundTest, FollowsTheLifeOfItsObject) {
  WriteContent("sounds/hum.wav", ToneFile(100, 1));
  const auto object = Spawn(R"({"name": "fan", "components": {"AudioSource": {"clip": "hum", "playOnEnable": true}}})");
  const auto source = object->Get<AudioSource>();
  EXPECT_TRUE(source->IsPlaying());
  const auto copy = Instantiate(source);
  object->SetActive(false);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(copy->IsPlaying());
}

TEST_F(SoundTest, ADamagedFileIsAContentProblem) {
  expectContentProblems = true;
  // The header is 44 bytes long, so 30 bytes end in the middle of the format chunk.
  WriteContent("sounds/cut.wav", ToneFile(100, 1).substr(0, 30));
  EXPECT_FALSE(Load<AudioClip>("cut"));
  EXPECT_EQ(Content::Get().Problems().size(), 1u);
}

TEST_F(SoundTest, KeepsTimeThroughTheSpeakersOrForWantOfThem) {
  Audio::Get().SetOutput(AudioOutput::Speakers);
  const auto source = PlayTone(400, 0.5f, false);
  source->volume = 0.001f;
  RunSeconds(0.4);
  EXPECT_TRUE(source->IsPlaying());
  RunSeconds(0.2);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(HeardSoundTest, VolumeMixerPitchAndMuteReachTheEar) {
  WriteContent("data/desk.json", R"({"type": "AudioMixer", "volumes": {"Music": 0}})");
  const auto source = PlayTone(400);
  source->mixer = Load<AudioMixer>("desk");
  source->mixerVolume = "Music";
  const double full = Level(Listen(), 400);
  ASSERT_GT(full, 0.1);

  source->volume = 0.5f;
  source->mixer->SetVolume("Music", -20);
  source->pitch = 2;
  // Minus 20 decibels is a factor of 0.1, times the volume of 0.5 makes 0.05. Twice the pitch
  // moves the tone from 400 to 800 hertz.
  EXPECT_NEAR(Level(Listen(), 800) / full, 0.05, 0.005);
  source->mute = true;
  EXPECT_LT(Level(Listen(), 800), 1e-4);
  source->mute = false;
  EXPECT_GT(Level(Listen(), 800), 1e-3);
  Destroy(source->Owner());
  EXPECT_LT(Level(Listen(), 800), 1e-4);
}

TEST_F(HeardSoundTest, APositionalSoundComesFromItsSideOfTheNearestListener) {
  const auto far = SceneObject::Create("far"), near = SceneObject::Create("near");
  far->Add<AudioListener>();
  far->SetPosition({-500, 0, 0});
  near->Add<AudioListener>();
  const auto source = PlayTone(400);
  source->spatialBlend = 1;
  source->Owner()->SetPosition({-2, 0, 0});

  const Waveform ahead = Listen();
  EXPECT_GT(Level(ahead, 400, kLeftEar), 3 * Level(ahead, 400, kRightEar));
  // Facing the other way puts the source on the right, and doubling its distance from 2 to 4
  // halves its level.
  near->SetEuler({0, 180, 0});
  source->Owner()->SetPosition({-4, 0, 0});
  const Waveform turned = Listen();
  EXPECT_GT(Level(turned, 400, kRightEar), 3 * Level(turned, 400, kLeftEar));
  EXPECT_NEAR(Level(turned, 400, kRightEar) / Level(ahead, 400, kLeftEar), 0.5, 0.05);
  // Leaves only the listener at -500, which is 496 away from the source.
  near->Get<AudioListener>()->SetEnabled(false);
  EXPECT_LT(Level(Listen(), 400, kRightEar), 1e-4);
}

TEST_F(HeardSoundTest, TheLoudestOfTooManySoundsAreHeardAndTheRestWaitTheirTurn) {
  std::vector<Ref<AudioSource>> crowd;
  // More sources than are heard at once. At 0.02 each they rank below the 1000 hertz tone and
  // above the 3000 hertz one, which is heard only after they stop.
  for (int i = 0; i < 300; ++i) crowd.emplace_back(PlayTone(200, 0.1f))->volume = 0.02f;
  RunFrames(2);
  PlayTone(1000)->volume = 0.5f;
  PlayTone(3000)->volume = 0.01f;
  const Waveform crowded = Listen();
  EXPECT_GT(Level(crowded, 1000), 0.05);
  EXPECT_LT(Level(crowded, 3000), 1e-4);

  for (const auto& source : crowd) {
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
  }
  EXPECT_GT(Level(Listen(), 3000), 1e-3);
}

TEST_F(HeardSoundTest, PassFiltersCutTheirEndWhileEnabled) {
  const auto low = PlayTone(100), high = PlayTone(6000);
  const Waveform plain = Listen();
  const auto expectOnly = [&]<class Filter>(float kept, float cut) {
    const Ref<Filter> filters[] = {low->GetOrAdd<Filter>(), high->GetOrAdd<Filter>()};
    const Waveform filtered = Listen();
    EXPECT_GT(Level(filtered, kept) / Level(plain, kept), 0.7);
    EXPECT_LT(Level(filtered, cut) / Level(plain, cut), 0.1);
    // Switched off so that the next kind of filter is measured by itself.
    for (const auto& filter : filters) filter->SetEnabled(false);
  };
  expectOnly.operator()<AudioLowPassFilter>(100, 6000);
  expectOnly.operator()<AudioHighPassFilter>(6000, 100);
}

TEST_F(HeardSoundTest, EchoAndReverbOutlastTheSound) {
  // The tone lasts 3 frames and Listen skips 6 before it records, so whatever is heard is the
  // filter's tail.
  const auto source = PlayTone(400, 0.05f, false);
  EXPECT_LT(Level(Listen(), 400), 1e-4);
  for (const Type* type : {&AudioEchoFilter::StaticType(), &AudioReverbFilter::StaticType()}) {
    const auto filter = source->Owner()->Add(*type);
    source->Play();
    EXPECT_GT(Level(Listen(), 400), 1e-3) << type->name;
    Destroy(filter);
    // Lets the tail die away before the next filter is tried.
    RunSeconds(4);
  }
}

TEST_F(HeardSoundTest, DistortionAddsOvertonesAndChorusWavers) {
  const auto source = PlayTone(400);
  const Waveform plain = Listen();
  const auto distortion = source->GetOrAdd<AudioDistortionFilter>();
  // Bending a sine's shape adds multiples of its frequency; 1200 is three times 400.
  EXPECT_GT(Level(Listen(), 1200), 1e-3 + Level(plain, 1200));
  distortion->SetEnabled(false);
  source->GetOrAdd<AudioChorusFilter>();
  std::set<double> levels;
  for (int i = 0; i < 5; ++i) levels.insert(Level(Listen(), 400) / Level(plain, 400));
  // The set is sorted, so this is the gap between the loudest and the quietest of five recordings
  // in a row.
  EXPECT_GT(*levels.rbegin() - *levels.begin(), 0.05);
}

}  // namespace
}  // namespace engine
