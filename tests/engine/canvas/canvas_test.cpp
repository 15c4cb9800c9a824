/*
 * Builds small canvases from JSON and checks them twice over: by the colours in a rendered picture
 * and by the names of the objects that a ray hits. Show makes a camera with a canvas and keeps
 * both as the current ones, which Named and HitsAt then use; a second Show replaces them but
 * leaves the earlier camera in the world. Picture points are fractions and ray points are pixels,
 * both counted from the bottom left. Changes made after Show mostly need a frame to run before a
 * picture displays them.
 */
#include "engine/canvas/canvas.h"

#include "engine/app/screen.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rectangle.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "support/picture.h"
#include "support/player_test.h"

namespace engine {
namespace {

class CanvasTest : public PlayerTest {
 protected:
  // The pixel positions in most tests below count on this size.
  CanvasTest() { Screen::SetResolution(200, 100, false); }

  /// On a canvas that fills the view of a new camera, which looks at black.
  void Show(std::string_view children) {
    // Doubled braces come out of the formatting as single ones. Cameras stand 100 apart along x,
    // at 0, then 100, and see only 50 far, so none has another's canvas in view.
    camera = Spawn(fmt::format(R"({{"position": [{}, 0, 0], "rotation": [10, 20, 0],
      "components": {{"Camera": {{"clearMode": "Color", "farClip": 50}}}},
      "children": [{{"layer": "UI", "components": {{"Canvas": {{"camera": ".."}}}}, "children": [{}]}}]}})",
                               100 * Camera::All().Count(), children))
                 ->Get<Camera>();
    canvas = camera->GetInChildren<Canvas>();
    RunFrames(1);
  }
  Ref<SceneObject> Named(std::string_view name) const { return canvas->Owner()->Find(fmt::format("**/{}", name)); }
  // Runs the names together from front to back, so "cba" means that c is in front.
  std::string HitsAt(Vec2 point) const {
    std::string names;
    for (const CanvasHit& hit : canvas->Raycast(point)) names += hit.object->Name();
    return names;
  }

  Ref<Camera> camera;
  Ref<Canvas> canvas;
};

// a fills the canvas and b its left half. c is a child of b and twice as wide, so it covers the
// whole upper half, and whatever hides or clips b must affect c as well.
constexpr std::string_view kStack = R"(
  {"name": "a", "components": {"Image": {"color": "#ff0000"}}},
  {"name": "b", "components": {"Rectangle": {"anchor": [0, 0, 0.5, 1]}, "Image": {"color": "#00ff00"}, "CanvasGroup": {}},
   "children": [{"name": "c", "components": {"Rectangle": {"anchor": [0, 0.5, 2, 1]}, "Image": {"color": "#0000ff"}}}]})";

TEST_F(CanvasTest, LaterGraphicsAreInFrontForEyeAndRay) {
  Show(kStack);
  const Picture picture;
  EXPECT_TRUE(LooksLike(picture.At(0.01f, 0.01f), kGreen));
  EXPECT_TRUE(LooksLike(picture.At(0.99f, 0.01f), kRed));
  EXPECT_TRUE(LooksLike(picture.At(0.25f, 0.99f), kBlue));
  EXPECT_EQ(HitsAt({50, 75}), "cba");
  EXPECT_EQ(HitsAt({150, 25}), "a");
  // Projecting the hit back onto the screen must return the point that the ray came from.
  EXPECT_TRUE(NearlyEqual(Vec2(camera->WorldToScreen(canvas->Raycast({150, 25})[0].worldPosition)), {150, 25}, 0.1f));
  // Moves a behind b in the list and thereby in front of b and its child. No frame runs in
  // between, so hits have to follow the new order at once.
  Named("a")->SetSiblingIndex(1);
  EXPECT_EQ(HitsAt({50, 75}), "acb");
}

