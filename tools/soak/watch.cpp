/*
 * Looks at the running game once a frame, counts what the frogs manage to do, and hands back a
 * failure text as soon as a frog or the whole run is stuck or broken. Look drives it all: it
 * handles a change of scene, then LookAtPlayers, which must come first because it fills the frogs'
 * positions that the mechanics and the townsfolk are measured against. Nearly all counting is by
 * edges: a state seen now is compared with the one kept from the look before, and a first sighting
 * of a thing of the world only sets the baseline. The reports read the totals so gathered.
 */
#include "watch.h"

#include "riding.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/object/clock.h"
#include "engine/object/fault.h"
#include "engine/object/world.h"
#include "engine/physics/queries.h"
#include "game/activities/lcd/lcd_device.h"
#include "game/activities/lcd/lcd_game.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/activity_seats.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/controller_ids.h"
#include "game/avatar/controllers/faps_desk_avatar_controller.h"
#include "game/avatar/controllers/portaloo_avatar_controller.h"
#include "game/avatar/controllers/seated_avatar_controller.h"
#include "game/avatar/controllers/wardrobe_avatar_controller.h"
#include "game/body/physiology/chaps_behaviour.h"
#include "game/core/objects/object.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/environment/effects/drip_source.h"
#include "game/environment/effects/fire_object.h"
#include "game/environment/effects/ignition_zone.h"
#include "game/environment/effects/spray_source.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_manager.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/player/frog_starter.h"
#include "game/legacy/cars/car_control.h"
#include "game/mechanics/doors/auto_door_trigger.h"
#include "game/mechanics/doors/floor_pad_switch.h"
#include "game/mechanics/doors/gates.h"
#include "game/mechanics/doors/lifts.h"
#include "game/mechanics/doors/switch.h"
#include "game/mechanics/physics/balloons.h"
#include "game/mechanics/physics/casting.h"
#include "game/mechanics/physics/tether_system.h"
#include "game/mechanics/setpieces/bell_toll.h"
#include "game/mechanics/travel/mystery_toilet.h"
#include "game/mechanics/travel/teleport.h"
#include "game/npc/creatures/crowd_generation.h"
#include "game/npc/creatures/zombie_controller.h"
#include "game/npc/town/npc_light_manager.h"
#include "game/phone/v_os.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/carried/switch_pad.h"
#include "game/props/controllers/camera_prop_controllers.h"
#include "game/props/prop_item.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_layer.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_display.h"
#include "game/vehicles/seats/aircraft_seat_avatar_controllers.h"
#include "game/vehicles/seats/airplane_pilot_avatar_controller.h"
#include "game/vehicles/seats/boat_seat_avatar_controllers.h"
#include "game/vehicles/seats/cannon_avatar_controller.h"
#include "game/vehicles/seats/lander_seat_avatar_controller.h"
#include "game/weapons/ballistics/bullet_message.h"
#include "game/weapons/guns/gun_system.h"
#include "game/wraps/worn/wraps_packs.h"
#include "sled.h"
#include "support/visible_text.h"

