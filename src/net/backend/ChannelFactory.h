#pragma once
// The party games' channel connections by room play type: none for the bottle room.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "net/backend/SocketRecords.h"

namespace Vorl::Network {

class IChannelConnection {
 public:
  virtual ~IChannelConnection() = default;
  // Subscribes to the channel and calls `onConnected` with its snapshot when it arrives.
  virtual void ConnectChannel(const std::string& channelName,
                              std::function<void(std::shared_ptr<AChannelData>)> onConnected) = 0;
};

class ChannelFactory {
 public:
  // 1: truth or dare, 2: spy game. The connections are borrowed from the composition root.
  void SetChannelConnection(int roomPlayType, IChannelConnection* connection) { _connections[roomPlayType] = connection; }

  // None for the bottle room (0); an unknown play type is a programming error.
  IChannelConnection* GetChannelConnection(int roomPlayType) const {
    if (roomPlayType == 0) return nullptr;
    if (roomPlayType != 1 && roomPlayType != 2) throw std::out_of_range("roomPlayType");
    auto it = _connections.find(roomPlayType);
    return it == _connections.end() ? nullptr : it->second;
  }

 private:
  std::map<int, IChannelConnection*> _connections;
};

}  // namespace Vorl::Network
