/*
 * Lays out a tree of rectangles, lists its graphics with the state they inherit, and uses that
 * list for drawing and for pointer hits. Settle brings layout and list up to date. Collect walks
 * the list forwards as the last Settle left it, and Raycast settles first and walks it backwards,
 * from the top down. A nested canvas, whose outer one is found by Renew, passes Settle, Raycast,
 * ScaleFactor and EventCamera on to it.
 */
#include "engine/canvas/canvas.h"

#include <ranges>

#include "engine/app/screen.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rectangle.h"
#include "engine/object/describe.h"
#include "engine/render/camera.h"

namespace engine {

ZV_DESCRIBE(Canvas, "") {
  ZV_FIELDS(mode, camera);
  ZV_FIELDS_IN(kLengths, planeDistance);
}

ZV_DESCRIBE(CanvasRaycaster, "") {}

namespace {

/// Empty for a point behind the camera.
std::optional<Vec2> ToPixels(const DrawView& view, const Vec3& point) {
  // Without a camera, world units are pixels already.
  if (!view.camera) return Vec2(point);
  const Vec4 clip = view.viewProjection * Vec4(point, 1);
  if (clip.w <= 0) return std::nullopt;
  // The division gives -1 to 1 across the view: 0 lands in its middle.
  return view.pixels.Min() + (Vec2(clip) / clip.w + 1.0f) / 2.0f * view.pixels.Size();
}

Rect PixelsAround(const DrawView& view, const SceneObject& object, const Rect& area) {
  Vec2 min(kInfinity);
  Vec2 max(-kInfinity);
  for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    const auto pixel = ToPixels(view, object.PointToWorld(Vec3(area.Min() + area.Size() * corner, 0)));
    // With a corner behind the camera the box has no usable bounds, so the whole view stands in
    // for it.
    if (!pixel) return view.pixels;
    min = glm::min(min, *pixel);
    max = glm::max(max, *pixel);
  }
  return Rect::FromMinMax(min, max);
}

// Intersects the view with the pixel box around each clip, so a turned clip cuts by its upright
// box. Clips that no longer exist are skipped.
Rect Clipped(const DrawView& view, const CanvasState& state) {
  Vec2 min = view.pixels.Min();
  Vec2 max = view.pixels.Max();
  for (const Ref<Rectangle>& clip : state.clips) {
    if (!clip) continue;
    const Rect pixels = PixelsAround(view, *clip->Owner(), clip->LocalRect());
    min = glm::max(min, pixels.Min());
    max = glm::min(max, pixels.Max());
  }
  // Clips that do not meet give an empty rectangle: 0 to 10 and 20 to 30 leave min 20 and max 10,
  // and max is raised to 20.
  return Rect::FromMinMax(min, glm::max(min, max));
}

/// Where the line of `ray` passes through the rectangle, if it does.
std::optional<Vec3> Pierce(const Rectangle& rectangle, const Ray& ray) {
  const auto corners = rectangle.WorldCorners();
  const Vec3 up = corners[1] - corners[0];
  const Vec3 right = corners[3] - corners[0];
  const Vec3 normal = Cross(right, up);
  const float approach = Dot(ray.direction, normal);
  // A ray along the plane, or a rectangle without area, would divide by zero below.
  if (approach == 0 || rectangle.Width() <= 0 || rectangle.Height() <= 0) return std::nullopt;
  const Vec3 point = ray.PointAt(Dot(corners[0] - ray.origin, normal) / approach);
  const Vec3 offset = point - corners[0];
  // How far along each edge the point lies: 50 units along an edge of 200 is 0.25. This relies on
  // the edges being at right angles.
  const Vec2 fraction(Dot(offset, right) / LengthSquared(right), Dot(offset, up) / LengthSquared(up));
  return Rect{0, 0, 1, 1}.Contains(fraction) ? std::optional(point) : std::nullopt;
}

/// Writes only what differs, so that a canvas at rest disturbs nothing below it.
void PutAt(SceneObject& object, const Vec3& position, const Quat& rotation, float scale) {
  constexpr float kUnnoticed = 0.01f;  // Of a unit.
  const Ref<SceneObject> parent = object.Parent();
  // Divides out the parent's scale, so that the object ends up at `scale` in the world: under a
  // parent of 2, a scale of 1 becomes 0.5 locally. The floor avoids dividing by zero.
  const Vec3 localScale = scale / (parent ? glm::max(glm::abs(parent->WorldScale()), kTinyLength) : kOne);
  if (object.LocalScale() != localScale) object.SetLocalScale(localScale);
  const bool inPlace = NearlyEqual(object.Position(), position, scale * kUnnoticed);
  if (!inPlace || !NearlyEqual(object.Rotation(), rotation)) object.SetPose(position, rotation);
}

}  // namespace

