#pragma once
// The player's private conversations over any table. The panel belongs to the conversations; a
// table of another feature lays it out on its own screen, finds it by `ITableConversations` and
// wires it at each showing with the app's links and the table's chat.

#include <string>

namespace Vorl::UI {

class AppLinks;
class IRoomChatMentions;

class ITableConversations {
 public:
  virtual ~ITableConversations() = default;
  // The app's services come from `links`; the chat's mentions of the player show on the panel.
  virtual void SetupTable(const AppLinks* links, IRoomChatMentions* chat) = 0;
  // Opens the conversation list; `source` is the place the statistics name.
  virtual void ShowConversations(const std::string& source) = 0;
  virtual bool conversationsShown() const = 0;
};

}  // namespace Vorl::UI
