#include "net/records/LeaguesClansRecords.h"

#include "core/mapping/RecordImpl.h"
#include "data/player/Profile.h"

namespace Vorl {

std::shared_ptr<Profile> ClanData::GetClanOwner() const {
  for (const auto& user : users)
    if (user && user->userId == ownerId) return user;
  return nullptr;
}

VORL_RECORD_IMPL(ShortClanData, ClanData, MessageBody, LeagueConfig, LeagueUser, RangePrizes::Group, RangePrizes,
                 LeagueSubgroup, LeagueBenefit, HallOfFameTopMonthly,
                 HallOfFameTopTour, HallOfFameTop, VorlPassPointsRewardInfo, VorlPassPointsInfo, VorlPassPointsReward)

}  // namespace Vorl
