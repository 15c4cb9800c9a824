/*
 * Checks water that shows a mirrored picture drawn by a second camera, and a sea that moves along
 * with its viewer. Drawing a frame is what brings a zvReflectionObject into being below the
 * viewing camera, and that object holds the mirror camera and its texture. Tests therefore set
 * fields on the surface or move the viewer, draw, and only then read Mirrors() or the pond's
 * material. The viewer needs its zvCameraReflectionSettings for this, and the material has to have
 * a _ReflectionTex slot.
 */
#include "game/camera/planar_reflection.h"
#include "engine/app/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader_keywords.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"
#include "support/picture.h"

namespace game {
namespace {

/// A pond at the origin that mirrors for a low camera twelve metres south of it, which looks north.
class PlanarReflection : public EngineTest {
 protected:
  PlanarReflection() {
    // The texture sizes expected below follow from this resolution: 160 by 120 at full scale, 80
    // by 60 at half.
    Screen::SetResolution(160, 120, false);
    Spawn(R"({"template": "sky/daylight"})");
    viewer = Spawn(R"({"name": "viewer", "position": [0, 1, -12],
        "components": {"Camera": {}, "zvCameraReflectionSettings": {}}})")
                 ->Get<Camera>();
    pond = AddPond(kPondMaterial, kZero);
  }

  // The null texture still declares the _ReflectionTex slot, and a material without that slot is
  // refused. With no ripples, the mirror image stays where plain geometry puts it.
  static constexpr std::string_view kPondMaterial =
      R"({"type": "Material", "shading": "Water", "floats": {"_RippleStrength": 0}, "textures": {"_ReflectionTex": null}})";

  Ref<zvReflectionSurface> AddPond(std::string_view material, const Vec3& at) {
    const Ref<SceneObject> object = Spawn(fmt::format(R"({{"name": "pond", "scale": 4, "components": {{
        "MeshRenderer": {{"mesh": "plane", "materials": [{}]}},
        "zvReflectionSurface": {{}}, "zvRenderTarget": {{"target": "."}}}}}})",
                                                      material));
    object->SetPosition(at);
    return object->Get<zvReflectionSurface>();
  }

  List<Ref<zvReflectionObject>> Mirrors() const {
    return viewer->GetAllInChildren<zvReflectionObject>(Inactive::Include);
  }
  Ref<Material> PondMaterial() const { return pond->Get<Renderer>()->SharedMaterial(); }

  Ref<Camera> viewer;
  Ref<zvReflectionSurface> pond;
};

TEST_F(PlanarReflection, APondMirrorsWhatStandsOverItAndLeavesOutBuildingsWhenAsked) {
  // The cube reaches from y = 0.5 to 3.5 with its front at z = -1.5, so its mirror image reaches
  // from -0.5 to -3.5. The point sampled at y = -1.5 falls on the front of that image.
  Spawn(R"({"layer": "Building", "position": [0, 2, 0], "scale": 3,
      "components": {"MeshRenderer": {"mesh": "cube", "tint": "#ff0000"}}})");
  for (const bool reflectBuilding : {false, true}) {
    // True takes buildings out of the water and false lets them in, as the two branches below
    // expect.
    pond->reflectBuilding = reflectBuilding;
    const Picture picture(reflectBuilding ? "mirror_without_buildings" : "mirror");
    const float mirroredBlue = picture.At(*viewer, {0, -1.5f, -1.5f}).b;
    // At x = 5 the point is clear of the cube, whose side is at 1.5, and so gives the water's
    // colour without it. Red covering the sky shows as a loss of blue.
    const float besideBlue = picture.At(*viewer, {5, -1.5f, -1.5f}).b;
    if (reflectBuilding) {
      EXPECT_NEAR(mirroredBlue, besideBlue, 0.05f) << "no red building in the water";
    } else {
      EXPECT_LT(mirroredBlue, besideBlue - 0.1f) << "the red building in the water";
    }
  }
  ASSERT_EQ(Mirrors().Count(), 1);
  const Ref<Camera> mirror = Mirrors()[0]->reflectionCamera;
  EXPECT_EQ(mirror->Owner()->Name(), "reflectionCamera");
  EXPECT_FALSE(mirror->IsEnabled()) << "it draws only when asked";
  EXPECT_EQ(mirror->depth, viewer->depth - 1);
  EXPECT_EQ(PondMaterial()->GetTexture("_ReflectionTex"), mirror->target);
  EXPECT_EQ(mirror->target->Size(), Vec2(160, 120));
  EXPECT_EQ(mirror->target->DepthBits(), 16);
  EXPECT_TRUE(HasAll(viewer->depthTextureMode, DepthTextureMode::Depth));
  EXPECT_TRUE(ShaderKeywords::IsEnabled("editor_off") && ShaderKeywords::IsEnabled("cubeMap_off"));
  EXPECT_FLOAT_EQ(mirror->layerCullDistances[LayerByName("Building")], 50);
  EXPECT_FLOAT_EQ(mirror->layerCullDistances[LayerByName("MovableLarge")], 200);
  EXPECT_FLOAT_EQ(mirror->layerCullDistances[LayerByName("Default")], 100);
  EXPECT_FLOAT_EQ(mirror->layerCullDistances[LayerByName("Terrain")], mirror->farClip);

  // The keyword is shared by all rendering, so it has to go off together with the surface that
  // switched it on.
  pond->SetEnabled(false);
  EXPECT_EQ(CountLogged("sea deactivated pond"), 1);
  EXPECT_FALSE(ShaderKeywords::IsEnabled("cubeMap_off"));
}