Ref<Rectangle> Canvas::GetRectangle() {
  if (!_rectangle) _rectangle = Rectangle::Of(Owner());
  // An outermost canvas outside World mode is fitted to its view again at each call, so this may
  // move and resize the object.
  if (!_outer && mode != CanvasMode::World) FollowView(*_rectangle);
  return _rectangle;
}

float Canvas::ScaleFactor() const {
  if (_outer) return _outer->ScaleFactor();
  const auto scaler = Get<CanvasScaler>();
  // The floor of one pixel keeps an empty view from giving the scaler a zero size.
  return scaler && scaler->IsEnabled() ? scaler->PixelsPerUnit(glm::max(ViewPixels().Size(), 1.0f)) : 1;
}

Ref<Camera> Canvas::EventCamera() const {
  if (_outer) return _outer->EventCamera();
  if (IsOverlay()) return nullptr;
  return camera ? camera : Camera::Main();
}

void Canvas::Settle() {
  if (_outer) return _outer->Settle();
  Rectangle& rectangle = *GetRectangle();
  Layout::Settle(rectangle);
  // Stores the new version while comparing the old. An unchanged one keeps the list, so whatever
  // alters the entries must also change the layout version.
  if (std::exchange(_listedVersion, rectangle.LayoutVersion()) == rectangle.LayoutVersion()) return;
  _entries.clear();
  ListEntries(*Owner(), {});
}

// Goes depth first, parents before children, which is the drawing order. `state` is a copy, so
// what an object changes reaches its descendants but not its siblings.
void Canvas::ListEntries(const SceneObject& object, CanvasState state) {
  const auto rectangle = object.Get<Rectangle>();
  const auto canvas = object.Get<Canvas>();
  state.hidden |= (rectangle && rectangle->IsHidden()) || (canvas && !canvas->IsEnabled());

  List<Ref<CanvasElement>> elements = object.GetAll<CanvasElement>();
  elements.RemoveWhere([](const auto& element) { return !element->IsLive(); });
  // All elements affect the state before any is told of it, so the order of components on an
  // object does not decide what Settled sees.
  for (const auto& element : elements) element->Affect(state);
  for (const auto& element : elements) {
    // Called for hidden elements too; only their graphics are left out of the list.
    element->Settled(state);
    if (const auto graphic = element.As<Graphic>(); graphic && !state.hidden) _entries.push_back({graphic, state});
  }
  for (const auto& child : object.Children()) {
    if (child->IsActive()) ListEntries(*child, state);
  }
}

List<CanvasHit> Canvas::Raycast(Vec2 point) {
  if (_outer) return _outer->Raycast(point);
  const DrawView view = EventView();
  if (!IsLive() || (!view.camera && !IsOverlay())) return {};
  Settle();
  // An overlay is hit straight ahead from the pixel itself.
  const Ray ray = view.camera ? view.camera->ScreenToRay(point) : Ray({point, 0}, kForward);
  List<CanvasHit> hits;
  for (const auto& [graphic, state] : _entries | std::views::reverse) {
    if (!graphic || !graphic->raycastTarget || !state.blocksRays || !Clipped(view, state).Contains(point)) continue;
    const auto position = Pierce(*graphic->GetRectangle(), ray);
    // Pierce treats the ray as an endless line, so points behind a camera's ray are dropped here.
    // An overlay accepts any depth.
    if (!position || (view.camera && Dot(*position - ray.origin, ray.direction) < 0)) continue;
    // A hit that is not interactable is still reported, with the flag to say so.
    hits.Add({graphic->Owner(), graphic, *position, state.interactable});
  }
  return hits;
}

Rect Canvas::ScreenRect(const SceneObject& object, const Rect& area) const {
  return PixelsAround(EventView(), object, area);
}

Rect Canvas::VisibleRect(const Entry& entry) const { return Clipped(EventView(), entry.state); }

Bounds Canvas::WorldBounds() const {
  Bounds bounds{Owner()->Position(), kZero};
  const auto include = [&bounds](const Rectangle& rectangle) {
    for (const Vec3& corner : rectangle.WorldCorners()) bounds.Encapsulate(corner);
  };
  if (_rectangle) include(*_rectangle);
  // Outside World mode the canvas's own rectangle is enough; in the world, graphics may reach
  // beyond it.
  if (mode != CanvasMode::World) return bounds;
  for (const Entry& entry : _entries) {
    if (entry.graphic) include(*entry.graphic->GetRectangle());
  }
  return bounds;
}

