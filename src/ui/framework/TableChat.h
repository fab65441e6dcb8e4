#pragma once
// The room chat as any table shows it. The chat panel and its hookup belong to the bottle room; a
// table of another feature lays the panel out on its own screen, finds it by `ITableChat` and hands
// it the table as an `IRoomChatHost`, which sends what the chat asks for.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Vorl {
class PlayerStats;
class Profile;
class ShortProfile;
struct SendChatParameters;
namespace UI {
class IPlayerCardHost;
}
}  // namespace Vorl

namespace Vorl::UI {

// What the chat asks of the table it shows on.
class IRoomChatHost {
 public:
  virtual ~IRoomChatHost() = default;
  // A line typed and sent (the table checks a writing ban first).
  virtual void SendChatLine(const SendChatParameters& parameters) = 0;
  // The input bar's gift button.
  virtual void OnChatGiftButtonPressed() = 0;
  // A gift line naming a player: that player's card or shop.
  virtual void OpenShopByProfile(const ShortProfile& profile) = 0;
  virtual void SendComplainSilently(uint64_t userId, const std::string& messageText) = 0;
  virtual void DeleteChatMessage(const std::string& msg, uint64_t userId, const std::string& place) = 0;
  // Whose lines do not show (the local player's black list).
  virtual PlayerStats* playerStats() const = 0;
};

class ITableChat {
 public:
  virtual ~ITableChat() = default;
  // Hands the chat its table (and the app's record through the table's card host) while `life`
  // lives; the chat listens to the room's lines while it shows.
  virtual void SetupTable(IRoomChatHost* host, const IPlayerCardHost* cardHost, std::weak_ptr<char> life) = 0;
  // The player named in the input, to write to them.
  virtual void AddTargetPlayer(const std::shared_ptr<Profile>& profile) = 0;
  // The input bar's conversations button: shown or not, and what a press does (the chat folds
  // away first).
  virtual void SetupConversationsButton(bool shown, std::function<void()> onPressed) = 0;
};

}  // namespace Vorl::UI
