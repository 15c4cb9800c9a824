#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "game/wraps/worn/wraps_packs.h"
#include "play/play_test.h"
#include "support/input_events.h"
#include "support/picture.h"
#include "support/visible_text.h"

namespace game {

/// What a player plays with.
enum class Hands { Keys, Pad, Touch };

/// A player whose green frog starts in the playground by the pack booths.
class PackBooths : public Play {
 protected:
  // The booths' open fronts face south, along -z; each one's middle is 3 m from the next.
  static constexpr Vec3 kJetBooth{-42, 0, 92};
  static constexpr Vec3 kFlyBooth{-45, 0, 92};
  static constexpr Vec3 kBalloonBooth{-48, 0, 92};
  static constexpr Vec3 kOutside{0, 0.05f, -2.5f};  ///< From a booth's middle, where a frog starts facing it.

  /// Moves the green frog's home to `at`, facing north, then joins and picks the frog with `hands`.
  void Join(const Vec3& at) {
    EnterTown();
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, hands != Hands::Touch);
    RunFrames(2);
    Find("green frog's home")->SetPose(at, kIdentity);
    if (hands == Hands::Pad) pad.emplace();
    if (hands == Hands::Touch) RunSeconds(1);
    Choose();
    RunSeconds(1);
    Choose(true);
    const auto& players = zvPlayerManagement::Instance()->players;
    if (players.Count() == 1) frog = players[0]->avatar;
    RunSeconds(1);
  }

  /// Starts south of the booth and walks in until the pack is on, then back out; by touch, starts in the booth.
  template <class Pack>
  Ref<Pack> PutOnThePackAt(const Vec3& booth) {
    Join(booth + (hands == Hands::Touch ? Vec3{0, 0.05f, 0} : kOutside));
    if (!frog) return nullptr;
    if (hands == Hands::Touch) {
      return RunUntil([&] { return static_cast<bool>(WornPack<Pack>()); }, 3) ? WornPack<Pack>() : nullptr;
    }
    Walk({0, 1}, true);
    const bool worn = RunUntil([&] { return static_cast<bool>(WornPack<Pack>()); }, 6);
    Walk({0, 1}, false);
    if (!worn) return nullptr;
    Walk({0, -1}, true);
    RunSeconds(1.2);
    Walk({0, -1}, false);
    RunSeconds(0.5);
    return WornPack<Pack>();
  }

  /// Holds or lets go of Jump.
  void Jump(bool down) { Button(Key::Space, Control::Action1, "jump", down); }
  /// Holds or lets go of Stand.
  void Stand(bool down) { Button(Key::C, Control::Action2, "stand", down); }
  void PressJump() {
    Jump(true);
    RunSeconds(0.1);
    Jump(false);
    RunSeconds(0.1);
  }

  template <class Pack>
  Ref<Pack> WornPack() const {
    return frog ? frog->GetInChildren<Pack>() : nullptr;
  }

  /// Keeps the screen as it is now, at a quarter of its size, for the contact sheet.
  void Moment() {
    const Picture picture;
    Bitmap small(picture.pixels.width / 2, picture.pixels.height / 2);
    for (int y = 0; y < small.height; ++y) {
      for (int x = 0; x < small.width; ++x) small.SetPixel(x, y, picture.pixels.Pixel(2 * x, 2 * y));
    }
    moments.push_back(std::move(small));
  }
  /// Lays the moments out in rows of four, the first at the top left, into `screenshots/<name>.png`.
  void WriteSheet(std::string_view name) {
    if (moments.empty()) return;
    constexpr int kAcross = 4;
    const int width = moments[0].width;
    const int height = moments[0].height;
    const int rows = (static_cast<int>(moments.size()) + kAcross - 1) / kAcross;
    Bitmap sheet(kAcross * width, rows * height);
    for (int i = 0; i < static_cast<int>(moments.size()); ++i) {
      const int left = (i % kAcross) * width;
      const int bottom = (rows - 1 - i / kAcross) * height;
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) sheet.SetPixel(left + x, bottom + y, moments[i].Pixel(x, y));
      }
    }
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(sheet.WritePng(folder / fmt::format("{}.png", name)));
    moments.clear();
  }

  std::string Controller() const { return frog->controllerManager()->activeControllerName; }
  Vec3 Where() const { return frog->controllerManager()->GetCorePosition(); }

  Hands hands = Hands::Keys;
  std::optional<TestPad> pad;
  Ref<zvAvatar> frog;
  std::vector<Bitmap> moments;

 private:
  void Choose(bool onThePlinth = false) {
    if (hands == Hands::Touch) return onThePlinth ? TapText("Choose") : Tap({400, 200});
    if (hands == Hands::Pad) return Press(*pad, Control::Action1);
    Press(Key::Space);
  }

  void Walk(Vec2 stick, bool down) {
    if (hands == Hands::Pad) return pad->PushLeftStick(down ? stick : Vec2{0, 0});
    const Key key = stick.y > 0 ? Key::W : Key::S;
    down ? KeyDown(key) : KeyUp(key);
  }

  void Button(Key key, Control control, std::string_view onScreen, bool down) {
    if (hands == Hands::Pad) return down ? pad->Down(control) : pad->Up(control);
    if (hands == Hands::Touch) {
      const Ref<SceneObject> button = Find(onScreen);
      if (!button) return;
      const Vec2 at = ScreenPointOf(button);
      return down ? FingerDown(at) : FingerUp(at);
    }
    down ? KeyDown(key) : KeyUp(key);
  }
};

}  // namespace game
