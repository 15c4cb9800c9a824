/*
 * Runs a handheld game as a state machine that its device steps through ProcessProgram. The game
 * buttons lead into GAME, Reset into RESET, and TimePress from RESET or GAMEOVER to the time
 * screen. Derived games fill in the virtual steps, while this code shows score and misses and
 * picks the sounds.
 */
#include "game/activities/lcd/lcd_game.h"

#include "engine/audio/audio_clip.h"
#include "game/activities/lcd/lcd_controllers.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/props/controllers/physical_input_prop_controllers.h"

namespace game::zvArcade::LCD {

ZV_DESCRIBE(zvLCDProgram, "zvArcade.LCD") {}

void zvLCDProgram::Init() {
  // The flag is set before Initialize runs, so a repeated or nested call returns at once and the
  // button handlers are added once.
  if (std::exchange(inited, true)) return;
  Initialize();
}

void zvLCDProgram::SetRunning(bool value) {
  // UpdateState runs only on a real change, and by then running() already gives the new value.
  if (std::exchange(_running, value) != value) UpdateState();
}

ZV_DESCRIBE(zvLCDGame, "zvArcade.LCD") {
  ZV_FIELDS(lives, clock, GameA_Button, GameB_Button, Time_Button, movementSounds, actionSounds, failSounds);
  ZV_OPERATIONS(StartGameA, StartGameB);
}

void zvLCDGame::Initialize() {
  if (GameA_Button) GameA_Button->OnPress.Add(this, &zvLCDGame::StartGameA);
  if (GameB_Button) GameB_Button->OnPress.Add(this, &zvLCDGame::StartGameB);
}

void zvLCDGame::StartGameA() {
  // A press during play is ignored, so a game under way cannot be restarted or switched by its
  // buttons.
  if (state != zvGameAndClockState::GAME) InitializeGameA();
}

void zvLCDGame::StartGameB() {
  if (state != zvGameAndClockState::GAME) InitializeGameB();
}

void zvLCDGame::InitializeGameA() {
  state = zvGameAndClockState::GAME;
  ResetGame();
}

void zvLCDGame::InitializeGameB() {
  state = zvGameAndClockState::GAME;
  ResetGame();
}

void zvLCDGame::ResetGame() { PlayMovementSound(true); }

void zvLCDGame::TimePress() {
  if (state != zvGameAndClockState::RESET && state != zvGameAndClockState::GAMEOVER) return;
  // StartTimeGame runs while state is still RESET or GAMEOVER, so an override can tell which one
  // it came from.
  StartTimeGame();
  state = zvGameAndClockState::TIME;
  if (clock) clock->DisplayTime();
}

void zvLCDGame::Reset() { state = zvGameAndClockState::RESET; }

void zvLCDGame::ProcessProgram() {
  if (!running()) return;
  switch (state) {
    case zvGameAndClockState::GAME: return ProcessGame();
    case zvGameAndClockState::TIME: return ProcessTime();
    case zvGameAndClockState::RESET: return ProcessReset();
    case zvGameAndClockState::GAMEOVER: return ProcessGameOver();
  }
}

void zvLCDGame::ProcessGame() {
  // Misses are shown before UpdateGame and the score after it, so a miss made in this step shows
  // on the next call and a point shows at once.
  if (lives) lives->DisplayLivesUsed(game->livesUsed);
  UpdateGame();
  if (clock) clock->DisplayScore(game->score);
}

void zvLCDGame::ProcessGameOver() {
  if (lives) lives->DisplayLivesUsed(game->livesUsed);
}

void zvLCDGame::PlayMovementSound(bool force) { PlaySound(movementSounds, lastMovementSound, force); }
void zvLCDGame::PlayActionSound(bool force) { PlaySound(actionSounds, lastActionSound, force); }
void zvLCDGame::PlayFailSound(bool force) { PlaySound(failSounds, lastFailSound, force); }

void zvLCDGame::PlaySound(const List<Ref<AudioClip>>& clips, int& next, bool force) {
  if (!Owner() || (state != zvGameAndClockState::GAME && !force)) return;
  // The index wraps here rather than after the increment: with 3 clips it runs 0, 1, 2, then 3
  // becomes 0. An empty list fails the next test, and a null clip is silent but still takes its
  // turn.
  if (next >= clips.Count()) next = 0;
  if (!clips.HasIndex(next)) return;
  if (clips[next]) zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), clips[next], 1, 1);
  ++next;
}

// The upper bound of the whole-number Range is excluded, so Draw(1, 3) asks for Range(1, 4) to
// include 3.
int zvLCDGame::Draw(int low, int high) { return _chance.Range(low, high + 1); }
float zvLCDGame::Draw(float low, float high) { return _chance.Range(low, high); }

}  // namespace game::zvArcade::LCD