TEST_F(PlanarReflection, ItsPictureFollowsTheScreenAtTheSurfacesScaleAndItsHeightInSteps) {
  pond->TextureScale = 0.5f;
  viewer->Owner()->SetPose({0, 45, -12}, FromEuler(75, 0, 0));
  RunFrames(1);
  const Ref<RenderTexture> first = Mirrors()[0]->renderTexture;
  EXPECT_EQ(first->Size(), Vec2(80, 60));
  // A height of 45 gives 60, and 5 below the surface gives 20 further down, so the value is not
  // proportional to the height.
  EXPECT_FLOAT_EQ(PondMaterial()->GetFloat("_TexturesScale"), 60);

  Screen::SetResolution(200, 100, false);
  viewer->Owner()->SetPose({0, -5, -12}, FromEuler(-30, 0, 0));
  RunFrames(1);
  EXPECT_EQ(Mirrors()[0]->renderTexture->Size(), Vec2(100, 50));
  // Nothing reassigns `first`, so it can turn false only because the texture it refers to was
  // destroyed.
  EXPECT_FALSE(first) << "the old picture is let go";
  EXPECT_FLOAT_EQ(PondMaterial()->GetFloat("_TexturesScale"), 20) << "from below the surface";
}

TEST_F(PlanarReflection, AForcedNearPlaneHoldsOnlyWithAForcedFarOne) {
  struct Case {
    bool forceNear, forceFar;
    float near, far;
  };
  // The second case asks for a near plane of 0.3 but keeps 1, because the far plane is not forced.
  // The fourth shows that the far plane needs no such partner.
  for (const Case test : {Case{false, false, 1, 1000}, Case{true, false, 1, 1000}, Case{true, true, 0.3f, 400},
                          Case{false, true, 1, 400}}) {
    pond->useForceNearClip = test.forceNear;
    pond->forceNearClip = 0.3f;
    pond->useForceFarClip = test.forceFar;
    pond->forceFarClip = 400;
    RunFrames(1);
    const Ref<Camera> mirror = Mirrors()[0]->reflectionCamera;
    EXPECT_FLOAT_EQ(mirror->nearClip, test.near) << test.forceNear << test.forceFar;
    EXPECT_FLOAT_EQ(mirror->farClip, test.far) << test.forceNear << test.forceFar;
    // The far plane is put back by hand, so that the 400 expected in the fourth case has to be set
    // again and cannot be a remnant of the third.
    mirror->farClip = 1000;
  }
}

