#pragma once
// What the client and server transports share: the connect data, the channels, the limits and the
// filter every received datagram passes before the reliable-UDP layer reads it.
#include <cstddef>
#include <cstdint>

#include "games/session/GameProtocol.h"

struct _ENetHost;
struct _ENetPeer;

namespace Vorl::Session::Udp {

}  // namespace Vorl::Session::Udp

namespace Vorl::Session {

// Developer switches for a bad network, process-wide, all off: with one on, that side's
// transport drops 30 % of the datagrams it receives (a seeded choice, so runs repeat).
struct NetworkSettings {
  static inline bool SimulatePacketLossClient = false;
  static inline bool SimulatePacketLossServer = false;
  static constexpr int kSimulatedLossPercent = 30;
};

}  // namespace Vorl::Session

namespace Vorl::Session::Udp {

// The connect data: a magic in the high half and our wire version in the low half. A connect
// with other data is refused with BadVersion before anything else is read.
inline constexpr uint32_t kConnectMagic = 0x564Fu;
inline constexpr uint32_t kWireVersion = 1;
inline constexpr uint32_t kConnectData = (kConnectMagic << 16) | kWireVersion;
// The client's first packet: its player GUID, then the access (session) GUID.
inline constexpr size_t kConnectPayloadBytes = 32;
// The server's answer to an acceptable payload; refusals are disconnects with a reason code.
inline constexpr uint8_t kAcceptByte = 1;

inline constexpr size_t kChannelCount = kDeliveryMethodCount;
inline constexpr size_t kMaxPacketBytes = 1024;
inline constexpr size_t kMaxWaitingData = 64 * 1024;
// Connections from one address a client keeps at once.
inline constexpr size_t kMaxDuplicatePeers = 256;
// Connects from one address that may wait for their payload at once; more are refused (Busy), so
// a few addresses cannot hold every slot pending. Admitted players from one address are not
// limited (players behind one carrier's address share it): a server's slots are its only bound.
inline constexpr int kMaxPendingPerAddress = 4;
// The transport's most peer slots, and the margin a server keeps above its players (connects
// being refused, a dropped player's new connect).
inline constexpr int kMaxPeerSlots = 4095;
inline constexpr int kPeerSlotMargin = 64;
inline constexpr uint32_t kDisconnectTimeoutMs = 2000;
inline constexpr uint32_t kPingIntervalMs = 500;
// How long a server waits for the connect payload.
inline constexpr double kPayloadWaitSeconds = 2.0;

// Process-wide start of the UDP layer (counted).
void Acquire();
void Release();
// The layer's clock follows the engine's real time (so a hand-stepped clock steps its time-outs
// too); called before each poll.
void SyncClock();

uint8_t ChannelOf(DeliveryMethod delivery);
uint32_t PacketFlagsOf(DeliveryMethod delivery);
// The host's limits and the datagram filter; the peer's time-out and keep-alive.
void ConfigureHost(_ENetHost* host, bool server);
void ConfigurePeer(_ENetPeer* peer);
// True when a datagram must be dropped before the layer reads it: fragment commands (our packets
// never need them), compressed datagrams (we never compress) and commands cut short.
bool ShouldDropDatagram(const uint8_t* data, size_t size);
// "a.b.c.d" only: no host names, so no lookups.
bool IsNumericIpv4(const char* text);

}  // namespace Vorl::Session::Udp
