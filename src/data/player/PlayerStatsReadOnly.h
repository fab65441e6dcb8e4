/*
 * Separates reading the player state from changing it. The getters forward to the store at call
 * time and cache nothing, while the reactive properties and events below are members of the view,
 * filled by handlers that the constructor registers on the store. The view holds the store weakly,
 * so it can outlive it, but a getter that needs the store then throws. Subscriptions made through
 * the view belong to the view and not to the store.
 */
#pragma once
// The face of the player state for every reader: live getters, the sub-stores' read-only views,
// five observable values and the store's events re-published. Readers never hold a writable
// reference, and attach to events without being able to replace the handlers of others.

#include <cstdint>
#include <memory>
#include <optional>

#include "core/reactive/ReactiveProperty.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Scene.h"

namespace Vorl {

// Declarations are enough for the pointers returned below. A caller of contestStats() needs the
// full type, because the returned unique_ptr destroys the view.
class PlayerContactsReadOnly;
class BlackListReadOnly;
class InventoryReadOnly;
class EffectsInventoryReadOnly;
class PlayerTasksReadOnly;
class LeagueReadOnly;
class ClanLeagueReadOnly;
class AlbumsStatsReadOnly;
class ContestStatsReadOnly;
class ShortProfileReadOnly;

class PlayerStatsReadOnly {
 public:
  // The store has to be alive at this point, or the constructor throws std::runtime_error.
  explicit PlayerStatsReadOnly(engine::Weak<PlayerStats> stats);
  // Defined in the source file, because destroying the registrations needs the full Registration
  // type, which is only declared here.
  ~PlayerStatsReadOnly();
  // The registered handlers hold the address of this object. A copy would have no handlers of its
  // own, so copying is ruled out, and moving with it.
  PlayerStatsReadOnly(const PlayerStatsReadOnly&) = delete;
  PlayerStatsReadOnly& operator=(const PlayerStatsReadOnly&) = delete;

  ProfileReadOnly* profile() const;
  bool isNewPlayer() const { return s().isNewPlayer; }
  bool isFastLogin() const { return s().isFastLogin; }
  // The getters that return a reference point into the store: the referred object changes with it
  // and must not be used once the store is gone.
  const Utils::DateTime& registeredTime() const { return s().registeredTime(); }
  const Utils::DateTime& referenceTime() const { return s().referenceTime(); }
  int32_t roomId() const { return s().roomId(); }
  RoomStatus state() const { return s().state(); }
  uint32_t guestCount() const { return s().guestCount(); }
  uint64_t money() const { return s().money().value(); }
  int32_t totalUnreadMessageCount() const { return s().totalUnreadMessageCount(); }
  int32_t totalUnreadMessageCountWard() const { return s().totalUnreadMessageCountWard(); }
  const std::vector<std::string>& adPointAvailable() const { return s().adPointsAvailable; }
  bool isSuperVip() const { return s().isSuperVip(); }
  uint64_t superVipFinishTime() const { return s().superVipFinishTime(); }
  uint64_t leftTimeForFreeSpin() const { return s().leftTimeForFreeSpin; }
  PlayerContactsReadOnly* contacts() const;
  BlackListReadOnly* blackList() const;
  InventoryReadOnly* inventory() const;
  EffectsInventoryReadOnly* effectsInventory() const;
  PlayerTasksReadOnly* userTasks() const;
  LeagueReadOnly* league() const;
  ClanLeagueReadOnly* clanLeague() const;
  AlbumsStatsReadOnly* albums() const;
  // A new view over the current standing at every call.
  std::unique_ptr<ContestStatsReadOnly> contestStats() const;
  // A reader who keeps this pointer keeps that object alive, even if the store has since moved on
  // to another one. The const covers the reader alone, so it is not a frozen snapshot.
  std::shared_ptr<const Albums::StickersBoosters> stickersBoosters() const { return s().stickersBoosters; }
  std::shared_ptr<const ClanData> clan() const { return s().clan; }
  const Config::UserInfo& userInfo() const { return s().userInfo; }
  const std::vector<Dialog>& dialogsInfo() const { return s().dialogsInfo; }
  std::shared_ptr<const ShortProfile> friendToJoin() const { return s().friendToJoin; }
  bool isRoomEntertainer() const { return s().isRoomEntertainer(); }
  bool isMeRoomOwner() const { return s().isMeRoomOwner(); }
  // Answers from the store's coinsBonusSaleEnabled flag; there is no separate flag behind this
  // name.
  bool christmasEnabled() const { return s().coinsBonusSaleEnabled; }
  // This property belongs to the store and goes with it, while the ones below are the view's own
  // members.
  const RX::ReadOnlyReactiveProperty<std::shared_ptr<LeaguesStats>>& cachedLeaguesStats() const {
    return s().leaguesStats();
  }

