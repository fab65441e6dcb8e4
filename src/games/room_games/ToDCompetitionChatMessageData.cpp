/*
 * Parses a semicolon-separated table into message looks and finds the look for a type, falling
 * back to the first wildcard entry.
 */
#include "games/room_games/ToDCompetitionChatMessageData.h"

#include <algorithm>

namespace Vorl::ToD {

const ToDCompetitionChatMessageInfo* ToDCompetitionChatMessageData::GetDataInfo(const std::string& type) const {
  const ToDCompetitionChatMessageInfo* any = nullptr;
  for (const auto& info : _messageInfos) {
    if (info.messageType == type) return &info;
    if (!any && info.messageType == kAnyType) any = &info;
  }
  return any;
}

void ToDCompetitionChatMessageData::ReadTable(const std::string& table) {
  for (size_t at = 0; at < table.size();) {
    const size_t end = std::min(table.find(';', at), table.size());
    const std::string entry = table.substr(at, end - at);
    // The last entry needs no closing semicolon: its end is the table's size, so this step moves
    // past it and ends the loop.
    at = end + 1;
    const size_t eq = entry.find('=');
    const size_t bar = eq == std::string::npos ? std::string::npos : entry.find('|', eq);
    const size_t bar2 = bar == std::string::npos ? std::string::npos : entry.find('|', bar + 1);
    // An entry without an equals sign and two bars after it is skipped; any further bar stays in
    // the sprite.
    if (bar2 == std::string::npos) continue;
    _messageInfos.push_back({entry.substr(0, eq), entry.substr(eq + 1, bar - eq - 1), entry.substr(bar + 1, bar2 - bar - 1),
                             entry.substr(bar2 + 1)});
  }
}

}  // namespace Vorl::ToD
