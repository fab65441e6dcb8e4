#pragma once
// A club league tour's pending reward opened with an action for when its dialog hides; the club
// league rewards dialog (ClanLeagueRewardsDialogKey) is opened with it or with the bare reward.

#include <functional>

#include "net/records/LeaguesClansRecords.h"

namespace Vorl::UI {

struct ClanLeagueRewardDialogParameter {
  ClanLeagueRewards reward;
  std::function<void()> onHide;
};

}  // namespace Vorl::UI
