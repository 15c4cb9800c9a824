#pragma once

#include <chrono>

#include "engine/app/screen.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

/// The desktop's window, with the drawing context that belongs to it. The game sees it only through `Screen`.
class Window {
 public:
  /// Throws when there is no display or no OpenGL ES 3.0, with a message for the player.
  Window(int width, int height);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Raised for each of SDL's events as it is pumped, at the start of a frame.
  Event<const SDL_Event&> OnEvent;

  void PumpEvents();
  bool WasClosed() const { return _closed; }
  bool HasFocus() const { return _hasFocus; }
  bool IsMinimized() const;

  /// In pixels.
  glm::ivec2 Size() const;
  float Dpi() const;
  List<Resolution> Resolutions() const;
  int RefreshRate() const;

  void SetResolution(int width, int height, bool fullScreen);
  void SetFullScreen(bool fullScreen);
  void SetVSync(int refreshes);
  /// Shows what was drawn, no sooner than a frame of `frameCap` after the last time.
  void Swap(int frameCap);

 private:
  void Close();

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  std::chrono::steady_clock::time_point _lastFrame;
  glm::ivec2 _windowedSize{0};  ///< In the desktop's units, from before the window filled the display.
  bool _closed = false;
  bool _hasFocus = true;
};

}  // namespace engine
