#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/list.h"
#include "engine/object/ref.h"
#include "engine/object/scene_object.h"

namespace game {
class zvPlayer;
namespace zvInteraction {
class zvSwitchPadDetection;
}  // namespace zvInteraction
}  // namespace game

namespace soak {

using namespace engine;

/// What the soak counts. Each is counted as it begins.
enum class Activity {
  Town,
  Room,
  Away,
  World,
  Felled,
  Join,
  Fall,
  Carry,
  Shot,
  Drive,
  Bike,
  Segway,
  Sit,
  Pad,
  Pack,
  Balloon,
  ShedShot,
  Bounce,
  Ride,
  Switch,
  Valve,
  Door,
  Lift,
  Ladder,
  Seat,
  Toilet,
  TeleportPad,
  Arch,
  Bowl,
  Gate,
  Viewer,
  Sled,
  Boat,
  Cannon,
  Flight,
  Kindle,
  Phone,
  Burn,
  Death,
  Respawn,
  Unplug,
  Back,
  Leave,
  Quit,
  Coffee,
  MapPage,
  PartyRound,
  PartyWinOne,
  PartyWinTwo,
  Podium,
  RoundTold,
  Placed,
  Removed,
  DiskFound,
  TerminalPlaced,
  SpawnerPlaced,
  Island,
  KioskBoard,
  KioskEvent,
  Shell,
  IslandLeft,
  RaceTracks,
  OlderCar,
  Cart,
  Handheld,
  BalloonDrop,
  KittenRescue,
  StationDoor,
  Helicopter,
  Airship,
  Biplane,
  Drone,
  Lander,
  TrailLit,
  EggHunt,
  Bell,
  HighStreet,
  Shore,
  Park,
  IntoTownsfolk,
  Container,
  kCount
};

/// The middles of the NPC frogs' quarters: the high street's square, the shore's sand and the park's lawn.
inline constexpr Vec3 kQuarters[] = {{-20, 0, -110}, {5, 0, -187}, {-84, 0, 40}};

/// Watches the game from outside, frame by frame: counts what the players did, and tells what went wrong.
class Watch {
 public:
  /// After each frame. Answers what went wrong, if anything did.
  std::optional<std::string> Look();
  /// A new life of the game, on the same data folder.
  void Begin();

  void Count(Activity activity, int times = 1) {
    _counts[static_cast<size_t>(activity)] += times;
    if (_inRoom) _countsInRoom[static_cast<size_t>(activity)] += times;
    if (_frogsInPlay >= 2) _countsWithTwo[static_cast<size_t>(activity)] += times;
  }
  /// Counted from outside the game, when it is over: in the total alone.
  void CountOverall(Activity activity, int times) { _counts[static_cast<size_t>(activity)] += times; }
  int CountOf(Activity activity) const { return _counts[static_cast<size_t>(activity)]; }
  /// One line for each activity, with how many of them happened in a room, and while two players had frogs.
  std::string Report() const;
  /// The flames and the pieces of trail that can burn, after the first minute, at the end and at most.
  std::string FireReport() const;
  /// The balloon list at the end and at its longest, with its limit, and the ropes at the end.
  std::string ToysReport() const;
  /// The desk's visits over the run: what they placed, and the scenes' components after them beside before them.
  std::string CatalogueReport() const;
  /// The townsfolk and the scenes' components in the town, every few minutes: whether they stay level over a run.
  std::string TownsfolkReport() const;

  /// Below this a player has fallen out of the world.
  static constexpr float kUnderTheWorld = -40;
  /// Game seconds without any change before a player counts as having no way on.
  static constexpr double kMostSecondsStuck = 240;
  // An older frog's dead ends, in game seconds. Jump brings a dead frog back from 5 s after its death, and makes a new
  // one once its body is gone at 15 s; a limp one gets up, swims out, or takes the phone's way out.
  static constexpr double kMostSecondsDead = 60;
  static constexpr double kMostSecondsWithoutFrog = 60;
  static constexpr double kMostSecondsLimp = 180;
  /// With no floor below it: a moment of this is a fall through a seam, which ends on the next floor.
  static constexpr double kMostSecondsUnderTheFloor = 5;

