/*
 * Answers who is playing, on which device and how near, by walking the slots in joining order. The
 * static queries get their slots from GetPlayers(), which drops destroyed players from the shared
 * list and returns a copy that callers may trim. The two device searches read the member list
 * directly and rely on FirstPlayer() to pass over empty entries. Without a manager, lists are
 * empty, lookups find nobody and the player limit is 1.
 */
#include "game/avatar/avatar.h"
#include "game/core/calculate.h"
#include "game/players/player.h"
#include "game/players/player_management.h"

namespace game {

namespace {

// When several slots match, the one that joined earliest wins. `test` receives a real player,
// never an empty reference.
template <class Test>
Ref<zvPlayer> FirstPlayer(const List<Ref<zvPlayer>>& players, Test test) {
  for (const auto& player : players) {
    if (player && test(*player)) return player;
  }
  return nullptr;
}

bool UsesTouchDevice(const zvPlayer& player) {
  // A slot must have its `Actions` before this is asked; only the device may be empty.
  return player.Actions->device && player.Actions->device->Name() == zvPlayer::TOUCH_CONTROLS;
}

}  // namespace

bool zvPlayerManagement::GetAllowSplitscreen() {
  const auto self = Instance();
  return self && self->_allowMulti;
}

int zvPlayerManagement::GetMaxPlayers() {
  const auto self = Instance();
  return self ? self->maxPlayers : 1;
}

bool zvPlayerManagement::GetSupportsAvatar() {
  const auto self = Instance();
  return self && self->canSpawnPlayers;
}

Ref<zvPlayer> zvPlayerManagement::FindPlayerUsingJoystick(const Ref<InputDevice>& device) const {
  return FirstPlayer(players, [&](const zvPlayer& player) {
    // The second half lets a lone player match every pad, so pressing a button on another pad
    // makes no second slot beside them.
    return player.Actions->device == device || player.Actions == universalListener;
  });
}

Ref<zvPlayer> zvPlayerManagement::FindPlayerUsingKeyboard() const {
  return FirstPlayer(players, [&](const zvPlayer& player) {
    return _keyboardPlayer == &player || player.Actions == universalListener;
  });
}

bool zvPlayerManagement::HasTouchPlayer() {
  // With one player allowed, any slot counts, because the lone player's controls include touch.
  // With more, a slot needs the touch device itself.
  return GetMaxPlayers() == 1 ? HasActivePlayers() : static_cast<bool>(FirstPlayer(GetPlayers(), UsesTouchDevice));
}

Ref<zvPlayer> zvPlayerManagement::GetTouchPlayer() {
  const auto slots = GetPlayers();
  // An index of -1, from several players or no universal slot, leads to the search by device name.
  const int universal = GetMaxPlayers() == 1 ? slots.IndexWhere(IsUniversalPlayer) : -1;
  return universal >= 0 ? slots[universal] : FirstPlayer(slots, UsesTouchDevice);
}

bool zvPlayerManagement::IsUniversalPlayer(const Ref<zvPlayer>& player) {
  const auto self = Instance();
  return self && player && player->Actions == self->universalListener;
}

bool zvPlayerManagement::IsKeyboardPlayer(const Ref<zvPlayer>& player) {
  const auto self = Instance();
  return self && player && self->_keyboardPlayer == player;
}

bool zvPlayerManagement::IsControllerPlayer(const Ref<zvPlayer>& player) {
  const auto self = Instance();
  return self && player && (player->Actions == self->joystickListener || player->Actions == self->universalListener);
}

List<Ref<zvPlayer>> zvPlayerManagement::GetPlayers() {
  const auto self = Instance();
  if (!self) return {};
  // This cleans the member list as well as the answer, so HasRoom() stops counting destroyed
  // slots.
  self->players.RemoveWhere([](const auto& player) { return !player; });
  return self->players;
}

List<Ref<zvPlayer>> zvPlayerManagement::GetPlayersNoAvatar() {
  auto waiting = GetPlayers();
  // An abandoned slot gets no avatar until a join press from its device clears the flag.
  waiting.RemoveWhere([](const auto& player) { return player->hasAvatar() || player->abandoned; });
  return waiting;
}

int zvPlayerManagement::GetActivePlayerCount() {
  int count = 0;
  for (const auto& player : GetPlayers()) {
    // CreatePlayer() compares this count with `maxPlayers`, so leaving makes room. Of three slots
    // with avatars, one abandoned and one in the after-life, the count is 1.
    if (player->avatar && !player->avatar->inAfterLife() && !player->abandoned) ++count;
  }
  return count;
}

List<Ref<zvAvatar>> zvPlayerManagement::GetActivePlayers() {
  List<Ref<zvAvatar>> avatars;
  for (const auto& player : GetPlayers()) {
    if (player->avatar) avatars.Add(player->avatar);
  }
  return avatars;
}

bool zvPlayerManagement::HasPlayersPlaying() {
  return static_cast<bool>(FirstPlayer(GetPlayers(), [](const zvPlayer& player) { return player.wasPlaying; }));
}

void zvPlayerManagement::UpdateWasPlaying() {
  // A snapshot: HasPlayersPlaying() keeps answering from it until the next call, even if avatars
  // have come or gone since.
  for (const auto& player : GetPlayers()) player->wasPlaying = player->hasAvatar();
}

Ref<zvPlayer> zvPlayerManagement::GetPlayerById(int playerNum) {
  return FirstPlayer(GetPlayers(),
                     [&](const zvPlayer& player) { return player.avatar && player.identity == playerNum; });
}

Ref<zvAvatar> zvPlayerManagement::GetAvatarById(int playerNum) {
  const auto player = GetPlayerById(playerNum);
  return player ? player->avatar : nullptr;
}

bool zvPlayerManagement::IsAvatarDead(int playerNum) {
  const auto avatar = GetAvatarById(playerNum);
  // A player without an avatar counts as not dead, so false does not mean that somebody is alive.
  return avatar && avatar->isDead();
}

List<Ref<zvAvatar>> zvPlayerManagement::GetPlayersInRange(const Vec3& point, float range) {
  auto avatars = GetActivePlayers();
  avatars.RemoveWhere([&](const auto& avatar) { return !zvCalculate::InRange(avatar->location(), point, range); });
  return avatars;
}

Ref<zvAvatar> zvPlayerManagement::GetClosestPlayer(const Vec3& point) {
  Ref<zvAvatar> closest;
  float least = kInfinity;
  for (const auto& avatar : GetActivePlayers()) {
    const float squared = LengthSquared(avatar->location() - point);
    // Squared distances sort the same way as true ones and need no root. On a tie the earlier
    // player stays: at distances 5, 3 and 3, the second is chosen.
    if (squared >= least) continue;
    least = squared;
    closest = avatar;
  }
  return closest;
}

}  // namespace game
