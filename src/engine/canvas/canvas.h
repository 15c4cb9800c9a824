#pragma once

#include <vector>

#include "engine/canvas/canvas_element.h"
#include "engine/render/renderer.h"

namespace engine {

class Graphic;

ZV_ENUM(CanvasMode,
        Screen,  ///< Over the whole screen, after all cameras. Its world positions are pixels.
        Camera,  ///< Fills the view of its camera, which alone draws it. Without a camera it is like `Screen`.
        World    ///< Stands where its object does, as large as its rectangle.
);

/// A graphic under a point of the screen.
struct CanvasHit {
  Ref<SceneObject> object;
  Ref<Graphic> graphic;
  Vec3 worldPosition;
  bool interactable = true;
};

/// Lays out and draws the graphics below its object. One inside another is part of that, and only hides its graphics
/// while it is disabled.
class Canvas final : public Renderer {
  ZV_TYPE(Canvas, Renderer);

 public:
  /// A graphic that is switched on, with what the objects above it make of it.
  struct Entry {
    Ref<Graphic> graphic;
    CanvasState state;
  };

  CanvasMode mode = CanvasMode::Camera;
  Ref<Camera> camera;        ///< For a world canvas, the one that raycasts go through; empty for the main camera.
  float planeDistance = 10;  ///< From the camera.

  Canvas() { castShadows = false; }

  /// Up to date with the view, unless it is a world canvas.
  Ref<Rectangle> GetRectangle();
  /// Pixels to a unit.
  float ScaleFactor() const;
  /// The camera through which it is seen and hit; empty when it lies over the screen.
  Ref<Camera> EventCamera() const;

  /// Follows the view, and does the layout if anything has changed.
  void Settle();
  /// From back to front, as of the last `Settle`.
  const std::vector<Entry>& Entries() const { return _entries; }
  /// All that lies under a point in screen pixels, front first.
  List<CanvasHit> Raycast(Vec2 point);
  /// The upright box of screen pixels around `area`, which is in the space of `object`.
  Rect ScreenRect(const SceneObject& object, const Rect& area) const;
  /// The screen pixels that the view and the clips above leave to an entry.
  Rect VisibleRect(const Entry& entry) const;

  Bounds WorldBounds() const override;
  void Collect(const DrawView& view, DrawItems& items) override;
  bool IsDrawnBy(const Camera& drawer) const override;
  bool IsOverlay() const override { return mode == CanvasMode::Screen || (mode == CanvasMode::Camera && !camera); }

 protected:
  void Enabled() override;
  void Disabled() override;
  void Reparented() override { Renew(); }

 private:
  /// Notes whether it is inside another canvas, and has the entries listed again.
  void Renew();
  Rect ViewPixels() const;
  DrawView EventView() const;
  void FollowView(Rectangle& rectangle);
  void ListEntries(const SceneObject& object, CanvasState state);

  Ref<Rectangle> _rectangle;
  Ref<Canvas> _outer;
  std::vector<Entry> _entries;
  uint32_t _listedVersion = 0;
};

/// Marks a canvas, or a part of one, as something that fingers can touch.
class CanvasRaycaster final : public Component {
  ZV_TYPE(CanvasRaycaster, Component);

 public:
  /// That of the canvas.
  Ref<Camera> EventCamera() const;
  /// The canvas's hits at and below this object, front first; none while this is disabled.
  List<CanvasHit> Raycast(Vec2 point) const;
};

}  // namespace engine