namespace soak {
namespace {

// Time is kept in frames, sixty of them taken as a second, so the limits below hold in game time
// however fast the frames are run. The test `_frames % kFramesPerSecond == 0` is the once-a-second
// gate for the dearer searches.
constexpr int kFramesPerSecond = 60;
/// A frog that has gone this far has got somewhere.
constexpr float kProgress = 2;

// Report picks the name by the activity's number, so the names must stand in the order of
// Activity. Put a new one at the same place in both lists.
constexpr std::string_view kNames[] = {"reached the town",
                                       "reached the room",
                                       "reached another world",
                                       "reached snow, blood or the sewer",
                                       "killed a snowman, skeleton or zombie",
                                       "picked a frog",
                                       "fell",
                                       "carried",
                                       "shot",
                                       "drove",
                                       "rode a bike",
                                       "rode a segway",
                                       "sat",
                                       "pressed a pad",
                                       "flew a pack",
                                       "tied a balloon",
                                       "fired shed weapons",
                                       "bounced",
                                       "rode the train",
                                       "pressed a switch",
                                       "turned a valve",
                                       "opened a door",
                                       "rode a lift",
                                       "climbed a ladder",
                                       "sat on a seat",
                                       "used a toilet",
                                       "rode a teleport pad",
                                       "ran through the arch",
                                       "flushed the bowl",
                                       "opened the gate",
                                       "sat on a viewer",
                                       "rode the sled",
                                       "took a boat",
                                       "climbed into the cannon",
                                       "flew an aircraft",
                                       "lit a thing",
                                       "used the phone",
                                       "caught fire",
                                       "died",
                                       "came back",
                                       "unplugged a pad",
                                       "back from a room",
                                       "left the town",
                                       "quit the game",
                                       "opened Voza Roza's pages",
                                       "looked at the map",
                                       "played a party round",
                                       "won a round as player 1",
                                       "won a round as player 2",
                                       "stood on the podium",
                                       "told a round's hit",
                                       "placed from the catalogue",
                                       "took a placed item away",
                                       "found a floppy disk",
                                       "pressed a mini terminal",
                                       "threw with the spawner",
                                       "reached Game Island",
                                       "opened a kiosk's board",
                                       "started a kiosk's event",
                                       "took a shell",
                                       "left Game Island",
                                       "reached the Race Tracks",
                                       "drove an older car",
                                       "rode the cart",
                                       "played a handheld game",
                                       "played Balloon Drop",
                                       "played Kitten Rescue",
                                       "left by a station door",
                                       "flew the helicopter",
                                       "flew the airship",
                                       "flew the biplane",
                                       "flew a drone",
                                       "flew the lander",
                                       "lit a fuel trail",
                                       "started an egg hunt",
                                       "rang the bell",
                                       "visited the high street",
                                       "visited the shore",
                                       "visited the park",
                                       "drove into townsfolk",
                                       "opened the container"};
// This catches a name too few or too many, but not two names swapped: the build still passes then,
// and the report puts counts under the wrong words.
static_assert(std::size(kNames) == static_cast<size_t>(Activity::kCount));

// What holds a frog of the town, as the soak counts it.
constexpr std::string_view kLadder = "ladder";
// These views point at literals, so a Seen can keep one from look to look without owning any text.
// An empty view stands for a frog that nothing holds.
constexpr std::string_view kSeat = "seat";
constexpr std::string_view kToilet = "toilet";
constexpr std::string_view kTeleportPad = "pad";
constexpr std::string_view kViewer = "viewer";
constexpr std::string_view kSled = "sled";
constexpr std::string_view kBoat = "boat";
constexpr std::string_view kCannon = "cannon";
constexpr std::string_view kOlderCar = "older car";
constexpr std::string_view kCart = "cart";
constexpr std::string_view kHandheld = "handheld";

/// What holds an older frog: an older car's seat or the cart's, as the soak counts them.
std::string_view OlderPlaceOf(const Ref<game::zvFrogPlacement>& placement) {
  // A missing placement falls through to an empty view. The cart is found through the car control
  // as well, so it has to be told apart before the answer falls back to an older car.
  const auto car = placement ? placement->Owner()->GetInParents<game::Trelvane::CarControl>() : nullptr;
  if (!car) return {};
  return car.Is<game::Trelvane::CartControl>() ? kCart : kOlderCar;
}

/// Whether the frog looks at the screen of a handheld game that it holds.
bool PlaysAHandheld(const Ref<game::zvAvatar>& frog) {
  // Holding the device is not enough: the examining controller must be the active one, so a
  // handheld that is merely carried about does not count as played.
  const auto props = frog->propManager();
  if (!props || frog->controllerManager()->activeControllerName != "examine_controller") return false;
  return std::ranges::any_of(props->carriedItems(), [](const auto& item) {
    return item && item->Owner()->template GetInChildren<game::zvLCDDevice>();
  });
}
/// The name of the handheld game that the frog looks at, while a game (not the time screen) runs on it; else none.
std::string HandheldGamePlayed(const Ref<game::zvAvatar>& frog) {
  // To be asked only once PlaceOf has answered kHandheld, since PlaysAHandheld has by then made
  // sure of the prop manager. The name is the carried item's own, not the program's, and
  // LookAtFrog compares it with the two games it counts. The first item with a game running wins.
  for (const auto& item : frog->propManager()->carriedItems()) {
    const auto device = item ? item->Owner()->GetInChildren<game::zvLCDDevice>() : nullptr;
    if (!device) continue;
    for (const auto& program : device->programs) {
      const auto game = program.As<game::zvArcade::LCD::zvLCDGame>();
      if (game && game->state == game::zvArcade::LCD::zvGameAndClockState::GAME)
        return std::string(item->Owner()->Name());
    }
  }
  return {};
}

// Each aircraft a place of its own, so that the flights are counted by what flew.
constexpr std::string_view kHelicopter = "helicopter";
constexpr std::string_view kAirship = "airship";
constexpr std::string_view kBiplane = "biplane";
constexpr std::string_view kDrone = "drone";
constexpr std::string_view kLander = "lander";
// A flight is counted twice over by LookAtFrog, once under Flight and once under the aircraft's
// own activity. An aircraft added to PlaceOf but not to this table is counted under neither.
constexpr std::pair<std::string_view, Activity> kAircraft[] = {{kHelicopter, Activity::Helicopter},
                                                               {kAirship, Activity::Airship},
                                                               {kBiplane, Activity::Biplane},
                                                               {kDrone, Activity::Drone},
                                                               {kLander, Activity::Lander}};

// The search goes from the remotes to the frog: a remote counts when it takes input and its prop
// is among the things this frog carries. With two players, a remote in the other's hands therefore
// does not make this frog a pilot.
bool FliesADrone(const Ref<game::zvAvatar>& frog) {
  const auto props = frog->propManager();
  return props && std::ranges::any_of(FindAllInScenes<game::zvTaranisViewPropController>(), [&](const auto& remote) {
           return remote->interactionEnabled && remote->prop && props->carriedItems().Contains(remote->prop);
         });
}

// Gives one place per frog, the first test that fits, so the order of the tests is part of the
// answer. LookAtFrog counts a place when it changes, which means that two controllers sharing a
// place count as one stay.
std::string_view PlaceOf(const Ref<game::zvAvatar>& frog) {
  const auto manager = frog->controllerManager();
  // The ladder is asked for by its controller's id and before the active controller is looked at,
  // so a climb is seen even if another controller, or none, is the active one.
  if (manager->IsControllerActive(game::kClimbingLadderController)) return kLadder;
  // Behind a drone's remote, the frog flies what it looks through.
  if (FliesADrone(frog)) return kDrone;
  const Ref<game::zvAvatarController> active = manager->activeController;
  if (!active) return {};
  // The lander's seat has a view of its own: it is an aircraft first.
  if (active.Is<game::zvHeliCopterPilotAvatarController>()) return kHelicopter;
  if (active.Is<game::zvBlimpPilotAvatarController>()) return kAirship;
  if (active.Is<game::zvAirplanePilotAvatarController>()) return kBiplane;
  if (active.Is<game::zvLunarLanderAvatarController>()) return kLander;
  // The sled and the handheld are told by what the frog rides or holds rather than by the
  // controller's type, so they are asked before the plain seats, which would otherwise claim a
  // frog that sits while it plays.
  if (RidesASled(frog)) return kSled;
  if (PlaysAHandheld(frog)) return kHandheld;
  if (active.Is<game::zvPortalooAvatarController>()) return kToilet;
  if (active.Is<game::zvTeleportPadAvatarController>()) return kTeleportPad;
  if (active.Is<game::zvSeatedViewedAvatarController>()) return kViewer;
  if (active.Is<game::zvBoatAvatarController>() || active.Is<game::zvBoatPassengerAvatarController>()) return kBoat;
  if (active.Is<game::zvCannonAvatarController>()) return kCannon;
  // All of these share one place. A frog that goes straight from one to another of them adds no
  // second Seat, while one that passes from a toilet to its wardrobe counts as Toilet and then as
  // Seat.
  if (active.Is<game::zvSittingAvatarController>() || active.Is<game::zvTelescopeSeatAvatarController>() ||
      active.Is<game::zvKioskTerminalAvatarController>() || active.Is<game::zvLaunchCodesAvatarController>() ||
      active.Is<game::zvWardrobeAvatarController>() || active.Is<game::zvFAPSDeskAvatarController>() ||
      active.Is<game::zvPipeAvatarController>() || active.Is<game::zvZorbAvatarController>()) {
    return kSeat;
  }
  return {};
}

/// A frog that moves farther than this from one look to the next has been sent somewhere.
constexpr float kTeleported = 20;
/// Within this of a teleport's destination, a frog that was sent has come out there.
constexpr float kBesideTheDestination = 8;
/// Within this of a switch, a door, a lift or a gate, a frog is what set it going.
constexpr float kBeside = 5;
/// Tolls closer together than this, in seconds, are one ringing of the bell.
constexpr int kOneRinging = 20;
/// The gate's switch stands by its pillars, and a throw reaches the bowl from farther.
constexpr float kBesideTheGate = 20;
/// A thing that catches fire within this of a frog was lit by it, or by what it lit.
constexpr float kBesideTheFire = 12;

/// A switch turned by hand (no pad in the floor) beside what it pours or sprays: a drum's, a hose's, a nozzle's or an
/// urn's valve.
bool IsValve(const Ref<game::zvSwitch>& turned) {
  // The source is sought under the switch's parent, so it may be a sibling of the switch. A switch
  // without a parent is an ordinary one.
  const Ref<SceneObject> beside = turned->Owner()->Parent();
  return !turned.Is<game::zvFloorPadSwitch>() && beside &&
         (beside->GetInChildren<game::zvDripSource>() || beside->GetInChildren<game::zvSpraySource>());
}

// False for NaN and for either infinity. It has to be asked before a position is compared with
// anything, because every ordering comparison with NaN is false and such a frog would pass for one
// that is above ground.
bool IsFinite(const Vec3& point) { return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z); }

/// Whether any floor lies below a frog at that point, its feet on the ground. A ray misses a collider that it starts
/// in, so a frog sunk half a metre into the floor has none below it either.
bool FloorBelow(const Vec3& point) {
  // The ray starts half a metre up so that feet level with the floor do not start inside it. For a
  // frog at a height of 3 m it runs from 3.5 m down to -196.5 m, and a floor deeper than that
  // counts as none. Triggers are left out because nobody can stand on them.
  constexpr float kAbove = 0.5f;
  constexpr float kDeepest = 200;  // Metres.
  return static_cast<bool>(
      CastRay(point + kUp * kAbove, -kUp, kDeepest, game::zvCasting::defaultFloorLayers(), QueryTriggers::Ignore));
}

/// The weapons laid out in the playground's shed.
constexpr std::string_view kShedWeapons[] = {"crossbow",    "spear_gun",    "rocket_launcher",
                                             "grapple_gun", "dart_blaster", "love_bow"};
/// The playground's bouncers.
constexpr std::string_view kBouncers[] = {"trampoline", "bouncy castle", "mattress pile", "rubber floor"};
/// Within this of a bouncer's middle, a frog that goes limp has bounced on it.
constexpr float kBouncerReach = 5;
/// Within this of the wagon's middle over the ground, and above its body, a frog rides it.
constexpr float kWagonReach = 1.8f;

/// The application that the player's open phone shows; empty without one.
std::string PhoneApplicationOf(const Ref<game::zvPlayer>& player) {
  // Each step may come back empty: no camera for the player, no phone layer, or no phone on it.
  // All of them give an empty name, which LookAtFrog takes as no application.
  const auto camera = game::zvUICameraManager::PlayerUICamera(player);
  const auto layer = camera ? camera->GetUILayer("phone") : nullptr;
  const auto phone = layer ? layer->Get<game::zvvOS>() : nullptr;
  return phone ? phone->activeApp : "";
}

bool IsShedWeapon(const Ref<SceneObject>& item) {
  // The whole name has to match, so a weapon whose name carries anything before or after the
  // listed word is not taken for one of the shed's.
  return item && std::ranges::find(kShedWeapons, std::string_view(item->Name())) != std::end(kShedWeapons);
}

// Cuts off any part of a frame: 2.5 s gives 150 frames, and 0.01 s gives 0.
int Frames(double seconds) { return static_cast<int>(seconds * kFramesPerSecond); }

/// The older frog that the player drives, alive or dead, or none.
Ref<game::zvFrogData> OlderFrogOf(const Ref<game::zvPlayer>& player) {
  const auto registry = FindInScenes<game::zvDepreciated::zvFrogManager>(Inactive::Include);
  if (!registry) return nullptr;
  // The dead are searched as well as the living, otherwise a killed frog would look like a missing
  // one, and neither its death nor the time it stays dead could be followed. The living list comes
  // first, so a living frog wins if the player has one in each.
  for (const auto* list : {&registry->playerFrogs, &registry->deadPlayers}) {
    for (const Ref<game::zvFrogData>& frog : *list) {
      if (frog && frog->player == player) return frog;
    }
  }
  return nullptr;
}

/// Who plays, and with what.
std::string Players() {
  // One line for each player, for the failure texts. Before the player management exists the
  // answer is empty rather than a failure, as a run may end that early.
  std::string players;
  if (!game::zvPlayerManagement::IsFound()) return players;
  for (const Ref<game::zvPlayer>& player : game::zvPlayerManagement::Instance()->players) {
    if (!player) continue;
    players += fmt::format("player {} on {}{}{}{}\n", player->identity, player->deviceName(),
                           player->hasAvatar() ? " with a frog" : "", player->disconnected ? ", disconnected" : "",
                           player->inSelection ? ", choosing" : "");
  }
  return players;
}

std::string Screen() {
  // Serves two ends: it is the last part of a failure text, and while no frog is in play Look
  // compares it with the text before to tell whether anything has moved on.
  std::string screen;
  for (const VisibleText& text : VisibleTexts()) screen += text.text + "\n";
  return screen;
}

}  // namespace

