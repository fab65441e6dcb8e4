#pragma once
// Records of the leagues, clans, ratings and contests feature that the wire catalogue carries.
// The tour's pending rewards and the clan league's options records keep their JSON: the player
// state reads them where it needs a field.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"
#include "core/reactive/ReadOnlyProvider.h"
#include "net/records/CompetitionRecords.h"
#include "net/records/RewardRecords.h"
#include "net/records/ChatLineRecords.h"
#include "net/records/ProfileSubRecords.h"

namespace Vorl {

class ShortProfile;
class Profile;

// The order of a clan search; "default" travels for `regular`, the value's name otherwise.
enum class Sorting { regular = 0, name = 1, usersCount = 2, id = 3, score = 4 };
VORL_ENUM_NAMES(Sorting, regular, name, usersCount, id, score)

#define VORL_LEAGUES_RAW_(Name) \
  struct Name {                 \
    Records::RawJson json;      \
  };                            \
  VORL_RAW_RECORD(Name)

// ---- Clans

// The clan card.
struct ShortClanData {
  // 0: no clan.
  int32_t id = 0;
  std::string name;
  std::string description;
  int32_t icon = 0;
  int32_t usersCount = 0;
  // The clan's clan-league points of the current round.
  float points = 0;
  bool isClosed = false;
};
VORL_RECORD(ShortClanData, VORL_FIELD(id), VORL_FIELD(name), VORL_FIELD(description), VORL_FIELD(icon),
            VORL_FIELD_AS(usersCount, "users_count"), VORL_FIELD(points), VORL_FIELD_AS(isClosed, "is_closed"))

// The full clan record: the card, its owner and its members.
struct ClanData : ShortClanData {
  bool canEdit = false;
  bool canRemove = false;
  uint64_t ownerId = 0;
  // Each member's points of the current round are its `clanPoints`.
  std::vector<std::shared_ptr<Profile>> users;

