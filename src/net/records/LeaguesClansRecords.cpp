/*
 * Looks up clan owners and clan leagues, and turns list answers kept as JSON text into vectors.
 * Both ReadItems overloads go through one template, which wraps the text in an object because the
 * record reader fills named fields.
 */
#include "net/records/LeaguesClansRecords.h"

#include "core/mapping/RecordImpl.h"
#include "core/mapping/RecordReader.h"
#include "net/records/Profile.h"

namespace Vorl {

std::shared_ptr<Profile> ClanData::GetClanOwner() const {
  // Entries may be null; an owner absent from users gives nullptr.
  for (const auto& user : users)
    if (user && user->userId == ownerId) return user;
  return nullptr;
}

// A list answer as the member of an object, so that the record readers read it.
struct ShortClanDataListItems {
  std::vector<ShortClanData> items;
};
VORL_RECORD(ShortClanDataListItems, VORL_FIELD(items))
struct MessageBodyListItems {
  std::vector<MessageBody> items;
};
VORL_RECORD(MessageBodyListItems, VORL_FIELD(items))
VORL_RECORD_IMPL(ShortClanDataListItems, MessageBodyListItems)

namespace {
template <class Items, class List>
auto Read(const List& list, std::string* error) {
  Items items;
  std::string failure;
  const std::string& text = list.json.text;
  // Text [] is read as {"items":[]}. Empty or "null" text counts as an empty list, not a failure.
  // The caller's error is written only on failure and never cleared, and it may be null.
  if (!text.empty() && text != "null" && !Records::ReadJson("{\"items\":" + text + "}", items, failure) && error)
    *error = failure;
  // A member is not moved implicitly on return; without the move the vector would be copied.
  return std::move(items.items);
}
}  // namespace

std::vector<ShortClanData> ReadItems(const ShortClanDataList& list, std::string* error) {
  return Read<ShortClanDataListItems>(list, error);
}
std::vector<MessageBody> ReadItems(const MessageBodyList& list, std::string* error) {
  return Read<MessageBodyListItems>(list, error);
}

// The pointer refers into leagues, so it is valid only while that vector is unchanged.
const ClanLeague* ClanLeagueConfig::GetLeagueById(uint32_t id) const {
  for (const auto& league : leagues)
    if (league.leagueId == id) return &league;
  return nullptr;
}

std::string ClanLeagueConfig::GetLeagueNameById(uint32_t id) const {
  const ClanLeague* league = GetLeagueById(id);
  return league ? league->name : std::string();
}

VORL_RECORD_IMPL(ClanLeague, ClanLeagueConfig, ShortClanData, ClanData, MessageBody, LeagueConfig, SuperLeagueConfig, LeagueUser,
                 FreeGiftsRange, UniqueGifts, RangePrizes::Good, RangePrizes::Group, RangePrizes,
                 LeagueSubgroup, LeagueBenefit, HallOfFameTopMonthly,
                 HallOfFameTopTour, HallOfFameTop, VorlPassPointsRewardInfo, VorlPassPointsInfo, VorlPassPointsReward)

}  // namespace Vorl
