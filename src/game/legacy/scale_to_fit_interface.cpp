/*
 * Keeps four corner objects, and the middles of the edges between them, in step with the shape of
 * a view. Started records where the corners stand and later layouts compute from that record, so
 * running one repeatedly does not compound the spread. Frame asks the subclass for a size through
 * CurrentSize and calls updatePropotions when it differs from the last one. The subclass also
 * chooses, through WorksLocally, whether layouts read and write local or world positions. Elements
 * join through addInterfaceObject, which InterfaceAlignment calls for its own object.
 */
#include "game/legacy/scale_to_fit_interface.h"

#include "engine/app/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace game {

ZV_DESCRIBE(ScreenFitAnchors, "zvDepreciated") {
  ZV_FIELDS(topLeft, topRight, bottomLeft, bottomRight, centerLoc, leftCenter, rightCenter, topCenter, bottomCenter);
  ZV_OPERATIONS(updatePropotions);
}

ZV_DESCRIBE(zvScaleToFitInterface, "zvDepreciated") { ZV_FIELDS(setPixelWidth, setPixelHeight, cameraTracker); }

ZV_DESCRIBE(ScaleToFitInterface, "zvDepreciated") { ZV_FIELDS(displayMode); }

ZV_DESCRIBE(InterfaceAlignment, "zvDepreciated") { ZV_FIELDS(scaleAlignment); }

ZV_DESCRIBE(ChildrenAssignment, "zvDepreciated") { ZV_FIELDS(children); }

namespace {

Vec3 Midpoint(const Vec3& a, const Vec3& b) { return (a + b) / 2.0f; }

}  // namespace

Vec3 ScreenFitAnchors::PositionOf(const Ref<SceneObject>& anchor) const {
  if (!anchor) return Vec3(0);
  return WorksLocally() ? anchor->LocalPosition() : anchor->Position();
}

void ScreenFitAnchors::Place(const Ref<SceneObject>& anchor, const Vec3& position) const {
  if (!anchor) return;
  if (WorksLocally()) {
    anchor->SetLocalPosition(position);
  } else {
    anchor->SetPosition(position);
  }
}

// Looks the edge up in a table of member pointers and makes its anchor on first need, halfway
// between the edge's two corners. The result is null when the anchor and either corner are
// missing, or when the alignment is a corner or CENTER, so callers must check it.
Ref<SceneObject> ScreenFitAnchors::EdgeCenter(zvScaleAlignment edge) {
  struct Edge {
    zvScaleAlignment alignment;
    const char* name;
    Ref<SceneObject> ScreenFitAnchors::*anchor;
    Ref<SceneObject> ScreenFitAnchors::*first;
    Ref<SceneObject> ScreenFitAnchors::*second;
  };
  static constexpr Edge kEdges[] = {
      {zvScaleAlignment::LEFTCENTER, "LeftCenter", &ScreenFitAnchors::leftCenter, &ScreenFitAnchors::topLeft,
       &ScreenFitAnchors::bottomLeft},
      {zvScaleAlignment::RIGHTCENTER, "RightCenter", &ScreenFitAnchors::rightCenter, &ScreenFitAnchors::topRight,
       &ScreenFitAnchors::bottomRight},
      {zvScaleAlignment::TOPCENTER, "TopCenter", &ScreenFitAnchors::topCenter, &ScreenFitAnchors::topLeft,
       &ScreenFitAnchors::topRight},
      {zvScaleAlignment::BOTTOMCENTER, "BottomCenter", &ScreenFitAnchors::bottomCenter, &ScreenFitAnchors::bottomLeft,
       &ScreenFitAnchors::bottomRight},
  };
  for (const Edge& candidate : kEdges) {
    if (candidate.alignment != edge) continue;
    // A reference to the field itself, so that an anchor made below is stored there and later
    // calls reuse it.
    Ref<SceneObject>& anchor = this->*candidate.anchor;
    const Ref<SceneObject>& first = this->*candidate.first;
    const Ref<SceneObject>& second = this->*candidate.second;
    if (!anchor && first && second) {
      anchor = SceneObject::Create(candidate.name);
      anchor->SetPosition(Midpoint(first->Position(), second->Position()));
      anchor->SetParent(Owner());
    }
    return anchor;
  }
  return nullptr;
}

void ScreenFitAnchors::Created() {
  // The top middle is not made here; when missing, it is made once an element asks for TOPCENTER.
  for (const auto edge :
       {zvScaleAlignment::BOTTOMCENTER, zvScaleAlignment::LEFTCENTER, zvScaleAlignment::RIGHTCENTER}) {
    EdgeCenter(edge);
  }
}

void zvScaleToFitInterface::Created() {
  ScreenFitAnchors::Created();
  // Counts the authored size as already laid out: for a camera of exactly that size Frame does
  // nothing, and the corners stay where they were placed.
  lastWidth = setPixelWidth;
  lastHeight = setPixelHeight;
}

void ScreenFitAnchors::Started() {
  // Must be read before any layout moves the corners, since every later x is derived from these. A
  // missing corner counts as the origin.
  topLeftStartLoc = PositionOf(topLeft);
  topRightStartLoc = PositionOf(topRight);
  bottomLeftStartLoc = PositionOf(bottomLeft);
  bottomRightStartLoc = PositionOf(bottomRight);
  for (const auto& corner : {topLeft, topRight, bottomLeft, bottomRight}) {
    if (!corner) continue;
    if (const auto collider = corner->Get<Collider>()) collider->SetTrigger(true);
  }
  centerTop = Midpoint(topLeftStartLoc, topRightStartLoc);
  centerBottom = Midpoint(bottomLeftStartLoc, bottomRightStartLoc);
  centerLeft = Midpoint(topLeftStartLoc, bottomLeftStartLoc);
  centerRight = Midpoint(topRightStartLoc, bottomRightStartLoc);
}

