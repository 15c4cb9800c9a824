/*
 * Plays the on-screen controls with simulated fingers and reads the result from the player's
 * actions, the receivers and pictures. The TouchControls fixture opens a world with one touch
 * player, gives it a puppet avatar and finds the touch panel that follows that avatar's state and
 * control style. A finger is tied to whatever it came down on until it is lifted, and many cases
 * depend on this. Frames run between finger events, except where a case is about having none. The
 * last two cases use the plainer PlayersTest fixture and spawn their own small scenes.
 */
#include "engine/app/screen.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rectangle.h"
#include "engine/render/camera.h"
#include "game/players/players_test.h"
#include "game/players/touch/placement_animator.h"
#include "game/players/touch/screen_input.h"
#include "game/players/touch/touch_button.h"
#include "game/players/touch/touch_panel_manager.h"
#include "game/players/touch/touch_sticks.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "support/picture.h"

namespace game {
namespace {

using enum zvPlayerControlStyle;

/// A lone player on foot, with the shipped on-screen controls, on a screen whose pixels are canvas units.
class TouchControls : public PlayersTest {
 protected:
  // A finger put down here lands on the movement stick, while kOpenScreen is free of buttons and
  // turns the view.
  static constexpr Vec2 kThumb{300, 200};
  static constexpr Vec2 kOpenScreen{800, 600};

  void SetUp() override {
    // The resolution is set before the world opens, so the controls are laid out for it from the
    // start and the fixed points in the tests hit what they are meant to.
    Screen::SetResolution(1420, 800, false);
    OpenEmptyWorld(false);
    zvPlayerManagement::CreateTouchControlPlayer();
    player = Players().First();
    actions = player->Actions;
    avatar = GiveAvatar(player);
    panel = FindInScenes<zvTouchPanelManager>();
    ASSERT_TRUE(panel);
    // The panel needs frames to notice the new avatar and show its buttons.
    RunFrames(2);
  }

  Ref<SceneObject> Button(std::string_view name) const {
    // The orientation is looked up on each call, so the same name finds the button of the layout
    // now in use. Don't keep the result across a turn of the screen.
    return panel->Owner()->Find(Screen::IsPortrait() ? "tall" : "wide")->Find(name);
  }
  void SetStyle(zvPlayerControlStyle style) {
    // The panel reads the style from the avatar's controller, so changing it there and running
    // frames is enough to swap the group of buttons.
    avatar->Get<PuppetController>()->style = style;
    RunFrames(2);
  }
  /// Puts a finger down and slides it; it stays down.
  void Push(Vec2 from, Vec2 by, int finger = 0) {
    // The frame between down and move lets the finger be claimed at its starting point. Without it
    // the first place seen could already be the end of the slide. A slide of zero makes this a
    // plain press that is held.
    FingerDown(from, finger);
    RunFrames(1);
    FingerMove(from + by, finger);
    RunFrames(2);
  }