  const RX::ReadOnlyReactiveProperty<uint64_t>& moneyProperty() const { return _moneyProperty; }
  const RX::ReadOnlyReactiveProperty<uint64_t>& currentLeaguePoints() const { return _currentLeaguePoints; }
  // The optional tells "no count set yet" apart from a count of zero.
  const RX::ReadOnlyReactiveProperty<std::optional<uint64_t>>& guestsCountProperty() const {
    return _guestsCountProperty;
  }
  const RX::ReadOnlyReactiveProperty<ShortProfileReadOnly*>& shortProfileProperty() const {
    return _shortProfileProperty;
  }
  const RX::ReadOnlyReactiveProperty<int32_t>& newInventoryItemProperty() const { return _newInventoryItemProperty; }

  // Each call makes a new slot over the same private event, so a reader can subscribe without
  // getting at the event itself. The slot methods are not const, so subscribing needs a non-const
  // view.
  EventSlot<uint64_t> onMoneyChanged() { return EventSlot<uint64_t>(_onMoneyChanged); }
  EventSlot<uint64_t> onGuestCountChanged() { return EventSlot<uint64_t>(_onGuestCountChanged); }
  EventSlot<> onVipTimeChanged() { return EventSlot<>(_onVipTimeChanged); }
  EventSlot<> onTotalUnreadMessagesChanged() { return EventSlot<>(_onTotalUnreadMessagesChanged); }
  EventSlot<ProductType, uint64_t> onProductChanged() { return EventSlot<ProductType, uint64_t>(_onProductChanged); }
  EventSlot<bool> changedMuteSettings() { return EventSlot<bool>(_changedMuteSettings); }

 private:
  // Gives a writable store even from a const view, which is why it has to stay private.
  PlayerStats& s() const;
  void OnProfileChanged(ProfileReadOnly* const& view);

  // Weak, so that a reader holding this view does not extend the store's life.
  engine::Weak<PlayerStats> _playerStats;
  RX::ReactiveProperty<uint64_t> _moneyProperty;
  RX::ReactiveProperty<uint64_t> _currentLeaguePoints;
  RX::ReactiveProperty<std::optional<uint64_t>> _guestsCountProperty;
  // A bare pointer without ownership: the object it points to is the one announced by the store's
  // profile change.
  RX::ReactiveProperty<ShortProfileReadOnly*> _shortProfileProperty;
  RX::ReactiveProperty<int32_t> _newInventoryItemProperty;
  Utils::Event<uint64_t> _onMoneyChanged;
  Utils::Event<uint64_t> _onGuestCountChanged;
  Utils::Event<> _onVipTimeChanged;
  Utils::Event<> _onTotalUnreadMessagesChanged;
  Utils::Event<ProductType, uint64_t> _onProductChanged;
  Utils::Event<bool> _changedMuteSettings;
  // Registrations on the store's objects, taken out when the view goes.
  struct Registration;
  // Held by pointer because the type is incomplete in this header. Its removers refer to events of
  // the store, so they may run only while the store lives.
  std::vector<std::unique_ptr<Registration>> _registrations;
};

}  // namespace Vorl
