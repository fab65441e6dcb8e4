#pragma once
// The look of each kind of truth-or-dare competition line in the room chat: its text (a
// localisation key and the text without one) and its background picture, by message type.
#include <string>
#include <vector>

namespace Vorl::ToD {

struct ToDCompetitionChatMessageInfo {
  std::string messageType;
  std::string textLocalizationKey;
  std::string defaultText;
  // As an image shows it ("emoji:🏆").
  std::string sprite;
};

class ToDCompetitionChatMessageData {
 public:
  // The entry of a type the table does not name: a server may add types before the app knows them.
  static constexpr const char* kAnyType = "*";
  std::vector<ToDCompetitionChatMessageInfo> _messageInfos;
  // The entry of that type, else the table's entry for any type; none in an empty table.
  const ToDCompetitionChatMessageInfo* GetDataInfo(const std::string& type) const;
  // "type=key|default text|sprite;..." as a template lists them.
  void ReadTable(const std::string& table);
};

}  // namespace Vorl::ToD
