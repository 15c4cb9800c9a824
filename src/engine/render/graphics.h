#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/content/bitmap.h"
#include "engine/render/frame_cost.h"
#include "engine/render/quality.h"
#include "engine/render/stage.h"

namespace engine {

class RenderTexture;
class View;

/// Runs the cameras at the end of each frame. A headless run fires their callbacks, and draws only when asked to.
class Graphics : public Service<Graphics> {
 public:
  Graphics();
  ~Graphics();

  void RunFrame();

  /// Draws the screen as things stand, with the callbacks, and answers its pixels. Throws if nothing can draw here.
  Bitmap Screenshot();
  /// Makes `Camera::Render` really draw from now on. A window or a screenshot does this by itself.
  void OpenDevice();
  bool HasDevice() const { return _device != nullptr; }
  /// Whether the cameras run now draw their pictures; otherwise they only tell what they are about to draw.
  bool Paints() const { return _device && !_onlyCallbacks; }
  /// Of the last screen that was drawn.
  const FrameCost& LastCost() const { return _lastCost; }

  /// See `Camera::Render`.
  void RenderNow(Camera& camera);
  /// Runs `work` as the next screen is drawn, before its cameras, where a picture drawn by it counts to no view's
  /// cost: for a picture drawn once rather than every frame.
  void BeforeTheNextScreen(std::function<void()> work) { _beforeTheNextScreen.push_back(std::move(work)); }
  /// See `RenderTexture::Read`.
  Bitmap Read(const RenderTexture& texture);

 private:
  struct Device;

  void DrawScreen();
  void RunCameras();
  void RunCamera(Camera& camera);
  void TellWatchers(const View& view);

  Quality _quality;
  Stage _stage;
  std::unique_ptr<Device> _device;
  std::vector<const Camera*> _running;  ///< More than one while a callback has another camera render.
  bool _onlyCallbacks = false;
  std::vector<std::function<void()>> _beforeTheNextScreen;
  FrameCost _lastCost;
};

}  // namespace engine