  // The member who owns the clan, or none.
  std::shared_ptr<Profile> GetClanOwner() const;
};
VORL_RECORD_DERIVED(ClanData, ShortClanData, VORL_FIELD_AS(canEdit, "is_can_edit"),
                    VORL_FIELD_AS(canRemove, "is_can_remove"), VORL_FIELD_AS(ownerId, "owner_id"), VORL_FIELD(users))

// One clan chat message. Only text, time, user and language travel; the rest is display state.
struct MessageBody {
  std::string text;
  std::string translatedText;
  // Server time for server messages; seconds since start for the player's own.
  uint64_t time = 0;
  std::shared_ptr<ShortProfile> user;
  bool isError = false;
  bool isSelected = false;
  MessageTranslationStatus translationStatus = MessageTranslationStatus::Original;
  std::string lang;
};
VORL_RECORD(MessageBody, VORL_FIELD(text), VORL_FIELD(time), VORL_FIELD(user), VORL_FIELD(lang))

// The list answers of the clan search and the clan chat: the answer is a bare JSON array, read
// into its items by ReadItems.
struct ShortClanDataList {
  Records::RawJson json;
};
VORL_RAW_RECORD(ShortClanDataList)
struct MessageBodyList {
  Records::RawJson json;
};
VORL_RAW_RECORD(MessageBodyList)
// The items of a list answer; an unreadable one gives none and the error.
std::vector<ShortClanData> ReadItems(const ShortClanDataList& list, std::string* error = nullptr);
std::vector<MessageBody> ReadItems(const MessageBodyList& list, std::string* error = nullptr);

// ---- Leagues

// One league of the options snapshot.
struct LeagueConfig {
  uint32_t leagueId = 0;
  std::string name;
  std::string namePrepositionalCase;
  std::string nameGenitiveCase;
  std::string nameShort;
  int32_t minPoints = 0;
  int32_t winPoints = 0;
  bool isWinPointsProgress = false;
  Basic::Prizes prizes;
  int32_t maxRewardPlace = 0;
};
VORL_RECORD(LeagueConfig, VORL_FIELD(leagueId), VORL_FIELD(name), VORL_FIELD_AS(namePrepositionalCase, "name_gCase"),
            VORL_FIELD_AS(nameGenitiveCase, "name_genitive"), VORL_FIELD_AS(nameShort, "name_short"),
            VORL_FIELD_AS(minPoints, "min_points"), VORL_FIELD_AS(winPoints, "win_points"),
            VORL_FIELD(isWinPointsProgress), VORL_FIELD(prizes), VORL_FIELD(maxRewardPlace))

// The super league's own list of leagues and cup pictures; kept as it comes, read by nothing.
struct SuperLeagueConfig {
  std::vector<LeagueConfig> leaguesConfig;
  Records::RawJson leagueCupUrlTemplates;
};
VORL_RECORD(SuperLeagueConfig, VORL_FIELD_AS(leaguesConfig, "leagues_config"), VORL_FIELD(leagueCupUrlTemplates))

// One player of a league group.
struct LeagueUser {
  bool showExtraPoints = false;
  // The tour's league points: every rule of the screen compares this value.
  int32_t extraPoints = 0;
  int32_t placeId = 0;
  int32_t points = 0;
  std::shared_ptr<Profile> profile;
  bool isGoingUp = false;
  bool isStayingHere = false;
};
VORL_RECORD(LeagueUser, VORL_FIELD_AS(showExtraPoints, "show_extra_points"), VORL_FIELD_AS(extraPoints, "extra_points"),
            VORL_FIELD(placeId), VORL_FIELD(points), VORL_FIELD_AS(profile, "user"),
            VORL_FIELD_AS(isGoingUp, "is_going_up"), VORL_FIELD_AS(isStayingHere, "is_staying_here"))

// A gift a loot box may give, with the range of its count.
struct FreeGiftsRange {
  uint32_t id = 0;
  std::vector<int32_t> range;
  int32_t min() const { return range.empty() ? 0 : range[0]; }
  int32_t max() const { return range.size() < 2 ? min() : range[1]; }
};
VORL_RECORD(FreeGiftsRange, VORL_FIELD(id), VORL_FIELD(range))

// A unique gift a loot box may give.
struct UniqueGifts {
  uint32_t id = 0;
};
VORL_RECORD(UniqueGifts, VORL_FIELD(id))

// The loot-box prize ranges of a league level: what its box may hold, for the loot-box dialog.
struct RangePrizes {
  // A good the box may hold, for `time` seconds (0: for good).
  struct Good {
    Artifact::Type type = Artifact::Type::Frames;
    std::string id;
    int64_t time = 0;
  };
  struct Group {
    std::vector<ProductsRange> products;
    std::vector<Good> goods;
    std::vector<FreeGiftsRange> freeGifts;
    std::vector<UniqueGifts> uniqueGifts;
    bool isEmpty() const { return products.empty() && goods.empty() && freeGifts.empty() && uniqueGifts.empty(); }
  };
  std::shared_ptr<Group> defaultGroup;
  int32_t rewardTotalCoins = 0;
  std::shared_ptr<Group> rareGroup;
  // The rare group does not count.
  bool isEmpty() const { return !defaultGroup || defaultGroup->isEmpty(); }
};
VORL_RECORD(RangePrizes::Good, VORL_FIELD(type), VORL_FIELD(id), VORL_FIELD(time))
VORL_RECORD(RangePrizes::Group, VORL_FIELD(products), VORL_FIELD(goods), VORL_FIELD_AS(freeGifts, "free_gifts"),
            VORL_FIELD_AS(uniqueGifts, "unique_gifts"))
VORL_RECORD(RangePrizes, VORL_FIELD_AS(defaultGroup, "default"), VORL_FIELD_AS(rewardTotalCoins, "reward_total_coins"),
            VORL_FIELD_AS(rareGroup, "rare"))

// One level of the player's league group; 1 is the top level.
struct LeagueSubgroup {
  std::vector<Basic::Prizes> prizesForPlace;
  std::shared_ptr<RangePrizes> lootPrizes;
  int32_t levelPlaceId = 0;
  Basic::Prizes prizes;
  std::vector<LeagueUser> list;
  bool visible = false;

