/*
 * Checks pictures drawn off screen and the state around them: textures sized to the screen, a
 * camera that draws into a texture, copied camera settings, shader keywords and texture properties
 * of materials. Nothing is shared between the tests beyond the fixture's screen and camera.
 */
#include "engine/render/material.h"
#include "engine/render/render_test.h"
#include "engine/render/shader_keywords.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

using RenderTextureTest = RenderTest;

TEST_F(RenderTextureTest, APictureAtAShareOfTheScreenIsRemadeOnlyWhenTheScreenChanges) {
  Ref<RenderTexture> picture;
  // An empty reference counts as not fitting, so a picture is made: half of 160 by 120 is 80 by
  // 60.
  EXPECT_TRUE(RenderTexture::FitToScreen(picture, 0.5f, 16));
  EXPECT_EQ(picture->Size(), Vec2(80, 60));
  EXPECT_EQ(picture->DepthBits(), 16);
  // Kept to tell whether the second call leaves the same picture in place, and later whether the
  // old one is gone.
  const Ref<RenderTexture> first = picture;
  EXPECT_FALSE(RenderTexture::FitToScreen(picture, 0.5f, 16));
  EXPECT_EQ(picture, first);

  Screen::SetResolution(201, 99, false);
  EXPECT_TRUE(RenderTexture::FitToScreen(picture, 0.5f, 16));
  EXPECT_EQ(picture->Size(), Vec2(100, 49)) << "rounded down";
  // The replaced picture goes as the frame runs; the reference held here does not keep it alive
  // and turns false.
  RunFrames(1);
  EXPECT_FALSE(first) << "the old picture is let go";
}

TEST_F(RenderTextureTest, ACameraDrawsIntoAShallowDepthInFrontToBack) {
  Graphics::Get().OpenDevice();
  AddBox(kZero, kRed);
  // Wider, farther and added later than the red box, so red in the middle shows that depth decides
  // and not the order of creation.
  AddBox({0.5f, 0, 3}, kGreen)->Owner()->SetLocalScale({6, 6, 1});
  const Ref<Camera> shot = AddCamera({0, 0, -10});
  // Disabled, it is drawn only by the explicit call to Render.
  shot->SetEnabled(false);
  shot->target = RenderTexture::Create(64, 48, 16);
  shot->Render();
  const Picture picture(shot->target->Read());
  EXPECT_TRUE(LooksLike(picture.At(0.5f, 0.5f), kRed)) << "the nearer box hides the farther";
  EXPECT_TRUE(LooksLike(picture.At(0.6f, 0.5f), kGreen));
}

TEST_F(RenderTextureTest, ACopiedCameraTakesItsPathAndDepthPictures) {
  camera->allowHDR = false;
  camera->useOcclusionCulling = false;
  camera->renderingPath = RenderingPath::DeferredShading;
  camera->depthTextureMode |= DepthTextureMode::Depth;
  const Ref<Camera> copy = AddCamera(kZero);
  copy->CopyFrom(*camera);
  EXPECT_FALSE(copy->allowHDR);
  EXPECT_FALSE(copy->useOcclusionCulling);
  EXPECT_EQ(copy->renderingPath, RenderingPath::DeferredShading);
  EXPECT_TRUE(HasAll(copy->depthTextureMode, DepthTextureMode::Depth));
}

TEST_F(RenderTextureTest, KeywordsHoldForTheWholePictureUntilCleared) {
  EXPECT_FALSE(ShaderKeywords::IsEnabled("cubeMap_off"));
  ShaderKeywords::Enable("cubeMap_off");
  // Enabled twice but disabled once below: keywords are not counted, so a single Disable clears
  // one.
  ShaderKeywords::Enable("cubeMap_off");
  ShaderKeywords::Enable("editor_off");
  EXPECT_TRUE(ShaderKeywords::IsEnabled("cubeMap_off"));
  ShaderKeywords::Disable("cubeMap_off");
  ShaderKeywords::Disable("never_set");
  EXPECT_FALSE(ShaderKeywords::IsEnabled("cubeMap_off"));
  EXPECT_TRUE(ShaderKeywords::IsEnabled("editor_off"));
}

TEST_F(RenderTextureTest, AMaterialHasATexturePropertyThatItDeclaresEmpty) {
  // A null texture still declares the name, so HasProperty holds although GetTexture gives
  // nothing.
  WriteContent("materials/test/pond.json", R"({"shading": "Water", "textures": {"_ReflectionTex": null}})");
  const Ref<Material> pond = Load<Material>("test/pond");
  ASSERT_TRUE(pond);
  EXPECT_TRUE(pond->HasProperty("_ReflectionTex"));
  EXPECT_FALSE(pond->GetTexture("_ReflectionTex"));
  EXPECT_FALSE(pond->HasProperty("_Other"));
  EXPECT_FALSE(Instantiate(pond)->HasProperty("_Other"));
  EXPECT_TRUE(Instantiate(pond)->HasProperty("_ReflectionTex")) << "a copy declares it too";
}

}  // namespace
}  // namespace engine
