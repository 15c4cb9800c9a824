/*
 * Keeps the bots by id and shares out the frame's work among them. The map owns the bots, while
 * the active and inactive lists hold only ids, which are looked up anew at each use. Updates go to
 * whole lists, but thinking is rationed to at most one bot from each list per late frame. The
 * static calls reach the manager through instance(), which sets it up the first time it is found.
 */
#include "game/npc/bots/bot_manager.h"

#include "game/avatar/avatar.h"
#include "game/core/singleton.h"
#include "game/npc/bots/bot.h"

namespace game {

ZV_DESCRIBE(zvBotManager, "zvMEDS") {}

Ref<zvBotManager> zvBotManager::instance() {
  const Ref<zvBotManager> cached = FindManager<zvBotManager>({});
  // Whoever asks first triggers the setup; until then the frame hooks do nothing.
  if (cached && !cached->inited) cached->Init();
  return cached;
}

void zvBotManager::Init() {
  inited = true;
  LogInfo("bot manager inited ");
  // The id counter is not reset with the lists, so ids go on rising.
  botsById.Clear();
  activeBots.Clear();
  inactiveBots.Clear();
  isLoading = false;
}

bool zvBotManager::IsLoading() {
  const Ref<zvBotManager> manager = instance();
  return !manager || manager->isLoading;
}

Ref<zvBot> zvBotManager::GetBotById(int id) {
  const Ref<zvBotManager> manager = instance();
  if (!manager) return nullptr;
  const std::shared_ptr<zvBot>* bot = manager->botsById.Find(id);
  return bot ? bot->get() : nullptr;
}

Ref<zvBot> zvBotManager::GenerateBot() {
  const Ref<zvBotManager> manager = instance();
  if (!manager) return nullptr;
  auto bot = std::make_shared<zvBot>();
  bot->homeHive = zvBot::kNoHive;
  // Counts up before use, so the first bot gets 1 and neither 0 nor -1 is ever handed out.
  bot->identity = ++manager->_nextBotId;
  manager->botsById.Set(bot->identity, bot);
  return bot.get();
}

void zvBotManager::ActivateBot(int id) {
  // Leaving one list before joining the other keeps an id in at most one of them, and AddUnique
  // keeps a repeated call from listing it twice, which would give it two updates a frame.
  inactiveBots.Remove(id);
  activeBots.AddUnique(id);
}

void zvBotManager::DeactivateBot(int id) {
  activeBots.Remove(id);
  inactiveBots.AddUnique(id);
}

void zvBotManager::Activate(int id) {
  if (const Ref<zvBotManager> manager = instance()) manager->ActivateBot(id);
}

void zvBotManager::Deactivate(int id) {
  if (const Ref<zvBotManager> manager = instance()) manager->DeactivateBot(id);
}

void zvBotManager::Activate(const Ref<zvAvatar>& avatar) {
  const Ref<zvBot> bot = avatar ? avatar->bot() : nullptr;
  const Ref<zvBotManager> manager = instance();
  // The bot's flag lets repeated calls end early. Activation by id leaves that flag alone, so the
  // first call here may find the id already listed, which does no harm.
  if (!bot || bot->activeBot || !manager) return;
  manager->ActivateBot(bot->identity);
  bot->activeBot = true;
}

void zvBotManager::Deactivate(const Ref<zvAvatar>& avatar) {
  const Ref<zvBot> bot = avatar ? avatar->bot() : nullptr;
  const Ref<zvBotManager> manager = instance();
  if (!bot || !bot->activeBot || !manager) return;
  manager->DeactivateBot(bot->identity);
  bot->activeBot = false;
}

void zvBotManager::RemoveBot(int id) {
  const Ref<zvBotManager> manager = instance();
  if (!manager) return;
  manager->activeBots.Remove(id);
  manager->inactiveBots.Remove(id);
  manager->botsById.Remove(id);
}

void zvBotManager::ResetBotThoughts(int id) {
  if (const Ref<zvBot> bot = GetBotById(id)) bot->ResetThoughts();
}

template <class Pass>
void zvBotManager::ForEachAvatar(const List<int>& bots, Pass pass) {
  // A pass may make or remove bots, so it walks a copy.
  const List<int> ids = bots;
  for (const int id : ids) {
    // Looked up afresh, so a bot removed earlier in this same walk comes back null and is skipped;
    // one added meanwhile waits for the next walk.
    const Ref<zvBot> bot = GetBotById(id);
    if (bot && bot->hasAvatar()) std::invoke(pass, *bot->avatar);
  }
}

void zvBotManager::Frame() {
  if (!inited) return;
  ForEachAvatar(activeBots, &zvAvatar::ProcessUpdate);
  ForEachAvatar(inactiveBots, &zvAvatar::ProcessUpdate);
}

void zvBotManager::PhysicsStep() {
  if (inited) ForEachAvatar(activeBots, &zvAvatar::ProcessFixedUpdate);
}

void zvBotManager::LateFrame() {
  if (!inited) return;
  ProcessNextBot();
  ProcessNextInActiveBot();
  ForEachAvatar(activeBots, &zvAvatar::ProcessLateUpdate);
}

void zvBotManager::ProcessNext(const List<int>& bots, int& cursor) {
  // The wrap takes a call of its own: with 3 bots the cursor runs 0, 1, 2 and the fourth call only
  // resets it, so each bot gets a turn every 4 late frames.
  if (cursor >= bots.Count()) {
    cursor = 0;
    return;
  }
  // The cursor moves on before the bot thinks, and the list is not read again afterwards, so
  // thinking may change it. A bot without an avatar still uses up the turn.
  const Ref<zvBot> bot = GetBotById(bots[cursor++]);
  if (!bot || !bot->hasAvatar()) return;
  bot->Think();
  // Asked again, since thinking may have cost the bot its avatar.
  if (bot->hasAvatar()) bot->avatar->ProcessBot();
}

}  // namespace game
