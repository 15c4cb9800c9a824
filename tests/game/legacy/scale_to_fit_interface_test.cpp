/*
 * Checks how two fitters move the four corner objects of a layout as the shape of the view
 * changes, and how elements hang from the anchors. Each test spawns a fitter over four named
 * children, runs frames so that it lays itself out, then reads the anchors' local positions and
 * scales. One fitter compares a camera's view with an authored pixel size, the other goes by the
 * screen resolution and a display mode.
 */
#include "game/legacy/scale_to_fit_interface.h"

#include "engine/app/screen.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A fitter whose corners stand at x = -4 and 4, following the 1280 x 720 camera against an authored size.
struct ScreenFit : EngineTest {
  // The ratio under test is 1280 * viewportWidth / authoredWidth, so either argument alone can
  // narrow the view.
  Ref<zvScaleToFitInterface> MakeFitter(float authoredWidth, float viewportWidth = 1) {
    fitter = Spawn(fmt::format(R"({{"components": {{"Camera": {{"enabled": false, "viewport": [0, 0, {}, 1]}},
        "zvScaleToFitInterface": {{"setPixelWidth": {}, "setPixelHeight": 720, "cameraTracker": ".",
          "topLeft": "./tl", "topRight": "./tr", "bottomLeft": "./bl", "bottomRight": "./br"}}}},
      "children": [{{"name": "tl", "position": [-4, 2, 0]}}, {{"name": "tr", "position": [4, 2, 0]}},
                   {{"name": "bl", "position": [-4, -2, 0]}}, {{"name": "br", "position": [4, -2, 0]}}]}})",
                               viewportWidth, authoredWidth))
                 ->Get<zvScaleToFitInterface>();
    // The corners are read only after these frames, so callers get a fitter that has already laid
    // itself out.
    RunFrames(2);
    return fitter;
  }

  // Each MakeFitter call replaces this reference but leaves the earlier object alive, so a loop
  // has to destroy the owner itself.
  Ref<zvScaleToFitInterface> fitter;
};

TEST_F(ScreenFit, CornersSpreadForAWiderViewAndCloseInAndShrinkForANarrowerOne) {
  // The ratios are 1280 / 1280 = 1, 1280 / 1024 = 1.25 and 0.75, which take the corner from 4 to
  // 4, 5 and 3. Only the ratio below 1 changes the scale as well.
  for (const auto& [authored, x, scale] :
       {std::tuple{1280.0f, 4.0f, 1.0f}, {1024.0f, 5.0f, 1.0f}, {1280.0f / 0.75f, 3.0f, 0.75f}}) {
    MakeFitter(authored);
    EXPECT_FLOAT_EQ(fitter->topRight->LocalPosition().x, x) << authored;
    EXPECT_FLOAT_EQ(fitter->bottomLeft->LocalPosition().x, -x) << authored;
    EXPECT_FLOAT_EQ(fitter->topRight->LocalPosition().y, 2) << authored;
    EXPECT_FLOAT_EQ(fitter->topLeft->LocalScale().x, scale) << authored;
    ASSERT_TRUE(fitter->bottomCenter);
    EXPECT_FLOAT_EQ(fitter->bottomCenter->LocalScale().x, scale) << authored;
    EXPECT_EQ(fitter->rightCenter->LocalPosition(), Vec3(x, 0, 0)) << authored;
    EXPECT_FALSE(fitter->topCenter) << "made only when an element asks for it";
    EXPECT_EQ(fitter->hasBeenStarted, authored != 1280) << "an unchanged size lays nothing out";
    Destroy(fitter->Owner());
  }
}

TEST_F(ScreenFit, AnElementKeepsTheOffsetFromItsAnchorThatItHasInTheReferenceLayout) {
  // Half the screen's width: the corners close in to half their distance and half their size.
  MakeFitter(1280, 0.5f);
  EXPECT_FLOAT_EQ(fitter->bottomRight->LocalPosition().x, 2);
  const auto element = Spawn(R"({"position": [4.5, -1.5, 0]})");
  // The corner already stands at 2 here, but the offset is taken from its authored place: 4.5 - 4
  // = 0.5, not 4.5 - 2 = 2.5.
  fitter->addInterfaceObject(element, zvScaleAlignment::BOTTOMRIGHT);
  EXPECT_EQ(element->Parent(), fitter->bottomRight);
  EXPECT_FLOAT_EQ(element->LocalPosition().x, 0.5f) << "from the corner as it stands for 1920 x 1080";
  // The corner's halved scale applies to the offset too: 2 + 0.5 * 0.5 = 2.25.
  EXPECT_FLOAT_EQ(element->Position().x, 2.25f);

  fitter->addInterfaceObject(Spawn("{}"), zvScaleAlignment::TOPCENTER);
  ASSERT_TRUE(fitter->topCenter);
  EXPECT_EQ(fitter->topCenter->Children().Count(), 1);
}

TEST_F(ScreenFit, TheOlderFitterFollowsTheScreenAgainstThreeByTwo) {
  // 480 / 320 is exactly 3:2, so landscape leaves the corners at 4. Portrait measures against 2:3
  // instead, and 1.5 / (2 / 3) = 2.25 takes 4 to 9.
  Screen::SetResolution(480, 320, false);
  for (const auto& [mode, x] : {std::pair{ScaleDisplayMode::LANDSCAPE, 4.0f}, {ScaleDisplayMode::PORTRAIT, 9.0f}}) {
    const auto older = Spawn(fmt::format(R"({{"components": {{"ScaleToFitInterface": {{"displayMode": "{}",
          "topLeft": "./tl", "topRight": "./tr", "bottomLeft": "./bl", "bottomRight": "./br"}}}},
        "children": [{{"name": "tl", "position": [-4, 2, 0]}}, {{"name": "tr", "position": [4, 2, 0]}},
                     {{"name": "bl", "position": [-4, -2, 0]}}, {{"name": "br", "position": [4, -2, 0]}}]}})",
                                         mode == ScaleDisplayMode::LANDSCAPE ? "LANDSCAPE" : "PORTRAIT"))
                           ->Get<ScaleToFitInterface>();
    RunFrames(1);
    EXPECT_FLOAT_EQ(older->topRight->Position().x, x);
    EXPECT_FLOAT_EQ(older->topRight->LocalScale().x, 1);
    Destroy(older->Owner());
  }
}

}  // namespace
}  // namespace game
