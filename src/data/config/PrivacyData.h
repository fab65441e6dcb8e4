#pragma once
#include <string>
#include <vector>

namespace Vorl {

// One choice of a privacy setting (who may message the player, ...).
struct PrivacySettingData {
  int id = 0;
  std::string name;
  bool isLocked = false;
};

// A privacy setting's choices and the chosen one (`currentId` is the chosen choice's index).
struct PrivacyData {
  int currentId = 0;
  std::vector<PrivacySettingData> settings;
};

// One answer of a poll.
struct VoteAnswerInfo {
  int id = 0;
  std::string type;
  std::string text;
  std::string placeholder;
};

}  // namespace Vorl
