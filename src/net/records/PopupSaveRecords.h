#pragma once
// The notice the client sends when it has shown a server-tracked popup (the rating's stars go
// with PopupRequestsRecords.h).

#include <cstdint>
#include <optional>
#include <string>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"
#include "net/backend/ServerRecords.h"
#include "net/records/PopupRequestsRecords.h"

namespace Vorl::Network {

// Tells the server that a popup was shown, so it stops asking for it.
class ShownPopupSaveRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/popup/save_shown", Post, None)
  std::string popup;
  std::optional<std::string> context;
};
VORL_RECORD_DERIVED(ShownPopupSaveRequest, ServerRequestBase, VORL_FIELD(popup), VORL_FIELD(context))

}  // namespace Vorl::Network
