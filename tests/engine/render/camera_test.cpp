/*
 * Checks what cameras show, mostly by drawing coloured boxes and reading the colours back from a
 * small picture. Constructing a Picture captures the scene as it is at that moment, so a test
 * changes a camera or object first and takes a new Picture after each change. The tests cover
 * projection to the screen and back, shared and overlapping views, culling, rendering into a
 * texture, and the callbacks components get around drawing. The callback counts are checked
 * without a graphics device, and views that must not see each other's boxes are placed far apart
 * in the world.
 */
#include "engine/render/render_test.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// Shows its object to one camera only, and keeps count of the callbacks.
class Shy : public Component {
  ZV_TYPE(Shy, Component);

 public:
  Ref<Camera> friendly;
  List<Ref<Camera>> seenBy;
  int renders = 0;

 protected:
  void AboutToRender() override { ++renders; }
  void AboutToBeDrawn(const Ref<Camera>& camera) override {
    seenBy.Add(camera);
    // The scale is set during the callback itself, so it has to take effect for the view about to
    // be drawn: twice the size for the friendly camera, nothing at all for any other.
    Owner()->SetLocalScale(Vec3(camera == friendly ? 2 : 0));
  }
};

ZV_DESCRIBE(Shy, "") {}

using CameraTest = RenderTest;

TEST_F(CameraTest, LeftIsLeftAndUpIsUp) {
  AddBox({-4, 0, 0}, kRed);
  AddBox({0, 4, 0}, kGreen);
  const Picture picture;
  EXPECT_TRUE(LooksLike(picture.At(0.22f, 0.5f), kRed));
  // The mirrored spot must be empty, so a flipped axis cannot pass unnoticed.
  EXPECT_TRUE(LooksLike(picture.At(0.78f, 0.5f), kBlack));
  EXPECT_TRUE(LooksLike(picture.At(0.5f, 0.87f), kGreen));
  EXPECT_TRUE(LooksLike(picture.At(0.5f, 0.13f), kBlack));
}

TEST_F(CameraTest, PointsSurviveTheWayToTheScreenAndBack) {
  camera->Owner()->SetPose({3, 2, -8}, FromEuler(10, -20, 5));
  camera->viewport = {0.5f, 0, 0.5f, 0.5f};
  const Vec3 point(1, -1, 2);
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    const Vec3 onScreen = camera->WorldToScreen(point);
    // The z of a screen point is the depth along the camera's forward axis, not the straight
    // distance to the point.
    EXPECT_NEAR(onScreen.z, Dot(point - camera->Owner()->Position(), camera->Owner()->Forward()), 1e-4f);
    EXPECT_TRUE(NearlyEqual(camera->ScreenToWorld(onScreen), point, 1e-3f));
    const Ray ray = camera->ScreenToRay(Vec2(onScreen));
    // The distance is measured from the ray's own origin, because in an orthographic view that
    // origin shifts with the pixel instead of staying at the camera.
    EXPECT_TRUE(NearlyEqual(ray.PointAt(Distance(ray.origin, point)), point, 1e-3f));
  }
  // The view covers the right half and the lower half of a 160 by 120 screen, so its middle is at
  // 80 + 40 across and 30 up. The depth passes through unchanged.
  EXPECT_EQ(camera->ViewportToScreen({0.5f, 0.5f, 1}), Vec3(120, 30, 1));
}

TEST_F(CameraTest, SplitViewsStayApart) {
  camera->viewport = {0, 0, 0.5f, 1};
  AddBox(kZero, kRed)->Owner()->SetLocalScale({100, 100, 1});
  const Ref<Camera> other = AddCamera({500, 0, -10});
  other->viewport = {0.5f, 0, 0.5f, 1};
  other->backgroundColor = kBlue;
  // Two depths put the second camera before and after the first. In either order, clearing one
  // view must leave the other half of the screen alone.
  for (const float depth : {-1.0f, 1.0f}) {
    other->depth = depth;
    const Picture picture;
    EXPECT_FLOAT_EQ(picture.ShareOf(kRed), 0.5f);
    EXPECT_FLOAT_EQ(picture.ShareOf(kBlue), 0.5f);
    EXPECT_TRUE(LooksLike(picture.At(0.25f, 0.5f), kRed));
  }
}

