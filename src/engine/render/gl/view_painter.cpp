/*
 * Paints camera views and the overlay through OpenGL. BeginScreen prepares the screen's
 * framebuffers, Paint may then run for several views, and EndScreen adds the overlay and copies
 * the result to where it is shown or read. Within Paint, candidates are found once and then
 * gathered anew for the view and for each shadow cascade. Shadows are painted before the view,
 * whose shaders read them. The draw lists and candidates are members that each view refills, so
 * one view has to be finished before the next begins.
 */
#include "engine/render/gl/view_painter.h"

#include "engine/app/log.h"
#include "engine/app/screen.h"
#include "engine/object/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/stage.h"

namespace engine {
namespace {

std::string_view DriverName() { return reinterpret_cast<const char*>(glGetString(GL_RENDERER)); }

bool IsSoftwareDriver() {
  const auto isNamed = [](std::string_view name) { return DriverName().find(name) != std::string_view::npos; };
  return isNamed("llvmpipe") || isNamed("softpipe") || isNamed("SwiftShader");
}

// Keeps the target as long as its size and sample count still fit, so that its storage is made
// again only after a change.
void Fit(std::optional<RenderTarget>& target, bool isNeeded, glm::ivec2 size, int samples) {
  if (!isNeeded) return target.reset();
  if (!target || target->size != size || target->samples != samples) target.emplace(size, samples);
}

bool HasLitItems(const DrawList& list) {
  const auto isLit = [](const DrawList::Entry& entry) { return entry.item.material->shading == Shading::Lit; };
  return std::ranges::any_of(list.opaque, isLit) || std::ranges::any_of(list.ordered, isLit);
}

}  // namespace

ViewPainter::ViewPainter(bool hasWindow) : _hasWindow(hasWindow), _isSoftware(IsSoftwareDriver()) {
  LogInfo("Drawing with {}", DriverName());
}

int ViewPainter::SampleCount() const {
  GLint most = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  const QualityLevel& level = Quality::Current();
  // The lower-level choice for software drawing applies only with a window; pictures drawn without
  // one take the usual count.
  const int usual = _isSoftware && _hasWindow ? level.softwareSamples : level.samples;
  // An explicit setting goes before the quality level, and both are held to what the driver can
  // do: 16 samples become 8 where 8 are the most.
  return Clamp(Quality::Multisampling().value_or(usual), 1, most);
}

// With several samples, drawing goes to the multisampled target; otherwise to the resolved one, or
// to the window's own framebuffer 0 if there is neither.
GLuint ViewPainter::ScreenFramebuffer() const {
  if (_multisampled) return _multisampled->framebuffer;
  return _resolved ? _resolved->framebuffer : 0u;
}

void ViewPainter::BeginScreen() {
  _assets.Sweep();
  // The cost is counted from here until EndScreen, so what is drawn before this call is not part
  // of it.
  _items.cost = {};
  _screenSize = {Screen::Width(), Screen::Height()};
  const int samples = SampleCount();
  glActiveTexture(GL_TEXTURE0 + kMainUnit);
  Fit(_multisampled, samples > 1, _screenSize, samples);
  // A multisampled screen needs a place to resolve into, and a run without a window needs one to
  // draw to. With a window and one sample both targets are absent.
  Fit(_resolved, samples > 1 || !_hasWindow, _screenSize, 1);
  glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer());
  // Clearing obeys the scissor, and one left by an earlier view would spare the rest of the
  // screen.
  glDisable(GL_SCISSOR_TEST);
  ClearFramebuffer(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, kBlack);
}

FrameCost ViewPainter::EndScreen() {
  PaintOverlay();
  // Resolving straight into the window is allowed only where its format happens to be the same.
  if (_multisampled) CopyFramebuffer(_multisampled->framebuffer, _resolved->framebuffer, _screenSize);
  // The second step of two: the samples are resolved by now, so this is a plain copy to the
  // window.
  if (_resolved && _hasWindow) CopyFramebuffer(_resolved->framebuffer, 0, _screenSize);
  return _items.cost;
}

// Sorts out once what no pass of this view may draw, by layer, hosting, overlay and level of
// detail. Bounds are left to Gather, since they are tested differently for each cascade. It also
// updates the batches, which Gather reads.
void ViewPainter::FindCandidates(const View& view) {
  _candidates.clear();
  for (Renderer* renderer : _batches.Update(Stage::Get().Renderers())) {
    const int layer = renderer->Owner()->Layer();
    if (!view.camera->cullingMask.Contains(layer) || renderer->hosted || renderer->IsOverlay()) continue;
    if (renderer->IsDrawnBy(*view.camera) && renderer->IsAtLevelDrawnBy(*view.camera))
      _candidates.push_back({renderer, renderer->WorldBounds(), layer});
  }
}

// Adds to what the list holds, so callers reset it first. Single renderers and batches go through
// the same test, and sorting comes last, when both are in.
template <class Test>
void ViewPainter::Gather(const View& view, Test passes, DrawList& list) {
  for (const auto& [renderer, bounds, layer] : _candidates) {
    if (passes(bounds, renderer->castShadows) && view.Admits(layer, bounds)) list.Add(*renderer, bounds);
  }
  for (const auto& [key, batch] : _batches.All()) {
    const Bounds& bounds = batch.mesh.GetBounds();
    // A batch is as far as its middle for its layer's distance: measured to its near side, a whole cell of things
    // beyond the distance would be drawn with the one that is within.
    if (!passes(bounds, key.castShadows) || !view.Admits(key.layer, Bounds{bounds.center, kZero})) continue;
    list.Add({.mesh = &batch.mesh, .material = batch.material.Get()}, bounds, key.receiveShadows);
  }
  list.Sort();
}