// Clearing the scene's name makes the next Look take the scene it finds as a new one, and so go
// through all that a change of scene resets. The frame number and the counts are left as they are,
// so they run on over a second Begin.
void Watch::Begin() {
  _players.clear();
  _framesWithoutFrog.clear();
  _scene.clear();
  _inRoom = false;
  _anyFrog = false;
  Progressed();
}

// The crowds give only running totals, so the rise of their sum is what counts: from 3 to 5 adds
// 2. If a crowd goes and the sum falls to 1, nothing is added and the next rise is measured from
// 1. Zombies are counted one by one, each the first time it is seen killed.
void Watch::LookAtTheFelled() {
  if (_frames % kFramesPerSecond != 0) return;
  int crowdKills = 0;
  for (const auto& crowd : FindAllInScenes<game::zvCrowdGeneration>()) crowdKills += crowd->destroyedAgents;
  if (crowdKills > _crowdKills) Count(Activity::Felled, crowdKills - _crowdKills);
  _crowdKills = crowdKills;
  for (const auto& zombie : FindAllInScenes<game::zvZombieController>(Inactive::Include)) {
    if (zombie->IsKilled() && _killedZombies.AddUnique(zombie)) Count(Activity::Felled);
  }
}

// Activities that never happened are listed too, with a 0, so that a gap in what the soak reaches
// shows. The counts in a room and with two players are added to a line only when there are some.
std::string Watch::Report() const {
  std::string report;
  for (size_t activity = 0; activity < _counts.size(); ++activity) {
    const int inRoom = _countsInRoom[activity];
    const int withTwo = _countsWithTwo[activity];
    report += fmt::format("{:>18} {}{}{}\n", kNames[activity], _counts[activity],
                          inRoom > 0 ? fmt::format(", {} in a room", inRoom) : "",
                          withTwo > 0 ? fmt::format(", {} with two players", withTwo) : "");
  }
  // These go by the same number as the frame counts, so they must keep the order of Situation. No
  // assertion guards this list.
  constexpr std::string_view kSituations[] = {"away", "waiting", "on foot", "limp", "seated", "phone"};
  long long all = 0;
  for (const long long frames : _frameCounts) all += frames;
  report += fmt::format("{:>18}", "minutes");
  for (size_t situation = 0; situation < _frameCounts.size(); ++situation) {
    // 3600 frames are one minute, so 5400 frames on foot are written as 1.5.
    report += fmt::format(" {} {:.1f}", kSituations[situation], _frameCounts[situation] / 3600.0);
  }
  return report + "\n";
}

