#include "engine/render/gl/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include <stdexcept>

namespace engine {

OffscreenContext::OffscreenContext() {
  constexpr EGLint kVersion3[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  _display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (eglInitialize(_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
    _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion3);
  }
  if (!_context || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context)) {
    throw std::runtime_error(fmt::format("No driver here can draw without a window (EGL error {:#x}).", eglGetError()));
  }
}

// The display stays open: it belongs to the process, and opening it again would load the driver again.
OffscreenContext::~OffscreenContext() {
  eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(_display, _context);
}

}  // namespace engine
