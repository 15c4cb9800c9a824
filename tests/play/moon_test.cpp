#include "engine/render/graphics.h"
#include "engine/render/quality.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/save/save_system.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

// What one view of the Moon may cost at the middle quality: the town's budget.
constexpr int kMostTriangles = 80'000;
constexpr int kMostDrawCalls = 200;

/// A place to look at the Moon from, as a player standing there would.
struct Viewpoint {
  const char* name;
  Vec3 at;
  float yaw;
  float pitch = 10;
};

/// The Moon as a visitor sees it.
class Moon : public Play {
 protected:
  void SetUp() override {
    Play::SetUp();
    zvSaveSystem::SetPlatformDefaults();
    EnterScene("Moon_Core");
    if (const auto overview = Find("overview camera")) overview->SetActive(false);
    camera = Spawn(R"({"template": "camera/scene"})");
  }

  FrameCost Look(const Viewpoint& view) {
    camera->SetPose(view.at, FromEuler(view.pitch, view.yaw, 0));
    RunSeconds(0.5);
    Picture(fmt::format("moon_{}", view.name));
    return Graphics::Get().LastCost();
  }

  Ref<SceneObject> camera;
};

TEST_F(Moon, EveryPartLooksLikeTheMoonWithinTheBudgetOfAView) {
  ASSERT_EQ(Quality::Level(), Quality::kMiddle) << "the quality of a new installation";
  const Viewpoint views[] = {{"base_inside", {-14, 2, -12}, 40},     {"airlock_inside", {0, 2, 6}, 0},
                             {"airlock_outside", {4, 2, 26}, 190},   {"lander", {16, 3, 20}, 40},
                             {"rocks", {30, 3, 34}, 40},             {"rocket_home", {-24, 3, 22}, 315},
                             {"from_above", {0, 60, -70}, 0, 35},    {"craters", {40, 2, -10}, 150}};
  for (const Viewpoint& view : views) {
    const FrameCost cost = Look(view);
    fmt::print("{:>16}: {:>3} draw calls, {:>6} triangles; shadows {:>3} and {:>6}\n", view.name, cost.drawCalls,
               cost.triangles, cost.shadowDrawCalls, cost.shadowTriangles);
    EXPECT_LE(cost.triangles, kMostTriangles) << view.name;
    EXPECT_LE(cost.drawCalls, kMostDrawCalls) << view.name;
  }
}

}  // namespace
}  // namespace game
