/*
 * Runs the live cameras, tells components what is about to be drawn, and hands each view to the
 * painter when there is a device. With a window, RunFrame draws and presents; without one it only
 * fires the callbacks, and Screenshot opens a device to draw on demand. Cameras with a target run
 * before the others. A callback may have another camera render, so the cameras whose callbacks are
 * under way are kept in a list.
 */
#include "engine/render/graphics.h"

#include "engine/app/log.h"
#include "engine/app/screen.h"
#include "engine/object/scheduler.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/gl/view_painter.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"

namespace engine {

// The order of the members matters: the painter needs a current context when it is made, and as
// the last member it is destroyed before that context.
struct Graphics::Device {
  bool hasWindow = Screen::Get().GetWindow() != nullptr;
  std::unique_ptr<OffscreenContext> context = hasWindow ? nullptr : std::make_unique<OffscreenContext>();
  ViewPainter painter{hasWindow};
};

Graphics::Graphics() {
  if (Screen::Get().GetWindow()) OpenDevice();
}

Graphics::~Graphics() = default;

void Graphics::OpenDevice() {
  if (!_device) _device = std::make_unique<Device>();
}

void Graphics::RunFrame() {
  if (Screen::Get().GetWindow()) {
    DrawScreen();
    Screen::Get().Present();
    return;
  }
  // Keeps Paints false even if a screenshot has opened a device earlier.
  _onlyCallbacks = true;
  RunCameras();
  _onlyCallbacks = false;
}

Bitmap Graphics::Screenshot() {
  OpenDevice();
  DrawScreen();
  LogDebug("The picture took {} draw calls and {} triangles, and its shadows {} and {} more", _lastCost.drawCalls,
           _lastCost.triangles, _lastCost.shadowDrawCalls, _lastCost.shadowTriangles);
  return _device->painter.ReadScreen();
}

void Graphics::DrawScreen() {
  ReflectionProbe::TakeThePicturesAskedFor();
  // The list is emptied before the work runs, so work that queues more leaves it for the next
  // screen.
  for (const auto& work : std::exchange(_beforeTheNextScreen, {})) work();
  _device->painter.BeginScreen();
  RunCameras();
  _lastCost = _device->painter.EndScreen();
}

void Graphics::RunCameras() {
  List<Ref<Camera>> cameras = Camera::All();
  // Textures come first, so that the screen shows them as they are in this frame.
  cameras.Sort([](const Ref<Camera>& a, const Ref<Camera>& b) { return a->target && !b->target; });
  for (const Ref<Camera>& camera : cameras) {
    // A callback of an earlier camera may have ended this one.
    if (camera && camera->IsLive()) RunCamera(*camera);
  }
}

void Graphics::RenderNow(Camera& camera) {
  // A camera whose own callback asks it to render is passed over, which would otherwise recurse
  // without end.
  if (camera.target && std::ranges::find(_running, &camera) == _running.end()) RunCamera(camera);
}

void Graphics::RunCamera(Camera& camera) {
  _running.push_back(&camera);
  camera.Owner()->NotifyEnabled<Hook::AboutToRender>();
  // Taken after the callback, so that the view includes what the callback changed on the camera.
  const View view(camera);
  Guarded(&camera, "culling", [&] { TellWatchers(view); });
  _running.pop_back();
  if (Paints()) Guarded(&camera, "Render", [&] { _device->painter.Paint(view); });
}

void Graphics::TellWatchers(const View& view) {
  const Ref<Camera> camera = view.camera;
  const auto isSeen = [&](const Ref<Renderer>& renderer) { return renderer->IsLive() && view.Sees(*renderer); };
  for (Component* watcher : World::Get().GetScheduler().Listeners(Hook::AboutToBeDrawn)) {
    const SceneObject& owner = *watcher->Owner();
    if (!watcher->IsLive() || !camera->cullingMask.Contains(owner.Layer())) continue;
    if (std::ranges::any_of(owner.GetAll<Renderer>(), isSeen)) watcher->Call<Hook::AboutToBeDrawn>(camera);
  }
}

Bitmap Graphics::Read(const RenderTexture& texture) {
  // Without a device nothing was drawn, so the answer is a new bitmap of the texture's size.
  return _device ? _device->painter.Read(texture) : Bitmap(texture.Width(), texture.Height());
}

}  // namespace engine
