#pragma once
// Reports of the general dialogs to the backend: a trouble notice was shown, the stars a player
// gave in the store-rating prompt.

#include <cstdint>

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

}  // namespace Vorl::Network
