/*
 * Builds small canvases from JSON, lets a frame lay them out and compares where the rectangles end
 * up, in whole pixels of a 1280 by 720 screen. Show spawns the canvas and keeps it in a member,
 * which Named, RectangleOf and Place then search, so Show has to come first in a test. Later
 * changes are followed by RunFrames or SettleLayout before places are read, save where a test
 * checks that a value is current without that.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rectangle.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class LayoutTest : public EngineTest {
 protected:
  /// On a canvas over the screen of 1280 by 720, where a unit is a pixel.
  void Show(std::string_view children) {
    // The doubled braces come out of fmt::format as single ones; the last single pair takes the
    // children.
    canvas = Spawn(fmt::format(R"({{"components": {{"Canvas": {{}}}}, "children": [{}]}})", children));
    RunFrames(1);
  }
  Ref<SceneObject> Named(std::string_view name) const { return canvas->Find(fmt::format("**/{}", name)); }
  Ref<Rectangle> RectangleOf(std::string_view name) const { return Named(name)->Get<Rectangle>(); }

  /// "left bottom width height", in whole pixels.
  std::string Place(std::string_view name) const {
    // Corners 0 and 2 are opposite, lower left and upper right, so their difference is the width
    // and height.
    const auto corners = RectangleOf(name)->WorldCorners();
    const Vec3 size = corners[2] - corners[0];
    return fmt::format("{} {} {} {}", RoundToInt(corners[0].x), RoundToInt(corners[0].y), RoundToInt(size.x),
                       RoundToInt(size.y));
  }

  Ref<SceneObject> canvas;
};

/// Counts how often it is asked for its size.
class Ruler : public CanvasElement {
  ZV_TYPE(Ruler, CanvasElement);

 public:
  // Counts a call for either axis, so any fresh measuring, even along one axis, shows in measured.
  std::optional<Extent> Measure(Axis2D) override {
    ++measured;
    return Extent{10, 10};
  }
  int measured = 0;
};
ZV_DESCRIBE(Ruler, "") {}

TEST_F(LayoutTest, AnchorsPlaceARectangle) {
  // An anchor name also sets the pivot unless one is given: TopRight puts the right edge at 1280 -
  // 10 and the top at 720 - 20, so a square of 100 starts at 1170, 600. Margins run left, bottom,
  // right, top, so Fill leaves 1280 - 1 - 3 = 1276 by 720 - 2 - 4 = 714. TopEdge stretches
  // sideways alone: the margin of 40 narrows the width to 1200, while the height stays 60. Four
  // numbers are the lower and then the upper corner as shares of the parent.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"("size": [100, 50])", "590 335 100 50"},
      {R"("anchor": "TopRight", "position": [-10, -20], "size": 100)", "1170 600 100 100"},
      {R"("anchor": "BottomLeft", "pivot": 0.5, "size": 100)", "-50 -50 100 100"},
      {R"("anchor": "Fill", "margin": [1, 2, 3, 4])", "1 2 1276 714"},
      {R"("anchor": "TopEdge", "margin": 40, "size": [0, 60], "position": [0, -10])", "40 650 1200 60"},
      {R"("anchor": [0.5, 0, 1, 0.25])", "640 0 640 180"},
  };
  for (const auto& [fields, place] : cases) {
    // Names are looked up under the newest canvas, so each round can call its rectangle "a" again.
    Show(fmt::format(R"({{"name": "a", "components": {{"Rectangle": {{{}}}}}}})", fields));
    EXPECT_EQ(Place("a"), place) << fields;
  }
}

TEST_F(LayoutTest, ChildrenFollowAResizeAndARectangleFollowsItsObject) {
  // The object between a and b lists no components, yet b must still be anchored to a.
  Show(R"({"name": "a", "components": {"Rectangle": {"anchor": "BottomLeft", "size": 100}}, "children": [
            {"children": [{"name": "b", "components": {"Rectangle": {"anchor": "RightEdge", "size": [10, 0]}}}]}]})");
  Named("a")->SetLocalPosition(Named("a")->LocalPosition() + Vec3(5, 7, 0));
  RectangleOf("a")->SetSize({200, 300});
  // Read before a frame has run: the new height must already reach b.
  EXPECT_EQ(RectangleOf("b")->Height(), 300);
  RunFrames(1);
  EXPECT_EQ(RectangleOf("a")->AnchoredPosition(), Vec2(5, 7));
  // The left edge is 5 + 200 - 10 = 195: the offset of a, plus its new width, less the width of b.
  EXPECT_EQ(Place("b"), "195 7 10 300");
}

TEST_F(LayoutTest, NestedGroupsShareTheRoomAndCloseUpOverInactiveChildren) {
  Show(R"({"name": "column", "components": {"Rectangle": {"anchor": "TopLeft", "size": [420, 0]}, "ContentFitter": {},
                                            "VerticalLayout": {"padding": 10, "spacing": 5, "align": "Top"}},
           "children": [
    {"name": "badge", "components": {"Rectangle": {"size": [100, 40]}}},
    {"name": "loose", "components": {"Rectangle": {"size": 999}, "LayoutElement": {"ignoreLayout": true}}},
    {"name": "row", "components": {"HorizontalLayout": {"spacing": 20}}, "children": [
      {"name": "icon", "components": {"Rectangle": {"size": 60}}},
      {"name": "one", "components": {"LayoutElement": {"flexibleWidth": 1}}},
      {"name": "two", "components": {"LayoutElement": {"flexibleWidth": 2}}}]}]})");
  // The height is 10 + 40 + 5 + 60 + 10 = 125, hung from the top at 720 - 125 = 595. Had "loose"
  // not been left out, its 999 would show here.
  EXPECT_EQ(Place("column"), "0 595 420 125");
  EXPECT_EQ(Place("badge"), "160 670 100 40");
  // Of the row's 400, the icon takes 60 and two gaps 40. The remaining 300 is shared 1 to 2, so
  // "one" gets 100 from 10 + 60 + 20 = 90, and "two" gets 200 from 210.
  EXPECT_EQ(Place("one"), "90 605 100 60");
  EXPECT_EQ(Place("two"), "210 605 200 60");

  Named("badge")->SetActive(false);
  Destroy(Named("one"));
  // Settles the layout at once, with no frame in between. The hidden badge and the destroyed "one"
  // must give up their gaps too: the height falls to 10 + 60 + 10 = 80, and "two" gets 400 - 60 -
  // 20 = 320.
  RectangleOf("two")->SettleLayout();
  EXPECT_EQ(Place("column"), "0 640 420 80");
  EXPECT_EQ(Place("two"), "90 650 320 60");
}