void ScaleToFitInterface::Started() {
  // The base has to record the corners first; a layout run earlier would spread them from start
  // positions that are still zero.
  ScreenFitAnchors::Started();
  updatePropotions(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

void ScreenFitAnchors::Frame() {
  const std::optional<Vec2> size = CurrentSize();
  if (!size || (size->x == lastWidth && size->y == lastHeight)) return;
  updatePropotions(size->x, size->y);
  lastWidth = size->x;
  lastHeight = size->y;
}

std::optional<Vec2> zvScaleToFitInterface::CurrentSize() const {
  if (!cameraTracker) return std::nullopt;
  return cameraTracker->PixelRect().Size();
}

std::optional<Vec2> ScaleToFitInterface::CurrentSize() const { return Screen::Size(); }

float ScaleToFitInterface::ReferenceAspect() const {
  constexpr float kLandscape = 1.5f;
  constexpr float kPortrait = 0.6666667f;
  return displayMode == ScaleDisplayMode::LANDSCAPE ? kLandscape : kPortrait;
}

void ScreenFitAnchors::updatePropotions(float width, float height) {
  hasBeenStarted = true;
  if (width <= 0 || height <= 0) return;
  // How much wider the view is than the reference shape. For a reference of 1920 by 1080, a view
  // of 1440 by 1080 gives 1.333 / 1.778 = 0.75, so a corner that began 8 units left of the centre
  // lands 6 units left of it.
  const float f = width / height / ReferenceAspect();
  const auto spread = [&](const Ref<SceneObject>& corner, const Vec3& start, const Vec3& centre) {
    if (!corner) return;
    // Starts from the present position so that y and z are kept; x alone is computed anew.
    Vec3 position = PositionOf(corner);
    position.x = centre.x + f * (start.x - centre.x);
    Place(corner, position);
  };
  spread(topLeft, topLeftStartLoc, centerTop);
  spread(topRight, topRightStartLoc, centerTop);
  spread(bottomLeft, bottomLeftStartLoc, centerBottom);
  spread(bottomRight, bottomRightStartLoc, centerBottom);

  // Capped at 1, so a wider view spreads the corners without enlarging anything: 0.75 shrinks to
  // three quarters, 1.2 leaves full size.
  const Vec3 scale = kOne * std::min(f, 1.0f);
  for (const auto& corner : {topLeft, topRight, bottomLeft, bottomRight}) {
    if (corner) corner->SetLocalScale(scale);
  }
  // Comes after the corners have moved, because the middles are taken from their new positions. An
  // edge lacking a corner has its anchor scaled but not moved.
  const std::pair<Ref<SceneObject>, std::pair<Ref<SceneObject>, Ref<SceneObject>>> edges[] = {
      {leftCenter, {topLeft, bottomLeft}},
      {rightCenter, {topRight, bottomRight}},
      {topCenter, {topLeft, topRight}},
      {bottomCenter, {bottomLeft, bottomRight}},
  };
  for (const auto& [anchor, ends] : edges) {
    if (!anchor) continue;
    anchor->SetLocalScale(scale);
    if (ends.first && ends.second) Place(anchor, Midpoint(PositionOf(ends.first), PositionOf(ends.second)));
  }
  if (centerLoc) centerLoc->SetLocalScale(scale);
}

void ScreenFitAnchors::LayOut(Vec2 size) { updatePropotions(size.x, size.y); }

void ScreenFitAnchors::addInterfaceObject(const Ref<SceneObject>& element, zvScaleAlignment alignment) {
  Ref<SceneObject> anchor;
  switch (alignment) {
    case zvScaleAlignment::TOPLEFT: anchor = topLeft; break;
    case zvScaleAlignment::TOPRIGHT: anchor = topRight; break;
    case zvScaleAlignment::CENTER: anchor = centerLoc; break;
    case zvScaleAlignment::BOTTOMLEFT: anchor = bottomLeft; break;
    case zvScaleAlignment::BOTTOMRIGHT: anchor = bottomRight; break;
    case zvScaleAlignment::LEFTCENTER:
    case zvScaleAlignment::RIGHTCENTER:
    case zvScaleAlignment::TOPCENTER:
    case zvScaleAlignment::BOTTOMCENTER: anchor = EdgeCenter(alignment); break;
    default: anchor = Owner(); break;
  }
  if (!element || !anchor) return;
  // Until a layout has run, the corners still stand as placed, so the element's offset needs no
  // correction.
  if (!hasBeenStarted) {
    element->SetParent(anchor);
    return;
  }
  // The offset from the anchor is the one it has in the reference layout.
  LayOut(ReferenceSize());
  element->SetParent(anchor);
  // Returns to the size in use, carrying the element along with its anchor. Neither layout touches
  // lastWidth or lastHeight, so Frame does not react to the detour.
  if (const auto size = CurrentSize()) LayOut(*size);
}

void InterfaceAlignment::Created() {
  // The search is for zvScaleToFitInterface, so a ScaleToFitInterface is not found; without a
  // fitter the object keeps its parent. It need not wait for the fitter's Created, as EdgeCenter
  // makes a missing middle on demand.
  if (const auto fitter = FindInScenes<zvScaleToFitInterface>()) fitter->addInterfaceObject(Owner(), scaleAlignment);
}

void ChildrenAssignment::Created() {
  for (const auto& child : children) {
    if (child) child->SetParent(Owner());
  }
}

}  // namespace game
