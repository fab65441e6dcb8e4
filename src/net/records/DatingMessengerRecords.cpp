#include "net/records/DatingMessengerRecords.h"

#include <algorithm>

namespace Vorl::Network {

void DialogListResponse::OnDeserialized() {
  // A stable sort keeps the server's order among equal times; entries without a last message
  // have no time to sort by and go after the others.
  std::stable_sort(dialogs.begin(), dialogs.end(), [](const Dialog& a, const Dialog& b) {
    if (!a.lastMessage || !b.lastMessage) return a.lastMessage && !b.lastMessage;
    return a.lastMessage->time > b.lastMessage->time;
  });
}

DialogSendMessageRequest PrivateMessageData::ToRequest() const {
  DialogSendMessageRequest request;
  request.receiverId = userId;
  request.text = msg;
  request.stickerId = stickerId;
  request.canAskGiftedVorlPass = canAskGiftedVorlPass;
  request.place = static_cast<int32_t>(place);
  request.image = image;
  return request;
}

}  // namespace Vorl::Network
