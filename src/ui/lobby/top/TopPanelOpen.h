#pragma once
#include <any>
#include <functional>
#include <string>

namespace Vorl::UI {

// Where the taps of the lobby's header and widgets lead: a screen by name (under the loading screen), or "LeagueRewards",
// "ContestRewards" and "ClanLeagueRewardsDialog" for the reward dialogs.
struct TopPanelOpen {
  static void Open(const std::string& what, std::any parameter = {});
  // Tests see what a tap opened instead.
  static inline std::function<void(const std::string&, const std::any&)> openForTests;
};

}  // namespace Vorl::UI
