#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "engine/object/event.h"
#include "engine/object/list.h"
#include "engine/object/service.h"

namespace engine {

class Window;
struct ApplicationSettings;

/// A mode of the display.
struct Resolution {
  bool operator==(const Resolution&) const = default;

  int width = 0;
  int height = 0;
  int refreshRate = 60;
};

/// What the game is shown on: a window, or in a headless run a make-believe one that keeps what it is told.
class Screen : public Service<Screen> {
 public:
  /// Throws when a window is wanted and cannot be had, with a message for the player.
  explicit Screen(const ApplicationSettings& settings);
  ~Screen();

  /// Raised with the new state.
  Event<bool> OnFocusChanged;

  // In pixels. The size changes only between frames, or by `SetResolution`.

  static int Width() { return Get()._width; }
  static int Height() { return Get()._height; }
  static Vec2 Size() { return Vec2(Width(), Height()); }
  static bool IsPortrait() { return Height() > Width(); }
  /// Pixels to the inch.
  static float Dpi();

  /// What the display supports, from the smallest up.
  static List<Resolution> Resolutions();
  static Resolution CurrentResolution();
  static void SetResolution(int width, int height, bool fullScreen);
  static bool IsFullScreen() { return Get()._fullScreen; }
  /// Fills the display in the mode that it has.
  static void SetFullScreen(bool fullScreen);

  /// How many refreshes of the display each frame waits for; 0 for none.
  static int VSync() { return Get()._vSync; }
  static void SetVSync(int refreshes);
  /// The most frames a second; 0 or less for no limit.
  static int FrameCap() { return Get()._frameCap; }
  static void SetFrameCap(int framesPerSecond) { Get()._frameCap = framesPerSecond; }

  static bool HasFocus() { return Get()._hasFocus; }

  // For the application and the engine's subsystems.

  /// Null in a headless run.
  Window* GetWindow() const { return _window.get(); }
  /// Takes the window's events and its size.
  void BeginFrame();
  /// Shows what was drawn, and waits out the frame cap.
  void Present();
  void SetFocus(bool hasFocus);

 private:
  void ReadSize();

  std::unique_ptr<Window> _window;
  int _width;
  int _height;
  int _vSync = 1;
  int _frameCap = 0;
  bool _fullScreen = false;
  bool _hasFocus = true;
};

}  // namespace engine
