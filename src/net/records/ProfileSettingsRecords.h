#pragma once
// The profile settings screen's record, from which the settings save request is built.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/player/ProfileSubRecords.h"
#include "data/player/RoomStatus.h"
#include "net/records/ProfileCarriedRecords.h"

namespace Vorl {

struct ProfileSettingsData {
  std::string firstName;
  Gender gender = Gender::Female;
  int32_t age = 0;
  int64_t birthday = 0;
  bool isAgeHidden = false;
  bool isCityHidden = false;
  // Absent when the screen has no push settings.
  std::optional<std::vector<PushSetting>> pushSettings;
  PrivacyReceiveMsgType privacyReceiveMessages = PrivacyReceiveMsgType::all;
  // The preference "isSoundOff"; stored only after a successful save.
  bool isSoundOff = false;
};

// A support-ticket subject of the options.
struct TicketSubject {
  int32_t subjectId = 0;
  std::string title;
  bool isNeedSendLogFile = false;

  TicketSubject() = default;
  TicketSubject(int32_t id, std::string subjectTitle) : subjectId(id), title(std::move(subjectTitle)) {}
};
VORL_RECORD(TicketSubject, VORL_FIELD(subjectId), VORL_FIELD(title), VORL_FIELD(isNeedSendLogFile))

}  // namespace Vorl
