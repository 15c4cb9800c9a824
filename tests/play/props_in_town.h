#pragma once

#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/prop_fixing_asset.h"
#include "game/props/prop_item.h"
#include "play/play_test.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {

/// Moments of play side by side, each cut to the middle of the screen, for a person to judge.
class MomentSheet {
 public:
  void Add() {
    constexpr int kShrink = 2;
    const Picture shot;
    const Bitmap& screen = shot.pixels;
    const int width = screen.width * 2 / 3;
    const int height = screen.height * 2 / 3;
    const int left = (screen.width - width) / 2;
    const int bottom = screen.height / 6;
    Bitmap cell(width / kShrink, height / kShrink);
    for (int y = 0; y < cell.height; ++y) {
      for (int x = 0; x < cell.width; ++x) cell.SetPixel(x, y, screen.Pixel(left + x * kShrink, bottom + y * kShrink));
    }
    _cells.Add(std::move(cell));
  }

  void Write(std::string_view name) const {
    constexpr int kColumns = 4;
    if (_cells.IsEmpty()) return;
    const int rows = (_cells.Count() + kColumns - 1) / kColumns;
    const int width = _cells[0].width;
    const int height = _cells[0].height;
    Bitmap sheet(width * kColumns, height * rows);
    for (int i = 0; i < _cells.Count(); ++i) {
      const int column = i % kColumns;
      const int row = rows - 1 - i / kColumns;  // The first moments at the top.
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) sheet.SetPixel(column * width + x, row * height + y, _cells[i].Pixel(x, y));
      }
    }
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    Picture{std::move(sheet)}.pixels.WritePng(folder / fmt::format("{}.png", name));
  }

 private:
  List<Bitmap> _cells;
};

/// A player at the keys whose green frog starts somewhere in the town to try its things out.
class PropsInTown : public Play {
 protected:
  /// Starts the green frog at `at`, facing `yaw` degrees from north, and waits for it to stand.
  void StartAt(const Vec3& at, float yaw = 0) {
    frog = PickTheGreenFrogByKeys(at, AngleAxis(yaw, kUp));
    ASSERT_TRUE(frog) << "a frog picked on the plinths";
    RunSeconds(1.5);
  }

  std::string Controller() const { return frog->controllerManager()->activeControllerName; }
  Vec3 Where() const { return frog->controllerManager()->GetCorePosition(); }
  Ref<zvAvatarPropManager> Hands() const { return frog->propManager(); }
  bool Holds(const Ref<zvPropItem>& prop) const {
    return prop && prop->IsHeld() && prop->fixing && prop->fixing->avatar() == frog;
  }
  /// Walks toward what lies ahead and picks it up with Collect, as a player does.
  bool PickUp(const Ref<zvPropItem>& prop) {
    for (int attempt = 0; attempt < 4 && !Holds(prop); ++attempt) {
      Press(Key::E);
      RunSeconds(0.8);
    }
    return Holds(prop);
  }
  /// The component of that class nearest to `at`.
  template <class T>
  static Ref<T> Nearest(const Vec3& at) {
    Ref<T> best;
    float nearest = kInfinity;
    for (const Ref<T>& found : FindAllInScenes<T>()) {
      if (Distance(found->Owner()->Position(), at) < nearest) {
        nearest = Distance(found->Owner()->Position(), at);
        best = found;
      }
    }
    return best;
  }

  Ref<zvAvatar> frog;
};

}  // namespace game
