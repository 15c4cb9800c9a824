#include "game/save/profiles/save_data_manager.h"

namespace game {

ZV_DESCRIBE(zvSaveDataManager, "") {}

}  // namespace game
