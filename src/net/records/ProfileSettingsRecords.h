#pragma once
// The profile settings screen's record, from which the settings save request is built.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/player/ProfileSubRecords.h"
#include "data/player/RoomStatus.h"
#include "net/records/ProfileCarriedRecords.h"

namespace Vorl {

struct ProfileSettingsData {
  std::string firstName;
  Gender gender = Gender::Female;
  int64_t birthday = 0;
  bool isAgeHidden = false;
  bool isCityHidden = false;
  // Absent when the screen has no push settings.
  std::optional<std::vector<PushSetting>> pushSettings;
  PrivacyReceiveMsgType privacyReceiveMessages = PrivacyReceiveMsgType::all;
};

}  // namespace Vorl
