#pragma once

#include "game/prelude.h"

namespace game {

/// Lists the templates that carry a label, which is the folder that they are in.
class zvLoadedAddressableLocations : public Component {
  ZV_TYPE(zvLoadedAddressableLocations, Component);

 public:
  List<std::string> AssetLocations;  ///< Paths for `Load`.

 protected:
  void Started() override;

 private:
  std::string _label;
};

}  // namespace game
