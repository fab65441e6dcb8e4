/*
 * Feeds a reader's view from the player store. The constructor hangs handlers on the events of the
 * store, its money value, its tour points and its inventory, and each handler either raises the
 * view's own event or sets one of its reactive properties. Every registration is stored together
 * with the way to remove it, which the destructor uses. The getters take no part in this: they go
 * through s() and read the store at the moment of the call.
 */
#include "data/player/PlayerStatsReadOnly.h"

#include <stdexcept>

#include "data/player/ContestStats.h"
#include "data/player/Inventory.h"
#include "net/records/LeagueRecords.h"
#include "net/records/Profile.h"
#include "data/player/SocialStores.h"
#include "data/player/Tasks.h"

namespace Vorl {

// One handler registered on an event of the store's objects, and how to take it out again.
struct PlayerStatsReadOnly::Registration {
  std::function<void()> remove;
};

namespace {
template <class... A>
std::unique_ptr<std::function<void()>> Remover(Utils::Event<A...>& event, uint64_t id) {
  // The event is captured by reference, so the remover may be called only while the object that
  // owns the event exists.
  return std::make_unique<std::function<void()>>([&event, id] { event.RemoveRegistration(id); });
}
}  // namespace

PlayerStatsReadOnly::PlayerStatsReadOnly(engine::Weak<PlayerStats> stats) : _playerStats(std::move(stats)) {
  // Throws if the store is already gone, before any handler has been registered.
  PlayerStats& store = s();
  // Add has already run when keep is called, as its id is an argument. Each handler captures this
  // view, so an Add without a matching keep would leave a handler behind that points to a dead
  // view.
  auto keep = [this](auto& event, uint64_t id) {
    _registrations.push_back(std::make_unique<Registration>(Registration{*Remover(event, id)}));
  };
  // The money value, the profile and the inventory are stable objects of the store whose contents
  // every load and reset replace, so these feeds follow the current state for the store's life.
  keep(store.money().onChanged, store.money().onChanged.Add([this](const uint64_t& v) { _onMoneyChanged.Invoke(v); }));
  keep(store.money().onChanged, store.money().onChanged.Add([this](const uint64_t& v) { _moneyProperty.SetValue(v); }));
  keep(store.profile().tourPoints.onChanged,
       store.profile().tourPoints.onChanged.Add([this](const uint64_t& v) { _currentLeaguePoints.SetValue(v); }));
  keep(store.onGuestCountChanged, store.onGuestCountChanged.Add([this](const uint64_t& v) {
    _onGuestCountChanged.Invoke(v);
    _guestsCountProperty.SetValue(v);
  }));
  keep(store.onTotalUnreadMessagesChanged,
       store.onTotalUnreadMessagesChanged.Add([this] { _onTotalUnreadMessagesChanged.Invoke(); }));
  keep(store.onVipTimeChanged, store.onVipTimeChanged.Add([this] { _onVipTimeChanged.Invoke(); }));
  keep(store.onProductChanged, store.onProductChanged.Add([this](const ProductType& t, const uint64_t& v) {
    _onProductChanged.Invoke(t, v);
  }));
  keep(store.onMuteSoundSettingsChanged,
       store.onMuteSoundSettingsChanged.Add([this](const bool& muted) { _changedMuteSettings.Invoke(muted); }));
  keep(store.onProfileChanged, store.onProfileChanged.Add([this](ProfileReadOnly* const& v) { OnProfileChanged(v); }));
  keep(store.inventory().onNewItemAdded, store.inventory().onNewItemAdded.Add([this] {
    // Checks the weak reference itself instead of calling s(), so without a store the handler does
    // nothing rather than throw.
    if (auto* st = _playerStats.get()) _newInventoryItemProperty.SetValue(st->inventory().newItemCount());
  }));
}

PlayerStatsReadOnly::~PlayerStatsReadOnly() {
  // The store may be gone already; its events went with it then.
  if (_playerStats.get() && !_playerStats.get()->isDestroyed())
    for (auto& r : _registrations) r->remove();
}

PlayerStats& PlayerStatsReadOnly::s() const {
  // The reference handed out is meant for immediate use. Nothing here keeps the store alive, so it
  // should be fetched anew for each access.
  PlayerStats* store = _playerStats.get();
  if (!store) throw std::runtime_error("The player state is gone");
  return *store;
}

ProfileReadOnly* PlayerStatsReadOnly::profile() const { return s().profile().readOnly(); }
PlayerContactsReadOnly* PlayerStatsReadOnly::contacts() const { return s().contacts().readOnly(); }
BlackListReadOnly* PlayerStatsReadOnly::blackList() const { return s().blackList().readOnly(); }
InventoryReadOnly* PlayerStatsReadOnly::inventory() const { return s().inventory().readOnly(); }
EffectsInventoryReadOnly* PlayerStatsReadOnly::effectsInventory() const { return s().effectsInventory().readOnly(); }
PlayerTasksReadOnly* PlayerStatsReadOnly::userTasks() const { return s().tasks().readOnly(); }
LeagueReadOnly* PlayerStatsReadOnly::league() const { return s().league().readOnly(); }
ClanLeagueReadOnly* PlayerStatsReadOnly::clanLeague() const { return s().clanLeague().readOnly(); }
AlbumsStatsReadOnly* PlayerStatsReadOnly::albums() const { return s().albums().readOnly(); }
// Unlike the other views, this one is owned by the caller and not by the store.
std::unique_ptr<ContestStatsReadOnly> PlayerStatsReadOnly::contestStats() const {
  return std::make_unique<ContestStatsReadOnly>(s().contestStats());
}

void PlayerStatsReadOnly::OnProfileChanged(ProfileReadOnly* const& view) {
  // A profile change refreshes the guest count and the new item count along with the profile, so
  // these three properties move on to the new state together.
  _shortProfileProperty.SetValue(view);
  _guestsCountProperty.SetValue(static_cast<uint64_t>(s().guestCount()));
  _newInventoryItemProperty.SetValue(s().inventory().newItemCount());
}

}  // namespace Vorl
