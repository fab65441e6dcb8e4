#pragma once
// The profile settings screen's record, from which the settings save request is built.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/records/ProfileSubRecords.h"
#include "net/backend/RoomStatus.h"
#include "net/records/ProfileCarriedRecords.h"

namespace Vorl {

namespace Config {
struct PrivacyData;
}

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
  // Shown, not edited.
  std::string city;
  std::string country;
  // The profile has a love house: the divorce entry is offered.
  bool isRelationshipEnabled = false;
  // The server-described fruit-roulette switch exists, and its value.
  bool isFruitRouletteNotificationsEnabled = false;
  bool isFruitRouletteNotificationsOn = false;
  // The module's anonymous-visit choice itself (not a copy): a saved choice is kept there.
  std::shared_ptr<Config::PrivacyData> anonymousPrivacyData;
};

// A support-ticket subject of the options.
struct TicketSubject {
  int32_t subjectId = 0;
  std::string title;
  bool isNeedSendLogFile = false;

  TicketSubject() = default;
  TicketSubject(int32_t id, std::string subjectTitle) : subjectId(id), title(std::move(subjectTitle)) {}
  // As a log line shows it.
  std::string ToString() const { return "subjectId=" + std::to_string(subjectId) + " title=" + title; }
};
VORL_RECORD(TicketSubject, VORL_FIELD(subjectId), VORL_FIELD(title), VORL_FIELD(isNeedSendLogFile))

}  // namespace Vorl
