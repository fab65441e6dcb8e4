#pragma once
#include <any>
#include <string>

namespace Vorl::UI {

// Where the taps of the lobby's header and widgets lead: a screen by name (under the loading screen), or "LeagueRewards",
// "ContestRewards" and "ClanLeagueRewardsDialog" for the reward dialogs.
struct TopPanelOpen {
  static void Open(const std::string& what, std::any parameter = {});
};

}  // namespace Vorl::UI
