#pragma once

namespace engine {

/// An OpenGL ES 3.0 context that needs no display. It is current for as long as it lives.
class OffscreenContext {
 public:
  /// Throws when there is no driver that can do it.
  OffscreenContext();
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

 private:
  void* _display = nullptr;
  void* _context = nullptr;
};

}  // namespace engine
