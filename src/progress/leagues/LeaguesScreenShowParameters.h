#pragma once
// What the leagues screen opens with, for callers that need no more of the screen.
#include <cstdint>

namespace Vorl {

struct LeaguesScreenShowParameters {
  // 0: none; a league whose cup the strip shows first.
  uint32_t leagueIdAutoScroll = 0;
  // 0 the league page, 1 the hall of fame.
  int32_t leagueScreenPage = 0;
};

}  // namespace Vorl
