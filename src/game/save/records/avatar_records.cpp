/*
 * Turns avatar records into readable text and replaces absent costume lists with empty ones. The
 * avatar's text includes the costume's, so asking for it can create the list as well.
 */
#include "game/save/records/avatar_records.h"

namespace game {

std::string SerializableVector3::ToString() const { return fmt::format("[{}, {}, {}]", x, y, z); }
// The w part comes last, though a Quat is built with it first.
std::string SerializableQuaternion::ToString() const { return fmt::format("[{}, {}, {}, {}]", x, y, z, w); }

void zvSerializedCostumeData::Validate() {
  if (!costume) LogInfo("COSTUME RESET");
  Ensure(costume);
}

std::string zvSerializedCostumeData::DebugString() {
  std::string text = "  costume:\n ";
  // Noted before Ensure creates the list, after which an absent costume would look like an empty
  // one.
  const bool wasAbsent = !costume;
  if (Ensure(costume).IsEmpty()) return text + (wasAbsent ? "INVALID COSTUME \n" : "NO COSTUME ITEMS \n");
  for (const std::string& id : *costume) text += id + " \n";
  return text;
}

std::string zvSerializableAvatarData::DebugString() {
  std::string text = fmt::format("Avatar Data:\n  pos:{}\n   look:{}\n {}\n  inWorld:{}\n ", pos.ToString(),
                                 look.ToString(), costumeData.DebugString(), inWorld ? "True" : "False");
  if (!nads) return text + "no nads\n";
  for (const auto& [id, value] : *nads) text += fmt::format("AVATAR NADS:{} NADS data:\n{}\n", id, value);
  return text;
}

}  // namespace game
