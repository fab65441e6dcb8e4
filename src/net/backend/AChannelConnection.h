#pragma once
// The base of a party game's channel connection: subscribes to the game's channel over the
// session socket and keeps the handler that the game calls with its state once the channel's
// snapshot has arrived (the game registers its own channel listener for it).

#include <functional>
#include <memory>
#include <string>

#include "net/backend/ChannelFactory.h"

namespace Vorl::Network {

class AChannelConnection : public IChannelConnection {
 public:
  // An empty name is logged and changes nothing; otherwise the handler is kept and
  // "channel.subscribe" is sent for the channel.
  void ConnectChannel(const std::string& channelName,
                      std::function<void(std::shared_ptr<AChannelData>)> onConnectedChannel) final;

 protected:
  // Sends through the backend client (queued while the socket is closed).
  virtual void SendSocketsMessage(const std::string& text) = 0;

  std::function<void(std::shared_ptr<AChannelData>)> _onConnectedChannel;
};

}  // namespace Vorl::Network