void ViewPainter::Paint(const View& view) {
  // An empty viewport has nothing to show, and its size is divided by further on.
  if (view.pixels.width <= 0 || view.pixels.height <= 0) return;
  const Camera& camera = *view.camera;
  Lighting lighting(view);
  FindCandidates(view);
  // Into a texture, as a probe's own pictures are, no gloss takes a probe's, which might be the one being drawn.
  _seen.Reset(view, lighting.LampBounds(),
              camera.target ? std::vector<const ReflectionProbe*>() : ReflectionProbe::AllLive());
  Gather(
      view, [&](const Bounds& bounds, bool) { return view.Touches(bounds); }, _seen);

  // Only lit materials need the sun's shadows. This has to come before the cascades, which are
  // worked out from the lighting.
  if (!HasLitItems(_seen)) lighting.shadows = LightShadows::None;
  const ShadowCascades cascades(view, lighting);
  PaintShadows(view, cascades);

  const Pass pass{.block = ViewBlock(view, lighting, cascades),
                  .pixels = view.pixels,
                  .target = camera.target.Get(),
                  .isMirrored = view.isMirrored,
                  .foggy = lighting.fog.enabled,
                  .lamps = static_cast<int>(lighting.lamps.size()),
                  .cascades = static_cast<int>(cascades.viewProjections.size()),
                  .shadowTaps = cascades.taps};
  // Painting shadows leaves the shadow map's framebuffer bound, so the view's own is bound only
  // now.
  Clear(view);
  _items.Begin(pass);
  _items.Paint(_seen.opaque);
  // The sky comes after the opaque items and before the ordered ones, which can then blend with
  // it.
  if (camera.clearMode == ClearMode::Sky) _items.PaintSky(lighting.sky);
  _items.Paint(_seen.ordered);
}

void ViewPainter::PaintShadows(const View& view, const ShadowCascades& cascades) {
  const int count = static_cast<int>(cascades.viewProjections.size());
  if (count == 0) return;
  // The texture's size is fixed when it is made, so another side or number of cascades takes a new
  // map.
  if (!_shadowMap || _shadowMap->side != cascades.mapSize || _shadowMap->cascades != count) {
    _shadowMap.emplace(cascades.mapSize, count);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _shadowMap->framebuffer);
  glDisable(GL_SCISSOR_TEST);
  // Clears all cascades at once, which is why it stands before the loop.
  ClearFramebuffer(GL_DEPTH_BUFFER_BIT);

  // Each cascade has a square of its own: with a side of 1024, the second one starts at x = 1024.
  Rect pixels = Rect::FromMinMax({}, Vec2(static_cast<float>(cascades.mapSize)));
  for (const Mat4& viewProjection : cascades.viewProjections) {
    const Frustum frustum(viewProjection);
    _casters.Reset(view);
    // Tests against the cascade's frustum rather than the view's, because something out of sight
    // can still throw its shadow into the picture.
    Gather(
        view, [&](const Bounds& bounds, bool casts) { return casts && frustum.Touches(bounds); }, _casters);
    const Pass pass{
        .block = ViewBlock(viewProjection), .pixels = pixels, .isShadow = true, .shadowTaps = cascades.taps};
    _items.Begin(pass);
    // Items in the ordered list cast no shadow.
    _items.Paint(_casters.opaque);
    pixels.x += pixels.width;
  }
}

void ViewPainter::Clear(const View& view) {
  const Camera& camera = *view.camera;
  glActiveTexture(GL_TEXTURE0 + kMainUnit);
  glBindFramebuffer(GL_FRAMEBUFFER, camera.target ? _assets.TargetOf(*camera.target).framebuffer : ScreenFramebuffer());
  // The framebuffer is bound even for a camera that clears nothing, since its items are still
  // painted there.
  if (camera.clearMode == ClearMode::Nothing) return;
  SetScissor(view.pixels);
  // In the other modes the colour stays and only the depth is cleared.
  const GLbitfield color = camera.clearMode == ClearMode::Color ? GL_COLOR_BUFFER_BIT : 0;
  ClearFramebuffer(color | GL_DEPTH_BUFFER_BIT, camera.backgroundColor);
}

void ViewPainter::PaintOverlay() {
  const View view{Vec2(_screenSize)};
  _seen.Reset(view);
  for (Renderer* renderer : Stage::Get().Renderers()) {
    if (renderer->IsOverlay() && !renderer->hosted) _seen.Add(*renderer, {});
  }
  _seen.Sort();
  glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer());
  if (_seen.opaque.empty() && _seen.ordered.empty()) return;

  const Lighting lighting(view);
  const Pass pass{.block = ViewBlock(view, lighting, ShadowCascades(view, lighting)), .pixels = view.pixels};
  glDisable(GL_SCISSOR_TEST);
  // Without this, the depths of the views would hide parts of the overlay.
  ClearFramebuffer(GL_DEPTH_BUFFER_BIT);
  _items.Begin(pass);
  _items.Paint(_seen.opaque);
  _items.Paint(_seen.ordered);
}

// Wants EndScreen to have run, as only that brings the samples into the resolved target.
Bitmap ViewPainter::ReadScreen() {
  Bitmap picture = ReadFramebuffer(_resolved ? _resolved->framebuffer : 0u, _screenSize);
  // A screen is opaque, whatever a camera cleared it to.
  for (size_t alpha = Bitmap::kRgba - 1; alpha < picture.bytes.size(); alpha += Bitmap::kRgba)
    picture.bytes[alpha] = 255;
  return picture;
}

Bitmap ViewPainter::Read(const RenderTexture& texture) {
  glActiveTexture(GL_TEXTURE0 + kMainUnit);
  const RenderTarget& target = _assets.TargetOf(texture);
  return ReadFramebuffer(target.framebuffer, target.size);
}

}  // namespace engine
