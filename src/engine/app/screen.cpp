/*
 * Keeps the size, focus and sync state of the display, and passes changes on to the window when
 * there is one. Without a window the setters only store values, and the getters answer from them
 * or from fixed defaults. With one, BeginFrame pumps the events first and then copies focus and
 * size from it, and Present swaps once the frame is drawn.
 */
#include "engine/app/screen.h"

#include "engine/app/application.h"
#include "engine/app/window.h"

namespace engine {

Screen::Screen(const ApplicationSettings& settings) : _width(settings.width), _height(settings.height) {
  if (settings.headless) return;
  _window = std::make_unique<Window>(_width, _height);
  _window->SetVSync(_vSync);
  ReadSize();
}

// Defined here, where Window is a complete type, as the unique_ptr needs to delete it.
Screen::~Screen() = default;

float Screen::Dpi() {
  constexpr float kUsualDpi = 96;
  const float dpi = Get()._window ? Get()._window->Dpi() : 0;
  return dpi > 0 ? dpi : kUsualDpi;
}

List<Resolution> Screen::Resolutions() {
  if (Get()._window) return Get()._window->Resolutions();
  return {{800, 480}, {1280, 720}, {1920, 1080}};
}

Resolution Screen::CurrentResolution() {
  Resolution current{Width(), Height()};
  if (Get()._window) current.refreshRate = Get()._window->RefreshRate();
  return current;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
  Screen& screen = Get();
  screen._width = std::max(width, 1);
  screen._height = std::max(height, 1);
  screen._fullScreen = fullScreen;
  if (screen._window) screen._window->SetResolution(screen._width, screen._height, fullScreen);
}

void Screen::SetFullScreen(bool fullScreen) {
  Get()._fullScreen = fullScreen;
  if (Get()._window) Get()._window->SetFullScreen(fullScreen);
}

void Screen::SetVSync(int refreshes) {
  Get()._vSync = std::max(refreshes, 0);
  if (Get()._window) Get()._window->SetVSync(VSync());
}

void Screen::BeginFrame() {
  if (!_window) return;
  _window->PumpEvents();
  if (_window->WasClosed()) Application::Get().Quit();
  SetFocus(_window->HasFocus());
  ReadSize();
}

void Screen::Present() {
  // A hidden window does not wait for the display, and would take a whole processor.
  constexpr int kMinimizedFrameCap = 20;
  if (_window) _window->Swap(_window->IsMinimized() ? kMinimizedFrameCap : _frameCap);
}

void Screen::SetFocus(bool hasFocus) {
  // The exchange stores the new state before the event is raised, so handlers that ask HasFocus
  // see it, and an unchanged state raises nothing.
  if (std::exchange(_hasFocus, hasFocus) != hasFocus) OnFocusChanged(hasFocus);
}

void Screen::ReadSize() {
  const glm::ivec2 size = _window->Size();
  _width = size.x;
  _height = size.y;
}

}  // namespace engine