TEST_F(CanvasTest, WhatIsPutAwayIsNeitherDrawnNorHit) {
  // Each way acts on b alone. The word template is needed because the type of object is not known
  // until the lambda is called.
  const std::function<void(const Ref<SceneObject>&)> ways[] = {
      [](auto& object) { object->SetActive(false); },
      [](auto& object) { Destroy(object); },
      [](auto& object) { object->template Get<Rectangle>()->SetHidden(true); },
      [](auto& object) { object->template Get<CanvasGroup>()->SetShown(false); },
      [](auto& object) { object->template Add<Canvas>()->SetEnabled(false); },
  };
  for (const auto& putAway : ways) {
    Show(kStack);
    putAway(Named("b"));
    RunFrames(1);
    EXPECT_EQ(HitsAt({50, 75}), "a");
    EXPECT_EQ(Picture().ShareOf(kRed), 1);
    Destroy(camera->Owner());
  }
}

TEST_F(CanvasTest, AClipCutsPictureAndHits) {
  Show(kStack);
  Named("b")->Add<CanvasClip>();
  RunFrames(1);
  // b is 100 pixels wide, so c keeps half of its 200 and covers a quarter of the picture instead
  // of a half.
  EXPECT_NEAR(Picture().ShareOf(kBlue), 0.25f, 0.01f);
  EXPECT_EQ(HitsAt({150, 75}), "a");
}

TEST_F(CanvasTest, GroupsMultiplyUnlessOneIgnoresItsParents) {
  Show(R"({"components": {"CanvasGroup": {"alpha": 0.5, "blocksRays": false}}, "children": [
            {"name": "a", "components": {"CanvasGroup": {"alpha": 0.5}, "Image": {}}}]})");
  // White at 0.5 × 0.5 = 0.25. Once a ignores its parents, its own 0.5 remains, and the outer
  // group no longer keeps rays from it.
  EXPECT_TRUE(LooksLike(Picture().At(0.5f, 0.5f), {0.25f, 0.25f, 0.25f}));
  EXPECT_EQ(HitsAt({50, 50}), "");
  Named("a")->Get<CanvasGroup>()->SetIgnoresParentGroups(true);
  RunFrames(1);
  EXPECT_TRUE(LooksLike(Picture().At(0.5f, 0.5f), kGrey));
  EXPECT_EQ(HitsAt({50, 50}), "a");
}

