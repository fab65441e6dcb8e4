#include "net/backend/ChannelFactory.h"

#include "net/backend/ChannelProvider.h"

namespace Vorl::Network {

ChannelFactory::ChannelFactory(std::shared_ptr<const IChannelProvider> channelProvider)
    : _channelProvider(std::move(channelProvider)) {}

IChannelConnection* ChannelFactory::GetChannelConnection(int roomPlayType) const {
  if (roomPlayType == kBottleRoom) return nullptr;
  if (roomPlayType != kTodRoom && roomPlayType != kSpyRoom) throw std::out_of_range("roomPlayType");
  return _channelProvider ? _channelProvider->GetChannelConnection(roomPlayType) : nullptr;
}

}  // namespace Vorl::Network
