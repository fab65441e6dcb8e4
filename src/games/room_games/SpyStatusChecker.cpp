/*
 * Keeps the end of the player's ban in Unix seconds and tells whether it still runs by comparing
 * it with the device clock. The config supplies the first value, and each ban push overwrites it
 * while the handler is subscribed.
 */
#include "games/room_games/SpyStatusChecker.h"

#include <chrono>

#include "core/utils/log/Logg.h"
#include "net/backend/BackendConnection.h"
#include "net/records/SpeakersSpyEventsRecords.h"
#include "net/records/SpyGameRecords.h"

namespace Vorl {

namespace {
uint64_t SpyBanSystemSeconds() {
  using namespace std::chrono;
  const auto now = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
  return now > 0 ? static_cast<uint64_t>(now) : 0;
}
}  // namespace

uint64_t (*SpyStatusChecker::deviceSeconds)() = &SpyBanSystemSeconds;

SpyStatusChecker::~SpyStatusChecker() { Clear(); }

void SpyStatusChecker::Initialize(std::shared_ptr<Config::SpyGameConfig> config) {
  // Dropping an earlier subscription first keeps a repeated Initialize from registering the
  // handler twice.
  Clear();
  ++initializeCount;
  initialized = true;
  unbanTime = config ? config->unbanTime : 0;
  Network::BackendConnection::AddEventsListener<Network::Events::SpyStatusBanned>({this, &SpyStatusChecker::OnBanStatus});
  _listening = true;
}

// unbanTime is left as it was, so IsBanned goes on answering from the last end it was given.
void SpyStatusChecker::Clear() {
  initialized = false;
  if (!_listening) return;
  Network::BackendConnection::RemoveListener<Network::Events::SpyStatusBanned>({this, &SpyStatusChecker::OnBanStatus});
  _listening = false;
}

// The end second itself is free: with unbanTime 100, second 99 is barred and second 100 is not.
bool SpyStatusChecker::IsBanned() const { return unbanTime != 0 && unbanTime > deviceSeconds(); }

void SpyStatusChecker::OnBanStatus(const Network::Events::SpyStatusBanned& event) {
  unbanTime = event.unbanTime;
  Logg::Log("[SpyStatusChecker] barred until " + std::to_string(unbanTime));
}

}  // namespace Vorl
