/*
 * Works out which texts a player could read at this moment, and where. Texts come from two
 * sources, renderers in the world and canvases, and both pass through the same clipping before
 * they join one list. World texts are listed before canvas texts, and the search runs backwards
 * through that order. Nothing is kept between calls, so each lookup gathers the list anew.
 */
#include "support/visible_text.h"

#include <ranges>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rectangle.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_renderer.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"

namespace engine {

namespace {

constexpr float kLeastAlpha = 0.1f;

bool Shows(const Ref<Camera>& camera, const Component& thing) {
  // A camera with a target of its own does not count as drawing to the screen.
  return camera && camera->IsLive() && !camera->target && camera->cullingMask.Contains(thing.Owner()->Layer());
}

bool IsInFront(const Camera& camera, const Vec3& point) {
  const float distance = camera.WorldToViewport(point).z;
  return distance > 0 && distance <= camera.farClip;
}

void AddIfWithin(const Rect& window, VisibleText text, std::vector<VisibleText>& texts) {
  constexpr float kSlack = 1;
  if (text.text.empty() || !window.Overlaps(text.pixels) || window.width <= 0 || window.height <= 0) return;
  const Rect whole = text.pixels;
  text.pixels = Rect::FromMinMax(glm::max(whole.Min(), window.Min()), glm::min(whole.Max(), window.Max()));
  // Up to about a pixel may be lost before a text counts as cut. A text from x 950 to 1050 in a
  // window that ends at 1000 keeps 950 to 1000 and is marked as cut.
  text.isCut = !NearlyEqual(text.pixels.Size(), whole.Size(), kSlack);
  texts.push_back(std::move(text));
}

void AddTextsOf(Canvas& canvas, std::vector<VisibleText>& texts) {
  const Ref<Camera> camera = canvas.EventCamera();
  // An overlay needs no camera. Any other canvas is judged by its owner's position alone, so it is
  // taken or left as a whole.
  if (!canvas.IsOverlay() && !(Shows(camera, canvas) && IsInFront(*camera, canvas.Owner()->Position()))) return;
  for (const Canvas::Entry& entry : canvas.Entries()) {
    const auto text = entry.graphic.As<Text>();
    // The text's own alpha and that of its surroundings multiply: 0.5 times 0.1 is 0.05, too faint
    // to count.
    if (!text || text->color.a * entry.state.alpha < kLeastAlpha) continue;
    const Rect pixels = canvas.ScreenRect(*text->Owner(), text->WrittenRect());
    AddIfWithin(canvas.VisibleRect(entry), {WithoutTags(text->GetText()), pixels, false, text->Owner()}, texts);
  }
}

void AddTextOf(const TextRenderer& text, const Ref<Camera>& camera, std::vector<VisibleText>& texts) {
  const Bounds bounds = text.WorldBounds();
  if (!text.IsLive() || text.GetColor().a < kLeastAlpha) return;
  if (!Shows(camera, text) || !IsInFront(*camera, bounds.center)) return;
  const Vec2 from(camera->WorldToScreen(bounds.Min()));
  const Vec2 to(camera->WorldToScreen(bounds.Max()));
  // Projection can swap the two corners, as when the camera looks from behind, so they are sorted
  // again on the screen.
  const Rect pixels = Rect::FromMinMax(glm::min(from, to), glm::max(from, to));
  AddIfWithin(camera->PixelRect(), {WithoutTags(text.GetText()), pixels, false, text.Owner()}, texts);
}

}  // namespace

std::vector<VisibleText> VisibleTexts() {
  std::vector<VisibleText> texts;
  for (const auto& text : FindAllInScenes<TextRenderer>()) {
    // A text that several cameras show is listed once for each.
    for (const auto& camera : Camera::All()) AddTextOf(*text, camera, texts);
  }
  // Has to come before the canvases are read, since their rectangles are measured right after.
  CanvasSystem::Get().Settle();
  for (const auto& canvas : CanvasSystem::Get().Canvases()) AddTextsOf(*canvas, texts);
  return texts;
}

std::optional<VisibleText> FindText(std::string_view text) {
  const std::vector<VisibleText> texts = VisibleTexts();
  std::optional<VisibleText> containing;
  for (const VisibleText& each : texts | std::views::reverse) {
    // An exact match wins over a partial one wherever it stands. Looking for "Play", a later "Play
    // again" is remembered, but an earlier "Play" is still the answer. Among equals, the last in
    // the list wins.
    if (each.text == text) return each;
    if (!containing && each.text.find(text) != std::string::npos) containing = each;
  }
  return containing;
}

std::string DescribeScreen() {
  std::string description = "The screen shows:";
  for (const VisibleText& each : VisibleTexts()) {
    description += fmt::format("\n  \"{}\" at {}{}", each.text, each.pixels.Center(), each.isCut ? ", cut" : "");
  }
  return description;
}

Vec2 ScreenPointOf(const Ref<SceneObject>& object) {
  // The object must have a Rectangle and stand within a Canvas, as neither is checked. The layout
  // is settled first so that the rectangle is up to date without running a frame.
  const auto rectangle = object->Get<Rectangle>();
  rectangle->SettleLayout();
  return object->GetInParents<Canvas>()->ScreenRect(*object, rectangle->LocalRect()).Center();
}

}  // namespace engine