TEST_F(CameraTest, AFullScreenCameraThatClearsDepthCoversEverySplitView) {
  camera->viewport = {0, 0, 0.5f, 1};
  AddBox(kZero, kRed)->Owner()->SetLocalScale({100, 100, 1});
  const Ref<Camera> other = AddCamera({500, 0, -10});
  other->viewport = {0.5f, 0, 0.5f, 1};
  AddBox({500, 0, 0}, kBlue)->Owner()->SetLocalScale({100, 100, 1});
  // A cover far from both, drawn by its own camera over the whole screen, as an iris is.
  AddBox({0, -3000, 5}, kGreen)->Owner()->SetLocalScale({100, 100, 1});
  const Ref<Camera> overlay = AddCamera({0, -3000, -10});
  overlay->depth = 10;
  // The green wall is 15 m from its camera and the others about 10 m from theirs. Unless the old
  // depths are cleared, the nearer walls would hide it.
  overlay->clearMode = ClearMode::DepthOnly;
  const Picture covered;
  EXPECT_FLOAT_EQ(covered.ShareOf(kGreen), 1);
  overlay->SetEnabled(false);
  const Picture split;
  EXPECT_FLOAT_EQ(split.ShareOf(kRed), 0.5f);
  EXPECT_FLOAT_EQ(split.ShareOf(kBlue), 0.5f);
}

TEST_F(CameraTest, MaskedAndDistantLayersAreAbsent) {
  const int layer = LayerByName("Building");
  AddBox({-4, 0, 0}, kRed)->Owner()->SetLayer(layer);
  AddBox({4, 0, 0}, kGreen);
  camera->cullingMask = ~LayerMask::Only(layer);
  EXPECT_EQ(Picture().ShareOf(kRed), 0);
  EXPECT_GT(Picture().ShareOf(kGreen), 0);

  camera->cullingMask = LayerMask::All();
  // The box is 10 m ahead along the view axis but about 10.8 m away in a straight line. The limit
  // of 9.2 lies between the two once the box's own extent is taken off, so switching to spherical
  // distance alone makes it vanish.
  camera->layerCullDistances[layer] = 9.2f;
  EXPECT_GT(Picture().ShareOf(kRed), 0);
  camera->layerCullSpherical = true;
  EXPECT_EQ(Picture().ShareOf(kRed), 0);
}

TEST_F(CameraTest, ALaterCameraThatClearsDepthDrawsOverAnEarlierOne) {
  AddBox(kZero, kRed)->Owner()->SetLocalScale({8, 8, 1});
  AddBox({500, 0, 5}, kGreen);
  const Ref<Camera> later = AddCamera({500, 0, -10});
  later->depth = 1;
  later->clearMode = ClearMode::DepthOnly;
  EXPECT_TRUE(LooksLike(Seen(kZero), kGreen));
  // The colour of the earlier view has to survive where the later camera draws nothing; the red
  // box reaches to x = 4.
  EXPECT_TRUE(LooksLike(Seen({3, 0, 0}), kRed));
}

TEST_F(CameraTest, DrawsFromAHandsBreadthToTheHorizon) {
  camera->nearClip = 0.1f;
  camera->farClip = 15000;
  AddBox({0, 0, 14000}, kRed)->Owner()->SetLocalScale({8000, 8000, 10});
  // This box is 0.15 m in front of the camera, just past the near plane, while the red one is 14
  // km off. Both have to sort correctly in a single depth range.
  AddBox({0, 0, -9.85f}, kGreen)->Owner()->SetLocalScale(Vec3(0.02f));
  EXPECT_TRUE(LooksLike(Seen(kZero), kGreen));
  // Fog would tint the red at such a distance and spoil the comparison.
  unlit->fog = false;
  EXPECT_TRUE(LooksLike(Seen({3000, 0, 14000}), kRed));
}

