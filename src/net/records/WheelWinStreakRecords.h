#pragma once
// Requests and answers of the wheel of fortune and the win streak, and the voice-file record
// whose parts fill a private message's voice members.

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/RatingRecords.h"
#include "net/records/ProductBasic.h"
#include "net/records/ShortProfile.h"
#include "net/backend/ServerRecords.h"

namespace Vorl::Network {

// ---- Wheel of fortune

// Collects the free wheel spin.
class GetFreeWheelSpinRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/wheel/getFreeWheelSpin", Get, None)
};
VORL_RECORD_DERIVED(GetFreeWheelSpinRequest, ServerRequestBase)

struct GetFreeWheelSpinResponse {
  int result = 0;
  int resultCode = 0;
  uint64_t spinCount = 0;
  // Seconds until the next free spin.
  uint64_t leftTimeForFreeSpin = 0;
};
VORL_RECORD(GetFreeWheelSpinResponse, VORL_FIELD(result), VORL_FIELD_AS(resultCode, "result_code"), VORL_FIELD(spinCount),
            VORL_FIELD(leftTimeForFreeSpin))

// Spins the wheel of fortune.
class RotateWheelRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/wheel/wheelOfFortune", Get, None)
};
VORL_RECORD_DERIVED(RotateWheelRequest, ServerRequestBase)

struct RotateWheelResponse {
  bool result = false;
  int wheelGiftId = 0;
  int notEnoughProduct = 0;
};
VORL_RECORD(RotateWheelResponse, VORL_FIELD(result), VORL_FIELD(wheelGiftId),
            VORL_FIELD_AS(notEnoughProduct, "not_enough_product"))

// ---- Win streak

// Drops the win streak.
class WinStreakDropRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/winstreak/drop", Get, None)
};
VORL_RECORD_DERIVED(WinStreakDropRequest, ServerRequestBase)

struct WinStreakDropResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(WinStreakDropResponse, ServerResponseBase)

class WinStreakGetRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/winstreak/get", Get, None)
};
VORL_RECORD_DERIVED(WinStreakGetRequest, ServerRequestBase)

struct WinStreakGetResponse : ServerResponseBase {
  int playersCount = 0;
  int playersMaxCount = 0;
  int stage = 0;
  int maxStage = 0;
  Config::WinStreakStatus status = Config::WinStreakStatus::none;
  std::vector<ShortProfile> players;
  std::vector<ProductBasic> mainRewards;
};
VORL_RECORD_DERIVED(WinStreakGetResponse, ServerResponseBase, VORL_FIELD(playersCount), VORL_FIELD(playersMaxCount),
                    VORL_FIELD(stage), VORL_FIELD(maxStage), VORL_FIELD(status), VORL_FIELD(players),
                    VORL_FIELD(mainRewards))

class WinStreakGetRewardsRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/winstreak/getReward", Get, None)
};
VORL_RECORD_DERIVED(WinStreakGetRewardsRequest, ServerRequestBase)

struct WinStreakGetRewardsResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(WinStreakGetRewardsResponse, ServerResponseBase)

class WinStreakStartRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/winstreak/start", Get, None)
};
VORL_RECORD_DERIVED(WinStreakStartRequest, ServerRequestBase)

struct WinStreakStartResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(WinStreakStartResponse, ServerResponseBase)

// ---- Voice file

// A recorded voice message kept by the voice services; not on the wire itself. The uploaded
// file carries the GUID text as its name.
struct VoiceFile {
  FileVorl fileVorl;
  // The GUID in its 36-character lower-case hyphenated form.
  std::string guid;
  float duration = 0;

  // `guid` may come in any usual GUID form (hyphens, braces, capitals).
  VoiceFile(const std::string& guid, std::vector<uint8_t> bytes, float duration);
};

}  // namespace Vorl::Network
