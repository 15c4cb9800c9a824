/*
 * Gives the render tests a fixed small screen, one camera and helpers that place boxes and read
 * back colours at world points.
 */
#pragma once

#include "engine/app/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"
#include "support/picture.h"

namespace engine {

/// A small screen, and a camera ten units before the origin that clears to black.
class RenderTest : public EngineTest {
 protected:
  RenderTest() {
    Screen::SetResolution(160, 120, false);
    camera = AddCamera({0, 0, -10});
  }

  Ref<Camera> AddCamera(const Vec3& position) {
    const Ref<Camera> added = SceneObject::Create("camera")->Add<Camera>();
    added->Owner()->SetPosition(position);
    added->clearMode = ClearMode::Color;
    return added;
  }

  /// An unlit cube, two units across.
  template <class Kind = MeshRenderer>
  Ref<Kind> AddBox(const Vec3& position, Color color) {
    const Ref<Kind> box = SceneObject::Create("box")->Add<Kind>();
    box->Owner()->SetPosition(position);
    box->Owner()->SetLocalScale(Vec3(2));
    box->SetSharedMesh(Mesh::Builtin(MeshShape::Cube));
    box->SetSharedMaterial(unlit);
    box->SetTint(color);
    return box;
  }

  // Draws a new picture at each call, so it shows changes made just before; take one Picture and
  // ask it repeatedly when several points must come from the same drawing.
  Color Seen(const Vec3& point) const { return Picture().At(*camera, point); }

  static Ref<Material> MakeUnlit() {
    const Ref<Material> material = MakeAsset<Material>();
    material->shading = Shading::Unlit;
    return material;
  }

  Ref<Camera> camera;
  // Shared by the boxes of a test, so an edit to it reaches them all; their own colours come from
  // the tint.
  Ref<Material> unlit = MakeUnlit();
};

}  // namespace engine