  Ref<zvPlayer> player;
  std::shared_ptr<zvPlayerActions> actions;
  Ref<PuppetAvatar> avatar;
  Ref<zvTouchPanelManager> panel;
};

TEST_F(TouchControls, TheStickCentresUnderTheThumbAndRestsWhereverItIsLifted) {
  // Full deflection takes 75 units: 37.5 / 75 = 0.5, and 500 is cut to 1. A slide of 4 is small
  // enough to count as no movement at all.
  const std::pair<Vec2, Vec2> cases[] = {{{37.5f, 0}, {0.5f, 0}}, {{0, 500}, {0, 1}}, {{-4, 0}, {0, 0}}};
  for (const auto& [slide, expected] : cases) {
    Push(kThumb, slide);
    EXPECT_LT(Length(actions->Move.Value() - expected), 0.02f) << slide.x;
    // The finger is lifted at the end of its slide, and the stick must return to exactly zero from
    // there, not just come close.
    FingerUp(kThumb + slide);
    RunFrames(3);
    EXPECT_EQ(actions->Move.Value(), Vec2(0));
  }
}

TEST_F(TouchControls, ThreeFingersMoveLookAndJumpAtOnce) {
  // 60 of 75 units is 0.8 on each axis, and even cut to a diagonal of length 1 it is 0.71, so the
  // 0.5 asked for below holds either way.
  Push(kThumb, {60, 60});
  FingerDown(ScreenPointOf(Button("jump")), 1);
  FingerDown(kOpenScreen, 2);
  // Look answers to movement, so the finger keeps sliding 8 units a frame and ends 72 units from
  // its start.
  for (int frame = 0; frame < 10; ++frame) {
    FingerMove(kOpenScreen + Vec2(8 * frame, 0), 2);
    RunFrames(1);
  }
  EXPECT_GT(actions->Move.Y(), 0.5f);
  EXPECT_GT(actions->Look.X(), 0.3f);
  EXPECT_TRUE(actions->Jump.IsHeld());
  Picture("touch_three_fingers");

  // All three fingers come up at the same spot, far from the stick and the jump button. Their
  // controls must let go even so.
  for (int finger = 0; finger < 3; ++finger) FingerUp(kOpenScreen + Vec2(72, 0), finger);
  RunSeconds(0.3);
  EXPECT_FALSE(actions->Move.IsHeld() || actions->Look.IsHeld() || actions->Jump.IsHeld());
}

TEST_F(TouchControls, AFingerBelongsToWhatItCameDownOn) {
  const Vec2 jump = ScreenPointOf(Button("jump"));
  // This finger starts on open screen and ends on the button, so it belongs to the view and must
  // not jump.
  Push(kOpenScreen, jump - kOpenScreen);
  EXPECT_FALSE(actions->Jump.IsHeld());
  FingerUp(jump);
  RunSeconds(1);

  // This is the reverse path: the button keeps the finger after it has slid off, and the view gets
  // nothing.
  Push(jump, kOpenScreen - jump);
  EXPECT_TRUE(actions->Jump.IsHeld());
  EXPECT_FALSE(actions->Look.IsHeld());
}

TEST_F(TouchControls, TheBriefestTapOpensTheMenuAndAimToggles) {
  FingerDown(ScreenPointOf(Button("phone")));
  // No frame runs between down and up, so the press has to be remembered until the next update or
  // the tap would be lost.
  FingerUp(ScreenPointOf(Button("phone")));
  EXPECT_TRUE(RunUntil([&] { return actions->Menu.WasPressed(); }, 0.1));

  // The finger is already up when Strafe is checked, so the first tap has to latch it and the
  // second release it.
  for (const bool aiming : {true, false}) {
    Tap(ScreenPointOf(Button("aim")));
    RunFrames(3);
    EXPECT_EQ(actions->Strafe.IsHeld(), aiming);
  }
}

TEST_F(TouchControls, ASecondCameraThatFindsNothingLeavesTheFingerToTheFirst) {
  const auto late = zvUICameraManager::PlayerUICamera(zvPlayerManagement::GetUniversalPlayer());
  late->UpdateUILayer("touchdevice", std::make_shared<zvUILayerData>());
  // The second camera has the touch layer too, but its panel is hidden, so its search under the
  // finger comes back empty. That empty result must not replace what the first camera found.
  late->GetInChildren<zvTouchPanelManager>()->HideLayer();
  Push(kThumb, {0, 100});
  EXPECT_EQ(actions->Move.Y(), 1);
}

TEST_F(TouchControls, ButtonsFollowTheAvatar) {
  EXPECT_TRUE(Button("sprint")->IsActive());
  EXPECT_FALSE(Button("stand")->IsActive() || Button("collect")->IsActive() || Button("shoot")->IsActive());

  avatar->limp = true;
  RunFrames(1);
  EXPECT_FALSE(Button("sprint")->IsActive());
  // A limp avatar keeps the jump button but changes its picture.
  EXPECT_EQ(Button("jump")->Get<Image>()->GetSprite(), Load<Sprite>("touch/fart"));
  Push(ScreenPointOf(Button("stand")), Vec2(0));
  EXPECT_TRUE(actions->Stand.IsHeld());

  // The finger is still down on Stand when the avatar goes, so the action has to be let go by the
  // panel and not by the finger.
  player->avatar = nullptr;
  RunFrames(2);
  EXPECT_FALSE(actions->Stand.IsHeld() || Button("jump")->IsActive());
}

TEST_F(TouchControls, EveryStyleHasReachableButtonsInBothOrientations) {
  for (const auto& [width, height] : {std::pair(800, 480), std::pair(480, 800)}) {
    Screen::SetResolution(width, height, false);
    RunFrames(2);
    // Turning lays the cameras out anew, and a puppet has none that would bring its interface back.
    zvUICameraManager::PlayerUICamera(player)->Activate();
    for (const auto style : {WALKING, DONEFOR, SWIMMING, MENU, SIT, DRIVE, FLY, VIEW, CHOPPER}) {
      SetStyle(style);
      SCOPED_TRACE(panel->currentGroupName());
      EXPECT_TRUE(panel->currentGroupName().ends_with(width < height ? "-portrait" : "-default"));
      EXPECT_FALSE(panel->GetActiveTouchControls().IsEmpty());
      Picture("touch_" + panel->currentGroupName());

      for (const auto& button : panel->GetAllInChildren<zvTouchButton>()) {
        const Vec2 point = ScreenPointOf(button->Owner());
        Push(point, Vec2(0));
        // Each button is pressed at its own centre, so this fails if another control lies on top
        // of it there.
        EXPECT_EQ(zvScreenInput::GetTouchInstance(0)->heldReceiver, button) << button->Name();
        FingerUp(point);
        RunFrames(2);
      }
    }
  }
}

TEST_F(TouchControls, ADeltaButtonRestsWhenItsFingerIsLiftedElsewhere) {
  const auto object = SceneObject::Create("delta", panel->Owner());
  const auto area = object->Add<Image>()->GetRectangle();
  area->SetAnchors(Anchors::At(Alignment::Center));
  area->SetSize(Vec2(200));
  const auto delta = object->Add<zvTouchDeltaButton>();
  // The button is made by hand and not by a layer, so it has to be told its layer before it can
  // work.
  delta->SetUILayer(panel);
  RunFrames(1);

  Push(Screen::Size() / 2.0f, {0, 75});
  EXPECT_NEAR(delta->stickValue.y, 1, 0.01f);
  // The area reaches 100 units from the centre at (710, 400), and this point is 380 away. The
  // button must hear of a lift outside its own bounds.
  FingerUp({710, 780});
  RunFrames(2);
  EXPECT_EQ(delta->stickValue, Vec2(0));
}

TEST_F(PlayersTest, SceneRaysHeedTheRadiusAndPassFrozenReceivers) {
  const auto camera = Spawn(R"({"components": {"Camera": {}}})")->Get<Camera>();
  const auto receiver = Spawn(R"({"position": [0, 0, 5], "components": {
      "BoxCollider": {"size": [4, 4, 0.1]}, "zvTouchReceiver": {"checkRadius": true, "radius": 1}}})")
                            ->Get<zvTouchReceiver>();
  const auto isDrag = [&](float x) {
    // The screen point is projected from a place at the receiver's depth, so x is the distance
    // from the receiver's centre in world units.
    const Vec2 point(camera->WorldToScreen({x, 0, 5}));
    FingerDown(point);
    RunFrames(1);
    zvScreenInput::UpdateReceivers(camera);
    FingerUp(point);
    RunFrames(2);
    return !zvScreenInput::GetDragInstances(camera).IsEmpty();
  };
  EXPECT_FALSE(isDrag(0.5f));
  // 1.5 is inside the box, whose half width is 2, but beyond the radius of 1. The ray hits the
  // collider and the touch still becomes a drag.
  EXPECT_TRUE(isDrag(1.5f));
  receiver->Freeze();
  EXPECT_TRUE(isDrag(0.5f));
}