TEST_F(CameraTest, AMirrorRendersIntoATextureWithoutWhatIsBehindIt) {
  // Rendering by hand comes before any Picture here, so the device is opened explicitly.
  Graphics::Get().OpenDevice();
  const Ref<MeshRenderer> sign = AddBox({0, 3, 0}, kRed);
  sign->SetSharedMesh(Mesh::Builtin(MeshShape::Quad));
  AddBox({0, -3, 0}, kGreen);

  const Ref<Camera> mirror = AddCamera(kZero);
  // Disabled, the mirror stays out of the normal frame and draws when Render is called.
  mirror->SetEnabled(false);
  mirror->CopyFrom(*camera);
  mirror->target = RenderTexture::Create(80, 60);
  // Flipping y before the camera's view reflects the world in the plane y = 0, so the sign at
  // height 3 appears at -3.
  mirror->viewOverride = camera->ViewMatrix() * ComposeMatrix(kZero, kIdentity, {1, -1, 1});
  // The clip plane applies after the flip and keeps what lies below -0.1, which is what was above
  // the mirror. The green box, flipped up to +3, is cut away.
  mirror->projectionOverride = mirror->ObliqueProjection(Vec4(0, -1, 0, -0.1f));
  mirror->Render();
  const Picture reflection(mirror->target->Read());
  EXPECT_TRUE(LooksLike(reflection.At(0.5f, 0.24f), kRed));
  EXPECT_EQ(reflection.ShareOf(kGreen), 0);

  sign->SetTint(kWhite);
  sign->OwnMaterial()->texture = mirror->target;
  // Height 2.5 is below the sign's middle, so it shows the lower part of the texture, where the
  // reflected sign was found.
  EXPECT_TRUE(LooksLike(Seen({0, 2.5f, 0}), kRed));
}

TEST_F(CameraTest, CallbacksFireHeadlessForWhatIsInView) {
  const Ref<MeshRenderer> ahead = AddBox(kZero, kRed);
  const Ref<MeshRenderer> behind = AddBox({0, 0, -20}, kRed);
  for (const Ref<SceneObject>& object : {ahead->Owner(), behind->Owner(), camera->Owner()}) object->Add<Shy>();
  RunFrames(2);
  EXPECT_EQ(camera->Get<Shy>()->renders, 2);
  // With no friendly camera set, the first callback shrinks the box to nothing, yet it must still
  // count as in view on the second frame.
  EXPECT_EQ(ahead->Get<Shy>()->seenBy, (List<Ref<Camera>>{camera, camera}));
  EXPECT_TRUE(behind->Get<Shy>()->seenBy.IsEmpty());
  EXPECT_TRUE(ahead->IsVisible());
  EXPECT_FALSE(behind->IsVisible());

  ahead->SetEnabled(false);
  RunFrames(1);
  EXPECT_EQ(ahead->Get<Shy>()->seenBy.Count(), 2);
  EXPECT_FALSE(Graphics::Get().HasDevice());
}

TEST_F(CameraTest, ACallbackCanShowAnObjectToOneViewOnly) {
  camera->viewport = {0, 0, 0.5f, 1};
  // Both cameras stand in the same place, so the callback's scale is the sole difference between
  // the two halves.
  const Ref<Camera> other = AddCamera({0, 0, -10});
  other->viewport = {0.5f, 0, 0.5f, 1};
  AddBox(kZero, kRed)->Owner()->Add<Shy>()->friendly = other;
  const Picture picture;
  EXPECT_TRUE(LooksLike(picture.At(*camera, kZero), kBlack));
  EXPECT_TRUE(LooksLike(picture.At(*other, kZero), kRed));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(CameraTest, ANarrowViewKeepsTheWidthItIsGivenAndAWideOneItsOpening) {
  // A point 29 degrees to the side, 5 m ahead; and the opening upward, which a wide view keeps at 60.
  const Vec3 aside = Vec3(std::sin(Radians(29.0f)), 0, std::cos(Radians(29.0f))) * 5.0f;
  struct Case {
    Rect viewport;
    float leastWidth;
    bool asideIsSeen;
    float opening;
  };
  // The screen is 160 by 120: a quarter of its width is 40 by 120 pixels.
  for (const Case& view : {Case{{0, 0, 1, 1}, 0, true, 60}, Case{{0, 0, 1, 1}, 60, true, 60},
                           Case{{0, 0, 0.25f, 1}, 0, false, 60}, Case{{0, 0, 0.25f, 1}, 60, true, 120}}) {
    SCOPED_TRACE(fmt::format("{} wide, at least {} across", view.viewport.width, view.leastWidth));
    camera->Owner()->SetPose(kZero, kIdentity);
    camera->fieldOfView = 60;
    camera->viewport = view.viewport;
    camera->leastWidthOfView = view.leastWidth;
    EXPECT_NEAR(camera->VerticalOpening(), view.opening, 0.5f);
    const float x = camera->WorldToViewport(aside).x;
    EXPECT_EQ(x >= 0 && x <= 1, view.asideIsSeen) << x;
  }
}

}  // namespace
}  // namespace engine
