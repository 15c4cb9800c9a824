/*
 * Lets callers pass a clip or label that may be empty, without a check of their own.
 */
#include "game/ui/ui_feedback.h"

#include "engine/canvas/text.h"
#include "game/environment/sound/music_channel_manager.h"

namespace game {

void PlayUISound(const Ref<AudioClip>& clip) {
  if (clip) zvMusicChannelManager::SoundPlayOneTime(clip, "ui");
}

void ShowText(const Ref<Text>& label, std::string_view text) {
  if (label) label->SetText(std::string(text));
}

}  // namespace game
