#pragma once
// A ward of the mentor's list as the ward rows show it, made from the server's ward record.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/MentorsRecords.h"

namespace Vorl {

class ShortProfile;
namespace Network {
struct WardStatData;
}

// The buttons of a ward row, passed with a press to the owner.
enum class WardItemButtonType { Reward = 0, Chat = 1 };
enum class WardState { New = 10, Regular = 20, Reward = 30 };

struct TagModel {
  WardTagType type = WardTagType::Default;
  // The server's text, shown as it is.
  std::string text;
};

struct WardModel {
  bool isNew = false;
  std::shared_ptr<ShortProfile> profile;
  std::string description;
  int32_t completedConditions = 0;
  int32_t maxConditions = 0;
  int32_t leagueLevel = 0;
  std::vector<TagModel> playerTags;
  int32_t rewardAmount = 0;
  // Its reward's request is under way: the ward stays until the server answers.
  bool rewardPending = false;

  uint64_t userId() const;
  WardState state() const { return rewardAmount < 1 ? WardState::Regular : WardState::Reward; }
  void MarkAsViewed() { isNew = false; }
  void CollectReward() { rewardAmount = 0; }
};

// A ward's model from the server's record and the module's number of conditions.
std::shared_ptr<WardModel> MakeWardModel(const Network::WardStatData& data, int32_t maxConditions);

}  // namespace Vorl