void Canvas::Collect(const DrawView& view, DrawItems& items) {
  for (const auto& [graphic, state] : _entries) {
    if (!graphic || !graphic->IsLive() || graphic->color.a * state.alpha <= 0) continue;
    const auto scissor = state.clips.IsEmpty() ? std::nullopt : std::optional(Clipped(view, state));
    // A graphic wholly outside its clip would draw no pixel: it costs nothing.
    if (scissor && !scissor->Overlaps(PixelsAround(view, *graphic->Owner(), graphic->GetRectangle()->LocalRect())))
      continue;
    // `items` may already hold other items. Remembering the index, not a pointer, lets the list
    // grow while the new items are still found below.
    const size_t first = items.size();
    graphic->Collect({view, state.alpha, mode == CanvasMode::World}, items);
    for (DrawItem& item : std::span(items).subspan(first)) {
      item.inOrder = true;
      item.scissor = scissor;
    }
  }
}

// In the other modes only the assigned camera draws it, so with none assigned no camera does.
bool Canvas::IsDrawnBy(const Camera& drawer) const { return mode == CanvasMode::World || camera == &drawer; }

void Canvas::Enabled() {
  Renderer::Enabled();
  CanvasSystem::Get()._canvases.Add(this);
  Renew();
}

void Canvas::Disabled() {
  Renderer::Disabled();
  CanvasSystem::Get()._canvases.Remove(this);
  // Without a rectangle there is no layout to refresh.
  if (!_rectangle) return;
  _rectangle->Invalidate();
  // Once more, so that the colliders below hear that they are hidden.
  if (!_outer && Owner()->IsActive() && !IsDoomed()) Settle();
}

void Canvas::Renew() {
  const Ref<SceneObject> parent = Owner()->Parent();
  // The search starts at the parent, so a canvas cannot become its own outer one. This comes
  // before GetRectangle, which fits the canvas to the view only when `_outer` is null.
  _outer = parent ? parent->GetInParents<Canvas>() : nullptr;
  _entries.clear();
  GetRectangle()->Invalidate();
}

Rect Canvas::ViewPixels() const {
  const Ref<Camera> viewer = EventCamera();
  return viewer ? viewer->PixelRect() : Rect::FromMinMax({}, Screen::Size());
}

DrawView Canvas::EventView() const {
  DrawView view{.camera = EventCamera().Get(), .pixels = ViewPixels()};
  if (view.camera) view.viewProjection = view.camera->ProjectionMatrix() * view.camera->ViewMatrix();
  return view;
}

void Canvas::FollowView(Rectangle& rectangle) {
  const Vec2 pixels = glm::max(ViewPixels().Size(), 1.0f);
  const float scale = ScaleFactor();
  rectangle.SetPivot(Vec2(0.5f));
  // `scale` is pixels per canvas unit: 1920 by 1080 pixels at 2 make 960 by 540 units.
  rectangle.SetSize(pixels / scale);
  // The pivot is central, so the canvas sits at the middle of the screen, one world unit to a
  // pixel.
  if (IsOverlay()) return PutAt(*Owner(), Vec3(pixels / 2.0f, 0), kIdentity, scale);

  const SceneObject& eye = *camera->Owner();
  // Half the height seen at the plane. An orthographic view has the same at any distance; a
  // perspective one with an opening of 90 degrees sees 10 at distance 10.
  const float halfHeight = camera->orthographic ? camera->orthographicSize
                                                : planeDistance * std::tan(Radians(camera->VerticalOpening()) / 2);
  // World units per canvas unit: a half height of 5 over 1000 pixels at scale 2 gives 0.02, and
  // the canvas's 500 units then fill the 10 in view.
  PutAt(*Owner(), eye.Position() + eye.Forward() * planeDistance, eye.Rotation(), 2 * halfHeight * scale / pixels.y);
}

Ref<Camera> CanvasRaycaster::EventCamera() const {
  const auto canvas = GetInParents<Canvas>();
  return canvas ? canvas->EventCamera() : nullptr;
}

List<CanvasHit> CanvasRaycaster::Raycast(Vec2 point) const {
  const auto canvas = GetInParents<Canvas>();
  if (!canvas || !IsLive()) return {};
  List<CanvasHit> hits = canvas->Raycast(point);
  // The canvas answers for its whole tree, so hits outside this raycaster's own branch are
  // removed.
  hits.RemoveWhere([this](const CanvasHit& hit) { return !hit.object->IsWithin(Owner()); });
  return hits;
}

}  // namespace engine
