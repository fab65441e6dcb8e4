#pragma once
// Records of the leagues, clans, ratings and contests feature that the wire catalogue carries.
// The catalogue passes them along whole, so they keep their JSON until the feature declares them.

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {

// The order of a clan search; "default" travels for `regular`, the value's name otherwise.
enum class Sorting { regular = 0, name = 1, usersCount = 2, id = 3, score = 4 };
VORL_ENUM_NAMES(Sorting, regular, name, usersCount, id, score)

#define VORL_LEAGUES_RAW_(Name) \
  struct Name {                 \
    Records::RawJson json;      \
  };                            \
  VORL_RAW_RECORD(Name)

// Clans.
VORL_LEAGUES_RAW_(ClanData)
VORL_LEAGUES_RAW_(ShortClanData)
VORL_LEAGUES_RAW_(MessageBody)
// Leagues.
VORL_LEAGUES_RAW_(LeagueSubgroup)
VORL_LEAGUES_RAW_(LeagueBenefit)
VORL_LEAGUES_RAW_(HallOfFameTop)
VORL_LEAGUES_RAW_(VorlPassPointsReward)
VORL_LEAGUES_RAW_(LeagueUser)
VORL_LEAGUES_RAW_(LeagueConfig)
// An unclaimed league tour reward.
VORL_LEAGUES_RAW_(Reward)
// An unclaimed clan league reward.
VORL_LEAGUES_RAW_(ClanLeagueRewards)
// The clan leagues with their prizes and the cup image template (options snapshot).
VORL_LEAGUES_RAW_(ClanLeagueConfig)
// The player's clan in the current clan league tour (options snapshot).
VORL_LEAGUES_RAW_(ClanLeagueState)

}  // namespace Vorl

namespace Vorl::Leagues::Lootbox {

// The prizes of the league loot boxes (not the place prize of the reward records).
VORL_LEAGUES_RAW_(Prizes)

}  // namespace Vorl::Leagues::Lootbox

#undef VORL_LEAGUES_RAW_