TEST_F(PlanarReflection, TheSeaFollowsALowCameraEveryFrameAndAHighOneInJumps) {
  pond->mapToView = true;
  pond->Owner()->SetPosition({0, -0.9f, 0});
  pond->Owner()->SetLocalScale(Vec3(100));
  // Close enough to the origin that the anchor, still at the origin, would count as where the sea was put.
  viewer->Owner()->SetPose({30, 50, -20}, FromEuler(80, 0, 0));
  RunFrames(1);
  EXPECT_TRUE(NearlyEqual(pond->Owner()->Position(), {30, -0.9f, -20}))
      << "a high camera's first sight puts the sea under it, at the sea's own height";

  struct Case {
    float height, step;
    bool follows;
  };
  for (const Case test : {Case{5, 1, true}, Case{111, 150, false}, Case{111, 250, true}}) {
    // Each case starts with the viewer right above the sea. After the step of 150 the sea has
    // stayed behind, so without this the next step of 250 would leave the two 400 apart and prove
    // nothing about 250.
    viewer->Owner()->SetPosition({pond->Owner()->Position().x, test.height, -20});
    RunFrames(1);
    const Vec3 before = pond->Owner()->Position();
    viewer->Owner()->SetPosition(viewer->Owner()->Position() + Vec3(test.step, 0, 0));
    RunFrames(1);
    EXPECT_EQ(pond->Owner()->Position() != before, test.follows) << test.height << " " << test.step;
    EXPECT_FLOAT_EQ(pond->Owner()->Position().y, -0.9f);
  }
}

TEST_F(PlanarReflection, TwoSurfacesShareACamerasOneMirrorWhichServesTheLaterOne) {
  const Ref<zvReflectionSurface> puddle = AddPond(kPondMaterial, {6, 0, 0});
  RunFrames(2);
  ASSERT_EQ(Mirrors().Count(), 1);
  EXPECT_EQ(viewer->Get<zvCameraReflectionSettings>()->reflectionObjects.Count(), 2);
  const Ref<zvReflectionSurface> served = Mirrors()[0]->reflectionSurface;
  EXPECT_TRUE(served == pond || served == puddle);
  // Ids grow in the order in which surfaces are set up, so the larger one marks the later surface,
  // whichever of the two that is.
  EXPECT_EQ(served->surfaceId, std::max(pond->surfaceId, puddle->surfaceId)) << "the one that was set up last";
  EXPECT_NE(pond->surfaceId, puddle->surfaceId);
}

TEST_F(PlanarReflection, NoMirrorWithoutAMaterialThatTakesItOrForACameraWithoutItsSettings) {
  // The good pond is switched off so that the message counted below can come only from the one
  // with the unsuitable material.
  pond->Owner()->SetActive(false);
  AddPond(R"({"type": "Material", "shading": "Water"})", kZero);
  RunFrames(3);
  EXPECT_EQ(CountLogged("zvReflectionObject material invalid"), 1) << "said once, not in every frame";

  // This surface has no renderer that could cause it to be drawn, so the callback is called
  // directly.
  Spawn(R"({"name": "bare", "components": {"zvReflectionSurface": {}}})")
      ->Get<zvReflectionSurface>()
      ->OnRenderSea(viewer);
  EXPECT_EQ(CountLogged("material not found _ReflectionTex"), 1);

  const Ref<Camera> plain = Spawn(R"({"position": [0, 1, -12], "components": {"Camera": {}}})")->Get<Camera>();
  // This camera does have the settings, so it must be its tag that keeps it from getting a mirror.
  const Ref<Camera> near = Spawn(R"({"tag": "NearCamera", "position": [0, 1, -12],
      "components": {"Camera": {}, "zvCameraReflectionSettings": {}}})")
                               ->Get<Camera>();
  // With the viewer off, only the two cameras without mirrors still draw. Both stand at z = -12,
  // so a sea that followed either would leave the origin.
  viewer->SetEnabled(false);
  pond->Owner()->SetActive(true);
  pond->mapToView = true;
  RunFrames(2);
  EXPECT_TRUE(near->GetAllInChildren<zvReflectionObject>(Inactive::Include).IsEmpty());
  EXPECT_TRUE(plain->GetAllInChildren<zvReflectionObject>(Inactive::Include).IsEmpty());
  EXPECT_EQ(pond->Owner()->Position(), kZero) << "only a camera with mirrors moves the sea";
}

}  // namespace
}  // namespace game
