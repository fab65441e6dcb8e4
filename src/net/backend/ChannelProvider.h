#pragma once
// The party games' channel connections by room play type, filled at start-up with the
// truth-or-dare and the spy controllers.

#include <map>

#include "net/backend/ChannelFactory.h"

namespace Vorl::Network {

class IChannelProvider {
 public:
  virtual ~IChannelProvider() = default;
  // The connection of a play type that has one; any other play type is the caller's error
  // (std::out_of_range).
  virtual IChannelConnection* GetChannelConnection(int roomPlayType) const = 0;
};

class ChannelProvider : public IChannelProvider {
 public:
  void SetupDependencies(IChannelConnection* todController, IChannelConnection* spyController);
  IChannelConnection* GetChannelConnection(int roomPlayType) const override;

 private:
  std::map<int, IChannelConnection*> _channelConnections;
};

}  // namespace Vorl::Network
