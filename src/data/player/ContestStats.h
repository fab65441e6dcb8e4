#pragma once
// The player's view of the current contest: the contest with its prizes and end, the ranked users
// and the unclaimed contest rewards.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/GiftPackRecords.h"
#include "net/records/Profile.h"
#include "net/records/RecordEvents.h"
#include "net/records/RewardRecords.h"

namespace Vorl {

struct ContestHats {
  std::string id;
  uint64_t category = 0;
  // Seconds.
  int64_t duration = 0;
  int32_t level = 0;
};
VORL_RECORD(ContestHats, VORL_FIELD(id), VORL_FIELD(category), VORL_FIELD(duration), VORL_FIELD(level))

struct ContestIcons {
  uint64_t id = 0;
  std::string sex;
  int64_t duration = 0;
  int32_t level = 0;
};
VORL_RECORD(ContestIcons, VORL_FIELD(id), VORL_FIELD(sex), VORL_FIELD(duration), VORL_FIELD(level))

struct ContestFrame {
  int32_t id = 0;
  int32_t level = 0;
  int64_t duration = 0;
};
VORL_RECORD(ContestFrame, VORL_FIELD(id), VORL_FIELD(level), VORL_FIELD(duration))

// A contest place's prizes: the prize record plus gifts and goods of the contest.
struct ContestPrizes : Basic::Prizes {
  std::vector<GiftPack> collectionGifts;
  std::vector<ContestHats> hats;
  std::vector<ContestIcons> icons;
  std::shared_ptr<ContestFrame> frame;

  bool isEmpty() const;
  // The frame (when its id is not 0), the hats and the icons as goods, lifetimes counted from now.
  std::vector<ExpiredGood> GetAllGoods() const;
};
VORL_RECORD_DERIVED(ContestPrizes, Basic::Prizes, VORL_FIELD_AS(collectionGifts, "collection_gifts"), VORL_FIELD(hats),
                    VORL_FIELD(icons), VORL_FIELD(frame))

struct Contest {
  std::string id;
  std::string name;
  uint32_t limit = 0;
  std::vector<ContestPrizes> rewards;
  // Unix seconds.
  uint64_t finishTime = 0;
  bool isPrepare = false;
  bool isActionPrepareTourFinishedNotified = false;

  // The end, as local date-time, is later than the local now.
  bool isActive() const;
};
VORL_RECORD(Contest, VORL_FIELD(id), VORL_FIELD(name), VORL_FIELD(limit), VORL_FIELD(rewards),
            VORL_FIELD_AS(finishTime, "finish_time"), VORL_FIELD_AS(isPrepare, "is_prepare"),
            VORL_FIELD_AS(isActionPrepareTourFinishedNotified, "action_prepare_tour_finished_notified"))

struct ContestUser {
  std::shared_ptr<Profile> user;
  uint32_t place = 0;
};
VORL_RECORD(ContestUser, VORL_FIELD(user), VORL_FIELD(place))

struct ContestReward {
  std::string contestId;
  std::string contestCode;
  ContestPrizes rewards;
  // Equal when the contest codes are.
  bool operator==(const ContestReward& other) const { return contestCode == other.contestCode; }
};
VORL_RECORD(ContestReward, VORL_FIELD_AS(contestId, "contest_id"), VORL_FIELD_AS(contestCode, "contest_code"),
            VORL_FIELD(rewards))

class ContestStats {
 public:
  std::shared_ptr<Contest> contest;
  std::vector<ContestUser> users;
  std::vector<ContestReward> rewards;
  // Readers may attach; nothing here raises it.
  RecordEvent<> onRewardChanged;

  ContestStats() = default;
  explicit ContestStats(const std::string& json) { UpdateFromJson(json); }
  // Each of "contest", "users" and "rewards" present (and of its kind) replaces its member, its
  // bad values logged and left out; false (nothing changed) when the text is no JSON.
  bool UpdateFromJson(const std::string& json, std::string* error = nullptr);
  bool isActive() const { return contest && contest->isActive(); }
};

class ContestUserReadOnly {
 public:
  explicit ContestUserReadOnly(const ContestUser& user) : _user(&user) {}
  ProfileReadOnly* user() const { return _user->user ? _user->user->readOnly() : nullptr; }
  uint32_t place() const { return _user->place; }

 private:
  const ContestUser* _user;
};

// Made anew at every request over the current standing.
class ContestStatsReadOnly {
 public:
  explicit ContestStatsReadOnly(ContestStats& stats) : _stats(&stats) {}
  std::shared_ptr<const Contest> contest() const { return _stats->contest; }
  const std::vector<ContestReward>& rewards() const { return _stats->rewards; }
  bool isActive() const { return _stats->isActive(); }
  EventSlot<> onRewardChanged() const { return EventSlot<>(_stats->onRewardChanged); }
  // A new list of new views at every call.
  std::vector<ContestUserReadOnly> users() const;

 private:
  ContestStats* _stats;
};

// The contest screen's subgroup of users; not on the wire.
struct ContestSubgroup {
  std::vector<ContestUserReadOnly> users;
  ContestPrizes rewards;
  int32_t place = 0;
};

class ContestSubgroupReadOnly {
 public:
  explicit ContestSubgroupReadOnly(const ContestSubgroup& group) : _group(&group) {}
  const std::vector<ContestUserReadOnly>& users() const { return _group->users; }
  const ContestPrizes& rewards() const { return _group->rewards; }
  int32_t place() const { return _group->place; }

 private:
  const ContestSubgroup* _group;
};

}  // namespace Vorl