TEST_F(CanvasTest, EachHalfOfASplitScreenHasItsOwn) {
  Show(R"({"name": "a", "components": {"Image": {"color": "#ff0000"}}})");
  camera->viewport = {0, 0, 0.5f, 1};
  Show(R"({"name": "b", "components": {"Rectangle": {"anchor": "LeftEdge", "size": [50, 0]}, "Image": {}}})");
  camera->viewport = {0.5f, 0, 0.5f, 1};
  camera->orthographic = true;
  RunFrames(1);
  const Picture picture;
  // The first canvas was laid out for the full width and must have shrunk to its camera's half.
  EXPECT_NEAR(picture.ShareOf(kRed), 0.5f, 0.01f);
  EXPECT_TRUE(LooksLike(picture.At(0.7f, 0.5f), kWhite));
  // b is 50 pixels wide and starts at the middle, so it spans 0.5 to 0.75 of the picture.
  EXPECT_TRUE(LooksLike(picture.At(0.8f, 0.5f), kBlack));
  // The second point lies in the other camera's half and must add nothing.
  EXPECT_EQ(HitsAt({120, 50}) + HitsAt({20, 50}), "b");
}

TEST_F(CanvasTest, ACanvasFollowsItsCameraAndOtherwiseRests) {
  Show(kStack);
  camera->Owner()->SetPose({400, 3, -7}, FromEuler(31, 77, 5));
  RunFrames(1);
  EXPECT_EQ(HitsAt({50, 75}), "cba");
  // Both numbers rise with work done on layout or pose, so equal pairs mean that three idle frames
  // changed neither.
  const auto versions = [&] { return std::pair(canvas->GetRectangle()->LayoutVersion(), Named("c")->PoseVersion()); };
  const auto before = versions();
  RunFrames(3);
  EXPECT_EQ(versions(), before);
}

TEST_F(CanvasTest, TheScalerKeepsTheReferenceInViewEitherWayUp) {
  canvas = Spawn(R"({"components": {"Canvas": {}, "CanvasScaler": {}}})")->Get<Canvas>();
  // All four come to two units a pixel, but different sides decide: in 1000 by 400 the height of
  // 400 has to show 800 units, in 710 by 710 the width has to show 1420.
  const std::pair<glm::ivec2, Vec2> cases[] = {
      {{710, 400}, {1420, 800}}, {{400, 710}, {800, 1420}}, {{1000, 400}, {2000, 800}}, {{710, 710}, {1420, 1420}}};
  for (const auto& [pixels, units] : cases) {
    Screen::SetResolution(pixels.x, pixels.y, false);
    EXPECT_EQ(canvas->GetRectangle()->Size(), units);
  }
}

TEST_F(CanvasTest, ImagesFillSliceAndKeepTheirShape) {
  struct Case {
    std::string_view fields;
    float share;
    Vec2 lit;
    Vec2 dark;
  };
  // Down fills from the top edge. Clockwise starts at the top, so a quarter lights the upper right
  // and three quarters leave only the upper left dark. The circle keeps its shape and is at most
  // 100 of the 200 pixels wide, which leaves x = 0.2 dark.
  const Case cases[] = {
      {R"("fillAmount": 0.25)", 0.25f, {0.1f, 0.5f}, {0.3f, 0.5f}},
      {R"("fillAmount": 0.25, "fill": "Down")", 0.25f, {0.5f, 0.9f}, {0.5f, 0.7f}},
      {R"("fillAmount": 0.25, "fill": "Clockwise")", 0.25f, {0.9f, 0.9f}, {0.9f, 0.1f}},
      {R"("fillAmount": 0.75, "fill": "Clockwise")", 0.75f, {0.1f, 0.1f}, {0.1f, 0.9f}},
      {R"("sprite": "interface/circle", "keepAspect": true)", 0.37f, {0.5f, 0.95f}, {0.2f, 0.5f}},
      {R"("sprite": "interface/panel|24")", 0.94f, {0.12f, 0.96f}, {0.01f, 0.98f}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.fields);
    Show(fmt::format(R"({{"components": {{"Image": {{{}}}}}}})", each.fields));
    const Picture picture;
    EXPECT_NEAR(picture.ShareOf(kWhite), each.share, 0.02f);
    EXPECT_TRUE(LooksLike(picture.At(each.lit.x, each.lit.y), kWhite));
    EXPECT_TRUE(LooksLike(picture.At(each.dark.x, each.dark.y), kBlack));
    Destroy(camera->Owner());
  }
}

TEST_F(CanvasTest, AModelTakesItsTurnAmongTheGraphics) {
  Show(R"({"components": {"Image": {"color": "#ff0000"}}},
          {"name": "model", "components": {"CanvasModel": {}}, "children": [{"scale": 50, "components": {
             "MeshRenderer": {"mesh": "cube", "materials": [{"shading": "Unlit", "color": "#00ff00"}]}}}]},
          {"components": {"Rectangle": {"anchor": [0.5, 0, 1, 1]}, "Image": {"color": "#0000ff"}}})");
  const Picture picture;
  // The cube is 50 wide around the middle, from 0.375 to 0.625. It covers the red image before it
  // in the list, and the blue one after it covers its right half, although the cube has depth.
  EXPECT_TRUE(LooksLike(picture.At(0.45f, 0.5f), kGreen));
  EXPECT_TRUE(LooksLike(picture.At(0.55f, 0.5f), kBlue));
  Named("model")->Get<Rectangle>()->SetHidden(true);
  RunFrames(1);
  EXPECT_EQ(Picture().ShareOf(kGreen), 0);
}

TEST_F(CanvasTest, TextIsUprightColouredAndSharpWhenHuge) {
  Show(R"({"components": {"Text": {"text": "L<color=red>L</color>", "color": "#00ff00", "size": 10}}, "scale": 12})");
  const Picture picture;
  const float green = picture.ShareOf(kGreen);
  EXPECT_GT(green, 0.05f);
  EXPECT_NEAR(picture.ShareOf(kRed), green, 0.01f);
  // What is neither black nor one of the two equal letter colours is a blended edge pixel.
  EXPECT_LT(1 - picture.ShareOf(kBlack) - 2 * green, 0.05f) << "the edges are blurred";
  // This point is in the foot of the first L and the next one is far above it, so text that is
  // upside down fails.
  EXPECT_TRUE(LooksLike(picture.At(0.42f, 0.12f), kGreen));
  EXPECT_TRUE(LooksLike(picture.At(0.42f, 0.8f), kBlack));
}

TEST_F(CanvasTest, WallsHideWhatIsWrittenInTheWorld) {
  Spawn(R"({"tag": "MainCamera", "components": {"Camera": {"clearMode": "Color"}}})");
  Spawn(R"({"position": [-3, 0, 5], "components": {"TextRenderer": {"text": "H", "size": 4, "color": "#ff0000"}}})");
  canvas = Spawn(R"({"name": "board", "position": [3, 0, 5], "scale": 0.01,
                     "components": {"Canvas": {"mode": "World"}, "Rectangle": {"size": 200}, "Image": {"color": "#00ff00"}}})")
               ->Get<Canvas>();
  RunFrames(1);
  EXPECT_GT(Picture().ShareOf(kRed), 0.01f);
  EXPECT_TRUE(LooksLike(Picture().At(*Camera::Main(), {3, 0, 5}), kGreen));
  // The board is 200 × 0.01 = 2 wide around x = 3. The middle of the picture lies beside it and
  // adds no name.
  EXPECT_EQ(HitsAt({152, 50}) + HitsAt({100, 50}), "board");
  EXPECT_TRUE(Sees("H"));

  // Stands at z = 4, between the camera and both texts and board at z = 5, and is large enough to
  // cover the view.
  Spawn(R"({"position": [0, 0, 4], "scale": 20, "components": {"MeshRenderer": {"mesh": "quad"}}})");
  RunFrames(1);
  EXPECT_EQ(Picture().ShareOf(kRed) + Picture().ShareOf(kGreen), 0);
}

TEST_F(CanvasTest, AWorldCanvasTakesAClickThroughTheCameraThatItNamesRatherThanTheMainOne) {
  // The main camera looks down +z from the origin; the board's own camera stands 40 m east, 2 m before the board.
  Spawn(R"({"tag": "MainCamera", "components": {"Camera": {"clearMode": "Color"}}})");
  const auto arena = Spawn(R"({"name": "arena", "position": [40, 0, 0], "rotation": [0, 90, 0],
                               "components": {"Camera": {"clearMode": "Color"}}})")
                         ->Get<Camera>();
  canvas = Spawn(R"({"name": "board", "position": [42, 0, 0], "rotation": [0, 90, 0], "scale": 0.01,
                     "components": {"Canvas": {"mode": "World"}, "CanvasRaycaster": {},
                                    "Rectangle": {"size": 200}, "Image": {"color": "#202020"}},
                     "children": [{"name": "row", "components": {"Rectangle": {"anchor": [0, 0, 1, 0.5]},
                                                                  "Image": {"color": "#00ff00"}}}]})")
               ->Get<Canvas>();
  canvas->camera = arena;
  RunFrames(1);
  const auto raycaster = canvas->Get<CanvasRaycaster>();
  ASSERT_EQ(raycaster->EventCamera(), arena);
  // Taken through the board's own camera, so the same pixel means another place to the main
  // camera.
  const Vec2 row = Vec2(arena->WorldToScreen(canvas->Owner()->Find("row")->Position()));
  std::string clicked;
  Input::Get().OnUpdateDevices.Add([&] {
    for (const Touch& touch : Input::Touches()) {
      // A touch lasts for several frames, but only the one marked as a tap is cast, so a click is
      // recorded once.
      for (const CanvasHit& hit : touch.isTap ? raycaster->Raycast(touch.position) : List<CanvasHit>{}) {
        clicked += hit.object->Name() + " ";
      }
    }
  });
  Click(row);
  EXPECT_EQ(clicked, "row board ") << "the row that the board's camera shows under the pointer, then the board";
  clicked.clear();
  Click(row + Vec2(0, 40));
  EXPECT_EQ(clicked, "board ") << "above the row, the board alone";
  clicked.clear();
  canvas->camera = nullptr;
  Click(row);
  EXPECT_EQ(clicked, "") << "through the main camera, which sees nothing there, the same click misses";
}

