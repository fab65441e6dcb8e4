#pragma once
// The providers publish what the procedural screens show into the data-source storage, and
// withdraw every name they published when disposed.

#include <memory>
#include <string>
#include <vector>

#include "core/reactive/ReactiveProperty.h"
#include "engine/loop/Scene.h"

namespace Vorl {
class PlayerStats;
}

namespace Vorl::Procedural {

class ProceduralDataSourceStorage;

class AProceduralDataProvider {
 public:
  explicit AProceduralDataProvider(ProceduralDataSourceStorage* storage);
  virtual ~AProceduralDataProvider() { Dispose(); }
  AProceduralDataProvider(const AProceduralDataProvider&) = delete;
  AProceduralDataProvider& operator=(const AProceduralDataProvider&) = delete;

  virtual void FillData() = 0;
  void Dispose();
  const std::vector<std::string>& provided() const { return _provided; }

 protected:
  template <class Property>
  void Provide(const std::string& name, Property* value);

  // The storage, while it stands (`StorageAlive`): the builder that owns the providers is a scene
  // component and may be destroyed after it.
  ProceduralDataSourceStorage* StorageAlive() const { return _storageToken.expired() ? nullptr : _storage; }

  ProceduralDataSourceStorage* _storage;
  std::weak_ptr<void> _storageToken;
  std::vector<std::string> _provided;
  std::vector<std::shared_ptr<void>> _held;
};

// The player's own values: the coins as "1 234 567" under "DMoney", the own short profile under
// "DPlayerShortProfile", the cached league table under "DLeaguesStats", the unread private
// messages' counter text under "DGetUnreadPrivateMessagesCount" with "DMessagesCounterEnabled".
class ProceduralDataProvider : public AProceduralDataProvider {
 public:
  ProceduralDataProvider(ProceduralDataSourceStorage* storage, PlayerStats* player);
  ~ProceduralDataProvider() override;
  void FillData() override;
  // A counter's text: empty for 0 or less, the number up to 99, "99+" past it.
  static std::string CounterText(int64_t count);

 private:
  void UpdateUnreadCounter();
  engine::Weak<PlayerStats> _player;
  RX::ReactiveProperty<std::string> _moneyCountProperty{std::string()};
  RX::ReactiveProperty<std::string> _unreadedMessagesCountProperty{std::string()};
  RX::ReactiveProperty<bool> _messagesCounterEnabledProperty{false};
  uint64_t _moneyRegistration = 0;
  uint64_t _unreadRegistration = 0;
};

}  // namespace Vorl::Procedural
