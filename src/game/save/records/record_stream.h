#pragma once

#include "game/prelude.h"
#include "game/save/records/file_records.h"

namespace game {

// For `zvUnlockedItemsData`, `zvWorldData` and `zvGameModeData`.

/// The record as an MS-NRBF stream.
template <class T>
std::string EncodeRecord(const T& record);

/// Nothing, with the reason in `error`, unless the stream holds a sound record of that class.
template <class T>
std::optional<T> DecodeRecord(std::string_view bytes, std::string& error);

}  // namespace game
