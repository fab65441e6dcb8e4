/*
 * Sets up ENet for both transports and screens raw datagrams before ENet parses them.
 * ConfigureHost installs an intercept callback, which runs for each datagram received and consumes
 * those that ShouldDropDatagram rejects or that simulated loss picks. Start and stop are counted
 * process-wide through Acquire and Release, so client and server hosts can share one process. The
 * remaining functions map delivery methods to ENet channels and flags, and check address text.
 */
#include "games/session/UdpWire.h"

#include <enet/enet.h>

#include <cstring>
#include <random>

#include "engine/loop/Time.h"

namespace Vorl::Session::Udp {

namespace {

int gUsers = 0;

// Sizes include the command header but not the payload that follows a send. Zero marks a command
// the filter does not accept.
size_t CommandSize(uint8_t command) {
  switch (command) {
    case ENET_PROTOCOL_COMMAND_ACKNOWLEDGE: return sizeof(ENetProtocolAcknowledge);
    case ENET_PROTOCOL_COMMAND_CONNECT: return sizeof(ENetProtocolConnect);
    case ENET_PROTOCOL_COMMAND_VERIFY_CONNECT: return sizeof(ENetProtocolVerifyConnect);
    case ENET_PROTOCOL_COMMAND_DISCONNECT: return sizeof(ENetProtocolDisconnect);
    case ENET_PROTOCOL_COMMAND_PING: return sizeof(ENetProtocolPing);
    case ENET_PROTOCOL_COMMAND_SEND_RELIABLE: return sizeof(ENetProtocolSendReliable);
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE: return sizeof(ENetProtocolSendUnreliable);
    case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED: return sizeof(ENetProtocolSendUnsequenced);
    case ENET_PROTOCOL_COMMAND_BANDWIDTH_LIMIT: return sizeof(ENetProtocolBandwidthLimit);
    case ENET_PROTOCOL_COMMAND_THROTTLE_CONFIGURE: return sizeof(ENetProtocolThrottleConfigure);
    default: return 0;
  }
}

uint16_t ReadNet16(const uint8_t* at) { return static_cast<uint16_t>((at[0] << 8) | at[1]); }

// One generator serves both sides, and it advances only while a switch is on, because the callers
// test the switch first. Draws run from 0 to 99, so 30 of the 100 values count as lost.
bool SimulatedLoss() {
  static std::mt19937 random(0x5E55u);
  return std::uniform_int_distribution<int>(0, 99)(random) < NetworkSettings::kSimulatedLossPercent;
}

// Returning 1 tells ENet the datagram has been dealt with, so it is not parsed; 0 lets it through.
int ENET_CALLBACK InterceptClient(ENetHost* host, ENetEvent*) {
  if (ShouldDropDatagram(host->receivedData, host->receivedDataLength)) return 1;
  return NetworkSettings::SimulatePacketLossClient && SimulatedLoss() ? 1 : 0;
}

int ENET_CALLBACK InterceptServer(ENetHost* host, ENetEvent*) {
  if (ShouldDropDatagram(host->receivedData, host->receivedDataLength)) return 1;
  return NetworkSettings::SimulatePacketLossServer && SimulatedLoss() ? 1 : 0;
}

}  // namespace

void Acquire() {
  if (gUsers++ == 0) enet_initialize();
}

// The guard keeps a surplus Release from driving the count negative, which would make a later
// Acquire skip the start.
void Release() {
  if (gUsers > 0 && --gUsers == 0) enet_deinitialize();
}

void SyncClock() {
  // An offset keeps the layer's clock clear of zero, which it reads as "never".
  enet_time_set(static_cast<enet_uint32>(100000.0 + engine::Time::realtimeSinceStartup() * 1000.0));
}

uint8_t ChannelOf(DeliveryMethod delivery) { return static_cast<uint8_t>(delivery); }

// ENet's reliable packets arrive in order within their channel, so all three reliable methods
// share one flag. No flag at all means unreliable but sequenced: late packets are discarded.
uint32_t PacketFlagsOf(DeliveryMethod delivery) {
  switch (delivery) {
    case DeliveryMethod::ReliableUnordered:
    case DeliveryMethod::ReliableOrdered:
    case DeliveryMethod::ReliableSequenced: return ENET_PACKET_FLAG_RELIABLE;
    case DeliveryMethod::Sequenced: return 0;
    case DeliveryMethod::Unreliable: return ENET_PACKET_FLAG_UNSEQUENCED;
  }
  // Reached only by a value outside the enum, which is then sent reliably.
  return ENET_PACKET_FLAG_RELIABLE;
}

void ConfigureHost(ENetHost* host, bool server) {
  host->maximumPacketSize = kMaxPacketBytes;
  host->maximumWaitingData = kMaxWaitingData;
  host->duplicatePeers = server ? kMaxPeerSlots : kMaxDuplicatePeers;
  host->intercept = server ? &InterceptServer : &InterceptClient;
}

void ConfigurePeer(ENetPeer* peer) {
  // Zero keeps ENet's default retry limit. With minimum and maximum equal, that limit has no
  // effect: a peer is dropped once a reliable command has gone unacknowledged for 2000 ms.
  enet_peer_timeout(peer, 0, kDisconnectTimeoutMs, kDisconnectTimeoutMs);
  enet_peer_ping_interval(peer, kPingIntervalMs);
}

// Walks the commands as ENet would, checking lengths only. Example: a 4-byte header, then a
// reliable send of 6 bytes carrying 10 gives 20 bytes and passes; at 19 bytes only 9 remain for
// the data, so it is dropped.
bool ShouldDropDatagram(const uint8_t* data, size_t size) {
  if (size < 2) return true;
  const uint16_t peerWord = ReadNet16(data);
  if (peerWord & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) return true;
  size_t pos = (peerWord & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? 4 : 2;
  if (pos > size) return true;
  while (pos < size) {
    if (size - pos < sizeof(ENetProtocolCommandHeader)) return true;
    const uint8_t command = data[pos] & ENET_PROTOCOL_COMMAND_MASK;
    if (command == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT || command == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT)
      return true;
    const size_t commandSize = CommandSize(command);
    // This must precede the subtraction of commandSize below, which is unsigned and would wrap.
    // Refusing size zero also guarantees that each round moves forward.
    if (commandSize == 0 || size - pos < commandSize) return true;
    size_t dataLength = 0;
    // The send commands end with their 16-bit data length, in network order.
    if (command == ENET_PROTOCOL_COMMAND_SEND_RELIABLE || command == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE ||
        command == ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED)
      dataLength = ReadNet16(data + pos + commandSize - 2);
    if (dataLength > kMaxPacketBytes || size - pos - commandSize < dataLength) return true;
    pos += commandSize + dataLength;
  }
  return false;
}

bool IsNumericIpv4(const char* text) {
  int parts = 0;
  const char* p = text;
  while (true) {
    int digits = 0, value = 0;
    while (*p >= '0' && *p <= '9') {
      value = value * 10 + (*p - '0');
      // Stopping at the fourth digit keeps value small enough never to overflow.
      if (++digits > 3) return false;
      ++p;
    }
    if (digits == 0 || value > 255) return false;
    ++parts;
    if (*p == '\0') return parts == 4;
    if (*p != '.' || parts == 4) return false;
    ++p;
  }
}

}  // namespace Vorl::Session::Udp