TEST_F(LayoutTest, AGridWrapsToItsWidth) {
  Show(R"({"name": "grid", "components": {"Rectangle": {"anchor": "TopLeft", "size": [320, 0]}, "ContentFitter": {},
                                          "GridLayout": {"cellSize": [100, 50], "spacing": 10}},
           "children": [{"components": {"Image": {}}, "repeat": {"count": 4}},
                        {"name": "fifth", "components": {"Image": {}}}]})");
  // Three cells and two gaps fill 320 exactly, so the fifth is second in the second row: 110 from
  // the left, its bottom at 720 - 50 - 10 - 50 = 610.
  EXPECT_EQ(Place("fifth"), "110 610 100 50");
  // Now 2 * 150 + 10 = 310 fits but a third cell does not, which makes three rows, 3 * 50 + 2 * 10
  // = 170 high, with the fifth alone in the last.
  Named("grid")->Get<GridLayout>()->SetCellSize({150, 50});
  RunFrames(1);
  EXPECT_EQ(Place("fifth"), "0 550 150 50");
  EXPECT_EQ(RectangleOf("grid")->Height(), 170);
}

TEST_F(LayoutTest, AHolderGrowsAsItsTextWraps) {
  Show(
      R"({"name": "holder", "components": {"Rectangle": {"size": [1000, 0]}, "VerticalLayout": {}, "ContentFitter": {}},
           "children": [{"components": {"VerticalLayout": {}},
                         "children": [{"name": "text", "components": {"Text": {"text": "frog frog frog"}}}]}]})");
  const auto text = Named("text")->Get<Text>();
  const float line = RectangleOf("holder")->Height();
  // Stops here if the text has no height, since the multiples below would then all be 0 and prove
  // nothing.
  ASSERT_GT(line, text->FontSize());
  // Two of the three equal words with one space take between a half and two thirds of the full
  // width, so they fit in 0.7 but not in 0.4, where each word gets its own line.
  for (const auto& [share, lines] : {std::pair{1.0f, 1}, {0.7f, 2}, {0.4f, 3}}) {
    RectangleOf("holder")->SetWidth(text->PreferredWidth() * share);
    RunFrames(1);
    EXPECT_FLOAT_EQ(RectangleOf("holder")->Height(), line * lines);
  }
  text->SetText("");
  RunFrames(1);
  EXPECT_EQ(RectangleOf("holder")->Height(), 0);
}

TEST_F(LayoutTest, OnlyWhatChangedIsLaidOutAgain) {
  Show(R"({"components": {"VerticalLayout": {}}, "children": [
            {"name": "ruler", "components": {"Ruler": {}}}, {"name": "text", "components": {"Text": {"text": "1"}}}]})");
  const auto ruler = Named("ruler")->Get<Ruler>();
  const int measured = ruler->measured;
  const uint32_t version = canvas->Get<Rectangle>()->LayoutVersion();
  const uint32_t pose = Named("text")->PoseVersion();
  // The same text again must cause no work, even over five frames.
  Named("text")->Get<Text>()->SetText("1");
  RunFrames(5);
  EXPECT_EQ(canvas->Get<Rectangle>()->LayoutVersion(), version);
  EXPECT_EQ(Named("text")->PoseVersion(), pose);

  Named("text")->Get<Text>()->SetText("2");
  RunFrames(1);
  EXPECT_NE(canvas->Get<Rectangle>()->LayoutVersion(), version);
  // The new text moved the layout version on, but the ruler beside it answers from what was
  // measured before.
  EXPECT_EQ(ruler->measured, measured);
}

TEST_F(LayoutTest, ASliderClampsItsValueAndShowsIt) {
  Show(R"({"name": "slider", "components": {"Rectangle": {"anchor": "BottomLeft", "size": [200, 20]},
                                            "Slider": {"max": 100, "value": 25, "fill": "./fill", "handle": "./handle"}},
           "children": [{"name": "fill", "components": {"Rectangle": {"anchor": "Fill"}}},
                        {"name": "handle", "components": {"Rectangle": {"size": 20}}}]})");
  // A value of 25 out of 100 fills a quarter of the 200.
  EXPECT_EQ(Place("fill"), "0 0 50 20");
  const auto slider = Named("slider")->Get<Slider>();
  std::vector<float> heard;
  slider->OnValueChanged.Add([&](float value) { heard.push_back(value); });
  slider->SetValue(140);
  // The 140 was already clamped to 100, so this changes nothing and the listener hears a single
  // 100.
  slider->SetValue(100);
  RunFrames(1);
  EXPECT_EQ(heard, std::vector<float>{100});
  // The handle is centred on the end of the track: 200 - 20 / 2 = 190, reaching past the slider's
  // edge.
  EXPECT_EQ(Place("handle"), "190 0 20 20");
}

}  // namespace
}  // namespace engine