TEST_F(CanvasTest, ATestCanFindATextAndTapIt) {
  Show(R"({"components": {"VerticalLayout": {}}, "children": [
            {"name": "a", "components": {"Text": {"text": "Play <b>Game</b>"}, "CanvasGroup": {}}},
            {"name": "b", "components": {"Text": {"text": "Quit"}}},
            {"components": {"Rectangle": {"size": 50}}},
            {"components": {"Text": {"text": "Below the edge"}}}]})");
  std::string tapped;
  // Taps and mouse clicks both arrive as touches, so one handler records the two. It asks for hits
  // at once, while the touch is there.
  Input::Get().OnUpdateDevices.Add([&] {
    for (const Touch& touch : Input::Touches()) tapped += touch.isTap ? HitsAt(touch.position) : "";
  });
  // Texts are found by what is read on screen, without their tags.
  TapText("Play Game");
  ClickText("Quit");
  EXPECT_EQ(tapped, "ab");
  // The entries above it fill the 100 pixels of height, so this text lies outside the view.
  EXPECT_FALSE(Sees("Below"));
  Named("a")->Get<CanvasGroup>()->SetAlpha(0);
  EXPECT_FALSE(Sees("Play"));
  camera->SetEnabled(false);
  EXPECT_FALSE(Sees("Quit"));
}

