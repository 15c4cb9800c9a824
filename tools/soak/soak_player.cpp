#include "soak_player.h"

#include "riding.h"

#include <memory>
#include <ranges>

#include "engine/app/screen.h"
#include "engine/input/input_device.h"
#include "engine/navigation/navigation.h"
#include "engine/object/clock.h"
#include "engine/object/world.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/controller_ids.h"
#include "game/avatar/controllers/seated_avatar_controller.h"
#include "game/avatar/detection/avatar_triggers.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_manager.h"
#include "game/core/climbing_surface.h"
#include "game/core/objects/interaction_focus.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_manager.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/player/frog_starter.h"
#include "game/legacy/unlock_shipping_container.h"
#include "game/mechanics/doors/auto_door_trigger.h"
#include "game/mechanics/doors/lifts.h"
#include "game/mechanics/doors/switch.h"
#include "game/mechanics/spawn_points.h"
#include "game/mechanics/travel/teleport.h"
#include "game/npc/bots/perception_manager.h"
#include "game/npc/creatures/mesh_agent.h"
#include "game/npc/creatures/zombie_controller.h"
#include "game/npc/town/npc_light_controller.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/carried/carry_item.h"
#include "game/props/carried/frog_carried_item.h"
#include "game/props/carried/item_placement.h"
#include "game/props/carried/switch_pad.h"
#include "game/props/prop_item.h"
#include "game/ui/ui_display.h"
#include "game/vehicles/car/vehicle_controller.h"
#include "game/weapons/guns/gun_system.h"
#include "game/wraps/worn/wraps_packs.h"
#include "sled.h"
#include "support/visible_text.h"
#include "watch.h"