// One clock for the whole run: any frog that gets somewhere, a change of scene, or a changed
// screen while no frog is in play sets it back. A single frog that is stuck while another walks
// about is not seen by it; LookForDeadEnd keeps a clock for each older frog.
void Watch::Progressed() { _framesSinceProgress = 0; }

void Watch::FindTheToys() {
  _wagon = World::Get().FindByName("wagon");
  // From here on the wagon is its body, whose position LookAtPlayers measures a rider against. It
  // is empty again if the wagon has no such child.
  if (_wagon) _wagon = _wagon->Find("body");
  for (const std::string_view name : kBouncers) {
    // Adds to the list without looking for what is in it already. Look calls this only while the
    // list is empty, which is what keeps a bouncer from being listed twice.
    if (const Ref<SceneObject> bouncer = World::Get().FindByName(name)) _bouncers.push_back(bouncer);
  }
}

// To be called once for each frame, since every time limit here is a count of calls. An empty
// answer means that all is well; a text is the reason to end the run.
std::optional<std::string> Watch::Look() {
  ++_frames;
  ++_framesSinceProgress;
  // Asked before anything else, so that a fault is reported as itself and not as the stuck frog or
  // odd position that may follow from it.
  if (FaultCount() > 0) return fmt::format("a fault:\n{}", FaultSummary());

  const std::string scene = World::Get().ActiveScene()->Name();
  if (scene != _scene) {
    // Both answers are needed before the new name is stored: arriving in the town and leaving it
    // are told by comparing the old scene with the new. A change between two scenes of the town
    // counts as neither.
    const bool wasInTown = game::zvSceneNavigator::IsVoveriz(_scene);
    const bool inTown = game::zvSceneNavigator::IsVoveriz(scene);
    // Takes the old answer and clears it in one go, so the flag is true after this only if the new
    // scene turns out to be a room as well.
    const bool wasInRoom = std::exchange(_inRoom, false);
    if (inTown && !wasInTown) Count(Activity::Town);
    if (game::zvSceneNavigator::IsFlightSchool(scene) || game::zvSceneNavigator::IsMoon(scene)) Count(Activity::Away);
    if (game::zvSceneNavigator::IsSnow(scene) || game::zvSceneNavigator::IsBlood(scene) ||
        game::zvSceneNavigator::IsSewer(scene)) {
      Count(Activity::World);
    }
    if (scene == "raceTracksTest") Count(Activity::RaceTracks);
    if (inTown && wasInRoom) Count(Activity::Back);
    if (wasInTown && !inTown) Count(Activity::Leave);
    if (FindInScenes<game::zvFrogStarter>()) {
      _inRoom = true;
      Count(Activity::Room);
    }
    _scene = scene;
    // What was seen of the players belongs to the scene they were in. With it gone, each frog in
    // the new scene is a first sighting and counts as picked again.
    _players.clear();
    _framesWithoutFrog.clear();
    _pads.clear();
    // Keyed by the things' addresses, which a new scene's things may be given again. Kept over the
    // change, an old entry could pass for the earlier state of something else and count a door
    // that nobody opened.
    _mechanics.clear();
    _inQuarter = {};
    _townsfolkDown.clear();
    _containersShut.clear();
    _pairsWithAnEndGone.clear();
    _wagon = nullptr;
    _bouncers.clear();
    _crowdKills = 0;
    _killedZombies.Clear();
    _anyFrog = false;
    Progressed();
  }
  // The districts come after the world's core scene, one by one: what they hold is looked for until it is there.
  if (_bouncers.empty() && _frames % kFramesPerSecond == 0) FindTheToys();
  if (auto failure = LookAtPlayers()) return failure;
  LookAtPads();
  LookAtMechanics();
  LookAtFire();
  LookAtTheFelled();
  LookAtTheParty();
  LookAtTheCatalogue();
  LookAtTheIsland();
  LookAtTheTownsfolk();
  if (auto failure = LookAtTheStation(scene)) return failure;
  // The game gives a running total, so the growth since the last look is what is added: 7 after 4
  // adds 3. The line after follows the total down as well, should it start over.
  if (const int told = game::BulletMessagesSent(); told > _roundsTold) Count(Activity::RoundTold, told - _roundsTold);
  _roundsTold = game::BulletMessagesSent();
  const bool hunting = std::ranges::any_of(FindAllInScenes<game::zvNPCLightManager>(),
                                           [](const auto& manager) { return manager->GetUseEggTimer(); });
  // Counted when a hunt begins, not for each frame that it lasts. Several managers timing at once
  // are one hunt.
  if (hunting && !_eggHunting) Count(Activity::EggHunt);
  _eggHunting = hunting;
  if (auto failure = LookAtBalloonsAndRopes()) return failure;
  // Each look puts its frame under exactly one situation, so the minutes in the report add up to
  // the looks that got this far. Without a frog the town counts as waiting and any other scene as
  // away; with one, the first frog's situation stands.
  Situation situation = game::zvSceneNavigator::IsVoveriz(scene) ? Situation::Waiting : Situation::Away;
  if (_anyFrog) situation = _situation;
  ++_frameCounts[static_cast<size_t>(situation)];

  if (!_anyFrog && _frames % kFramesPerSecond == 0) {
    // Without a frog to move, a way on shows as a change on the screen.
    std::string screen = Screen();
    if (screen != _screen) {
      _screen = std::move(screen);
      Progressed();
    }
  }
  // The last resort, for whatever the closer checks do not name. It comes after everything that
  // may call Progressed in this look, so a step made in the last frame still saves the run.
  if (_framesSinceProgress > kMostSecondsStuck * kFramesPerSecond) {
    return fmt::format("no way on for {} s in {}, with\n{}{}the screen showing:\n{}", kMostSecondsStuck, scene,
                       Players(), _frogs, Screen());
  }
  return std::nullopt;
}

