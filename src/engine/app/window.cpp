/*
 * Owns the window and its OpenGL ES context, and translates between SDL and Screen. The
 * constructor starts SDL's video, then makes the window and the context, and a failure on the way
 * undoes what was made and throws a message for the player. Each frame then starts with
 * PumpEvents, which updates the focus and close flags and passes the events on, and ends with
 * Swap, which shows the picture and sleeps out the frame cap.
 */
#include "engine/app/window.h"

#include <SDL.h>

#include <stdexcept>
#include <thread>

#include "engine/app/log.h"

namespace engine {
namespace {

constexpr int kLeastSide = 240;

[[noreturn]] void Refuse(std::string_view what, std::string_view why) {
  throw std::runtime_error(
      fmt::format("{} ({}).\nWithout a window, try: --headless --screenshot picture.png", what, why));
}

/// SDL falls back on drivers that show nothing, which is right only for someone who asked for them.
bool ShowsNothing() {
  // SDL answers null until the video subsystem has started, so this may only be asked after that.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

void AskForContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

Window::Window(int width, int height) {
  constexpr std::string_view kNoDisplay = "There is no display to open a window on";
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Refuse(kNoDisplay, SDL_GetError());
  if (ShowsNothing()) {
    // The destructor does not run when the constructor throws, so the cleanup is done by hand.
    Close();
    Refuse(kNoDisplay, "neither DISPLAY nor WAYLAND_DISPLAY leads to one");
  }
  // These attributes count only for windows and contexts created afterwards.
  AskForContext();
  _window = SDL_CreateWindow("Voveriz", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (_window) _context = SDL_GL_CreateContext(_window);
  if (!_context) {
    // Copied first, as the calls in Close may replace SDL's message.
    const std::string why = SDL_GetError();
    Close();
    Refuse("This display cannot show OpenGL ES 3.0", why);
  }
  SDL_SetWindowMinimumSize(_window, kLeastSide, kLeastSide);
}

Window::~Window() { Close(); }

void Window::Close() {
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) _closed = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) _hasFocus = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _hasFocus = false;
    OnEvent(event);
  }
}

bool Window::IsMinimized() const { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0; }

glm::ivec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  return glm::max(size, 1);
}

float Window::Dpi() const {
  float dpi = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &dpi, nullptr, nullptr);
  return dpi;
}

List<Resolution> Window::Resolutions() const {
  const int display = SDL_GetWindowDisplayIndex(_window);
  List<Resolution> all;
  // SDL lists the largest modes first, so walking backwards gives them from the smallest up. Modes
  // that differ only in pixel format become equal here, and one is kept.
  for (int index = SDL_GetNumDisplayModes(display) - 1; index >= 0; --index) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(display, index, &mode) == 0) all.AddUnique({mode.w, mode.h, mode.refresh_rate});
  }
  return all;
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode);
  return mode.refresh_rate > 0 ? mode.refresh_rate : Resolution().refreshRate;
}

void Window::SetResolution(int width, int height, bool fullScreen) {
  SDL_SetWindowFullscreen(_window, 0);
  SDL_SetWindowSize(_window, width, height);
  _windowedSize = {width, height};
  if (!fullScreen) return;
  const SDL_DisplayMode mode{SDL_PIXELFORMAT_UNKNOWN, width, height, 0, nullptr};
  if (SDL_SetWindowDisplayMode(_window, &mode) != 0 || SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN) != 0) {
    LogWarning("The display refused {} by {}: {}", width, height, SDL_GetError());
    SetFullScreen(true);
  }
}

void Window::SetFullScreen(bool fullScreen) {
  const bool wasFullScreen = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0;
  // Only on the way in, so that a second call does not take the size of the filled display for the
  // windowed one.
  if (fullScreen && !wasFullScreen) SDL_GetWindowSize(_window, &_windowedSize.x, &_windowedSize.y);
  SDL_SetWindowFullscreen(_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Without a window manager, nothing else gives the window back the size that it had.
  if (!fullScreen && wasFullScreen && _windowedSize.x > 0) SDL_SetWindowSize(_window, _windowedSize.x, _windowedSize.y);
}

void Window::SetVSync(int refreshes) {
  if (SDL_GL_SetSwapInterval(refreshes) != 0) LogDebug("Vertical sync cannot be set: {}", SDL_GetError());
}

void Window::Swap(int frameCap) {
  using SteadyClock = std::chrono::steady_clock;
  SDL_GL_SwapWindow(_window);
  const auto frame = frameCap > 0 ? SteadyClock::duration(std::chrono::seconds(1)) / frameCap : SteadyClock::duration();
  // Counts from the last due time, so oversleeping does not add up, but not from a time already
  // past, so a slow frame is not followed by a rush. At a cap of 50 a frame is 20 ms: after one at
  // 100 ms the next is due at 120, and if it is only ready at 130 it does not sleep, and the one
  // after is due at 150.
  _lastFrame = std::max(_lastFrame + frame, SteadyClock::now());
  std::this_thread::sleep_until(_lastFrame);
}

}  // namespace engine
