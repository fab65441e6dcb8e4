#include "ui/procedural/ProceduralDataProviders.h"

#include <string>

#include "data/player/PlayerStats.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "ui/procedural/ProceduralComponents.h"
#include "ui/procedural/ProceduralDataSourceStorage.h"
#include "ui/procedural/ProceduralNames.h"

namespace Vorl::Procedural {

AProceduralDataProvider::AProceduralDataProvider(ProceduralDataSourceStorage* storage)
    : _storage(storage), _storageToken(storage ? storage->lifeToken() : std::weak_ptr<void>()) {}

template <class Property>
void AProceduralDataProvider::Provide(const std::string& name, Property* value) {
  ProceduralDataSourceStorage* storage = StorageAlive();
  if (!storage) return;
  storage->ProvideData(name, value);
  _provided.push_back(name);
}

void AProceduralDataProvider::Dispose() {
  if (ProceduralDataSourceStorage* storage = StorageAlive())
    for (const std::string& name : _provided) storage->RemoveData(name);
  _provided.clear();
}

ProceduralDataProvider::ProceduralDataProvider(ProceduralDataSourceStorage* storage, PlayerStats* player)
    : AProceduralDataProvider(storage),
      _player(player ? engine::Weak<PlayerStats>(player, player->lifeToken()) : engine::Weak<PlayerStats>()) {}

ProceduralDataProvider::~ProceduralDataProvider() {
  if (PlayerStats* player = _player.get()) {
    if (_moneyRegistration) player->money().onChanged.RemoveRegistration(_moneyRegistration);
    if (_unreadRegistration) player->onTotalUnreadMessagesChanged.RemoveRegistration(_unreadRegistration);
  }
  Dispose();
}

void ProceduralDataProvider::FillData() {
  Provide(ProceduralDataSources::MONEY, &_moneyCountProperty);
  Provide(ProceduralDataSources::GET_UNREAD_PRIVATE_MESSAGES_COUNT, &_unreadedMessagesCountProperty);
  Provide(ProceduralDataSources::MESSAGES_COUNTER_ENABLED, &_messagesCounterEnabledProperty);
  PlayerStats* player = _player.get();
  if (!player) return;
  auto format = [this](const uint64_t& coins) {
    _moneyCountProperty.SetValue(ProceduralGroupedCount(static_cast<long long>(coins)));
  };
  auto view = PlayerStats::readOnly();
  _held.push_back(view);
  Provide(ProceduralDataSources::PLAYER_SHORT_PROFILE, &view->shortProfileProperty());
  // The league banners redraw when the cached league table changes.
  Provide(ProceduralDataSources::LEAGUES_STATS, &player->leaguesStats());
  format(player->money().value());
  if (!_moneyRegistration) _moneyRegistration = player->money().onChanged.Add(format);
  UpdateUnreadCounter();
  if (!_unreadRegistration) _unreadRegistration = player->onTotalUnreadMessagesChanged.Add([this] { UpdateUnreadCounter(); });
}

std::string ProceduralDataProvider::CounterText(int64_t count) {
  constexpr int64_t kShownMost = 99;
  if (count <= 0) return {};
  if (count > kShownMost) return std::to_string(kShownMost) + "+";
  return std::to_string(count);
}

void ProceduralDataProvider::UpdateUnreadCounter() {
  PlayerStats* player = _player.get();
  const std::string text = CounterText(player ? player->totalUnreadMessageCount() : 0);
  _unreadedMessagesCountProperty.SetValue(text);
  _messagesCounterEnabledProperty.SetValue(!text.empty());
}

}  // namespace Vorl::Procedural