std::optional<std::string> Watch::LookAtPlayers() {
  // Emptied before the way out below, so that without a player management nothing is measured
  // against where frogs stood in an earlier look.
  _frogsAt.clear();
  if (!game::zvPlayerManagement::IsFound()) return std::nullopt;
  // The new positions are gathered apart and stored at the end. If a check fails on the way,
  // `_frogs` still holds the last full look, and that is what the text for a missing frog prints.
  std::vector<Vec3> frogsAt;
  bool anyFrog = false;
  bool situated = false;  // The first frog tells the situation.
  int frogsInPlay = 0;
  std::string frogs;
  for (const Ref<game::zvPlayer>& player : game::zvPlayerManagement::Instance()->players) {
    if (!player) continue;
    Seen& seen = _players[player->identity];
    const bool phone = game::zvUIDisplay::IsPhoneOpen(player);
    const std::string app = phone ? PhoneApplicationOf(player) : "";
    Vec3 at;
    std::string state;
    Seen now;
    bool older = false;
    if (const Ref<game::zvAvatar> frog = player->avatar; frog && frog->controllerManager()) {
      at = frog->controllerManager()->GetCorePosition();
      state = frog->controllerManager()->activeControllerName;
      const auto props = frog->propManager();
      // The time of the last shot is carried over from the look before. Starting it afresh would
      // lose it whenever the gun is put down, and picking the same gun up again would then look
      // like a new shot.
      now = {.limp = frog->isLimp(),
             .dead = frog->isDead(),
             .seated = frog->isSeated(),
             .phone = phone,
             .carries = props && !props->carriedItems().IsEmpty(),
             .lastShot = seen.lastShot};
      now.lastShedShot = seen.lastShedShot;
      now.ride = RideOf(frog);
      if (now.carries) {
        for (const auto& item : props->carriedItems()) {
          const auto gun = item ? item->GetInChildren<game::zvGunSystem>() : nullptr;
          if (gun && gun->lastShot > now.lastShot) now.lastShot = gun->lastShot;
          if (gun && IsShedWeapon(item->Owner()) && gun->lastShot > now.lastShedShot) {
            now.lastShedShot = gun->lastShot;
          }
        }
      }
      // The packs are looked up on every look because a frog may put one on or lose it at any
      // time. Wearing one is not flying: it has to be thrusting.
      const auto jet = frog->GetInChildren<game::zvWRAPSJetpack>();
      const auto fly = frog->GetInChildren<game::zvWRAPSFlyPack>();
      now.flying = (jet && jet->isThrusting) || (fly && fly->isThrusting);
      if (const auto balloons = frog->GetInChildren<game::zvWRAPSBalloonJetpack>()) {
        now.balloons = static_cast<int>(balloons->attachments.Count());
      }
      // Asked only in the look in which the frog goes limp, so `bounced` is true for a single
      // frame and LookAtFrog can count it without comparing. A frog that rolls up to a bouncer
      // while already limp does not count.
      if (now.limp && !seen.limp) {
        for (const Ref<SceneObject>& bouncer : _bouncers) {
          if (bouncer && Distance(bouncer->Position(), at) < kBouncerReach) now.bounced = true;
        }
      }
      if (_wagon && !now.seated) {
        // Over the ground and in height separately: a frog 1.2 m from the middle and above the
        // body rides, one 2 m to the side does not, nor does one lying beneath it. Seated frogs
        // are left out above.
        const Vec3 wagon = _wagon->Position();
        now.riding = Length(Vec3(at.x - wagon.x, 0, at.z - wagon.z)) < kWagonReach && at.y > wagon.y;
      }
      const Ref<game::zvObject> body = frog->obj();
      const Ref<game::zvCHAPSBehaviour> chaps = body ? body->chaps() : nullptr;
      now.burning = chaps && chaps->onFire();
      now.place = PlaceOf(frog);
      // Follows from the place set just before it, and the order matters: the name is asked for
      // only once the place has shown that the frog has a prop manager.
      if (now.place == kHandheld) now.handheldGame = HandheldGamePlayed(frog);
      now.app = app;
      now.at = at;
      // Only frogs of this kind are listed here. An older frog gives no position, so doors,
      // switches and fires beside it are not put down to it, and `at` stays empty in its Seen,
      // which keeps it out of the arch's test.
      frogsAt.push_back(at);
    } else if (const Ref<game::zvFrogData> frog = OlderFrogOf(player)) {
      older = true;
      at = frog->GetLocation();
      state = EnumName(frog->GetMovementState());
      const bool locked = frog->IsLocked();
      const auto placement = frog->GetPlayerPlacement();
      // Sitting means locked in a placement other than the one the frog started in, otherwise each
      // start would count as a sit. The floor is sought only from a finite position. Fields not
      // named here, such as the packs and the balloons, stay at their defaults.
      now = {.limp = frog->GetMovementState() == game::zvFrogMovementState::RAGDOLL,
             .dead = frog->isKilled,
             .sits = locked && placement && placement != frog->startPlacement,
             .phone = phone,
             .carries = frog->IsHoldingSomething(),
             .burning = frog->IsBurning(),
             .under = IsFinite(at) && !FloorBelow(at),
             .lastShot = seen.lastShot,
             .place = locked ? OlderPlaceOf(placement) : std::string_view{}};
    } else {
      // A frog that goes while dead is one that comes back with the next.
      const bool gone = seen.anchor ? seen.dead : seen.gone;
      // An anchor means that the last look still saw a frog, so its death is noted now; after that
      // the note is handed on from look to look. When the next frog comes, `gone` keeps it from
      // counting as picked and `dead` makes it count as come back. A frog that went while alive
      // leaves both false, and the next is a pick.
      seen = {.dead = gone, .gone = gone};
      int& without = _framesWithoutFrog[player->identity];
      // Only frames in which a frog is really due are counted. A player that no starter serves, or
      // whose pad is unplugged, starts again from 0, so the limit is one unbroken wait.
      without = game::zvFrogStarter::Serves(player) && !player->disconnected ? without + 1 : 0;
      if (without > Frames(kMostSecondsWithoutFrog)) {
        return fmt::format("player {} has had no frog for {} s in {}, with\n{}{}the screen showing:\n{}",
                           player->identity, kMostSecondsWithoutFrog, _scene, Players(), _frogs, Screen());
      }
      continue;
    }
    _framesWithoutFrog.erase(player->identity);
    ++frogsInPlay;
    // Stores the new state in `seen` and sets its anchor. Both uses below rely on that:
    // LookForDeadEnd reads the counters as of this frame, and the line about the frog reads the
    // anchor without asking whether there is one.
    if (auto failure = LookAtFrog(player->identity, seen, at, state, now)) return failure;
    if (older) {
      if (auto failure = LookForDeadEnd(player, seen, at, state)) return failure;
    }
    // Someone who plays on with any frog has a way on.
    anyFrog = true;
    frogs += fmt::format("player {}'s frog as {} near ({:.1f}, {:.1f}, {:.1f}){}\n", player->identity, state,
                         seen.anchor->x, seen.anchor->y, seen.anchor->z, phone ? ", the phone open" : "");
    if (!situated) {
      situated = true;
      // The first that fits wins: a seated frog with its phone open spends the frame under phone,
      // and a limp one counts as limp only if it is not held in a seat.
      _situation = now.phone                ? Situation::Phone
                   : now.seated || now.sits ? Situation::Seated
                   : now.limp || now.dead   ? Situation::Limp
                                            : Situation::OnFoot;
    }
  }
  _anyFrog = anyFrog;
  _frogsInPlay = frogsInPlay;
  _frogsAt = std::move(frogsAt);
  _frogs = std::move(frogs);
  return std::nullopt;
}

