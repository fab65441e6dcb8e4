#include "ui/procedural/ProceduralDataProviders.h"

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
  if (PlayerStats* player = _player.get(); player && _moneyRegistration)
    player->money().onChanged.RemoveRegistration(_moneyRegistration);
  Dispose();
}

void ProceduralDataProvider::FillData() {
  Provide(ProceduralDataSources::MONEY, &_moneyCountProperty);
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
}

}  // namespace Vorl::Procedural
