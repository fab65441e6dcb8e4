#pragma once
// The party games' channel connections by room play type: none for the bottle room.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "net/backend/SocketRecords.h"

namespace Vorl::Network {

class IChannelProvider;

class IChannelConnection {
 public:
  virtual ~IChannelConnection() = default;
  // Subscribes to the channel and calls `onConnected` with its snapshot when it arrives.
  virtual void ConnectChannel(const std::string& channelName,
                              std::function<void(std::shared_ptr<AChannelData>)> onConnected) = 0;
};

class ChannelFactory {
 public:
  // The room play types (bottle room, truth or dare, spy game).
  static constexpr int kBottleRoom = 0;
  static constexpr int kTodRoom = 1;
  static constexpr int kSpyRoom = 2;

  explicit ChannelFactory(std::shared_ptr<const IChannelProvider> channelProvider);

  // None for the bottle room; the provider's connection for the two party games; any other
  // play type is a programming error (std::out_of_range).
  IChannelConnection* GetChannelConnection(int roomPlayType) const;

 private:
  const std::shared_ptr<const IChannelProvider> _channelProvider;
};

}  // namespace Vorl::Network