// Compares `now` with `seen`, counts each state as it begins, and then makes `now` the new `seen`.
// The caller fills in what it read from the frog; the anchor and the frame counters are worked out
// here from the earlier look.
std::optional<std::string> Watch::LookAtFrog(int player, Seen& seen, const Vec3& at, const std::string& state,
                                             Seen now) {
  // Must come before the height is tested, since a height of NaN is not below anything and would
  // slip through.
  if (!IsFinite(at)) return fmt::format("player {}'s frog is at no number, as {}", player, state);
  if (at.y < kUnderTheWorld) {
    return fmt::format("player {}'s frog is under the world, at ({:.1f}, {:.1f}, {:.1f}) as {}", player, at.x, at.y,
                       at.z, state);
  }
  if (!seen.anchor && !seen.gone) Count(Activity::Join);
  now.anchor = seen.anchor;
  now.stillFrames = seen.stillFrames + 1;
  // The anchor moves only when the frog is more than 2 m from it, in a straight line. A frog
  // walking off in half-metre steps is still held at 2.0 m and freed at 2.5 m, while one that
  // circles within the 2 m counts as standing still however far it walks.
  if (!now.anchor || Distance(*now.anchor, at) > kProgress) {
    now.anchor = at;
    now.stillFrames = 0;
    Progressed();
  }
  if (now.limp && !seen.limp && !now.dead) Count(Activity::Fall);
  if (now.burning && !seen.burning) Count(Activity::Burn);
  if (now.dead && !seen.dead) Count(Activity::Death);
  if (!now.dead && seen.dead) Count(Activity::Respawn);
  if (now.seated && !seen.seated) Count(Activity::Drive);
  // A change of ride counts even without a frame on foot between, so going from one kind straight
  // to another counts the second too.
  if (now.ride && now.ride != seen.ride) Count(*now.ride);
  if (now.sits && !seen.sits) Count(Activity::Sit);
  if (now.phone && !seen.phone) Count(Activity::Phone);
  // Going from one of the two pages to the other is a change as well, and so counts again.
  if (now.app != seen.app && (now.app == "vozaroza" || now.app == "vozarozastore")) Count(Activity::Coffee);
  if (now.app != seen.app && now.app == "vmaps") Count(Activity::MapPage);
  if (now.carries && !seen.carries) Count(Activity::Carry);
  // Times are compared, so several shots between two looks count as one. A shot counts only when
  // the time known before it is 0 or later; from a time below 0 the new one is merely taken as the
  // baseline.
  if (now.lastShot > seen.lastShot && seen.lastShot >= 0) Count(Activity::Shot);
  if (now.lastShedShot > seen.lastShedShot && seen.lastShedShot >= 0) Count(Activity::ShedShot);
  if (now.flying && !seen.flying) Count(Activity::Pack);
  // Counts each balloon added: from 2 to 5 adds 3. Balloons let go or burst lower the number and
  // count nothing.
  if (now.balloons > seen.balloons) Count(Activity::Balloon, now.balloons - seen.balloons);
  if (now.bounced) Count(Activity::Bounce);
  if (now.riding && !seen.riding) Count(Activity::Ride);
  // Leaving a place counts nothing, because an empty place matches none of the names. Coming back
  // to the same one after a frame elsewhere counts again.
  if (now.place != seen.place) {
    if (now.place == kLadder) Count(Activity::Ladder);
    if (now.place == kSeat) Count(Activity::Seat);
    if (now.place == kToilet) Count(Activity::Toilet);
    if (now.place == kTeleportPad) Count(Activity::TeleportPad);
    if (now.place == kViewer) Count(Activity::Viewer);
    if (now.place == kSled) Count(Activity::Sled);
    if (now.place == kBoat) Count(Activity::Boat);
    if (now.place == kCannon) Count(Activity::Cannon);
    if (now.place == kOlderCar) Count(Activity::OlderCar);
    if (now.place == kCart) Count(Activity::Cart);
    if (now.place == kHandheld) Count(Activity::Handheld);
    for (const auto& [aircraft, flown] : kAircraft) {
      if (now.place != aircraft) continue;
      Count(Activity::Flight);
      Count(flown);
    }
  }
  // Each game counted as a game starts on the screen that the frog looks at.
  if (!now.handheldGame.empty() && now.handheldGame != seen.handheldGame) {
    if (now.handheldGame == "Balloon Drop") Count(Activity::BalloonDrop);
    if (now.handheldGame == "Kitten Rescue") Count(Activity::KittenRescue);
  }
  // The arch moves a runner across the town in one step, out by a destination of its own (Game Island's kiosks
  // carry a frog to their venues by destinations too, which are not the arch).
  if (game::zvSceneNavigator::IsVoverizShire() && now.at && seen.at && !now.dead && !seen.dead &&
      Distance(*now.at, *seen.at) > kTeleported &&
      std::ranges::any_of(FindAllInScenes<game::zvTeleportDestination>(), [&](const auto& destination) {
        return Distance(destination->Owner()->Position(), *now.at) < kBesideTheDestination;
      })) {
    // Both looks must find the frog alive, as a frog that comes back after dying also turns up far
    // away in one step. More than 20 m between two frames is over 1200 m/s, which tells this from
    // running or driving.
    Count(Activity::Arch);
  }
  // Each counter measures one unbroken spell and falls back to 0 as soon as the state ends. A dead
  // frog is not also timed as limp, so it fails by the limit for the dead, not by that for the
  // limp.
  now.deadFrames = now.dead ? seen.deadFrames + 1 : 0;
  now.limpFrames = now.limp && !now.dead ? seen.limpFrames + 1 : 0;
  now.underFrames = now.under ? seen.underFrames + 1 : 0;
  // Last, because every comparison above needs the look before.
  seen = now;
  return std::nullopt;
}