 private:
  struct Seen {
    bool limp = false;
    bool dead = false;
    bool seated = false;
    bool sits = false;  ///< An older frog held by a seat or a pad, not by its bed.
    bool phone = false;
    std::string app;  ///< The phone's application while it is open.
    bool carries = false;
    bool burning = false;  ///< On fire.
    bool gone = false;     ///< The player's frog went while dead, or during a respawn: the next one comes back.
    bool under = false;    ///< An older frog with no floor below it.
    float lastShot = -1;
    float lastShedShot = -1;       ///< Of a weapon from the playground's shed.
    bool flying = false;           ///< A worn jet or fly pack thrusts.
    int balloons = 0;              ///< Tied to the balloon pack that the frog wears.
    bool riding = false;           ///< On the train's wagon.
    std::optional<Activity> ride;  ///< A bicycle or moped, or a segway, that it rides.
    bool bounced = false;          ///< Went limp on one of the playground's bouncers.
    std::string_view place;        ///< What of the town holds the frog: a ladder, a seat, a toilet or a pad.
    std::string handheldGame;      ///< The handheld game that it looks at, while a game runs on its screen.
    std::optional<Vec3> at;        ///< Where the frog was at the last look.
    std::optional<Vec3> anchor;    ///< Where the frog was when it last got somewhere.
    // Frames for which an older frog has been so, and those since it last got somewhere.
    int deadFrames = 0;
    int limpFrames = 0;
    int underFrames = 0;
    int stillFrames = 0;
  };

  std::optional<std::string> LookAtPlayers();
  /// One player's frog, of either kind, as it is now.
  std::optional<std::string> LookAtFrog(int player, Seen& seen, const Vec3& at, const std::string& state, Seen now);
  /// How long an older frog has been dead, limp, under the floor or in one place, and whether that is a dead end.
  static std::optional<std::string> LookForDeadEnd(const Ref<game::zvPlayer>& player, Seen& seen, const Vec3& at,
                                                   const std::string& state);
  void LookAtPads();
  /// The switches, doors, lifts, gates and bowls of the town: each that turns, opens or starts with a frog beside it
  /// is counted, as the frog's doing.
  void LookAtMechanics();
  /// Once a second: how many flames and pieces of burning trail the game holds, which must not grow without end.
  /// Counts the snowmen and skeletons of the crowds, and the zombies, that have been killed since the last look.
  void LookAtTheFelled();
  void LookAtFire();
  /// The balloons and ropes of the whole game: the balloon list within its limit, and no rope with an end gone.
  std::optional<std::string> LookAtBalloonsAndRopes();
  void Progressed();
  /// The party's rounds, their winners by player, and the podiums (party.cpp).
  void LookAtTheParty();
  /// Once a second: the catalogue's placed items that came and went, and the floppy disks taken (placing.cpp).
  void LookAtTheCatalogue();
  /// Game Island: arrivals, kiosk boards opened, events started from them, shells taken (island.cpp).
  void LookAtTheIsland();
  /// The quarters a frog walks into, the townsfolk that a car with a frog in it fells, the shipping container
  /// opened, and now and then how many townsfolk and scene components the town holds (townsfolk.cpp).
  void LookAtTheTownsfolk();
  /// The old station's doors: a frog in one, and the town left by a door's way soon after. Answers a fault once the
  /// phone's "Quit the game" has been pressed (station.cpp).
  std::optional<std::string> LookAtTheStation(const std::string& scene);

  /// The train's wagon and the playground's bouncers, once their districts have come.
  void FindTheToys();

