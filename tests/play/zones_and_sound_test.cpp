/*
 * Moves one camera between fixed spots and checks what depends on where it stands. Far off, the
 * district, its ambience and a small prop must be off; close by, they must be on. The sound check
 * measures its distances from that second spot, so it has to follow the move into town. Last, a
 * crate dropped by the sea must settle at the water's level.
 */
#include "engine/audio/audio_source.h"
#include "game/core/objects/object.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/environment/water/water_manager.h"
#include "game/environment/zones/district.h"
#include "game/environment/zones/zone_management.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

TEST_F(Play, ZonesAndSound) {
  EnterTown();
  const auto camera = Spawn(R"({"template": "camera/scene", "position": [0, 2, 2000]})");
  if (const auto overview = Find("overview camera")) overview->SetActive(false);
  RunSeconds(5);
  const auto town = zvZoneManagement::GetDistrictByName("Voveriz");
  const auto ambience = Find("town ambience")->Get<AudioSource>();
  const auto cone = Find("loose props/cone")->Get<zvObject>();
  EXPECT_FALSE(town->isActive());
  EXPECT_FALSE(ambience->IsPlaying());
  EXPECT_TRUE(cone->culled);

  camera->SetPosition({0, 2, 0});
  RunSeconds(2);
  EXPECT_TRUE(town->isActive());
  EXPECT_TRUE(ambience->IsPlaying());
  EXPECT_GT(ambience->volume, 0.5f);
  EXPECT_FALSE(cone->culled);

  // Of seven sounds in one frame, the two farthest are lost.
  const std::string_view clips[] = {"thud_1", "thud_2", "thud_3", "thud_4", "clang_1", "clang_2", "clang_3"};
  // The loop takes off 5 before each use, so thud_1 plays 35 away from the camera and clang_3 only
  // 5. The farthest are asked for first, so keeping whichever came first would fail.
  float distance = 40;
  for (const std::string_view clip : clips) {
    zvMusicChannelManager::SoundPlayOneTimeSpace({distance -= 5, 2, 0},
                                                 Load<AudioClip>(fmt::format("impacts/{}", clip)));
  }
  RunFrames(1);
  List<std::string> heard;
  for (const auto& source : zvMusicChannelManager::Instance()->GetAllInChildren<AudioSource>()) {
    if (source->IsPlaying()) heard.Add(source->clip->Name());
  }
  EXPECT_EQ(heard, (List<std::string>{"clang_3", "clang_2", "clang_1", "thud_4", "thud_3"}));

  camera->SetPose({-12, 2.5f, -238}, FromEuler(12, 65, 0));
  const auto crate = Spawn(R"({"template": "props/crate", "position": [-5, 1, -236]})");
  RunSeconds(15);
  constexpr int kSamples = 50;
  float meanHeight = 0;
  // Fifty samples 0.2 seconds apart cover ten seconds of bobbing. Each may be off by nearly 0.25,
  // but their mean must stay within 0.1.
  for (int sample = 0; sample < kSamples; ++sample) {
    RunSeconds(0.2);
    const float height = crate->Position().y - zvWaterManager::GetWaterLevelAtPosition(crate->Position());
    EXPECT_LT(std::abs(height), 0.25f);
    meanHeight += height / kSamples;
  }
  EXPECT_NEAR(meanHeight, 0, 0.1f);
  Picture("sea");
}

}  // namespace
}  // namespace game