// Holds one older frog to its own limits, after LookAtFrog has brought its counters up to date.
// The narrower causes are tried first, so that a frog which is dead as well as still is reported
// as dead.
std::optional<std::string> Watch::LookForDeadEnd(const Ref<game::zvPlayer>& someone, Seen& seen, const Vec3& at,
                                                 const std::string& state) {
  const int player = someone->identity;
  if (someone->disconnected && !game::zvPlayerManagement::IsUniversalPlayer(someone)) {
    // Nobody's hands are on it until the pad is back: its frog waits as it was.
    seen.deadFrames = seen.limpFrames = seen.stillFrames = 0;
  }
  // Put together only once a limit is passed, which spares building the text for each frog in each
  // frame.
  const auto where = [&] {
    return fmt::format("at ({:.1f}, {:.1f}, {:.1f}) as {}, with\n{}", at.x, at.y, at.z, state, Players());
  };
  if (seen.deadFrames > Frames(kMostSecondsDead)) {
    return fmt::format("player {}'s frog has stayed dead for {} s, {}", player, kMostSecondsDead, where());
  }
  if (seen.limpFrames > Frames(kMostSecondsLimp)) {
    return fmt::format("player {}'s frog has lain limp for {} s, {}", player, kMostSecondsLimp, where());
  }
  if (seen.underFrames > Frames(kMostSecondsUnderTheFloor)) {
    return fmt::format("player {}'s frog has had no floor below it for {} s, {}", player, kMostSecondsUnderTheFloor,
                       where());
  }
  if (seen.stillFrames > Frames(kMostSecondsStuck)) {
    return fmt::format("player {}'s frog has not gone {} m in {} s, {}", player, kProgress, kMostSecondsStuck, where());
  }
  return std::nullopt;
}

void Watch::LookAtPads() {
  // The pads of a scene are there once it has loaded; a scene without any is looked at again once a second.
  if (_pads.empty() && _frames % kFramesPerSecond == 0) {
    // Each pad is entered with the state it has now, so one already held down when the scene comes
    // is not a press. The list is then kept until a change of scene empties it.
    for (const auto& pad : FindAllInScenes<game::zvInteraction::zvSwitchPadDetection>())
      _pads.emplace_back(pad, pad->switchActivated);
  }
  for (auto& [pad, down] : _pads) {
    if (!pad) continue;
    // A press counts as the pad goes down; holding it or letting it go adds nothing. Unlike the
    // mechanics, a pad needs no frog near it.
    if (pad->switchActivated && !down) Count(Activity::Pad);
    down = pad->switchActivated;
  }
}

void Watch::LookAtMechanics() {
  // Each is counted as it starts, or a switch as it turns either way, with a frog within that of it.
  const auto look = [&](const void* thing, bool now, const Vec3& point, float within, Activity activity) {
    // Enters a thing not seen before with its present state, and otherwise hands back the state of
    // the last look. A door that already stands open when its district arrives is thus only noted.
    const auto [was, isNew] = _mechanics.try_emplace(thing, now);
    const bool beside = std::ranges::any_of(_frogsAt, [&](const Vec3& frog) { return Distance(frog, point) < within; });
    // Switches and valves count when turned either way, since both are the work of a hand. The
    // others count only as they start: a door's closing or a fire's going out is no second event.
    const bool turned =
        activity == Activity::Switch || activity == Activity::Valve ? now != was->second : now && !was->second;
    if (!isNew && turned && beside) Count(activity);
    // Kept up to date even when no frog is near. Otherwise a door opened with nobody by would
    // still look newly opened when a frog walks up to it later.
    was->second = now;
  };
  for (const auto& light : FindAllInScenes<game::zvSwitch>()) {
    look(light.Get(), light->activated(), light->Owner()->Position(), kBeside,
         IsValve(light) ? Activity::Valve : Activity::Switch);
  }
  for (const auto& door : FindAllInScenes<game::zvAutoDoorBase>()) {
    look(door.Get(), door->openState > 0, door->Owner()->Position(), kBeside, Activity::Door);
  }
  for (const auto& lift : FindAllInScenes<game::zvLift>()) {
    // The platform is where the rider stands, and it may be a floor or more away from the lift's
    // own object, so the distance is taken from it when there is one.
    const Ref<SceneObject> platform = lift->platform ? lift->platform : lift->Owner();
    look(lift.Get(), lift->doorMoving, platform->Position(), kBeside, Activity::Lift);
  }
  for (const auto& gate : FindAllInScenes<game::zvVoverizDoor>()) {
    look(gate.Get(), gate->doorAnimating && !gate->isOpen, gate->Owner()->Position(), kBesideTheGate, Activity::Gate);
  }
  for (const auto& bell : FindAllInScenes<game::zvBellToll>()) {
    // Handled apart from `look` because one ringing is many tolls, each of them a start of its
    // own.
    const auto [was, isNew] = _mechanics.try_emplace(bell.Get(), bell->activeDong);
    if (!isNew && bell->activeDong && !was->second) {
      const bool beside = std::ranges::any_of(
          _frogsAt, [&](const Vec3& frog) { return Distance(frog, bell->Owner()->Position()) < kBeside; });
      if (beside && (_lastToll < 0 || _frames - _lastToll > kOneRinging * kFramesPerSecond)) Count(Activity::Bell);
      // Noted for each toll, heard by a frog or not, so the gap is measured from the last toll and
      // not from the first. Tolls at 0, 15 and 30 s are one ringing, though the third comes more
      // than 20 s after the first.
      _lastToll = _frames;
    }
    was->second = bell->activeDong;
  }
  for (const auto& bowl : FindAllInScenes<game::zvMysteryToiletController>()) {
    // Shares the gate's wide reach, because the bowl can be set off by something thrown from well
    // away.
    look(bowl.Get(), bowl->isFlushing, bowl->Owner()->Position(), kBesideTheGate, Activity::Bowl);
  }
  for (const auto& thing : FindAllInScenes<game::zvCHAPSBehaviour>()) {
    // A thing of the world, not a creature nor a piece of fuel trail, which is counted as a trail lit.
    if (thing.Is<game::zvCHAPSBehaviourCreature>() || thing->Owner()->Get<game::zvIgnitionZone>()) continue;
    // The reach is wider than for a switch, as a fire may spread from what the frog lit to things
    // farther off, and each of those counts too.
    look(thing.Get(), thing->onFire(), thing->Owner()->Position(), kBesideTheFire, Activity::Kindle);
  }
}