TEST_F(CanvasTest, AGraphicWhollyOutsideItsClipMakesNoDrawItem) {
  const auto screen = Spawn(R"({"layer": "UI", "components": {"Canvas": {"mode": "Screen"}}, "children": [
      {"name": "page", "components": {"Rectangle": {"anchor": [0, 0, 0.5, 1]}, "CanvasClip": {}}, "children": [
        {"name": "inside", "components": {"Rectangle": {"anchor": [0, 0, 1, 1]}, "Image": {}}},
        {"name": "across", "components": {"Rectangle": {"anchor": [0.9, 0, 1.9, 1]}, "Image": {}}},
        {"name": "touching", "components": {"Rectangle": {"anchor": [1, 0, 2, 1]}, "Image": {}}},
        {"name": "beyond", "components": {"Rectangle": {"anchor": [3, 3, 4, 4]}, "Image": {}}}]}]})");
  RunFrames(1);
  const auto items = [&] {
    // Collects for a view of 200 by 100 pixels without drawing, so the count shows what the canvas
    // itself leaves out.
    DrawItems collected;
    screen->Get<Canvas>()->Collect({.pixels = {0, 0, 200, 100}}, collected);
    return collected.size();
  };
  // The page ends at 100 pixels. "across" spans 90 to 190 and counts, while "touching" starts
  // exactly at 100 and shares no area with the clip.
  EXPECT_EQ(items(), 2u) << "only those that reach into the clip";
  screen->Find("page")->Get<CanvasClip>()->SetEnabled(false);
  RunFrames(1);
  // Even "beyond", which starts at 300 pixels, counts now: the clip alone leaves graphics out
  // here, not the edge of the screen.
  EXPECT_EQ(items(), 4u) << "unclipped, each draws";
}

}  // namespace
}  // namespace engine
