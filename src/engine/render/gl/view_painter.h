#pragma once

#include "engine/render/gl/item_painter.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/static_batches.h"

namespace engine {

/// Draws what is on the stage, view by view. It needs a current context from start to end.
class ViewPainter {
 public:
  explicit ViewPainter(bool hasWindow);

  void BeginScreen();
  /// Into the camera's target, or else the screen that was begun.
  void Paint(const View& view);
  /// Adds the overlay, and leaves the picture ready to be shown or read.
  FrameCost EndScreen();

  Bitmap ReadScreen();
  Bitmap Read(const RenderTexture& texture);

 private:
  int SampleCount() const;
  GLuint ScreenFramebuffer() const;
  /// Fills `list` with what passes the test, which takes its bounds and whether it casts shadows.
  template <class Test>
  void Gather(const View& view, Test passes, DrawList& list);
  void PaintShadows(const View& view, const ShadowCascades& cascades);
  void Clear(const View& view);
  void PaintOverlay();

  /// A renderer that the view in hand may draw.
  struct Candidate {
    Renderer* renderer;
    Bounds bounds;
    int layer;
  };
  void FindCandidates(const View& view);

  const bool _hasWindow;
  const bool _isSoftware;
  GpuAssets _assets{_isSoftware};
  ItemPainter _items{_assets};
  glm::ivec2 _screenSize;
  std::optional<RenderTarget> _multisampled;
  std::optional<RenderTarget> _resolved;  ///< Absent while drawing goes straight to the window.
  std::optional<ShadowMap> _shadowMap;
  StaticBatches _batches;
  std::vector<Candidate> _candidates;
  DrawList _seen;
  DrawList _casters;
};

}  // namespace engine