void Watch::LookAtFire() {
  if (_frames % kFramesPerSecond != 0) return;
  const List<Ref<game::zvIgnitionZone>> pieces = FindAllInScenes<game::zvIgnitionZone>();
  // Counted afresh once a second, so these hold the latest sample, which FireReport gives as the
  // end of the run.
  _fires = {FindAllInScenes<game::zvFireObject>().Count(), pieces.Count()};
  const bool alight = pieces.IndexWhere([](const auto& piece) { return piece->ignited; }) >= 0;
  // All pieces of trail count together: a second trail lit while the first still burns adds
  // nothing, and a new count needs a look with none alight between.
  if (alight && !std::exchange(_trailAlight, alight)) Count(Activity::TrailLit);
  // Needed although the exchange above stores the flag too: with nothing alight the exchange is
  // skipped, and the flag would stay set, so that only the first trail of a run would count.
  _trailAlight = alight;
  // The two are raised separately, so the most flames and the most pieces may come from different
  // moments.
  _mostFires = {std::max(_mostFires.flames, _fires.flames), std::max(_mostFires.zones, _fires.zones)};
  // Frame 3600 is a whole second, so the gate at the top lets it through. At any frame that is not
  // a multiple of 60 this would not be reached.
  if (_frames == 60 * kFramesPerSecond) _firesAtFirstMinute = _fires;
}

std::string Watch::FireReport() const {
  return fmt::format(
      "{:>18} {} flames and {} trail pieces after the first minute, {} and {} at the end, {} and {} at "
      "most\n",
      "fire", _firesAtFirstMinute.flames, _firesAtFirstMinute.zones, _fires.flames, _fires.zones, _mostFires.flames,
      _mostFires.zones);
}

std::string Watch::ToysReport() const {
  // The limit stays at what the last manager gave, even after that manager has gone with its
  // scene. No limit above 0 therefore reads as no manager seen.
  const std::string limit = _balloonLimit > 0 ? fmt::format("of {}", _balloonLimit) : "no balloon manager seen";
  return fmt::format(
      "{:>18} {} in the balloon list at the end, {} at most, {}; {} ropes at the end, none with an end "
      "gone\n",
      "balloons", _balloonsListed, _mostBalloonsListed, limit, _ropes);
}

// Watches two things that could grow or linger unseen: the list of balloons against its limit, and
// ropes that outlive what they were tied to. The balloons are checked in every look, the ropes
// only after a new physics step.
std::optional<std::string> Watch::LookAtBalloonsAndRopes() {
  const auto manager = FindInScenes<game::zvBalloonManager>();
  if (manager) _balloonLimit = manager->maxBalloons;
  _balloonsListed = manager && manager->balloons ? static_cast<int>(manager->balloons->Count()) : 0;
  _mostBalloonsListed = std::max(_mostBalloonsListed, _balloonsListed);
  if (const auto balloons = manager; balloons && balloons->balloons) {
    const size_t count = balloons->balloons->Count();
    // A full list is fine: with a limit of 10, ten balloons pass and the eleventh fails the run.
    if (count > static_cast<size_t>(balloons->maxBalloons)) {
      return fmt::format("the balloon list holds {} balloons, over its {}", count, balloons->maxBalloons);
    }
  }
  // Only a physics step drops a pair, and a frame may pass without one.
  if (Clock::StepCount() == _stepAtRopeLook) return std::nullopt;
  // Remembers the step, so that looks between two physics steps do not see the same pair twice and
  // take it for one that was not dropped.
  _stepAtRopeLook = Clock::StepCount();
  std::vector<int> gone;
  _ropes = 0;
  if (const auto tethers = FindInScenes<game::zvTetherSystem>()) {
    _ropes = static_cast<int>(tethers->pairs.Count());
    for (const auto& pair : tethers->pairs) {
      if (!pair || pair->EndsLive()) continue;
      // The step after an end goes drops its pair; a pair seen so twice is read through a dead end.
      if (std::ranges::find(_pairsWithAnEndGone, pair->id) != _pairsWithAnEndGone.end()) {
        // For example, rope 7 loses an end and is noted at step 100; if it is still listed with
        // that end gone at the next step looked at, the run fails here.
        return fmt::format("rope {} ({}) still reads an end that is gone, in {}", pair->id, pair->visualId, _scene);
      }
      gone.push_back(pair->id);
    }
  }
  // Replaces the list instead of adding to it, so a rope must be found with an end gone in two
  // rope looks running. One that was dropped, or whose ends are live again, is forgotten.
  _pairsWithAnEndGone = std::move(gone);
  return std::nullopt;
}

}  // namespace soak
