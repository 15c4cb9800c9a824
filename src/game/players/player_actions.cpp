/*
 * Holds the default controls as one table and fills action sets from it. A row ties an action to
 * its keys, mouse parts and pad controls together, and BindDefaults walks the whole table but
 * passes on only the bindings of one kind. The Create methods build an empty set and then run the
 * passes that suit one sort of player. Touch drags stand outside the table and are bound one by
 * one.
 */
#include "game/players/player_actions.h"

namespace game {

ZV_DESCRIBE(zvPlayerActions, "zvPlayers") {}

namespace {

using Actions = zvPlayerActions;
using enum Control;

// One row of the table: an action and the bindings it starts with. Kinds are mixed freely within a
// row, and BindDefaults sorts them out later.
struct DefaultBindings {
  // A pointer to member names the action without needing an object, so one table can serve every
  // set; `actions.*action` turns it into the real action of the set being filled.
  ButtonAction Actions::*action;
  // Each binding is a variant, and the type it holds is what a pass selects by. A row may lack a
  // kind altogether; that pass then adds nothing to the action.
  std::vector<Binding> bindings;
};

// An action gets its key, mouse or pad defaults only through a row here, so a new one needs its
// own row. The same button may stand in several rows: Space and Action1 serve both Jump and
// Submit, and whoever reads the actions picks the one that applies. Some rows leave a kind out:
// Scope has no pad control, and GizmoLock answers to the mouse alone. The vectors are filled while
// the program initialises its globals, in no fixed order between source files, so another file's
// global initialiser must not create a set.
const DefaultBindings kDefaults[] = {
    {&Actions::AnyButton, {Key::Space, Mouse::Left, Action1, Action2, Action3, Action4}},
    {&Actions::Jump, {Key::Space, Action1}},
    {&Actions::Stand, {Key::C, Action2}},
    {&Actions::Fart, {Key::Space, Action1}},
    {&Actions::Tense, {Key::C, Action2}},
    {&Actions::Attack, {Key::F, Action3}},
    {&Actions::FightBlock, {Key::Shift, LeftBumper}},
    {&Actions::Collect, {Key::E, Action4}},
    {&Actions::Holster, {Key::H, Key::K, DPadDown}},
    {&Actions::ActivateRemote, {Key::L, Key::Y, Mouse::Left, RightTrigger}},
    {&Actions::Taunt, {Key::T, Key::I, DPadUp}},
    {&Actions::Strafe, {Mouse::Right, Key::LeftControl, LeftBumper}},
    {&Actions::Zoom, {Mouse::Middle, Key::J, LeftTrigger}},
    {&Actions::Focus, {Mouse::Middle, Key::V, Key::K, RightStickButton}},
    {&Actions::ChangeCamera, {Key::V, DPadLeft}},
    {&Actions::Sprint, {Key::LeftShift, LeftStickButton}},
    {&Actions::Scope, {Key::LeftShift}},
    {&Actions::Slow, {Key::LeftAlt, DPadRight}},
    {&Actions::Shoot, {Mouse::Left, RightTrigger}},
    {&Actions::Throw, {Key::R, RightBumper}},
    {&Actions::Reload, {Mouse::Middle, Key::J, Action3}},
    {&Actions::ForceJump, {Key::C, Action1}},
    {&Actions::Menu, {Key::Escape, Command}},
    {&Actions::Submit, {Key::Space, Key::Return, Action1}},
    {&Actions::Cancel, {Key::C, Action2}},
    {&Actions::SwitchCamera, {Key::V, DPadLeft}},
    {&Actions::ScopeMagnificationToggle, {Key::UpArrow, Key::I, DPadUp}},
    {&Actions::MountedGunShoot, {Mouse::Left, Action3}},
    {&Actions::Accelerate, {Key::W, RightTrigger}},
    {&Actions::Reverse, {Key::S, LeftTrigger}},
    {&Actions::Handbrake, {Key::Space, RightBumper}},
    {&Actions::GetOut, {Key::E, Action4}},
    {&Actions::HeadLights, {Key::L, DPadRight}},
    {&Actions::HazardLights, {Key::I, DPadUp}},
    {&Actions::AirThrust, {Key::W, RightTrigger}},
    {&Actions::AirBrake, {Key::S, LeftTrigger}},
    {&Actions::BMXHop, {Key::Space, Action1}},
    {&Actions::BMXFrontBrake, {Mouse::Left, LeftBumper}},
    {&Actions::BMXBackBrake, {Mouse::Right, RightBumper}},
    {&Actions::BiplaneFlapsUp, {Key::K, DPadDown}},
    {&Actions::BiplaneFlapsDown, {Key::I, DPadUp}},
    {&Actions::GizmoPlace, {Mouse::Left, Action1}},
    {&Actions::GizmoRemove, {Mouse::Right, Action3}},
    {&Actions::GizmoLock, {Mouse::Middle}},
    {&Actions::GizmoReset, {Key::R, LeftStickButton}},
    {&Actions::GizmoResetView, {Key::V, RightStickButton}},
    {&Actions::GrappleRelease, {Mouse::Middle, Key::J, Action3, DPadLeft}},
    {&Actions::GrappleContract, {Mouse::Left, LeftTrigger}},
    {&Actions::GrappleDestroy, {Key::L, DPadRight}},
    {&Actions::GameAndClockA, {Key::A, Key::N, Key::Z, Mouse::Left, Action1, DPadLeft}},
    {&Actions::GameAndClockB, {Key::D, Key::M, Key::X, Mouse::Right, Action2, DPadRight}},
    {&Actions::GameAndClockSelectA, {Key::Digit1, LeftBumper}},
    {&Actions::GameAndClockSelectB, {Key::Digit2, RightBumper}},
    {&Actions::GameAndClockSelectTime, {Key::Digit3, RightStickButton}},
    {&Actions::GameAndClockExit, {Key::Escape, Mouse::Middle, Key::C, Action4}},
    {&Actions::GameAndClockStart, {Mouse::Left, Mouse::Middle, Action3}},
    {&Actions::CharacterSelectReady, {Key::Space, Action1}},
    {&Actions::CharacterSelectBack, {Key::Escape, Key::C, Action2}},
    {&Actions::SelectUp, {Key::UpArrow, Key::I, Key::W, DPadUp}},
    {&Actions::SelectDown, {Key::DownArrow, Key::K, Key::S, DPadDown}},
    {&Actions::SelectLeft, {Key::LeftArrow, Key::J, Key::A, DPadLeft}},
    {&Actions::SelectRight, {Key::RightArrow, Key::L, Key::D, DPadRight}},
    {&Actions::Left, {Key::LeftArrow, Key::A, LeftStickLeft}},
    {&Actions::Right, {Key::RightArrow, Key::D, LeftStickRight}},
    {&Actions::Down, {Key::DownArrow, Key::S, LeftStickDown}},
    {&Actions::Up, {Key::UpArrow, Key::W, LeftStickUp}},
    {&Actions::LookLeft, {Mouse::NegativeX, RightStickLeft}},
    {&Actions::LookRight, {Mouse::PositiveX, RightStickRight}},
    {&Actions::LookDown, {Mouse::NegativeY, RightStickDown}},
    {&Actions::LookUp, {Mouse::PositiveY, RightStickUp}},
    {&Actions::NavigateLeft, {Key::LeftArrow, Key::J, DPadLeft}},
    {&Actions::NavigateRight, {Key::RightArrow, Key::L, DPadRight}},
    {&Actions::NavigateDown, {Key::DownArrow, Key::K, DPadDown}},
    {&Actions::NavigateUp, {Key::UpArrow, Key::I, DPadUp}},
    {&Actions::GizmoLeft, {Mouse::NegativeX, LeftStickLeft}},
    {&Actions::GizmoRight, {Mouse::PositiveX, LeftStickRight}},
    {&Actions::GizmoDown, {Mouse::NegativeY, LeftStickDown}},
    {&Actions::GizmoUp, {Mouse::PositiveY, LeftStickUp}},
    {&Actions::GizmoLookLeft, {Mouse::PositiveX, RightStickLeft}},
    {&Actions::GizmoLookRight, {Mouse::NegativeX, RightStickRight}},
    {&Actions::GizmoLookDown, {Mouse::NegativeY, RightStickDown}},
    {&Actions::GizmoLookUp, {Mouse::PositiveY, RightStickUp}},
    {&Actions::PageLeft, {Key::J, LeftBumper}},
    {&Actions::PageRight, {Key::L, RightBumper}},
    {&Actions::GizmoSpinLeft, {Key::Z, LeftTrigger}},
    {&Actions::GizmoSpinRight, {Key::X, RightTrigger}},
    {&Actions::SteerLeft, {Key::A, LeftStickLeft}},
    {&Actions::SteerRight, {Key::D, LeftStickRight}},
    {&Actions::AscendDown, {Key::Space, Action1}},
    {&Actions::AscendUp, {Key::C, Action2}},
    {&Actions::PitchDown, {Mouse::NegativeY, LeftStickUp}},
    {&Actions::PitchUp, {Mouse::PositiveY, LeftStickDown}},
    {&Actions::YawLeft, {Mouse::NegativeX, LeftTrigger}},
    {&Actions::YawRight, {Mouse::PositiveX, RightTrigger}},
    {&Actions::RollLeft, {Key::LeftArrow, RightStickLeft}},
    {&Actions::RollRight, {Key::RightArrow, RightStickRight}},
    {&Actions::AirBankLeft, {Key::A, RightStickLeft}},
    {&Actions::AirBankRight, {Key::D, RightStickRight}},
    {&Actions::ScopeZoomOut, {Mouse::WheelDown, LeftTrigger}},
    {&Actions::ScopeZoomIn, {Mouse::WheelUp, RightTrigger}},
    {&Actions::ScopePanLeft, {Mouse::PositiveX, RightStickLeft}},
    {&Actions::ScopePanRight, {Mouse::NegativeX, RightStickRight}},
    {&Actions::ScopePanDown, {Mouse::NegativeY, RightStickDown}},
    {&Actions::ScopePanUp, {Mouse::PositiveY, RightStickUp}},
    {&Actions::ScrollDown, {Mouse::WheelDown, RightStickDown}},
    {&Actions::ScrollUp, {Mouse::WheelUp, RightStickUp}},
    {&Actions::CharacterSelectLeft, {Key::J, Key::LeftArrow, DPadLeft}},
    {&Actions::CharacterSelectRight, {Key::L, Key::RightArrow, DPadRight}},
    {&Actions::CharacterSpinLeft, {Key::A, LeftStickLeft}},
    {&Actions::CharacterSpinRight, {Key::D, LeftStickRight}},
    {&Actions::DroneYawLeft, {Mouse::NegativeX, RightStickLeft}},
    {&Actions::DroneYawRight, {Mouse::PositiveX, RightStickRight}},
    {&Actions::DronePitchBack, {Key::S, RightStickDown}},
    {&Actions::DronePitchForward, {Key::W, RightStickUp}},
    {&Actions::DroneRollLeft, {Key::A, RightStickLeft}},
    {&Actions::DroneRollRight, {Key::D, RightStickRight}},
    {&Actions::DroneThrottleDecrease, {Key::Shift, LeftStickDown}},
    {&Actions::DroneThrottleIncrease, {Key::Space, LeftStickUp}},
    {&Actions::DroneSwayDecrease, {Key::A, LeftStickLeft}},
    {&Actions::DroneSwayIncrease, {Key::D, LeftStickRight}},
    {&Actions::DroneHeaveDecrease, {Key::Shift, LeftTrigger}},
    {&Actions::DroneHeaveIncrease, {Key::Space, RightTrigger}},
    {&Actions::DroneSurgeDecrease, {Key::S, LeftStickDown}},
    {&Actions::DroneSurgeIncrease, {Key::W, LeftStickUp}},
    {&Actions::CopterYawLeft, {Mouse::NegativeX, LeftBumper}},
    {&Actions::CopterYawRight, {Mouse::PositiveX, RightBumper}},
    {&Actions::CopterPitchBack, {Key::S, LeftStickDown}},
    {&Actions::CopterPitchForward, {Key::W, LeftStickUp}},
    {&Actions::CopterRollLeft, {Key::A, LeftStickLeft}},
    {&Actions::CopterRollRight, {Key::D, LeftStickRight}},
    {&Actions::CopterThrottleDecrease, {Key::Shift, LeftTrigger}},
    {&Actions::CopterThrottleIncrease, {Key::Space, RightTrigger}},
    {&Actions::BMXPitchBack, {Mouse::NegativeY, LeftStickDown}},
    {&Actions::BMXPitchForward, {Mouse::PositiveX, LeftStickUp}},
    {&Actions::BMXSteerLeft, {Key::A, LeftStickLeft}},
    {&Actions::BMXSteerRight, {Key::D, LeftStickRight}},
    {&Actions::BiplaneYawLeft, {Key::Z, LeftBumper}},
    {&Actions::BiplaneYawRight, {Key::X, RightBumper}},
    {&Actions::BiplanePitchBack, {Key::S, LeftStickDown}},
    {&Actions::BiplanePitchForward, {Key::W, LeftStickUp}},
    {&Actions::BiplaneRollLeft, {Key::A, LeftStickLeft}},
    {&Actions::BiplaneRollRight, {Key::D, LeftStickRight}},
    {&Actions::BiplaneThrottleDecrease, {Key::Shift, LeftTrigger}},
    {&Actions::BiplaneThrottleIncrease, {Key::Space, RightTrigger}},
};

/// Adds those of the defaults that are a `Kind`: a key, a part of the mouse or a pad's control.
template <class Kind>
void BindDefaults(Actions& actions) {
  // Rows are taken by reference, since copying one would copy its vector. Nothing checks for
  // earlier bindings: a second pass of the same kind hands the same ones to Bind again.
  for (const auto& [action, bindings] : kDefaults) {
    for (const Binding& binding : bindings) {
      // For AnyButton, a Key pass binds Space, a Mouse pass the left button and a Control pass
      // Action1 to Action4. Kind must be one of the variant's types, or holds_alternative does not
      // compile.
      if (std::holds_alternative<Kind>(binding)) (actions.*action).Bind(binding);
    }
  }
}

}  // namespace

// Each call makes a separate set, which lives as long as someone shares it. It gets no pad
// controls: Jump has Space but not Action1.
std::shared_ptr<zvPlayerActions> zvPlayerActions::CreateWithKeyboardBindings() {
  const auto actions = std::make_shared<zvPlayerActions>();
  actions->AddKeyboardActions();
  return actions;
}

// Uses the pad part of the table and nothing else: Shoot gets RightTrigger but not the left mouse
// button.
std::shared_ptr<zvPlayerActions> zvPlayerActions::CreateWithJoystickBindings() {
  const auto actions = std::make_shared<zvPlayerActions>();
  actions->AddJoystickActions();
  return actions;
}

// Binds neither keys nor mouse. The set starts as a joystick set and gains the drags, so Look
// answers both to the right stick and to a finger.
std::shared_ptr<zvPlayerActions> zvPlayerActions::CreateWithDefaultBindings() {
  LogInfo("zvPlayerActions :: CREATE UNIVERSAL PLAYER Bindings");
  const auto actions = CreateWithJoystickBindings();
  actions->AddTouchActions();
  return actions;
}

// Makes two passes over the table, keys before mouse, whatever the order within a row: Strafe
// lists the right mouse button first but is bound to LeftControl before it.
void zvPlayerActions::AddKeyboardActions() {
  AddKeyActions();
  BindDefaults<Mouse>(*this);
}

// Actions with no key in their row stay unbound after this, such as Shoot and the four Look
// directions, unless another Add method supplies something.
void zvPlayerActions::AddKeyActions() { BindDefaults<Key>(*this); }

// Control is the pad's type in the variant, so sticks, triggers, bumpers, the D-pad and the
// numbered buttons all come in through this one pass.
void zvPlayerActions::AddJoystickActions() { BindDefaults<Control>(*this); }

// Dragging drives looking and nothing else. The drags join what the four actions already have, so
// on a joystick set LookUp ends up with both RightStickUp and DragUp.
void zvPlayerActions::AddTouchActions() {
  LookUp.Bind(DragUp);
  LookDown.Bind(DragDown);
  LookLeft.Bind(DragLeft);
  LookRight.Bind(DragRight);
}

}  // namespace game
