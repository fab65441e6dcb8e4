/*
 * Keeps the player's VIP record in step with the server while the service lives. A pushed update
 * patches the shared config record in place and then raises the events, so listeners can read the
 * new values from it. Without a connection the hint request is dropped and the profile reload
 * counts as failed.
 */
#include "shop/payments/vip/VipSystemBackendService.h"

#include "core/utils/log/Logg.h"
#include "core/mapping/RecordMapping.h"
#include "data/config/GameConfig.h"
#include "net/records/VipRecords.h"
#include "data/player/PlayerStats.h"
#include "net/backend/BackendConnection.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "net/records/PurchasesLeaguesRecords.h"
#include "net/records/TruthOrDareEventsRecords.h"

namespace Vorl::Payments {

using Network::BackendConnection;
using Network::BackendEventDispatch;
using Network::Events::UpdateVipSystemData;

VipSystemBackendService::VipSystemBackendService(BackendConnection* backendConnection)
    : _backendConnection(backendConnection) {
  BackendConnection::AddEventsListener<UpdateVipSystemData>(
      BackendEventDispatch::Listener<UpdateVipSystemData>(this, &VipSystemBackendService::UpdateInfo));
}

VipSystemBackendService::~VipSystemBackendService() {
  // Names the same object and method as the constructor did, so that no push reaches a destroyed
  // service.
  BackendConnection::RemoveListener<UpdateVipSystemData>(
      BackendEventDispatch::Listener<UpdateVipSystemData>(this, &VipSystemBackendService::UpdateInfo));
}

void VipSystemBackendService::UpdateInfo(const UpdateVipSystemData& event) {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  auto record = config ? config->vipSystemConfig() : nullptr;
  // A missing config, a disabled module or a push without the short data changes nothing and
  // raises no event.
  if (!record || !config->vipSystemEnabled() || !event.vipSystemShort) return;
  // Read before the patch overwrites it: 2 to 3 raises (2, 3), while 3 to 3 or 3 to 2 raises the
  // points event only.
  const uint32_t before = record->currentLevel;
  record->UpdateInfo(*event.vipSystemShort);
  if (record->currentLevel > before) onLevelUpdated.Invoke(before, record->currentLevel);
  onPointsUpdated.Invoke();
  Logg::Log("[VipSystemBackendService] Updated");
}

void VipSystemBackendService::SendNewLevelHintEnabled() {
  if (!_backendConnection) return;
  _backendConnection->SendServerRequestAsync<Network::VipSystemHintShownRequest, Records::RawJson>(
      Network::VipSystemHintShownRequest{}, {}, {});
}

engine::Routine VipSystemBackendService::UpdateProfileData(Merovint::Utils::ProgressStatePtr state) {
  bool loaded = false;
  if (_backendConnection) {
    auto answer = std::make_shared<Network::ResponseState<Records::RawJson>>();
    co_await _backendConnection->SendServerRequestAsync<Network::MeGetRequest, Records::RawJson>(answer, Network::MeGetRequest{});
    PlayerStats* player = _backendConnection->playerStats();
    loaded = answer->isSuccess() && answer->result() && player && player->Load(answer->result()->text);
  }
  if (!loaded) Logg::LogError("[VipSystemBackendService] Profile data was not loaded!");
  // Success and failure both end here, so whoever waits on the state is released; the state must
  // not be null.
  state->Complete();
}

}  // namespace Vorl::Payments
