/*
 * Holds raw pointers without owning them, so both controllers must outlive their use here.
 * SetupDependencies has to run before the first lookup, since an empty map makes
 * GetChannelConnection throw.
 */
#include "net/backend/ChannelProvider.h"

#include <stdexcept>

namespace Vorl::Network {

void ChannelProvider::SetupDependencies(IChannelConnection* todController, IChannelConnection* spyController) {
  _channelConnections[ChannelFactory::kTodRoom] = todController;
  _channelConnections[ChannelFactory::kSpyRoom] = spyController;
}

IChannelConnection* ChannelProvider::GetChannelConnection(int roomPlayType) const {
  auto it = _channelConnections.find(roomPlayType);
  if (it == _channelConnections.end()) throw std::out_of_range("roomPlayType");
  return it->second;
}

}  // namespace Vorl::Network
