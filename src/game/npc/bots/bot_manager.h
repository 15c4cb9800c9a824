#pragma once

#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvBot;

/// Owns the bots, drives their avatars, and lets them think in turn.
class zvBotManager : public Component {
  ZV_TYPE(zvBotManager, Component);

 public:
  OrderedMap<int, std::shared_ptr<zvBot>> botsById;
  List<int> activeBots;    ///< Those whose avatars are seen.
  List<int> inactiveBots;  ///< Those whose avatars are culled: they lose the physics step and the late work.
  int nextBotProcess = 0;
  int nextInactiveBotProcess = 0;
  bool inited = false;
  bool isLoading = true;  ///< Until it is first found.

  /// Empty when the scene has none.
  static Ref<zvBotManager> instance();
  static bool IsLoading();
  static bool IsFound() { return !IsLoading(); }
  static Ref<zvBot> GetBotById(int id);
  /// A new bot, in neither list until something activates it.
  static Ref<zvBot> GenerateBot();
  static void Activate(int id);
  static void Deactivate(int id);
  /// As the avatar's level of detail says; also marks the bot.
  static void Activate(const Ref<zvAvatar>& avatar);
  static void Deactivate(const Ref<zvAvatar>& avatar);
  static void RemoveBot(int id);
  static void ResetBotThoughts(int id);

  void ActivateBot(int id);
  // One bot of the list thinks, or the cursor goes back to the start for a frame.
  void ProcessNextBot() { ProcessNext(activeBots, nextBotProcess); }
  void ProcessNextInActiveBot() { ProcessNext(inactiveBots, nextInactiveBotProcess); }
  void DeactivateBot(int id);

 protected:
  void Frame() override;
  void PhysicsStep() override;
  void LateFrame() override;
  void Disabled() override { LogInfo("bots active set to false"); }

 private:
  void Init();
  void ProcessNext(const List<int>& bots, int& cursor);
  template <class Pass>
  void ForEachAvatar(const List<int>& bots, Pass pass);

  int _nextBotId = 0;
};

}  // namespace game