TEST_F(PlayersTest, APlacementSlidesInFollowsTheScreenAndCanBeHiddenAtOnce) {
  const auto stage = Spawn(R"({"children": [
      {"name": "wide", "position": [1, 0, 0]}, {"name": "tall", "position": [2, 0, 0]}, {"name": "away"},
      {"name": "phone", "components": {"zvPlacementAnimator": {
          "defaultTransform": "../wide", "portaitTransform": "../tall", "hiddenTransform": "../away"}}}]})");
  const auto phone = stage->Find("phone");
  phone->Get<zvPlacementAnimator>()->Show();
  RunSeconds(0.4);
  // Show starts from the hidden place at 0 and heads for 1, and after 0.4 seconds it is about
  // halfway.
  EXPECT_NEAR(phone->Position().x, 0.5f, 0.05f);
  // The screen turns in the middle of the slide, so the animator has to change its target from 1
  // to 2 on the way.
  Screen::SetResolution(480, 800, false);
  RunSeconds(0.5);
  EXPECT_EQ(phone->Position().x, 2);
  // With true the slide is skipped, so one frame is enough to reach 0.
  phone->Get<zvPlacementAnimator>()->Hide(true);
  RunFrames(1);
  EXPECT_EQ(phone->Position().x, 0);
}

}  // namespace
}  // namespace game