  bool isLootBoxEnabled() const { return lootPrizes && !lootPrizes->isEmpty(); }
  void AddUser(LeagueUser user) { list.push_back(std::move(user)); }
};
VORL_RECORD(LeagueSubgroup, VORL_FIELD_AS(prizesForPlace, "prizes_for_place"), VORL_FIELD_AS(lootPrizes, "loot_prizes"),
            VORL_FIELD(levelPlaceId), VORL_FIELD(prizes), VORL_FIELD(list), VORL_FIELD(visible))

// A benefit that a league grants: a BenefitType number.
struct LeagueBenefit {
  uint32_t leagueId = 0;
  int32_t benefitId = 0;
};
VORL_RECORD(LeagueBenefit, VORL_FIELD(leagueId), VORL_FIELD(benefitId))

struct HallOfFameTopMonthly {
  std::vector<Config::HallOfFameUserTop> userList;
  uint64_t finishTime = 0;
};
VORL_RECORD(HallOfFameTopMonthly, VORL_FIELD(userList), VORL_FIELD(finishTime))

struct HallOfFameTopTour {
  std::vector<Config::HallOfFameUserTopShort> userList;
  uint64_t finishTime = 0;
};
VORL_RECORD(HallOfFameTopTour, VORL_FIELD(userList), VORL_FIELD(finishTime))

struct HallOfFameTop {
  std::shared_ptr<HallOfFameTopMonthly> monthly;
  std::shared_ptr<HallOfFameTopTour> tour;
};
VORL_RECORD(HallOfFameTop, VORL_FIELD(monthly), VORL_FIELD(tour))

struct VorlPassPointsRewardInfo {
  int32_t pointsForPassingScore = 0;
  int32_t pointsForWin = 0;
  int32_t maxPointsForActivity = 0;
  int32_t leaguePointsToVorlPassPoint = 0;
  int32_t maxPoints = 0;
};
VORL_RECORD(VorlPassPointsRewardInfo, VORL_FIELD(pointsForPassingScore), VORL_FIELD(pointsForWin),
            VORL_FIELD(maxPointsForActivity), VORL_FIELD(leaguePointsToVorlPassPoint), VORL_FIELD(maxPoints))

struct VorlPassPointsInfo {
  int32_t currentPoints = 0;
  int32_t currentPointsForActivity = 0;
  bool isWin = false;
  bool isPassingScore = false;
};
VORL_RECORD(VorlPassPointsInfo, VORL_FIELD(currentPoints), VORL_FIELD(currentPointsForActivity), VORL_FIELD(isWin),
            VORL_FIELD(isPassingScore))

// The season-pass points that the tour earns.
struct VorlPassPointsReward {
  std::shared_ptr<VorlPassPointsRewardInfo> vorlPassPointsRewardInfo;
  std::shared_ptr<VorlPassPointsInfo> vorlPassPoints;
};
VORL_RECORD(VorlPassPointsReward, VORL_FIELD(vorlPassPointsRewardInfo), VORL_FIELD(vorlPassPoints))

// An unclaimed league tour reward.
VORL_LEAGUES_RAW_(Reward)
// Where a clan finished a clan league tour.
class ClanLeagueRewardsLevelReadOnly;
struct ClanLeagueRewardsLevel : Utils::ReadOnlyProvider<ClanLeagueRewardsLevelReadOnly> {
  uint32_t place = 0;
  uint32_t leagueId = 0;
  // The subgroup level the clan finished in.
  uint32_t subgroupId = 0;
};

class ClanLeagueRewardsLevelReadOnly : public Utils::ReadOnlyBase<ClanLeagueRewardsLevel> {
 public:
  uint32_t place() const { return _object ? _object->place : 0; }
  uint32_t leagueId() const { return _object ? _object->leagueId : 0; }
  uint32_t subgroupId() const { return _object ? _object->subgroupId : 0; }
};

// An unclaimed clan league reward. It keeps the server's JSON, which comes in two shapes; its
// view reads the result and the prizes from it.
class ClanLeagueRewardsReadOnly;
struct ClanLeagueRewards : Utils::ReadOnlyProvider<ClanLeagueRewardsReadOnly> {
  Records::RawJson json;

  ClanLeagueRewards() = default;
  // A record of its own with the view's reward.
  explicit ClanLeagueRewards(const ClanLeagueRewardsReadOnly& view);
};
VORL_RAW_RECORD(ClanLeagueRewards)

class ClanLeagueRewardsReadOnly : public Utils::ReadOnlyBase<ClanLeagueRewards> {
 public:
  // The result, read again from the reward at each call; the view lives as long as the reward.
  ClanLeagueRewardsLevelReadOnly* LeagueRewardsLevel() const;
  // The player's prizes; none when the clan took no prize place.
  std::shared_ptr<Basic::Prizes> prizes() const;

 private:
  friend struct ClanLeagueRewards;
  mutable ClanLeagueRewardsLevel _level;
};

// One clan league of the options snapshot.
struct ClanLeague {
  uint32_t leagueId = 0;
  // The prizes of the subgroup levels in level order: level n takes entry n - 1.
  std::vector<Basic::Prizes> prizes;
  std::string name;
  // The points a clan needs to enter the competition and get a place.
  int32_t limit = 0;
};
VORL_RECORD(ClanLeague, VORL_FIELD_AS(leagueId, "league_id"), VORL_FIELD(prizes), VORL_FIELD(name), VORL_FIELD(limit))

// The clan leagues and the cup image template, with "{resolution}" and "{id}" (options snapshot).
struct ClanLeagueConfig {
  std::vector<ClanLeague> leagues;
  std::string cupTemplate;

  // The first league of that id, or none.
  const ClanLeague* GetLeagueById(uint32_t id) const;
  // That league's name; empty without one.
  std::string GetLeagueNameById(uint32_t id) const;
};
VORL_RECORD(ClanLeagueConfig, VORL_FIELD(leagues), VORL_FIELD_AS(cupTemplate, "template"))
// The player's clan in the current clan league tour (options snapshot).
VORL_LEAGUES_RAW_(ClanLeagueState)

}  // namespace Vorl

namespace Vorl::Leagues::Lootbox {

// The prizes of the league loot boxes (not the place prize of the reward records).
VORL_LEAGUES_RAW_(Prizes)

}  // namespace Vorl::Leagues::Lootbox

#undef VORL_LEAGUES_RAW_
