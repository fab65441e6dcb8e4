/*
 * Rejects an empty name, then keeps the handler and sends the subscribe record as JSON text
 * through the subclass's SendSocketsMessage.
 */
#include "net/backend/AChannelConnection.h"

#include "core/utils/log/Logg.h"
#include "core/mapping/RecordMapping.h"
#include "core/mapping/RecordWriter.h"
#include "net/backend/SocketMessages.h"

namespace Vorl::Network {

void AChannelConnection::ConnectChannel(const std::string& channelName,
                                        std::function<void(std::shared_ptr<AChannelData>)> onConnectedChannel) {
  if (channelName.empty()) {
    Logg::LogError("Cannot connect to channel with empty name");
    return;
  }
  // Stored before the send, so the handler is already in place for any reply; a later call
  // replaces it.
  _onConnectedChannel = std::move(onConnectedChannel);
  ChannelSubscribeData subscribe;
  subscribe.data.channelName = channelName;
  SendSocketsMessage(Records::ToJson(subscribe).dump());
}

}  // namespace Vorl::Network