namespace soak {
namespace {

using game::zvAvatar;
using game::zvPlayer;

constexpr Gesture kHolster{Key::H, Control::DPadDown, "holster"};
constexpr Gesture kStrafe{Key::LeftControl, Control::LeftBumper, "aim", Mouse::Right};
constexpr Gesture kSprint{Key::LeftShift, Control::LeftStickButton, "sprint"};
constexpr Gesture kReverse{Key::S, Control::LeftTrigger, "reverse"};
constexpr Gesture kHorn{Key::F, Control::Action3, "fire"};

/// The two ways to play: a controller lets others join, the touch controls are for one player alone.
constexpr std::string_view kController = "Use Controller";
constexpr std::string_view kTouchControls = "Use Touch Controls";

/// What leads from the first screen into the town, in the menus' own words and in order. A player looks for these
/// first, and for the farthest along first of all, as a page may still show the words that led to it.
constexpr std::string_view kRoad[] = {"APPLY AND CONTINUE",
                                      "Got It :)",
                                      "Press any button or tap to start",
                                      "Play Game",
                                      kController,
                                      kTouchControls,
                                      "Visit Voveriz",
                                      "Tap To Play",
                                      "Jump To Join",
                                      "Choose",
                                      "Join"};
/// The phone's rows that end something: a life, or the stay in the town.
constexpr std::string_view kWaysOut[] = {"Give up", "Respawn", "Unstick", "Leave the town", "Title screen"};

/// The playground's pack booths: each one's open front faces south, and walking in puts its pack on.
constexpr Vec3 kPackBooths[] = {{-42, 0, 92}, {-45, 0, 92}, {-48, 0, 92}};
constexpr float kBoothFront = 3;  ///< Metres south of a booth's middle, clear of it.
/// The playground's shed: its table of weapons along the back, its open front to the south, and the wall that its
/// weapons are aimed at across the yard.
constexpr Vec3 kShedTable{-88, 0, 121.5f};
constexpr Vec3 kShedWall{-88, 1.5f, 110};
/// The shed's walls close it off on the north and west: a frog from elsewhere comes in from the south east.
constexpr Vec3 kBeforeTheShed{-84, 0, 116};
constexpr std::string_view kShedWeapons[] = {"crossbow",    "spear_gun",    "rocket_launcher",
                                             "grapple_gun", "dart_blaster", "love_bow"};
/// Farther than this, over the ground, the playground's and the meadow's things are not worth the walk.
constexpr float kWalkable = 200;
/// Seconds among the worlds of the worlds app, from one to the next, before the frog goes home to the town: long
/// enough for rows of their creatures, short enough to leave most of a run to the town.
constexpr float kWorldsStay = 240;

/// The body of the north meadow's train wagon, which moves along the rails, or none away from the town.
Ref<SceneObject> TrainWagon() {
  const Ref<SceneObject> wagon = World::Get().FindByName("wagon");
  return wagon ? wagon->Find("body") : nullptr;
}

/// The works yard, east of the car park, and its brazier.
constexpr Vec3 kWorks{60, 0, 100};
constexpr float kWorksReach = 25;
/// The promenade between the jetty's boats and the cannon.
constexpr Vec3 kShore{0, 0, -198};
constexpr float kShoreReach = 40;  ///< Over the ground: the catalogue's hut and its desk lie within it.
constexpr Vec3 kBrazier{47, 0, 100};
/// A car within this of a frog, in metres, is the one it sits in.
constexpr float kInTheCar = 4;
/// A townsperson within this, in metres, and this many degrees either side of the bonnet is driven at; the steering
/// is full at this many degrees off.
constexpr float kTownsfolkInSight = 40;
constexpr float kAhead = 60;
constexpr float kFullLock = 30;
/// A car's door, which seats a frog that walks into it, is at its left side this far from its middle; a frog walks
/// up to it from the farther.
constexpr float kBesideTheDoor = 1.2f;
constexpr float kBeforeTheDoor = 2.6f;
constexpr float kBehindTheCar = 3.5f;
/// The crowbar is walked up to from this far north of it; the container's doors from the promenade at this z.
constexpr float kBeforeTheCrowbar = 3.5f;
constexpr float kNorthOfTheDeck = -192;
/// The cars parked in the middle of town stand within this of it, in metres.
constexpr Vec3 kMiddleOfTown{0, 0, -19};
constexpr float kMiddleOfTownReach = 12;
/// The way of a drive through the high street's crowd: past the lamps, over the ring's crossroads, and along the
/// street south of the square; each corner is passed within this.
constexpr Vec3 kDownTheHighStreet[] = {{1.5f, 0, -36}, {0, 0, -60}, {0, 0, -150}};
constexpr float kThere = 6;
/// Drives at the wheel before it gives up going there.
constexpr int kMostDrives = 12;
/// Within this of the brazier, a throw lands on it.
constexpr float kBesideTheBrazier = 2.2f;
/// The fuel drum's rail runs north and south this far either side of its middle; behind the drum, a frog pushes it.
constexpr float kFuelRailMiddle = 92.5f;
constexpr float kFuelRailHalf = 6;
constexpr float kBehindTheDrum = 1.6f;
constexpr float kAtTheDrum = 1.1f;      ///< From the drum's middle, where a frog's Collect reaches its valve.
constexpr float kBesideTheDrum = 2.2f;  ///< Metres to the side of its rail, clear of it.
/// A seat within this of a frog's height is reached at a walk.
constexpr float kAboutAsHigh = 3;

/// Within this, a thing is reached.
constexpr float kReach = 1.3f;
constexpr float kBeforeTheWayIn = 1.6f;  ///< Metres out from the middle of what a frog walks into.
/// Things farther than this are out of sight.
constexpr float kSight = 40;
/// Metres: the town, and the worlds on its ground, from wall to wall.
constexpr float kAcrossTheTown = 500;

bool InTown() { return game::zvSceneNavigator::IsVoverizShire(); }
/// Voveriz under snow, Bloody Voveriz or the sewer: worlds of their own that the phone's worlds app leads to.
bool InAWorld() {
  const std::string scene = game::zvSceneNavigator::ActiveSceneName();
  return game::zvSceneNavigator::IsSnow(scene) || game::zvSceneNavigator::IsBlood(scene) ||
         game::zvSceneNavigator::IsSewer(scene);
}
/// A room that the travel page leads to, whose players are older frogs.
bool InRoom() { return static_cast<bool>(FindInScenes<game::zvFrogStarter>()); }

/// The older frog that the player drives, alive or dead, or none.
Ref<game::zvFrogData> OlderFrogOf(const Ref<zvPlayer>& player) {
  const auto registry = FindInScenes<game::zvDepreciated::zvFrogManager>(Inactive::Include);
  if (!registry) return nullptr;
  for (const auto* list : {&registry->playerFrogs, &registry->deadPlayers}) {
    for (const Ref<game::zvFrogData>& frog : *list) {
      if (frog && frog->player == player) return frog;
    }
  }
  return nullptr;
}

/// The Balance Room's pool: the boardwalk runs across it at z 0, and the stepping stones at x 10 close off the
/// water south of the boardwalk into a west and an east stretch. Under the deck, a frog floats on its south side.
constexpr float kStonesX = 10;

/// Whether one can swim from one point of the pool to the other without climbing out.
bool SameStretch(const Vec3& one, const Vec3& other) {
  const bool north = one.z > 1;
  if (north != (other.z > 1)) return false;
  return north || (one.x < kStonesX) == (other.x < kStonesX);
}

/// A flight of steps out of the pool: in front of its bottom step, past its top on the floor, and the way up it.
struct Flight {
  Vec3 foot;
  Vec3 beyond;
  Vec3 up;
};
constexpr float kFlightHalfWidth = 2;

/// In a room, only water lies below the floor.
bool InTheWater(const Ref<game::zvFrogData>& frog) { return frog->IsSubmerged() || frog->GetLocation().y < -0.1f; }

template <class T>
std::vector<Ref<SceneObject>> OwnersOf() {
  std::vector<Ref<SceneObject>> owners;
  for (const auto& component : FindAllInScenes<T>()) owners.push_back(component->Owner());
  return owners;
}

List<Ref<zvPlayer>> Players() {
  return game::zvPlayerManagement::IsFound() ? game::zvPlayerManagement::Instance()->players : List<Ref<zvPlayer>>{};
}

}  // namespace

/// The stick that walks toward `where`, in the frame of the player's camera.
Vec2 StickToward(const Ref<zvPlayer>& player, const Vec3& from, const Vec3& where) {
  Vec3 ahead = kForward;
  if (const auto camera = game::zvCameraManager::GetAvailableCameraComponentToPlayer(player)) {
    ahead = camera->Owner()->Forward();
  }
  ahead.y = 0;
  if (LengthSquared(ahead) < 1e-6f) ahead = kForward;
  ahead = Normalized(ahead);
  const Vec3 right(ahead.z, 0, -ahead.x);
  Vec3 way = where - from;
  way.y = 0;
  if (LengthSquared(way) < 1e-6f) return Vec2(0);
  way = Normalized(way);
  return Normalized(Vec2(Dot(way, right), Dot(way, ahead)));
}

namespace {

bool Carries(const Ref<zvAvatar>& frog) {
  const auto props = frog->propManager();
  return props && !props->carriedItems().IsEmpty();
}

bool CarriesAGun(const Ref<zvAvatar>& frog) {
  if (!Carries(frog)) return false;
  for (const auto& item : frog->propManager()->carriedItems()) {
    if (item && item->GetInChildren<game::zvGunSystem>()) return true;
  }
  return false;
}

Vec3 Where(const Ref<zvAvatar>& frog) { return frog->controllerManager()->GetCorePosition(); }

/// On a ladder the frog counts as seated, but it is the stick that climbs it, and Jump that lets go.
bool OnALadder(const Ref<zvAvatar>& frog) {
  return frog->controllerManager()->IsControllerActive(game::kClimbingLadderController);
}

/// Metres apart over the ground.
float FlatDistance(const Vec3& one, const Vec3& other) { return Length(Vec3(one.x - other.x, 0, one.z - other.z)); }

/// Whether it is a lit flare that nobody carries.
bool IsFreeFlare(const Ref<game::zvInteraction::zvCarryItem>& item) {
  return item && item->isFlamable && !item->activated;
}

/// A lit flare that nobody carries, or none.
Ref<SceneObject> FreeFlare() {
  for (const auto& item : FindAllInScenes<game::zvInteraction::zvCarryItem>()) {
    if (IsFreeFlare(item)) return item->Owner();
  }
  return nullptr;
}

/// The Balance Room's row of tools, which the flare lies behind: a frog coming from the beds keeps off the bench and
/// the crates, and walks round the row's west end, clear of the switch pads, as a player would.
constexpr float kToolRowZ = -28;
constexpr float kToolRowWestX = 22;
constexpr Vec3 kOffTheBeds{30, 0, 14};
constexpr Vec3 kWestOfThePads{22, 0, -14};
constexpr Vec3 kBehindTheRow{21, 0, -31};

/// The way from where a frog is to the west end of the switch pads, round what stands between.
std::vector<Vec3> WayToTheTools(const Vec3& from) {
  std::vector<Vec3> way;
  if (from.x > kOffTheBeds.x + 6 && from.z > kOffTheBeds.z + 4) way.push_back(kOffTheBeds);
  if (from.x > kWestOfThePads.x && from.z > kWestOfThePads.z) way.push_back(kWestOfThePads);
  return way;
}

/// Where the avatar is while it walks on its own feet.
std::function<std::optional<Vec3>()> WalkingAvatar(const Ref<zvAvatar>& frog) {
  return [frog]() -> std::optional<Vec3> {
    if (!frog || frog->isLimp() || frog->isSeated()) return std::nullopt;
    return Where(frog);
  };
}

/// Where the older frog is while it walks free.
std::function<std::optional<Vec3>()> WalkingOlderFrog(const Ref<game::zvFrogData>& frog) {
  return [frog]() -> std::optional<Vec3> {
    if (!frog || frog->isKilled || frog->IsLocked() || frog->GetMovementState() != game::zvFrogMovementState::WALKING) {
      return std::nullopt;
    }
    return frog->GetLocation();
  };
}

}  // namespace

void SoakPlayer::Begin() {
  _hands.Plug(Hand::FirstPad);
  _hands.Plug(Hand::SecondPad);
}

void SoakPlayer::End() {
  _hands.LetGo();
  _hands.UnplugAll();
}

void SoakPlayer::Act() {
  if (_hands.Tick()) return;
  if (PlanTheWayOffTheIsland()) return;
  if (InRoom()) {
    _roomReached = true;
    return PlanRoom();
  }
  if (AtTheParty()) return PlanParty();
  if (!InTown() && !InAWorld() && !AwayInAWorld() && !OnTheIsland()) return PlanMenus();
  // With several players, it plays as any of those whose hands are still on the game. The universal player, who
  // hears every pad, is told of every pad that goes, but keeps the keys and the screen.
  std::vector<Ref<zvPlayer>> playing;
  for (const Ref<zvPlayer>& someone : Players()) {
    if (!someone || !someone->hasAvatar()) continue;
    if (!someone->disconnected || game::zvPlayerManagement::IsUniversalPlayer(someone)) playing.push_back(someone);
  }
  if (playing.empty()) return PlanJoining();
  const Ref<zvPlayer> player = playing[_hands.Number(0, static_cast<int>(playing.size()) - 1)];
  const Ref<zvAvatar> frog = player->avatar;
  if (game::zvUIDisplay::IsPhoneOpen(player)) return PlanPhone(player);
  if (frog->isSeated()) {
    if (InTheCannon(frog)) return FireTheCannon(player);
    if (OnALadder(frog)) return PlanClimbing(player);
    if (Flies(frog)) return PlanFlying(player);
    return RideOf(frog) ? PlanRiding(player) : PlanDriving(player);
  }
  // Looking at what it holds, it looks up again before long, wherever it is.
  const auto controllers = frog->hasControllerManager ? frog->controllerManager() : nullptr;
  if (controllers && controllers->IsControllerActive(game::kExamineController) && _hands.Chance(0.3)) {
    _hands.Press(HandOf(player), kLookUp);
    _hands.ThenWait(_hands.Uniform(0.3, 1));
    return;
  }
  if (AwayInAWorld() && !frog->isDead() && !frog->isHidden()) return PlanAway(player, frog);
  if (OnTheIsland() && !frog->isDead() && !frog->isHidden() && _hands.Chance(0.6)) return PlayTheIsland(player, frog);
  PlanOnFoot(player, frog);
}

void SoakPlayer::PlanMenus() {
  if (PlanTheWayToTheParty()) return;
  // Anything on the screen but the main menu's "QUIT THE GAME", which would end the game rather than play it.
  std::vector<VisibleText> texts = VisibleTexts();
  std::erase_if(texts, [](const VisibleText& seen) { return IsTheQuitButton(seen.text); });
  // On that menu's QUIT page, Submit or a tap on its row would end it: the hand turns the page instead.
  const bool onTheQuitPage = OnTheQuitPage();
  std::optional<VisibleText> road;
  for (const std::string_view text : std::views::reverse(kRoad)) {
    if (const auto seen = FindText(text)) {
      road = seen;
      break;
    }
  }
  // Either way to play, by turns: a controller first, which others may join.
  const bool waysToPlay = road && road->text == kTouchControls;
  if (waysToPlay && _controllerNext) {
    if (const auto seen = FindText(kController)) road = seen;
  }
  const double wander = _traveller ? 0 : 1;
  switch (_hands.Pick({road ? 60.0 : 0.0, texts.empty() ? 0.0 : 15 * wander, 15, 5 * wander, wander})) {
    case 0:
      TapOrClick(road->pixels.Center());
      if (waysToPlay) _controllerNext = !_controllerNext;
      break;
    case 1: TapOrClick(texts[_hands.Number(0, static_cast<int>(texts.size()) - 1)].pixels.Center()); break;
    case 2: {
      _hand = ChooseHand(1, 1, 0);
      static constexpr Gesture kMenuKeys[] = {kUp, kDown, kLeft, kRight, kSubmit, kSubmit, kCancel};
      const Gesture& key = kMenuKeys[_hands.Number(0, static_cast<int>(std::size(kMenuKeys)) - 1)];
      _hands.Press(_hand, onTheQuitPage && key.key == kSubmit.key ? kLeft : key);
      break;
    }
    case 3:
      if (onTheQuitPage) {
        _hands.Press(ChooseHand(1, 1, 0), kLeft);
      } else {
        _hands.Tap(Vec2(_hands.Uniform(0, Screen::Size().x), _hands.Uniform(0, Screen::Size().y)));
      }
      break;
    default: _hands.Press(Hand::Keys, {Key::Escape, Control::Back, ""}); break;
  }
  _hands.ThenWait(_hands.Uniform(0.2, 1.5));
}

void SoakPlayer::PlanJoining() {
  // Someone whose pad came out plugs it in again to get back into the game.
  const bool padOut = !_hands.IsPlugged(Hand::FirstPad) || !_hands.IsPlugged(Hand::SecondPad);
  switch (_hands.Pick({5, 3, 1, padOut && !_traveller ? 2.0 : 0.0})) {
    case 0: _hands.Press(ChooseHand(4, 2, 0), kJump); break;
    case 1: PlanMenus(); return;
    case 2: _hands.Press(ChooseHand(1, 1, 0), kCollect); break;
    default:
      _hands.ThenDo([this] { _hands.Plug(_hands.IsPlugged(Hand::FirstPad) ? Hand::SecondPad : Hand::FirstPad); });
      break;
  }
  _hands.ThenWait(_hands.Uniform(0.5, 2));
}

void SoakPlayer::PlanPhone(const Ref<zvPlayer>& player) {
  if (_toAWorld) {
    static constexpr std::string_view kWorlds[] = {"Voveriz under snow", "Bloody Voveriz", "The sewer"};
    if (const auto world = FindText(kWorlds[*_toAWorld])) {
      _toAWorld.reset();
      TapOrClick(world->pixels.Center());
      _hands.ThenWait(1);
      return;
    }
    if (const auto app = FindText("Worlds")) {
      TapOrClick(app->pixels.Center());
      _hands.ThenWait(0.8);
      return;
    }
    _toAWorld.reset();
  }
  // Mostly with the hand that opened it, but now and then with another of its player's.
  if (_hands.Chance(0.2) || !IsHandOf(player, _hand)) _hand = HandOf(player);
  if (_hand == Hand::Fingers) {
    std::optional<VisibleText> out;
    for (const std::string_view text : kWaysOut) {
      if (const auto seen = FindText(text); seen && _hands.Chance(0.3)) out = seen;
    }
    // Anything on the screen but "Quit the game", which would end the game rather than play it.
    std::vector<VisibleText> texts = VisibleTexts();
    std::erase_if(texts, [](const VisibleText& seen) { return IsTheQuitButton(seen.text); });
    if (out) {
      _hands.Tap(out->pixels.Center());
    } else if (!texts.empty() && _hands.Chance(0.8)) {
      _hands.Tap(texts[_hands.Number(0, static_cast<int>(texts.size()) - 1)].pixels.Center());
    } else {
      _hands.Press(Hand::Fingers, kMenu);
    }
    _hands.ThenWait(_hands.Uniform(0.3, 1.5));
    return;
  }
  const auto steps = [&](const Gesture& gesture, int count) {
    for (int step = 0; step < count; ++step) {
      PressOnThePhone(player, gesture);
      _hands.ThenWait(0.1);
    }
  };
  switch (_traveller || _toTheParty ? 2 : _hands.Pick({4, 3, InRoom() ? 0.0 : 2.0, 3, 2, InRoom() ? 6.0 : 2.0})) {
    case 0:  // Wanders over the pages.
      for (int step = _hands.Number(2, 8); step > 0; --step) {
        static constexpr Gesture kPhoneKeys[] = {kUp, kDown, kDown, kLeft, kRight, kSubmit, kCancel};
        PressOnThePhone(player, kPhoneKeys[_hands.Number(0, static_cast<int>(std::size(kPhoneKeys)) - 1)]);
        _hands.ThenWait(_hands.Uniform(0.2, 0.8));
      }
      break;
    case 1:  // Back to the game.
      _hands.Press(_hand, _hands.Chance(0.5) ? kMenu : kCancel);
      break;
    case 2:  // Leaves the town from the main menu's last row.
      steps(kSubmit, 1);
      _hands.ThenWait(0.4);
      steps(kUp, 9);
      steps(kDown, 9);
      steps(kSubmit, 1);
      _hands.ThenWait(0.5);
      steps(kSubmit, 1);
      break;
    case 3:  // From the stuck page: unstick, respawn or give up.
      steps(kRight, 1);
      steps(kSubmit, 1);
      _hands.ThenWait(0.4);
      steps(kDown, _hands.Number(0, 2));
      steps(kSubmit, 1);
      break;
    case 4:  // Looks about the home page, and goes back to the game.
      steps(kRight, _hands.Number(0, 2));
      steps(kUp, _hands.Number(0, 2));
      steps(kCancel, 1);
      break;
    default:  // Travels: from the town to the room, and back.
      TravelTo(InRoom() ? kTown : kRoom);
      break;
  }
  _hands.ThenWait(_hands.Uniform(0.3, 1));
}

void SoakPlayer::PlanDriving(const Ref<zvPlayer>& player) {
  _hand = HandOf(player);
  const Ref<SceneObject> car = CarOf(player);
  // On a drive down the high street: on till the car is there, or has tried long enough.
  if (!_driveTo.empty() && (!InTown() || !car || ++_drives > kMostDrives)) {
    fmt::print("soak: from the drive down the high street after {} drives, the car at {}\n", _drives,
               car ? fmt::format("{}", car->Position()) : "none");
    _driveTo.clear();
  }
  const bool driveTo = !_driveTo.empty();
  const double seconds = driveTo ? _hands.Uniform(3, 8) : _hands.Uniform(1, 6);
  const bool back = !driveTo && _hands.Chance(0.2);
  const float steer = static_cast<float>(_hands.Uniform(-1, 1));
  const Hand hand = _hand;
  // On the keys the pedals are the walking keys ahead and back, which the stick's push would let go of.
  const Vec2 push(steer, hand == Hand::Keys ? (back ? -1.f : 1.f) : 0.f);
  // Mostly, in the town, at the nearest townsperson standing ahead within sight, steering as it walks; else on
  // toward the drive's next corner. On the way to the high street's crowd, only once in its street.
  const Ref<game::zvNPCLightController> townsperson =
      car && !back && InTown() && _driveTo.size() <= 1 && _hands.Chance(0.7) ? TownspersonAhead(car) : nullptr;
  _hands.Hold(hand, back ? kReverse : kAccelerate);
  _hands.Then([this, hand, push, car, townsperson, driveTo, frames = static_cast<int>(seconds * 60)]() mutable {
    Vec2 now = push;
    std::optional<Vec3> toward;
    if (car) {
      while (!_driveTo.empty() && FlatDistance(car->Position(), _driveTo.front()) < kThere) {
        _driveTo.erase(_driveTo.begin());
        if (_driveTo.empty()) fmt::print("soak: down the high street in {} drives\n", _drives);
      }
      if (!_driveTo.empty()) toward = _driveTo.front();
    }
    if (townsperson && !townsperson->IsRagdoll()) toward = townsperson->GetLocation();
    if (car && toward) {
      const float off =
          SignedAngle(car->Forward() * Vec3(1, 0, 1), (*toward - car->Position()) * Vec3(1, 0, 1), engine::kUp);
      now.x = std::clamp(off / kFullLock, -1.f, 1.f);
    }
    if (hand != Hand::Fingers) _hands.Push(hand, now);
    return --frames > 0;
  });
  _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
  _hands.Release(hand, back ? kReverse : kAccelerate);
  switch (_hands.Pick({5, 1, driveTo ? 0.0 : 1.0})) {
    case 0: break;
    case 1: _hands.Press(hand, kHorn); break;
    default: OpenPhone(); return;
  }
  if (!driveTo && _hands.Chance(0.5)) _hands.Press(hand, kGetOut);
  _hands.ThenWait(_hands.Uniform(0.2, 1));
}

Ref<SceneObject> SoakPlayer::CarOf(const Ref<zvPlayer>& player) {
  const Ref<zvAvatar> frog = player && player->hasAvatar() ? player->avatar : nullptr;
  if (!frog) return nullptr;
  const Vec3 at = frog->controllerManager()->GetCorePosition();
  Ref<SceneObject> nearest;
  for (const auto& car : FindAllInScenes<game::VehicleController>()) {
    if (Distance(car->Owner()->Position(), at) < kInTheCar &&
        (!nearest || Distance(car->Owner()->Position(), at) < Distance(nearest->Position(), at))) {
      nearest = car->Owner();
    }
  }
  return nearest;
}

Ref<game::zvNPCLightController> SoakPlayer::TownspersonAhead(const Ref<SceneObject>& car) {
  Ref<game::zvNPCLightController> nearest;
  float nearestAt = kTownsfolkInSight;
  for (const auto& townsperson : FindAllInScenes<game::zvNPCLightController>()) {
    if (townsperson->IsRagdoll()) continue;
    const Vec3 toIt = (townsperson->GetLocation() - car->Position()) * Vec3(1, 0, 1);
    const float off = std::abs(SignedAngle(car->Forward() * Vec3(1, 0, 1), toIt, engine::kUp));
    if (off < kAhead && Length(toIt) < nearestAt) {
      nearest = townsperson;
      nearestAt = Length(toIt);
    }
  }
  return nearest;
}

void SoakPlayer::PlanClimbing(const Ref<zvPlayer>& player) {
  _hand = HandOf(player);
  const Hand hand = _hand;
  // The touch controls of a ladder have no Sprint: on the screen it is climbed at a walk, and never slid.
  const bool sprints = hand != Hand::Fingers && _hands.Chance(0.3);
  const size_t pick = _hands.Pick({5, 3, sprints ? 1.0 : 0.0, 2, 1});
  switch (pick) {
    case 0:    // Up, a little aslant now and then, to the top or part of the way...
    case 1: {  // ...or down, to the foot or part of the way.
      const Vec2 stick(static_cast<float>(_hands.Uniform(-0.3, 0.3)), pick == 0 ? 1.f : -1.f);
      if (sprints) _hands.Hold(hand, kSprint);
      _hands.Then([this, hand, stick, frames = static_cast<int>(_hands.Uniform(1, 8) * 60)]() mutable {
        _hands.Push(hand, stick);
        return --frames > 0;
      });
      _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
      if (sprints) _hands.Release(hand, kSprint);
      break;
    }
    case 2:  // Sprint with the stick down slides, and off the foot limp.
      _hands.Hold(hand, kSprint);
      _hands.Then([this, hand, frames = static_cast<int>(_hands.Uniform(0.5, 4) * 60)]() mutable {
        _hands.Push(hand, Vec2(0, -1));
        return --frames > 0;
      });
      _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
      _hands.Release(hand, kSprint);
      break;
    case 3: _hands.Press(hand, kJump); break;  // Lets go, once it has held on a while.
    default: _hands.ThenWait(_hands.Uniform(0.5, 3)); break;
  }
  _hands.ThenWait(_hands.Uniform(0.2, 1));
}

void SoakPlayer::PlanOnFoot(const Ref<zvPlayer>& player, const Ref<zvAvatar>& frog) {
  if (frog->isDead() || frog->isHidden()) {
    // Waits to be brought back, pressing what people press meanwhile.
    if (_hands.Chance(0.5)) _hands.Press(ChooseHand(2, 1, 1), kJump);
    _hands.ThenWait(_hands.Uniform(0.5, 2));
    return;
  }
  _hand = HandOf(player);
  if (_traveller) {
    _hands.ThenWait(2);
    return OpenPhone();
  }
  if (frog->isLimp()) {
    // Rolls about a little and gets up, or, lying where it cannot, takes the phone's way out.
    switch (_hands.Pick({6, 3, 1})) {
      case 0: break;
      case 1: Walk(); break;
      default: return OpenPhone();
    }
    _hands.Press(_hand, kStand);
    _hands.ThenWait(_hands.Uniform(0.3, 1.5));
    return;
  }
  if (InAWorld()) {
    const std::string world = game::zvSceneNavigator::ActiveSceneName();
    if (world != _lastWorld) ++_worldVisits;
    _lastWorld = world;
    if (_inTheWorldsSince < 0) _inTheWorldsSince = Clock::Now();
  } else if (InTown()) {
    _lastWorld.clear();
    _inTheWorldsSince = -1;
  }
  if (!OnTheIsland()) _onTheIslandSince = -1;
  const bool homeFromTheWorlds = InAWorld() && Clock::Now() - _inTheWorldsSince > kWorldsStay;
  // Home from a trip made for the mystery toilet's sake, or in the yard by the phone: to the bowl or the plunger first
  // (yard_use.cpp).
  if (InTown() && (_toTheBowl || _yardStepNext || ToThePlungerFirst())) return ClimbOrFlush(player, frog);
  const bool carries = Carries(frog);
  const bool armed = CarriesAGun(frog);
  switch (_hands.Pick({20,
                       14,
                       8,
                       10,
                       carries ? 6.0 : 0.0,
                       armed ? 14.0 : 0.0,
                       carries ? 3.0 : 0.0,
                       4,
                       4,
                       2,
                       2,
                       3,
                       InTown()            ? RoomWeight()
                       : homeFromTheWorlds ? 400.0
                                           : 6.0,
                       4,
                       FlatDistance(Where(frog), kPackBooths[1]) < kWalkable ? 10.0 : 0.0,
                       FlatDistance(Where(frog), kShedTable) < kWalkable ? 8.0 : 0.0,
                       TrainWagon() && FlatDistance(Where(frog), TrainWagon()->Position()) < kWalkable ? 8.0 : 0.0,
                       FlatDistance(Where(frog), kYard) < kWalkable ? 24.0 : 0.0,
                       FlatDistance(Where(frog), kWorks) < kWalkable ? 10.0 : 0.0,
                       FlatDistance(Where(frog), kWorks) < kWalkable ? 10.0 : 0.0,
                       SledWeight(Where(frog)),
                       18,
                       FlatDistance(Where(frog), kWorks) < kWorksReach ? 24.0 : 8.0,
                       InTown() ? ViewerWeight() : 10.0,
                       FlatDistance(Where(frog), kShore) < kWalkable ? 24.0
                       : InTown()                                    ? 16.0
                                                                     : 0.0,
                       InTown()     ? QuarterWeight()
                       : InAWorld() ? 8.0
                                    : 0.0,
                       InTown() ? ContainerWeight(FlatDistance(Where(frog), kShore) < kWalkable) : 0.0,
                       InTown() ? WorldsWeight() : 0.0,
                       InAWorld() ? (homeFromTheWorlds ? 8.0 : 400.0) : 0.0,
                       InTown() ? HandheldWeight(Where(frog)) : 0.0,
                       FlatDistance(Where(frog), kWorks) < kWalkable ? StationWeight() : 0.0,
                       InTown() ? TownLifeWeight() : 0.0,
                       InTown() ? CatalogueWeight(FlatDistance(Where(frog), kShore) < kShoreReach) : 0.0,
                       InTown() ? YardHandsWeight(FlatDistance(Where(frog), kYard) < kYardReach) : 0.0,
                       InTown() ? 24.0 : 0.0,
                       InTown() ? TrailWeight(FlatDistance(Where(frog), kWorks) < kWalkable) : 0.0,
                       10,
                       InTown() ? 10.0 : 0.0,
                       InTown() || InAWorld() ? IslandWeight() : 0.0,
                       InTown() ? RaceTracksWeight() : 0.0,
                       InTown() ? FlightsWeight() : 0.0,  // 40: to fly at the flight school or on the Moon.
                       0,
                       0,
                       0,
                       0,
                       0,                                 // 41-45: the other clusters' hands.
                       InTown() ? EggHuntWeight() : 0.0,  // 46: an egg hunt.
                       InTown() ? BellWeight() : 0.0,     // 47: the tower's bell.
                       InTown() ? ToiletWeight(FlatDistance(Where(frog), kYard) < kYardReach) : 0.0})) {  // 48
    case 0: Walk(); break;
    case 1: {
      std::vector<Ref<SceneObject>> props;
      for (const auto& prop : FindAllInScenes<game::zvPropItem>()) {
        if (!carries || !frog->propManager()->carriedItems().Contains(prop)) props.push_back(prop->Owner());
      }
      GoTo(player, WalkingAvatar(frog), props, kCollect);
      break;
    }
    case 2: GoToAGun(player, frog); break;
    case 3: {
      std::vector<Ref<SceneObject>> cars;
      for (const auto& car : FindAllInScenes<game::VehicleController>()) cars.push_back(car->Owner());
      GoTo(player, WalkingAvatar(frog), cars, std::nullopt);
      break;
    }
    case 4: _hands.Press(_hand, kThrow, _hands.Uniform(0.1, 1)); break;
    case 5: Shoot(); break;
    case 6: _hands.Press(_hand, kHolster); break;
    case 7: Fall(); break;
    case 8: OpenPhone(); break;
    case 9: UnplugOrPlug(); break;
    case 10: _hands.Press(_hand, kAttack); break;
    case 11: _hands.ThenWait(_hands.Uniform(0.5, 3)); break;
    case 13: {
      // Over to one of the playground's bouncers, and a jump on it.
      std::vector<Ref<SceneObject>> bouncers;
      for (const std::string_view name : {"trampoline", "bouncy castle", "mattress pile", "rubber floor"}) {
        if (const Ref<SceneObject> bouncer = World::Get().FindByName(name)) bouncers.push_back(bouncer);
      }
      GoToTheNearest(player, WalkingAvatar(frog), bouncers, kJump);
      break;
    }
    case 14: TakeAPack(player, frog); break;
    case 15: FireInTheShed(player, frog); break;
    case 16: RideTheTrain(player, frog); break;
    case 17: UseTheYard(player, frog); break;
    case 18: FeedTheBrazier(player, frog); break;
    case 19: UseTheYard(player, frog, kWorks, kWorksReach); break;  // A valve, a lever, a pad of the works yard.
    case 20: RideTheSled(player, WalkingAvatar(frog)); break;
    case 21: GoRiding(player, frog); break;
    case 22: PourFuel(player, frog); break;
    case 23: SitOnAViewer(player, frog); break;
    case 24: GoOnTheWater(player, frog); break;
    case 25: VisitAQuarter(player, frog); break;
    case 26: OpenTheContainer(player, frog); break;
    case 27:  // To Voveriz under snow, Bloody Voveriz or the sewer, by the phone's worlds app.
      ++_worldTries;
      OpenPhone();
      // By the phone's keys, or by the mouse or a finger on its icon and then on the world's name (PlanPhone).
      if (_hands.Chance(0.5)) {
        VisitAWorld(_hands.Number(0, 2));
      } else {
        _toAWorld = _hands.Number(0, 2);
      }
      _hands.ThenWait(1);
      break;
    case 28: FellACreature(player, frog); break;  // A snowman, a skeleton or a zombie (wild.cpp).
    case 29: PlayAHandheld(player, frog); break;
    case 30: GoThroughAStationDoor(player, frog); break;  // The old station by the car park (station.cpp).
    case 31: VisitTownLife(player, frog); break;
    case 32: UseTheCatalogue(player, frog); break;  // The desk, the terminals and the spawner on the beach.
    case 33: ClimbOrFlush(player, frog); break;     // The ladder, a bench, the plunger, the bowl (yard_use.cpp).
    case 34: PlayWithTheToys(player, frog); break;  // A pack, the shed, a bouncer or the train (toys.cpp).
    case 35: LightATrail(player, frog); break;      // Alight from the brazier, onto the fuel trail (fire.cpp).
    case 36:  // Rounds at a shark, a zombie, a breakable (rounds.cpp); a gun first.
      armed ? ShootWhatHearsRounds(player, frog) : GoToAGun(player, frog);
      break;
    case 37: GoToTheParty(); break;                   // Two pads in party mode, and back (party.cpp).
    case 38: PlayTheIsland(player, frog); break;      // To Game Island by the travel page (island.cpp).
    case 39: GoToTheRaceTracks(player, frog); break;  // To drive the older cars (race_tracks.cpp).
    case 40: GoToFly(player); break;                  // The travel page's flight school or Moon (flights.cpp).
    case 46: StartAnEggHunt(player, frog); break;     // The egg stall's pad by the park gate (wild.cpp).
    case 47: RingTheBell(player, frog); break;        // On the tower's roof, up its fire escape (bell.cpp).
    case 48: UseAToilet(player, frog); break;         // In and out of the yard's toilets (toilets.cpp).
    default:  // Off by the phone: to the room, the flight school or the Moon, or to one of the other worlds.
      OpenPhone();
      if (InAWorld() && (homeFromTheWorlds || _hands.Chance(0.5))) {
        TravelTo(kTown);
      } else {
        // The Balance Room, the flight school or the Moon; the room first.
        if (InTown()) ++_roomTries;
        TravelTo(_roomReached ? std::array{kRoom, kRoom, kFlightSchool, kMoon}[_hands.Number(0, 3)] : kRoom);
      }
      _hands.ThenWait(1);
      break;
  }
}

void SoakPlayer::VisitAQuarter(const Ref<zvPlayer>& player, const Ref<zvAvatar>& frog) {
  const auto where = WalkingAvatar(frog);
  const std::optional<Vec3> from = where();
  // Now and then from the middle of town by one of the cars parked there, down the high street through its crowd.
  std::vector<Ref<SceneObject>> cars;
  for (const auto& car : FindAllInScenes<game::VehicleController>()) {
    // Those that face south, down the road to the high street.
    if (from && FlatDistance(car->Owner()->Position(), kMiddleOfTown) < kMiddleOfTownReach &&
        car->Owner()->Forward().z < -0.5f) {
      cars.push_back(car->Owner());
    }
  }
  const int tries = InTown() ? _quarterTries++ : 1;
  if (from && !cars.empty() && FlatDistance(*from, kMiddleOfTown) < kWalkable && (tries == 0 || _hands.Chance(0.5))) {
    const Ref<SceneObject> car = *std::ranges::min_element(
        cars, {}, [&](const Ref<SceneObject>& each) { return FlatDistance(each->Position(), *from); });
    fmt::print("soak: to drive down the high street, from {} by the car at {}\n", *from, car->Position());
    _driveTo.assign(std::begin(kDownTheHighStreet), std::end(kDownTheHighStreet));
    _drives = 0;
    // Up beside its door, and into it, which seats the frog.
    const Vec3 door = car->Position() - car->Right() * kBesideTheDoor;
    const Vec3 before = car->Position() - car->Right() * kBeforeTheDoor;
    const auto lost = std::make_shared<bool>(false);
    // Round by its boot, which a frog that comes from its other side would otherwise walk into.
    const Vec3 behind = before - car->Forward() * kBehindTheCar;
    WalkTheWay(player, where, behind, 0.6f, lost);
    WalkThrough(player, where, {before, door}, 0.3f, lost);
    _hands.ThenWait(1);
    return;
  }
  // Each in turn at first, then any.
  const int count = static_cast<int>(std::size(kQuarters));
  const Vec3 quarter = kQuarters[tries <= count ? (tries + count - 1) % count : _hands.Number(0, count - 1)];
  const auto lost = std::make_shared<bool>(false);
  // Into the crowd, and a look about it.
  WalkTheWay(player, where, quarter, 3, lost);
  _hands.ThenWait(_hands.Uniform(2, 8));
}

double SoakPlayer::QuarterWeight() const {
  constexpr int kEagerTries = 4;
  return _quarterTries < kEagerTries ? 120 : 14;
}

double SoakPlayer::RoomWeight() const {
  constexpr int kMostTries = 4;
  return !_roomReached && _roomTries < kMostTries ? 30 : 6;
}

double SoakPlayer::ContainerWeight(bool nearTheShore) const {
  constexpr int kMostTries = 4;
  const Ref<SceneObject> container = World::Get().FindByName("shipping container");
  const Ref<game::zvUnlockShippingContainer> lock =
      container ? container->GetInChildren<game::zvUnlockShippingContainer>(Inactive::Include) : nullptr;
  if (lock && lock->isLocked && _containerTries < kMostTries) return 60;
  return nearTheShore ? 4 : 0;
}

void SoakPlayer::OpenTheContainer(const Ref<zvPlayer>& player, const Ref<zvAvatar>& frog) {
  const Ref<SceneObject> crowbar = World::Get().FindByName("crowbar");
  const Ref<SceneObject> container = World::Get().FindByName("shipping container");
  const Ref<game::zvUnlockShippingContainer> lock =
      container ? container->GetInChildren<game::zvUnlockShippingContainer>(Inactive::Include) : nullptr;
  const auto where = WalkingAvatar(frog);
  if (!crowbar || !lock || !where()) return Walk();
  ++_containerTries;
  fmt::print("soak: to the shipping container from {}\n", *where());
  const auto lost = std::make_shared<bool>(false);
  if (!Carries(frog)) {
    // Up to the crowbar from its north side, and Collect once the idea bulb shows it in view.
    WalkTheWay(player, where, crowbar->Position() + Vec3(0, 0, kBeforeTheCrowbar), 0.6f, lost);
    UpToAndCollect(player, where, crowbar, lost);
    _hands.ThenDo([this, frog, crowbar] {
      fmt::print("soak: at the crowbar, {}, the frog at {}, the crowbar at {}\n",
                 frog && Carries(frog) ? "carrying it" : "empty-handed",
                 frog ? fmt::format("{}", frog->controllerManager()->GetCorePosition()) : "gone",
                 crowbar ? fmt::format("{}", crowbar->Position()) : "gone");
    });
  }
  // Before its doors, which face west, from the promenade's north side (south of it, the jetty's deck stands in the
  // way), and a throw at them.
  const Vec3 doors = lock->Owner()->Position();
  WalkTheWay(player, where, Vec3(doors.x - 4, 0, kNorthOfTheDeck), 0.8f, lost);
  WalkThrough(player, where, {Vec3(doors.x - 4.5f, 0, doors.z), Vec3(doors.x - 3.5f, 0, doors.z)}, 0.4f, lost);
  _hands.Press(_hand, kThrow);
  _hands.ThenWait(_hands.Uniform(3, 10));
  _hands.ThenDo([this, frog, lock, lost] {
    fmt::print("soak: from the shipping container, {}{}, the frog at {}{}\n", lock && !lock->isLocked ? "open" : "shut",
               *lost ? ", lost on the way" : "",
               frog ? fmt::format("{}", frog->controllerManager()->GetCorePosition()) : "gone",
               frog && Carries(frog) ? ", carrying" : "");
  });
}

void SoakPlayer::TakeAPack(const Ref<zvPlayer>& player, const Ref<zvAvatar>& frog, std::optional<int> which) {
  const Vec3 booth = kPackBooths[which ? *which : _hands.Number(0, static_cast<int>(std::size(kPackBooths)) - 1)];
  const Vec3 front = booth + Vec3(0, 0, -kBoothFront);
  const auto where = WalkingAvatar(frog);
  const auto lost = std::make_shared<bool>(false);
  const Hand hand = _hand;
  if (Carries(frog)) {
    _hands.Press(hand, kThrow);
    _hands.ThenWait(0.7);
  }
  // Up to its front, in, and out again once a pack is on; a frog that already wears that booth's pack is out at once.
  WalkTheWay(player, where, front, 0.6f, lost);
  WalkThrough(player, where, {booth}, 0.6f, lost);
  WalkThrough(player, where, {front}, 0.8f, lost);
  _hands.Then([this, frog, lost] {
    if (!*lost && frog) FlyThePack(frog);
    return false;
  });
}

void SoakPlayer::UseTheYard(const Ref<zvPlayer>& player, const Ref<zvAvatar>& frog, std::optional<Vec3> around,
                            float reach) {
  // What a frog walks into, presses, sits on or climbs: anything that offers itself to Collect, what takes a frog
  // that walks in, doors, lifts and teleports.
  // Each kind is as likely as another, so that the one ladder is not lost among the many seats and switches.
  std::vector<std::vector<Ref<SceneObject>>> kinds(6);
  for (const auto& focus : FindAllInScenes<game::zvInteractionFocus>()) {
    kinds[focus.Is<game::zvClimbingSurface>() ? 0 : 1].push_back(focus->Owner());
  }
  for (const auto& trigger : FindAllInScenes<game::zvTriggerAvatarController>()) kinds[2].push_back(trigger->Owner());
  for (const auto& door : FindAllInScenes<game::zvAutoDoorBase>()) kinds[3].push_back(door->Owner());
  for (const auto& lift : FindAllInScenes<game::zvLift>()) {
    if (lift->platform) kinds[4].push_back(lift->platform);
  }
  for (const auto& teleport : FindAllInScenes<game::zvTeleport>()) kinds[5].push_back(teleport->Owner());
  const auto where = WalkingAvatar(frog);
  const std::optional<Vec3> from = where();
  // In the yard or the works yard, the next thing is mostly one near by.
  const bool inTheYard = from &&
                         (FlatDistance(*from, kYard) < kYardReach || FlatDistance(*from, kWorks) < kWorksReach) &&
                         _hands.Chance(0.8);
  for (auto& things : kinds) {
    std::erase_if(things, [&](const Ref<SceneObject>& thing) {
      return !thing || !thing->IsActive() || !from ||
             FlatDistance(thing->Position(), *from) > (inTheYard ? kSight : kWalkable) ||
             (around && FlatDistance(thing->Position(), *around) > reach);
    });
  }
  std::erase_if(kinds, [](const auto& things) { return things.empty(); });
  if (kinds.empty()) return Walk();
  const auto& things = kinds[_hands.Number(0, static_cast<int>(kinds.size()) - 1)];
  const Ref<SceneObject> thing = things[_hands.Number(0, static_cast<int>(things.size()) - 1)];
  const auto lost = std::make_shared<bool>(false);
  const Hand hand = _hand;
  if (Carries(frog) && _hands.Chance(0.7)) {
    _hands.Press(hand, kThrow);
    _hands.ThenWait(0.7);
  }
  if (thing->Get<game::zvTriggerAvatarController>()) {
    // What takes a frog that walks in is walked into, from before its way in.
    const Vec3 front =
        thing->Position() + Normalized(Vec3(thing->Forward().x, 0, thing->Forward().z)) * kBeforeTheWayIn;
    WalkTheWay(player, where, front, 0.6f, lost);
    WalkThrough(player, where, {thing->Position()}, 0.3f, lost);
    _hands.ThenWait(_hands.Uniform(2.5, 6));
    _hands.Press(hand, _hands.Chance(0.5) ? kCollect : kJump);
    _hands.ThenWait(_hands.Uniform(0.3, 1));
    return;
  }
  WalkTheWay(player, where, thing->Position(), kReach, lost);
  FaceIt(player, where, thing, lost);
  _hands.Then([this, hand, lost] {
    if (*lost) return false;
    _hands.Press(hand, kCollect);
    switch (_hands.Pick({4, 3, 2, 1})) {
      case 0: {  // Up a ladder, through a door or the arch, off a lift.
        const Vec2 stick(static_cast<float>(_hands.Uniform(-0.3, 0.3)), 1);
        const bool sprints = _hands.Chance(0.3);
        if (sprints) _hands.Hold(hand, kSprint);
        _hands.Then([this, hand, stick, frames = static_cast<int>(_hands.Uniform(1, 8) * 60)]() mutable {
          _hands.Push(hand, stick);
          return --frames > 0;
        });
        _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
        if (sprints) _hands.Release(hand, kSprint);
        break;
      }
      case 1: _hands.ThenWait(_hands.Uniform(1, 8)); break;  // Sits, rides or looks about.
      case 2:                                                // Gets up, or off, by Jump.
        _hands.ThenWait(_hands.Uniform(0.5, 5));
        _hands.Press(hand, kJump);
        break;
      default:  // Presses again: a switch back, or off a seat.
        _hands.ThenWait(_hands.Uniform(0.3, 3));
        _hands.Press(hand, kCollect);
        break;
    }
    return false;
  });
  _hands.ThenWait(_hands.Uniform(0.3, 1));
}

void SoakPlayer::FaceIt(const Ref<zvPlayer>& player, const std::function<std::optional<Vec3>()>& where,
                        const Ref<SceneObject>& thing, const std::shared_ptr<bool>& lost) {
  const Hand hand = _hand;
  _hands.Then([this, hand, player, where, thing, lost, frames = 12]() mutable {
    const std::optional<Vec3> at = *lost || !thing ? std::nullopt : where();
    if (!at || --frames <= 0) return false;
    _hands.Push(hand, StickToward(player, *at, thing->Position()) * 0.4f);
    return true;
  });
  _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
}

void SoakPlayer::UpToAndCollect(const Ref<zvPlayer>& player, const std::function<std::optional<Vec3>()>& where,
                                const Ref<SceneObject>& thing, const std::shared_ptr<bool>& lost) {
  constexpr float kInView = 0.6f;  ///< Metres between the thing and what the frog has in view.
  constexpr float kUnder = 0.4f;   ///< Nearer over the ground, the frog stands against it.
  constexpr int kWalkUp = 90;      ///< Frames of a walk-up, at most.
  constexpr int kStepBack = 15;    ///< Frames.
  constexpr int kSettle = 10;      ///< Frames still before the press.
  constexpr int kWalkUps = 4;
  const Hand hand = _hand;
  _hands.Then([this, hand, player, where, thing, lost, back = 0, up = 0, still = 0, walkUps = 0, held = -1]() mutable {
    const std::optional<Vec3> at = *lost || !thing ? std::nullopt : where();
    if (held > 0) {
      if (--held > 0) return true;
      _hands.Up(hand, kCollect);
      return false;
    }
    if (!at) {
      _hands.Push(hand, Vec2(0));
      return false;
    }
    const Ref<zvAvatar> frog = player && player->hasAvatar() ? player->avatar : nullptr;
    const auto sees = frog ? frog->physiology()->perceptionManager() : nullptr;
    const bool inView = sees && sees->hasFocus && FlatDistance(sees->focus, thing->Position()) < kInView;
    if (back > 0) {
      --back;
      _hands.Push(hand, StickToward(player, thing->Position(), *at) * 0.6f);
      return true;
    }
    if (!inView && up < kWalkUp && FlatDistance(*at, thing->Position()) > kUnder) {
      ++up;
      still = 0;
      _hands.Push(hand, StickToward(player, *at, thing->Position()) * 0.6f);
      return true;
    }
    _hands.Push(hand, Vec2(0));
    if (!inView && ++walkUps < kWalkUps) {
      back = kStepBack;
      up = 0;
      return true;
    }
    // In view, or, after the last walk-up, a press where it stands all the same, as a player tries.
    if (++still < kSettle) return true;
    _hands.Down(hand, kCollect);
    held = 6;
    return true;
  });
}

void SoakPlayer::PourFuel(const Ref<zvPlayer>& player, const Ref<zvAvatar>& frog, bool forTheFire) {
  const Ref<SceneObject> drum = World::Get().FindByName("fuel drum");
  if (!drum) return Walk();
  const Ref<SceneObject> valveObject = drum->Find("valve");
  const Ref<game::zvSwitch> valve = valveObject ? valveObject->Get<game::zvSwitch>() : nullptr;
  // Collect, unless the valve already stands as wanted.
  const auto turn = [this, valve](Hand hand, bool open) {
    _hands.Then([this, hand, valve, open, frames = 0]() mutable {
      if (frames == 0 && (!valve || valve->activated() == open)) return false;
      if (frames == 0) _hands.Down(hand, kCollect);
      if (++frames < 6) return true;
      _hands.Up(hand, kCollect);
      return false;
    });
  };
  const auto where = WalkingAvatar(frog);
  const auto lost = std::make_shared<bool>(false);
  const Hand hand = _hand;
  if (Carries(frog)) {
    _hands.Press(hand, kThrow);
    _hands.ThenWait(0.7);
  }
  // Up to the drum from behind, on the side away from the nearer end of its rail, so as to face its valve; Collect
  // opens it, or shuts it if it was open; then a push toward the rail's other end.
  const Vec3 at = drum->Position() * Vec3(1, 0, 1);
  const float away = at.z < kFuelRailMiddle ? -1.0f : 1.0f;
  const Vec3 end = Vec3(at.x, 0, kFuelRailMiddle - away * kFuelRailHalf);
  // By its side first, clear of it: a frog that walks into the drum's valve as it rolls is knocked down.
  const std::optional<Vec3> from = where();
  const float side = from && from->x < at.x ? -kBesideTheDrum : kBesideTheDrum;
  WalkTheWay(player, where, at + Vec3(side, 0, away * kBehindTheDrum), 0.8f, lost);
  WalkTheWay(player, where, at + Vec3(0, 0, away * kBehindTheDrum), 0.5f, lost);
  WalkNear(
      player, where, [drum] { return drum ? std::optional(drum->Position()) : std::nullopt; }, kAtTheDrum, lost);
  _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
  if (forTheFire) {
    turn(hand, true);
  } else {
    _hands.Press(hand, kCollect);
  }
  _hands.ThenWait(0.3);
  // The stick held through the drum's middle, so that a frog a little off its rail's line pushes it on rather than
  // sliding round it, until it nears the rail's end or the frog has lost it.
  _hands.Then([this, hand, player, where, drum, end, lost, frames = 20 * 60]() mutable {
    const std::optional<Vec3> at = *lost || !drum ? std::nullopt : where();
    if (!at || --frames <= 0) {
      *lost = true;
      return false;
    }
    if (std::abs(drum->Position().z - end.z) < 1.2f || FlatDistance(*at, drum->Position()) > 2.5f) return false;
    const Vec3 through = drum->Position() + Vec3(0, 0, end.z > drum->Position().z ? 0.3f : -0.3f);
    _hands.Push(hand, StickToward(player, *at, through));
    return true;
  });
  _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
  if (forTheFire) {
    // Shut where the push ended, then a step back off the drum and one aside off its rail: a step aside from right
    // behind the drum knocks the frog down against it.
    turn(hand, false);
    const auto step = [where](Vec3 by) {
      return [where, by, from = std::optional<Vec3>()]() mutable -> std::optional<Vec3> {
        if (!from) from = where();
        return from ? std::optional(*from + by) : std::nullopt;
      };
    };
    WalkNear(player, where, step({0, 0, away * 1.2f}), 0.4f, lost);
    WalkNear(player, where, step({-2, 0, 0}), 0.5f, lost);
  } else if (_hands.Chance(0.5)) {
    // Shut again where the push ended; left open, the drum pours on where it stands till it runs dry.
    _hands.Press(hand, kCollect);
  }
  _hands.ThenWait(_hands.Uniform(0.3, 1));
}

void SoakPlayer::SitOnAViewer(const Ref<zvPlayer>& player, const Ref<zvAvatar>& frog) {
  const auto where = WalkingAvatar(frog);
  const std::optional<Vec3> from = where();
  if (!from) return Walk();
  // The nearest that stands about as high as the frog: the mast's telescope and the tower's roof are out of a walk.
  // Until one has been sat on in this run, one across the town is worth the walk.
  ++_viewerTries;
  Ref<SceneObject> nearest;
  float best = _viewerSat ? kWalkable : kAcrossTheTown;
  for (const auto& seat : FindAllInScenes<game::zvSeatedViewedAvatarController>()) {
    const Ref<SceneObject> place = seat->Owner();
    if (std::abs(place->Position().y - from->y) < kAboutAsHigh && FlatDistance(place->Position(), *from) < best) {
      best = FlatDistance(place->Position(), *from);
      nearest = place;
    }
  }
  if (!nearest) return Walk();
  const auto lost = std::make_shared<bool>(false);
  const Hand hand = _hand;
  if (Carries(frog)) {
    _hands.Press(hand, kThrow);
    _hands.ThenWait(0.7);
  }
  WalkTheWay(player, where, nearest->Position(), kReach, lost);
  FaceIt(player, where, nearest, lost);
  _hands.Press(hand, kCollect);
  // Looks through it a while, turning the view now and then, and gets up with Collect or the phone's key.
  _hands.Then([this, hand, frog, frames = static_cast<int>(_hands.Uniform(2, 10) * 60)]() mutable {
    if (frog && frog->isSeated()) _viewerSat = true;
    if (frames % 90 == 0) _hands.Look(hand, Vec2(static_cast<float>(_hands.Uniform(-1, 1)), 0));
    return --frames > 0;
  });
  _hands.ThenDo([this, hand] { _hands.Look(hand, Vec2(0)); });
  _hands.Press(hand, _hands.Chance(0.7) ? kCollect : kMenu);
  _hands.ThenWait(_hands.Uniform(0.3, 1));
}

void SoakPlayer::FeedTheBrazier(const Ref<zvPlayer>& player, const Ref<zvAvatar>& frog) {
  const auto where = WalkingAvatar(frog);
  const auto lost = std::make_shared<bool>(false);
  const Hand hand = _hand;
  if (!Carries(frog)) {
    std::vector<Ref<SceneObject>> loose;
    for (const auto& prop : FindAllInScenes<game::zvPropItem>()) {
      const Ref<SceneObject> thing = prop->Owner();
      if (FlatDistance(thing->Position(), kWorks) < kWorksReach && !thing->GetInParents<zvAvatar>()) {
        loose.push_back(thing);
      }
    }
    if (loose.empty()) return Walk();
    const Ref<SceneObject> thing = loose[_hands.Number(0, static_cast<int>(loose.size()) - 1)];
    WalkTheWay(player, where, thing->Position(), kReach, lost);
    _hands.Then([this, hand, player, where, thing, lost, frames = 12]() mutable {
      const std::optional<Vec3> at = *lost || !thing ? std::nullopt : where();
      if (!at || --frames <= 0) return false;
      _hands.Push(hand, StickToward(player, *at, thing->Position()) * 0.4f);
      return true;
    });
    _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
    _hands.Press(hand, kCollect);
    _hands.ThenWait(0.5);
  }
  // Toward the brazier, facing it, and a throw from where the frog stops, which may land on the coals or beyond;
  // now and then the frog walks on into the flames.
  const bool intoTheFlames = _hands.Chance(0.2);
  WalkTheWay(player, where, kBrazier,
             intoTheFlames ? kBesideTheBrazier : static_cast<float>(_hands.Uniform(kBesideTheBrazier, 7)), lost);
  _hands.Then([this, hand, player, where, lost, frames = 15]() mutable {
    const std::optional<Vec3> at = *lost ? std::nullopt : where();
    if (!at || --frames <= 0) return false;
    _hands.Push(hand, StickToward(player, *at, kBrazier) * 0.3f);
    return true;
  });
  _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
  if (intoTheFlames) {
    _hands.Then([this, hand, player, where, lost, frames = 90]() mutable {
      const std::optional<Vec3> at = *lost ? std::nullopt : where();
      if (!at || --frames <= 0) return false;
      _hands.Push(hand, StickToward(player, *at, kBrazier));
      return true;
    });
    _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
  } else {
    _hands.Press(hand, kThrow, _hands.Uniform(0.1, 0.4));
  }
  _hands.ThenWait(_hands.Uniform(1, 4));
}

void SoakPlayer::FlyThePack(const Ref<zvAvatar>& frog) {
  const Hand hand = _hand;
  if (frog->GetInChildren<game::zvWRAPSBalloonJetpack>()) {
    // Each press ties one balloon; now and then Stand lets the oldest go.
    for (int press = _hands.Number(3, 25); press > 0; --press) {
      _hands.Press(hand, _hands.Chance(0.1) ? kStand : kJump);
      _hands.ThenWait(_hands.Uniform(0.1, 0.6));
    }
    return;
  }
  if (!frog->GetInChildren<game::zvWRAPSJetpack>() && !frog->GetInChildren<game::zvWRAPSFlyPack>()) return;
  // Held Jump thrusts, the stick steering the flight; let go, it falls, and gets up as from any fall.
  const Vec2 steer(static_cast<float>(_hands.Uniform(-1, 1)), static_cast<float>(_hands.Uniform(-1, 1)));
  _hands.Hold(hand, kJump);
  _hands.Then([this, hand, steer, frames = static_cast<int>(_hands.Uniform(0.5, 5) * 60)]() mutable {
    _hands.Push(hand, steer);
    return --frames > 0;
  });
  _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
  _hands.Release(hand, kJump);
  _hands.ThenWait(_hands.Uniform(1, 3));
}

void SoakPlayer::FireInTheShed(const Ref<zvPlayer>& player, const Ref<zvAvatar>& frog) {
  const auto where = WalkingAvatar(frog);
  const std::optional<Vec3> from = where();
  if (!from) return Walk();
  const auto lost = std::make_shared<bool>(false);
  if (!CarriesAGun(frog)) {
    if (from->x < kBeforeTheShed.x || from->z > kBeforeTheShed.z || FlatDistance(*from, kShedTable) > kSight) {
      WalkTheWay(player, where, kBeforeTheShed, 0.8f, lost);
    }
    WalkThrough(player, where, {kShedTable}, 0.8f, lost);
    _hands.Then([this, player, where, frog, lost] {
      if (*lost || !frog) return false;
      std::vector<Ref<SceneObject>> weapons;
      for (const std::string_view name : kShedWeapons) {
        const Ref<SceneObject> weapon = World::Get().FindByName(name);
        if (weapon && !weapon->GetInParents<game::zvAvatar>()) weapons.push_back(weapon);
      }
      GoTo(player, where, weapons, kCollect);
      _hands.Then([this, player, frog] {
        if (frog && CarriesAGun(frog)) FireAtTheWall(player, WalkingAvatar(frog));
        return false;
      });
      return false;
    });
    return;
  }
  FireAtTheWall(player, where);
}

void SoakPlayer::FireAtTheWall(const Ref<zvPlayer>& player, const std::function<std::optional<Vec3>()>& where) {
  // Faces the wall, and fires at it in bursts.
  const Hand hand = _hand;
  _hands.Then([this, hand, player, where, frames = 30]() mutable {
    const std::optional<Vec3> at = player ? where() : std::nullopt;
    if (!at || --frames <= 0) return false;
    _hands.Push(hand, StickToward(player, *at, kShedWall));
    return true;
  });
  _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
  Shoot();
}

void SoakPlayer::RideTheTrain(const Ref<zvPlayer>& player, const Ref<zvAvatar>& frog) {
  const Ref<SceneObject> wagon = TrainWagon();
  if (!wagon) return Walk();
  const auto where = WalkingAvatar(frog);
  const auto lost = std::make_shared<bool>(false);
  const Hand hand = _hand;
  // Alongside the wagon wherever it has got to, and a jump toward it: the frog lands in it limp and rides.
  if (const auto from = where(); from && FlatDistance(*from, wagon->Position()) > kSight) {
    WalkTheWay(player, where, wagon->Position(), 5, lost);
  }
  WalkNear(
      player, where,
      [wagon]() -> std::optional<Vec3> { return wagon ? std::optional(wagon->Position()) : std::nullopt; }, 2.5f, lost);
  _hands.Then([this, hand, player, where, wagon, lost] {
    const std::optional<Vec3> at = where();
    if (*lost || !wagon || !at) return false;
    _hands.Push(hand, StickToward(player, *at, wagon->Position()));
    _hands.Down(hand, kJump);
    return false;
  });
  _hands.ThenWait(0.15);
  _hands.Release(hand, kJump);
  _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
  // Lies in it for a while before getting up.
  _hands.ThenWait(_hands.Uniform(3, 12));
}

void SoakPlayer::PlanRoom() {
  std::vector<Ref<zvPlayer>> playing;
  std::vector<Ref<zvPlayer>> frogless;  // Given a bed, whose frog's body has gone.
  for (const Ref<zvPlayer>& someone : Players()) {
    if (!someone || (someone->disconnected && !game::zvPlayerManagement::IsUniversalPlayer(someone))) continue;
    if (OlderFrogOf(someone)) {
      playing.push_back(someone);
    } else if (game::zvFrogStarter::Serves(someone)) {
      frogless.push_back(someone);
    }
  }
  if (playing.empty() && frogless.empty()) return PlanJoining();
  // Whoever's pad came out plugs it in again, sooner or later.
  for (const Hand pad : {Hand::FirstPad, Hand::SecondPad}) {
    if (!_hands.IsPlugged(pad) && _hands.Chance(0.04)) return UnplugOrPlug(pad);
  }
  // Whoever's frog may come back now presses Jump before anyone does anything else.
  const float now = Clock::Now();
  const auto due = [&](const Ref<zvPlayer>& someone) {
    const auto back = _comingBack.find(someone->identity);
    const Ref<game::zvFrogData> frog = OlderFrogOf(someone);
    if (frog && !frog->isKilled) return false;
    return back == _comingBack.end() || (frog && back->second.died != frog->deathTime) || back->second.jumpAt <= now;
  };
  for (const auto* list : {&frogless, &playing}) {
    for (const Ref<zvPlayer>& someone : *list) {
      if (due(someone) && !game::zvUIDisplay::IsPhoneOpen(someone))
        return WaitToComeBack(someone, OlderFrogOf(someone));
    }
  }
  const int pick = _hands.Number(0, static_cast<int>(playing.size() + frogless.size()) - 1);
  if (pick >= static_cast<int>(playing.size())) return WaitToComeBack(frogless[pick - playing.size()], nullptr);
  const Ref<zvPlayer> player = playing[pick];
  if (game::zvUIDisplay::IsPhoneOpen(player)) return PlanPhone(player);
  // Come only so that the town loads again and shows the mystery toilet (yard_use.cpp): home at once, out of bed.
  if (const Ref<game::zvFrogData> frog = OlderFrogOf(player); _homeForTheBowl && !frog->isKilled && !frog->IsLocked()) {
    _hand = HandOf(player);
    _toTheBowl = true;
    OpenPhone();
    TravelTo(kTown);
    _hands.ThenWait(2);
    return;
  }
  PlanOlderFrog(player, OlderFrogOf(player));
}

void SoakPlayer::PlanOlderFrog(const Ref<zvPlayer>& player, const Ref<game::zvFrogData>& frog) {
  if (frog->isKilled) return WaitToComeBack(player, frog);
  _hand = HandOf(player);
  if (InAnOlderCar(frog)) return DriveTheOlderCar(player, frog);  // race_tracks.cpp
  if (frog->IsLocked()) {
    const auto placement = frog->GetPlayerPlacement();
    const bool inBed = placement && placement == frog->startPlacement;
    // Out of bed at once, mostly; a seat or a pad is left with Collect, or by waiting.
    switch (inBed ? 1 : _hands.Pick({3, 1, 3})) {
      case 0: break;
      case 1: _hands.Press(_hand, kJump); break;
      default: _hands.Press(_hand, kCollect); break;
    }
    _hands.ThenWait(_hands.Uniform(0.5, 2));
    return;
  }
  if (frog->GetMovementState() == game::zvFrogMovementState::RAGDOLL) {
    // Lying where it cannot get up, now and then it takes the phone's way out.
    if (_hands.Chance(0.08)) return OpenPhone();
    if (InTheWater(frog)) return SwimOut(player, frog);
    if (_hands.Chance(0.4)) Walk();  // The stick drags it.
    _hands.Press(_hand, kStand);
    _hands.ThenWait(_hands.Uniform(0.3, 1.5));
    return;
  }
  const bool carries = frog->IsHoldingSomething();
  const bool onePlayer = Players().Count() < 2;
  std::vector<Ref<SceneObject>> seats = OwnersOf<game::zvInteraction::zvFrogTriggerPlacement>();
  for (const auto& placement : FindAllInScenes<game::zvFrogPlacement>()) {
    if (!placement->Owner()->GetInParents<game::zvFrogStarter>()) seats.push_back(placement->Owner());
  }
  const bool nearTheTools = frog->GetLocation().x > kToolRowWestX - 1 && FreeFlare();
  switch (_hands.Pick({20, 8, 12, 8, carries ? 6.0 : 0.0, 8, 3, 2, onePlayer ? 2.0 : 0.0, 2, 3,
                       nearTheTools ? 12.0 : 0.0, AtTheRaceTracks() ? (_droveAnOlderCar ? 24.0 : 80.0) : 0.0})) {
    case 0: Walk(); break;
    case 1: GoTo(player, WalkingOlderFrog(frog), seats, std::nullopt); break;
    case 2: GoTo(player, WalkingOlderFrog(frog), OwnersOf<game::zvFrogCarriedItem>(), kCollect); break;
    case 3: PressAPad(player, frog); break;
    case 4: _hands.Press(_hand, _hands.Chance(0.5) ? kThrow : kCollect); break;
    case 5: Fall(); break;
    case 6: _hands.Press(_hand, kAttack); break;
    case 7: OpenPhone(); break;
    case 8:  // A second player picks up the other pad and joins.
      _hands.Press(_hand == Hand::SecondPad ? Hand::FirstPad : Hand::SecondPad, kJump);
      break;
    case 9: UnplugOrPlug(); break;
    case 10: _hands.ThenWait(_hands.Uniform(0.5, 3)); break;
    case 12: TakeAnOlderCar(player, frog); break;  // race_tracks.cpp
    default: TakeTheFlare(player, frog); break;
  }
}

void SoakPlayer::TakeTheFlare(const Ref<zvPlayer>& player, const Ref<game::zvFrogData>& frog) {
  const Ref<SceneObject> flare = FreeFlare();
  const auto where = WalkingOlderFrog(frog);
  const std::optional<Vec3> from = where();
  if (!flare || !from) return Walk();
  const Hand hand = _hand;
  if (frog->IsHoldingSomething()) {
    _hands.Press(hand, kThrow);
    _hands.ThenWait(0.7);
  }
  std::vector<Vec3> way;
  if (from->z > kToolRowZ && flare->Position().z < kToolRowZ) {
    way = WayToTheTools(*from);
    way.push_back(kBehindTheRow);
  }
  const auto lost = std::make_shared<bool>(false);
  WalkThrough(player, where, way, 0.8f, lost);
  // The last steps, to the flare wherever it lies now, and Collect; once more from a little closer if it did not take.
  for (const float reach : {1.0f, 0.7f, 0.5f}) {
    // Burning, it has what it came for; someone else carrying it, it has lost it.
    WalkNear(
        player, where,
        [frog, flare]() -> std::optional<Vec3> {
          if (!flare || !frog || frog->IsBurning() || !IsFreeFlare(flare->Get<game::zvInteraction::zvCarryItem>()))
            return std::nullopt;
          return flare->Position();
        },
        reach, lost);
    _hands.Then([this, hand, frog, lost, frames = 0]() mutable {
      if (frames == 0) {
        _hands.Push(hand, Vec2(0));
        if (*lost || !frog || frog->IsBurning()) return false;
        _hands.Down(hand, kCollect);
      }
      if (++frames < 6) return true;
      _hands.Up(hand, kCollect);
      return false;
    });
    _hands.ThenWait(0.5);
  }
  // On fire it runs faster for a while, and the hands run with it, or wait for the end.
  if (_hands.Chance(0.5)) Walk();
  _hands.ThenWait(_hands.Uniform(1, 4));
}

void SoakPlayer::PressAPad(const Ref<zvPlayer>& player, const Ref<game::zvFrogData>& frog) {
  const std::vector<Ref<SceneObject>> pads = OwnersOf<game::zvInteraction::zvSwitchPadDetection>();
  const auto where = WalkingOlderFrog(frog);
  const std::optional<Vec3> from = where();
  if (pads.empty() || !from) return Walk();
  const Ref<SceneObject> pad = pads[_hands.Number(0, static_cast<int>(pads.size()) - 1)];
  const auto lost = std::make_shared<bool>(false);
  // Onto the middle of the pad, and a moment on it.
  WalkThrough(player, where, WayToTheTools(*from), 1, lost);
  WalkNear(
      player, where, [pad]() -> std::optional<Vec3> { return pad ? std::optional(pad->Position()) : std::nullopt; },
      0.3f, lost);
  const Hand hand = _hand;
  _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
  _hands.ThenWait(_hands.Uniform(0.5, 3));
}

void SoakPlayer::WaitToComeBack(const Ref<zvPlayer>& player, const Ref<game::zvFrogData>& frog) {
  _hand = HandOf(player);
  const float now = Clock::Now();
  ComingBack& back = _comingBack[player->identity];
  if (frog && back.died != frog->deathTime) {
    // Mostly back as soon as it may be; now and then the body is left until it goes, and Jump gives a new frog.
    const bool leftAlone = _hands.Chance(0.3);
    const double after = leftAlone ? _hands.Uniform(15.5, 18) : _hands.Uniform(5.2, 7.5);
    back = {.died = frog->deathTime, .jumpAt = frog->deathTime + static_cast<float>(after)};
  }
  if (now >= back.jumpAt) {
    _hands.Press(_hand, kJump);
    _hands.ThenWait(_hands.Uniform(0.5, 1.5));
    return;
  }
  // Too soon, Jump does nothing; impatient hands press it anyway.
  if (frog && now < frog->deathTime + game::zvFrogStarter::kRespawnSeconds - 1 && _hands.Chance(0.15)) {
    _hands.Press(_hand, kJump);
  }
  _hands.ThenWait(std::min<double>(back.jumpAt - now, _hands.Uniform(0.5, 2)));
}

void SoakPlayer::SwimOut(const Ref<zvPlayer>& player, const Ref<game::zvFrogData>& frog) {
  // The stick drags it through the water to the foot of one of the flights of steps out of it, up them and on past
  // their top, and Stand gets it up once it is out. The walk closes off three stretches of water, each with its
  // flight: mostly it makes for its own, now and then for another, which it cannot reach.
  std::vector<Flight> flights;
  std::optional<Flight> own;
  const Vec3 at = frog->GetLocation();
  for (const std::string_view name : {"steps out", "steps out east", "steps out north"}) {
    const Ref<SceneObject> steps = World::Get().FindByName(name);
    if (!steps || steps->Children().IsEmpty()) continue;
    const Vec3 top = steps->Children().Last()->Position();
    Vec3 up = top - steps->Children().First()->Position();
    up.y = 0;
    if (LengthSquared(up) < 1e-6f) continue;
    up = Normalized(up);
    // The bottom step runs the flight's length, its middle half way up; the flight is 4 m wide.
    const float length = 2 * Distance(Vec3(top.x, 0, top.z), Vec3(steps->Children().First()->Position().x, 0,
                                                                  steps->Children().First()->Position().z));
    flights.push_back({.foot = top - up * (length + 0.5f), .beyond = top + up * 4.f, .up = up});
    if (SameStretch(at, top)) own = flights.back();
  }
  std::optional<Flight> flight;
  if (own && _hands.Chance(0.8)) {
    flight = own;
  } else if (!flights.empty() && _hands.Chance(0.5)) {
    flight = flights[_hands.Number(0, static_cast<int>(flights.size()) - 1)];
  }
  if (!flight) return Walk();
  const Hand hand = _hand;
  // Stand, pressed now and then on the way, gets it up as soon as it is out.
  _hands.Then([this, hand, player, frog, flight, frames = static_cast<int>(_hands.Uniform(3, 8) * 60)]() mutable {
    if (!frog || !player || frog->isKilled || !InTheWater(frog) || --frames <= 0) return false;
    // Off to the side of the flight, it goes round to its foot first.
    const Vec3 now = frog->GetLocation();
    const Vec3 side = Cross(flight->up, Vec3(0, 1, 0));
    const bool inLine = std::abs(Dot(now - flight->beyond, side)) < kFlightHalfWidth - 0.5f;
    _hands.Push(hand, StickToward(player, now, inLine ? flight->beyond : flight->foot));
    if (frames % 30 == 0 && !frog->IsSubmerged()) _hands.Down(hand, kStand);
    if (frames % 30 == 25) _hands.Up(hand, kStand);
    return true;
  });
  _hands.ThenDo([this, hand] {
    _hands.Push(hand, Vec2(0));
    _hands.Up(hand, kStand);
  });
  _hands.Press(hand, kStand);
  _hands.ThenWait(_hands.Uniform(0.3, 1));
}

void SoakPlayer::Walk() {
  const Hand hand = _hand;
  const float angle = static_cast<float>(_hands.Uniform(0, 2 * kPi));
  const Vec2 way(std::sin(angle), std::cos(angle));
  const Vec2 look(static_cast<float>(_hands.Uniform(-1, 1)), static_cast<float>(_hands.Uniform(-0.3, 0.3)));
  const bool looks = _hands.Chance(0.4);
  const bool sprints = _hands.Chance(0.3);
  if (sprints) _hands.Hold(hand, kSprint);
  _hands.Then([this, hand, way, look, looks, frames = static_cast<int>(_hands.Uniform(0.5, 4) * 60)]() mutable {
    _hands.Push(hand, way);
    if (looks) _hands.Look(hand, look);
    return --frames > 0;
  });
  _hands.ThenDo([this, hand] {
    _hands.Push(hand, Vec2(0));
    _hands.Look(hand, Vec2(0));
  });
  if (sprints) _hands.Release(hand, kSprint);
  _hands.ThenWait(_hands.Uniform(0.1, 0.6));
}

void SoakPlayer::GoTo(const Ref<zvPlayer>& player, const std::function<std::optional<Vec3>()>& where,
                      std::vector<Ref<SceneObject>> things, std::optional<Gesture> then) {
  const std::optional<Vec3> from = where();
  if (!from) return;
  Ref<SceneObject> nearest;
  float best = kSight;
  for (const Ref<SceneObject>& thing : things) {
    const float distance = thing ? Distance(thing->Position(), *from) : kSight;
    if (distance < best) {
      best = distance;
      nearest = thing;
    }
  }
  if (!nearest) return Walk();
  const Hand hand = _hand;
  _hands.Then([this, hand, player, where, nearest, frames = static_cast<int>(_hands.Uniform(4, 12) * 60)]() mutable {
    const std::optional<Vec3> at = player ? where() : std::nullopt;
    if (!nearest || !at || --frames <= 0) return false;
    if (Distance(nearest->Position(), *at) < kReach) return false;
    _hands.Push(hand, StickToward(player, *at, nearest->Position()));
    return true;
  });
  _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
  if (then) _hands.Press(hand, *then);
  _hands.ThenWait(_hands.Uniform(0.2, 0.8));
}

void SoakPlayer::GoToTheNearest(const Ref<zvPlayer>& player, const std::function<std::optional<Vec3>()>& where,
                                std::vector<Ref<SceneObject>> things, std::optional<Gesture> then,
                                std::optional<float> farthest) {
  const std::optional<Vec3> from = where();
  if (!from) return;
  Ref<SceneObject> nearest;
  const float reach = farthest.value_or(kWalkable);
  float best = reach;
  for (const Ref<SceneObject>& thing : things) {
    const float distance = thing ? FlatDistance(thing->Position(), *from) : reach;
    if (distance < best) {
      best = distance;
      nearest = thing;
    }
  }
  if (!nearest) return Walk();
  const auto lost = std::make_shared<bool>(false);
  WalkTheWay(player, where, nearest->Position(), kReach, lost);
  const Hand hand = _hand;
  _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
  if (then) {
    _hands.Then([this, hand, then, lost] {
      if (!*lost) _hands.Press(hand, *then);
      return false;
    });
  }
  _hands.ThenWait(_hands.Uniform(0.2, 0.8));
}

void SoakPlayer::WalkThrough(const Ref<zvPlayer>& player, const std::function<std::optional<Vec3>()>& where,
                             const std::vector<Vec3>& points, float reach, const std::shared_ptr<bool>& lost) {
  for (const Vec3& point : points)
    WalkNear(
        player, where, [point] { return std::optional(point); }, reach, lost);
  const Hand hand = _hand;
  _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
}

void SoakPlayer::WalkTheWay(const Ref<zvPlayer>& player, const std::function<std::optional<Vec3>()>& where, Vec3 goal,
                            float reach, const std::shared_ptr<bool>& lost) {
  // A corner of the way is passed within this; the mesh keeps its corners clear of walls by a walker's width.
  constexpr float kCorner = 1;
  // Once held up, the way read again is followed corner by corner, from the walkable point nearest the frog: a frog
  // that cut a corner against what stands out beside the way (a shelf on a wall, a post) would cut it again.
  constexpr float kCloseCorner = 0.3f;
  // Frames of the jump made first when held up, and of them, those before Jump is let go.
  constexpr int kJumpFrames = 30;
  constexpr int kJumpHeld = kJumpFrames - 6;
  constexpr float kOnTheMesh = 3;
  // A walker steps round a parked car's door, which seats whoever walks into it, unless the car is where it goes.
  constexpr float kClearOfADoor = 1.6f;
  constexpr float kRoundADoor = 2.6f;
  constexpr float kGoingToTheCar = 5;
  // A walker that has not got this far in so many frames is held up.
  constexpr float kMoved = 0.5f;
  constexpr int kHeldUp = 8 * 60;
  // Frames sat in a car before Get Out, past the seat's 4 s, and then until the frog is out of the exit's 2 s.
  constexpr int kOutHeld = static_cast<int>(4.5 * 60);
  constexpr int kOutPressed = static_cast<int>(2.5 * 60);
  // Times that a frog knocked limp on the way gets up and walks on; frames between presses of Stand, that a press is
  // held, and that it may lie before it is lost.
  constexpr int kRises = 3;
  constexpr int kAskToStand = 60;
  constexpr int kStandHeld = 6;
  constexpr int kMostLying = 8 * 60;
  OutOfACubicle(player, where);
  ThroughTheGate(player, where, goal, lost);
  const Hand hand = _hand;
  _hands.Then([this, hand, player, where, goal, reach, lost, way = std::vector<Vec3>(), next = size_t{0}, frames = -1,
               doors = std::optional<std::vector<Ref<SceneObject>>>(), gotOut = 0, outFrames = 0, replanned = 0,
               skirted = std::set<const void*>(), stoodAt = Vec3(0), stood = 0, heldUp = false, jump = 0,
               over = Vec3(0), rises = 0, lying = 0]() mutable {
    if (outFrames > 0) {
      // Getting out of a seat walked into on the way: a car's seat holds its frog for its first 4 s, so Get Out is
      // pressed a moment after that, then on from where the frog stands.
      --outFrames;
      if (outFrames == kOutPressed) _hands.Down(hand, kGetOut);
      if (outFrames == kOutPressed - 6) _hands.Up(hand, kGetOut);
      if (outFrames == 0) {
        way.clear();
        skirted.clear();
      }
      return true;
    }
    if (!doors) {
      doors.emplace();
      for (const auto& car : FindAllInScenes<game::VehicleController>()) {
        const Ref<SceneObject> door = car->Owner()->Find("door");
        if (door && FlatDistance(door->Position(), goal) > kGoingToTheCar) doors->push_back(door);
      }
    }
    const std::optional<Vec3> at = *lost || !player ? std::nullopt : where();
    if (!at) {
      if (std::exchange(jump, 0) > kJumpHeld) _hands.Up(hand, kJump);
      const Ref<zvAvatar> frog = player && player->hasAvatar() ? player->avatar : nullptr;
      // Seated on the way, in a car whose door was walked into, or on a moped or in the pipe that stood in the way,
      // and not where the walk goes.
      const bool satOnTheWay =
          frog && frog->isSeated() && FlatDistance(frog->controllerManager()->GetCorePosition(), goal) > kGoingToTheCar;
      if (!*lost && satOnTheWay && gotOut < 2) {
        ++gotOut;
        _hands.Push(hand, Vec2(0));
        outFrames = kOutHeld + kOutPressed;
        return true;
      }
      // Knocked limp on the way, by a townsperson, a car or a dive over what held it up: up again by Stand, and on
      // from where it stands, as a player does. One that lies too long is lost.
      if (!*lost && frog && frog->isLimp() && !frog->isDead() && !frog->isSeated() && (lying > 0 || rises < kRises)) {
        if (lying == 0) {
          ++rises;
          _hands.Push(hand, Vec2(0));
        }
        if (lying % kAskToStand == 0) _hands.Down(hand, kStand);
        if (lying % kAskToStand == kStandHeld) _hands.Up(hand, kStand);
        if (++lying < kMostLying) return true;
        _hands.Up(hand, kStand);
      }
      if (frog && !*lost) {
        const Vec3 stands = frog->controllerManager()->GetCorePosition();
        fmt::print("soak: lost on the way to ({:.1f}, {:.1f}, {:.1f}) at ({:.1f}, {:.1f}, {:.1f}), {} as {}\n", goal.x,
                   goal.y, goal.z, stands.x, stands.y, stands.z,
                   frog->isDead()     ? "dead"
                   : frog->isSeated() ? "seated"
                   : frog->isLimp()   ? "limp"
                                      : "standing",
                   frog->controllerManager()->activeControllerName);
      }
      *lost = true;
      return false;
    }
    if (std::exchange(lying, 0) > 0) {
      _hands.Up(hand, kStand);
      way.clear();
      skirted.clear();
      stood = 0;
    }
    if (jump > 0) {
      // A jump toward the corner that held the frog up, as a player hops up a kerb or a ledge that stops a walk.
      if (--jump == kJumpHeld) _hands.Up(hand, kJump);
      _hands.Push(hand, StickToward(player, *at, over));
      return true;
    }
    if (way.empty()) {
      // Seen once, as a map is read before setting off.
      way = Navigation::Get().FindWay(*at, goal, kOnTheMesh);
      if (way.empty() || FlatDistance(way.back(), goal) > reach) way.push_back(goal);
      next = 0;
      frames = -1;
    }
    const float corner = heldUp ? kCloseCorner : kCorner;
    while (next < way.size() && FlatDistance(way[next], *at) < (next + 1 == way.size() ? reach : corner)) {
      ++next;
      frames = -1;
    }
    if (next == way.size()) return false;
    // Time enough to get to the next corner at a walk, and a little over.
    if (frames < 0) frames = static_cast<int>((FlatDistance(way[next], *at) / 1.2f + 4) * 60);
    if (FlatDistance(*at, stoodAt) > kMoved) {
      stoodAt = *at;
      stood = 0;
    }
    if (--frames <= 0 || ++stood > kHeldUp) {
      // Held up against a corner that was cut: the way is read again once or twice from where the frog stands.
      fmt::print("soak: held up at ({:.1f}, {:.1f}, {:.1f}) short of ({:.1f}, {:.1f}, {:.1f})\n", at->x, at->y, at->z,
                 way[next].x, way[next].y, way[next].z);
      stood = 0;
      if (++replanned > 2) {
        *lost = true;
        return false;
      }
      heldUp = true;
      over = way[next];
      jump = kJumpFrames;
      _hands.Down(hand, kJump);
      way.clear();
      skirted.clear();
      return true;
    }
    // A door that lies across the way to the next corner is passed on its outer side, away from its car.
    for (const Ref<SceneObject>& door : *doors) {
      if (!door || !door->Parent() || skirted.contains(door.Get())) continue;
      const Vec3 from(at->x, 0, at->z);
      const Vec3 along = Vec3(way[next].x, 0, way[next].z) - from;
      const Vec3 toDoor = Vec3(door->Position().x, 0, door->Position().z) - from;
      const float length = LengthSquared(along);
      const float share = length > 1e-6f ? std::clamp(Dot(toDoor, along) / length, 0.f, 1.f) : 0.f;
      if (Length(toDoor - along * share) > kClearOfADoor) continue;
      Vec3 out = door->Position() - door->Parent()->Position();
      out.y = 0;
      if (LengthSquared(out) < 1e-6f) continue;
      skirted.insert(door.Get());
      way.insert(way.begin() + static_cast<std::ptrdiff_t>(next), door->Position() + Normalized(out) * kRoundADoor);
      frames = -1;
      return true;
    }
    _hands.Push(hand, StickToward(player, *at, way[next]));
    return true;
  });
}

void SoakPlayer::WalkNear(const Ref<zvPlayer>& player, const std::function<std::optional<Vec3>()>& where,
                          const std::function<std::optional<Vec3>()>& goal, float reach,
                          const std::shared_ptr<bool>& lost) {
  const Hand hand = _hand;
  _hands.Then([this, hand, player, where, goal, reach, lost, frames = -1]() mutable {
    const std::optional<Vec3> at = *lost || !player ? std::nullopt : where();
    const std::optional<Vec3> point = at ? goal() : std::nullopt;
    if (!point) {
      *lost = true;
      return false;
    }
    const float distance = FlatDistance(*point, *at);
    if (distance < reach) return false;
    // Time enough to get there at a walk, and a little over.
    if (frames < 0) frames = static_cast<int>((distance / 1.2f + 4) * 60);
    if (--frames <= 0) {
      *lost = true;
      return false;
    }
    _hands.Push(hand, StickToward(player, *at, *point));
    return true;
  });
}

void SoakPlayer::Fall() {
  const Hand hand = _hand;
  if (_hands.Chance(0.15)) {
    // A long sprint ends in a launch of its own.
    _hands.Hold(hand, kSprint);
    _hands.Then([this, hand, frames = 330]() mutable {
      _hands.Push(hand, Vec2(0, 1));
      return --frames > 0;
    });
    _hands.ThenDo([this, hand] { _hands.Push(hand, Vec2(0)); });
    _hands.Release(hand, kSprint);
  } else {
    _hands.Press(hand, kJump);
  }
  if (_hands.Chance(0.3)) _hands.Press(hand, kStand, _hands.Uniform(0.5, 2));  // Tense into a ball.
  _hands.ThenWait(_hands.Uniform(0.5, 3));
}

void SoakPlayer::GoToAGun(const Ref<zvPlayer>& player, const Ref<zvAvatar>& frog) {
  std::vector<Ref<SceneObject>> guns;
  for (const auto& gun : FindAllInScenes<game::zvGunSystem>()) {
    if (const auto prop = gun->GetInParents<game::zvPropItem>()) guns.push_back(prop->Owner());
  }
  GoTo(player, WalkingAvatar(frog), guns, kCollect);
}

void SoakPlayer::Shoot() {
  const Hand hand = _hand;
  const bool aims = _hands.Chance(0.5);
  if (aims) _hands.Hold(hand, kStrafe);
  _hands.ThenWait(0.2);
  for (int burst = _hands.Number(1, 4); burst > 0; --burst) {
    _hands.Press(hand, kShoot, _hands.Uniform(0.05, 1.5));
    _hands.ThenWait(_hands.Uniform(0.1, 0.5));
  }
  if (aims) _hands.Release(hand, kStrafe);
}

void SoakPlayer::Travel(int row) { OpenApp(2, row); }

void SoakPlayer::TravelTo(std::string_view destination) {
  const List<game::zvSpawnLocationData> places = game::zvSpawnPointManager::savedLocations();
  for (int row = 0; row < places.Count(); ++row) {
    if (places[row].destination == destination) return Travel(row);
  }
  fmt::print("soak: the travel page does not list {}\n", destination);
  _hands.Press(_hand, kMenu);
}

void SoakPlayer::VisitAWorld(int row) {
  // The worlds are the last icon of the second row of the page above the dock: up to its top row, where Up stays,
  // down one, and right to its end.
  for (int step = 0; step < 4; ++step) {
    _hands.Press(_hand, kUp);
    _hands.ThenWait(0.15);
  }
  _hands.Press(_hand, kDown);
  _hands.ThenWait(0.15);
  OpenApp(2, row);
}

void SoakPlayer::OpenApp(int icon, int row) {
  // Along a row of the home page: on the dock, the menu, the stuck button and the travel page.
  for (int step = 0; step < icon; ++step) {
    _hands.Press(_hand, kRight);
    _hands.ThenWait(0.15);
  }
  _hands.Press(_hand, kSubmit);
  _hands.ThenWait(0.55);
  for (int step = 0; step < row; ++step) {
    _hands.Press(_hand, kDown);
    _hands.ThenWait(0.15);
  }
  _hands.Press(_hand, kSubmit);
}

void SoakPlayer::OpenPhone() {
  _hands.Press(_hand, kMenu);
  _hands.ThenWait(0.5);
}

void SoakPlayer::UnplugOrPlug(std::optional<Hand> which) {
  const Hand pad = which.value_or(_hands.Chance(0.5) ? Hand::FirstPad : Hand::SecondPad);
  _hands.LetGo();
  if (_hands.IsPlugged(pad)) {
    _hands.ThenDo([this, pad] { _hands.Unplug(pad); });
    ++unplugs;
  } else {
    // Whoever plugs a pad back in presses a button on it to get their frog back.
    _hands.ThenDo([this, pad] { _hands.Plug(pad); });
    _hands.ThenWait(_hands.Uniform(0.3, 1));
    _hands.Press(pad, kJump);
  }
  _hands.ThenWait(_hands.Uniform(0.5, 2));
}

Hand SoakPlayer::ChooseHand(double keys, double pads, double fingers) {
  const bool first = _hands.IsPlugged(Hand::FirstPad);
  const bool second = _hands.IsPlugged(Hand::SecondPad);
  switch (_hands.Pick({keys, first ? pads : 0.0, second ? pads / 3 : 0.0, fingers})) {
    case 1: return Hand::FirstPad;
    case 2: return Hand::SecondPad;
    case 3: return Hand::Fingers;
    default: return Hand::Keys;
  }
}

bool SoakPlayer::IsHandOf(const Ref<zvPlayer>& player, Hand hand) const {
  if (game::zvPlayerManagement::IsUniversalPlayer(player)) return true;
  if (player->Device) {
    const std::string& name = player->Device->Name();
    return (hand == Hand::FirstPad && name == kPadNames[0]) || (hand == Hand::SecondPad && name == kPadNames[1]);
  }
  return hand == Hand::Keys || (hand == Hand::Fingers && player->touchDevice);
}

Hand SoakPlayer::HandOf(const Ref<zvPlayer>& player) {
  const double fingers = _traveller ? 0 : 1;
  if (game::zvPlayerManagement::IsUniversalPlayer(player)) return ChooseHand(4, 2, 2 * fingers);
  if (player->Device) {
    const std::string& name = player->Device->Name();
    if (name == kPadNames[0] && _hands.IsPlugged(Hand::FirstPad)) return Hand::FirstPad;
    if (name == kPadNames[1] && _hands.IsPlugged(Hand::SecondPad)) return Hand::SecondPad;
    return ChooseHand(1, 1, 0);  // Whoever holds a pad that is out tries another.
  }
  // The keyboard's player, or the screen's: the screen's controls drive only a player they were given to, so with
  // several players on the keys and pads the keyboard's player has no fingers.
  return ChooseHand(4, 0, player->touchDevice ? fingers : 0.0);
}

Hand SoakPlayer::ButtonHandOf(const Ref<zvPlayer>& player) {
  const Hand hand = HandOf(player);
  return hand == Hand::Fingers ? Hand::Keys : hand;
}

void SoakPlayer::TapOrClick(Vec2 point) {
  if (_hands.Chance(0.5)) {
    _hands.Tap(point);
  } else {
    _hands.Click(point);
  }
}

}  // namespace soak
