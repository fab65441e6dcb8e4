#pragma once
// Reports of the general dialogs to the backend: a trouble notice was shown, the stars a player
// gave in the store-rating prompt; the pay wall's start and its held messages' deletion.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/backend/ServerRecords.h"

namespace Vorl::Network {

class ShownTroublePopupRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/popup/troubleShown", Post, None)
};
VORL_RECORD_DERIVED(ShownTroublePopupRequest, ServerRequestBase)

class ShownPopupSaveRateUs : public ServerRequestBase {
 public:
  VORL_REQUEST("api/popup/save_rate_us", Post, None)
  int32_t stars = 0;
};
VORL_RECORD_DERIVED(ShownPopupSaveRateUs, ServerRequestBase, VORL_FIELD(stars))

// Asks the server to start a pay-wall restriction; `result` tells whether one is now in force and
// `photos` holds one picture per held message (missing or empty when none is held).
class RestrictionStartRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/restriction/start", Post, None)
};
VORL_RECORD_DERIVED(RestrictionStartRequest, ServerRequestBase)

struct RestrictionStartResponse {
  bool result = false;
  std::optional<std::vector<std::string>> photos;
};
VORL_RECORD(RestrictionStartResponse, VORL_FIELD(result), VORL_FIELD(photos))

class DeleteMessageRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/restriction/deleteMessages", Post, None)
};
VORL_RECORD_DERIVED(DeleteMessageRequest, ServerRequestBase)

}  // namespace Vorl::Network
