/*
 * Describes the base object types and supplies serials and labels.
 */
#include "engine/object/object.h"

#include "engine/object/describe.h"
#include "engine/object/static.h"

namespace engine {

ZV_DESCRIBE(Object, "") {}
ZV_DESCRIBE(Asset, "") {}
ZV_DESCRIBE(DataAsset, "") { describe.LoadedFrom("data"); }

int Object::NextSerial() {
  static Static<int> last;
  return ++*last;
}

// `ReportFault` builds on this text, so same-named objects of one type share a line.
std::string Object::Label() const { return fmt::format("{} \"{}\"", GetType().FullName(), Name()); }

}  // namespace engine
