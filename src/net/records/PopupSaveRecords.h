#pragma once
// The notice the client sends when it has shown a server-tracked popup (the rating's stars go
// with PopupRequestsRecords.h).

#include <cstdint>
#include <memory>
#include <string>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"
#include "net/backend/ServerRecords.h"
#include "net/records/PopupRequestsRecords.h"

namespace Vorl::Network {

// What the player chose in a shown popup, for the popups that ask (the wedding offer: whether to
// send the proposal).
struct ShownPopupContext {
  bool sendProposalNotification = false;
};
VORL_RECORD(ShownPopupContext, VORL_FIELD(sendProposalNotification))

// Tells the server that a popup was shown, so it stops asking for it.
class ShownPopupSaveRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/popup/save_shown", Post, None)
  std::string popup;
  // None unless the popup asked the player something.
  std::shared_ptr<ShownPopupContext> context;
};
VORL_RECORD_DERIVED(ShownPopupSaveRequest, ServerRequestBase, VORL_FIELD(popup), VORL_FIELD(context))

}  // namespace Vorl::Network