  /// Where the time went: away from the town, in it without a frog, on foot, limp, seated, and at the phone.
  enum class Situation { Away, Waiting, OnFoot, Limp, Seated, Phone, kCount };

  int _roundsTold = 0;                  ///< Rounds' hits told to what they hit, at the last look.
  bool _eggHunting = false;             ///< Whether an egg hunt ran at the last look.
  int _crowdKills = 0;                  ///< Of the crowds of this scene, at the last look.
  List<Ref<Component>> _killedZombies;  ///< Those of this scene already counted.
  std::array<int, static_cast<size_t>(Activity::kCount)> _counts{};
  std::array<int, static_cast<size_t>(Activity::kCount)> _countsInRoom{};
  std::array<int, static_cast<size_t>(Activity::kCount)> _countsWithTwo{};
  bool _inRoom = false;  ///< In a room that a starter gives older frogs in.
  int _frogsInPlay = 0;  ///< Players with a frog at the last look.
  std::array<long long, static_cast<size_t>(Situation::kCount)> _frameCounts{};
  std::map<int, Seen> _players;
  std::map<int, int> _framesWithoutFrog;  ///< Of each player whom a room's starter serves, with no frog.
  /// The room's switch pads, and whether each was down.
  std::vector<std::pair<Ref<game::zvInteraction::zvSwitchPadDetection>, bool>> _pads;
  Ref<SceneObject> _wagon;                  ///< The train's, in the town.
  std::vector<Ref<SceneObject>> _bouncers;  ///< The playground's.
  /// The town's mechanics as they were at the last look: whether each switch was on, each door open, each lift
  /// and gate moving, each bowl flushing.
  std::map<const void*, bool> _mechanics;
  /// The frame of the bell's last toll: the tolls of one ringing, as it swings to and fro, are counted once.
  int _lastToll = -1;
  std::vector<Vec3> _frogsAt;  ///< Where the players' frogs of the town are, at the last look.
  /// At the last look after a physics step: the next step drops such a pair, so a second look is a fault.
  std::vector<int> _pairsWithAnEndGone;
  int _stepAtRopeLook = -1;
  /// The balloon list's length at the last look and at its longest, and the ropes at the last look.
  int _balloonsListed = 0, _mostBalloonsListed = 0, _balloonLimit = 0, _ropes = 0;
  /// Flames and ignition zones: at the end of the first minute, at the last look, and the most at any look.
  struct Fires {
    int flames = 0;
    int zones = 0;
  };
  Fires _firesAtFirstMinute, _fires, _mostFires;
  bool _trailAlight = false;  ///< Whether a piece of a fuel trail burnt at the last look.
  std::string _scene;
  std::string _screen;  ///< What the screen said at the last look.
  bool _anyFrog = false;
  Situation _situation = Situation::Away;
  std::string _frogs;  ///< How the frogs were, last seen.
  int _frames = 0;
  int _framesSinceProgress = 0;
  std::string _partyScene;  ///< And its round, at the last look at the party.
  int _partyRound = 0;
  std::set<int> _hailed;  ///< Players shown the winner's screen in this round.

  std::array<bool, std::size(kQuarters)> _inQuarter{};  ///< Whether a frog of the town was in each at the last look.
  std::map<const void*, bool> _townsfolkDown;           ///< Each townsperson, and whether it lay in its ragdoll.
  std::map<const void*, bool> _containersShut;
  /// In the town, every few minutes: the minute, the townsfolk, and the scenes' components.
  struct Level {
    int minute = 0;
    int townsfolk = 0;
    int components = 0;
  };
  std::vector<Level> _levels;
  std::string _levelScene;  ///< The scene of the last look at the townsfolk, and the frame it came in.
  int _levelSceneSince = 0;

  std::string _catalogueScene;    ///< At the last look at the catalogue, with its placed items and disks lying.
  std::set<const void*> _placed;  ///< Their spawn records.
  std::set<const void*> _disks;
};

}  // namespace soak
