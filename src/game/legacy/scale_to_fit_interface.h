#pragma once

#include "game/prelude.h"

namespace engine {
class Camera;
}

namespace game {

ZV_ENUM(zvScaleDisplayMode, PORTRAIT, LANDSCAPE);
ZV_ENUM(ScaleDisplayMode, PORTRAIT, LANDSCAPE);
ZV_ENUM(zvScaleAlignment, TOPLEFT, TOPRIGHT, CENTER, LEFTCENTER, RIGHTCENTER, BOTTOMLEFT, BOTTOMRIGHT, TOPCENTER,
        BOTTOMCENTER);
ZV_ENUM(ScaleAlignment, TOPLEFT, TOPRIGHT, CENTER, LEFTCENTER, RIGHTCENTER, BOTTOMLEFT, BOTTOMRIGHT, TOPCENTER,
        BOTTOMCENTER);

/// Keeps interface elements in the world at a view's edges and corners: when the view's shape changes, the corners
/// spread or close in sideways about the middles of the top and bottom edges, and shrink when it is narrower than
/// the shape they were laid out for.
class ScreenFitAnchors : public Component {
  ZV_TYPE(ScreenFitAnchors, Component);

 public:
  Ref<SceneObject> topLeft;
  Ref<SceneObject> topRight;
  Ref<SceneObject> bottomLeft;
  Ref<SceneObject> bottomRight;
  Ref<SceneObject> centerLoc;   ///< Optional.
  Ref<SceneObject> leftCenter;  ///< The middles of the edges, made when missing.
  Ref<SceneObject> rightCenter;
  Ref<SceneObject> topCenter;
  Ref<SceneObject> bottomCenter;
  float lastWidth = 0;  ///< The size last laid out for.
  float lastHeight = 0;
  Vec3 topLeftStartLoc{0};  ///< Where the corners were at the start.
  Vec3 topRightStartLoc{0};
  Vec3 bottomLeftStartLoc{0};
  Vec3 bottomRightStartLoc{0};
  Vec3 centerTop{0};
  Vec3 centerBottom{0};
  Vec3 centerLeft{0};
  Vec3 centerRight{0};
  bool hasBeenStarted = false;  ///< A layout has run.

  /// Hangs an element on one of the anchors, keeping its offset from the anchor as laid out for the reference size.
  void addInterfaceObject(const Ref<SceneObject>& element, zvScaleAlignment alignment);
  void updatePropotions(float width, float height);

 protected:
  void Created() override;
  void Started() override;
  void Frame() override;

  /// Width over height that the corners were placed for.
  virtual float ReferenceAspect() const { return 1; }
  virtual Vec2 ReferenceSize() const { return {1, 1}; }
  /// The size followed; none while there is nothing to follow.
  virtual std::optional<Vec2> CurrentSize() const { return std::nullopt; }
  /// Local positions, or else world ones.
  virtual bool WorksLocally() const { return true; }

 private:
  Vec3 PositionOf(const Ref<SceneObject>& anchor) const;
  void Place(const Ref<SceneObject>& anchor, const Vec3& position) const;
  Ref<SceneObject> EdgeCenter(zvScaleAlignment edge);
  void LayOut(Vec2 size);
};

/// Follows a camera's pixels against a size authored in pixels, in local positions.
class zvScaleToFitInterface : public ScreenFitAnchors {
  ZV_TYPE(zvScaleToFitInterface, ScreenFitAnchors);

 public:
  float setPixelWidth = 1920;
  float setPixelHeight = 1080;
  Ref<Camera> cameraTracker;

 protected:
  void Created() override;
  float ReferenceAspect() const override { return setPixelWidth / setPixelHeight; }
  Vec2 ReferenceSize() const override { return {1920, 1080}; }
  std::optional<Vec2> CurrentSize() const override;
};

/// The older one: follows the screen against 3:2 or 2:3, in world positions.
class ScaleToFitInterface : public ScreenFitAnchors {
  ZV_TYPE(ScaleToFitInterface, ScreenFitAnchors);

 public:
  ScaleDisplayMode displayMode = ScaleDisplayMode::PORTRAIT;

 protected:
  void Started() override;
  float ReferenceAspect() const override;
  Vec2 ReferenceSize() const override { return {480, 320}; }
  std::optional<Vec2> CurrentSize() const override;
  bool WorksLocally() const override { return false; }
};

/// Hangs its object on the scene's interface fitter.
class InterfaceAlignment : public Component {
  ZV_TYPE(InterfaceAlignment, Component);

 public:
  zvScaleAlignment scaleAlignment = zvScaleAlignment::CENTER;

 protected:
  void Created() override;
};

/// Gathers the listed objects under its own.
class ChildrenAssignment : public Component {
  ZV_TYPE(ChildrenAssignment, Component);

 public:
  List<Ref<SceneObject>> children;

 protected:
  void Created() override;
};

}  // namespace game
