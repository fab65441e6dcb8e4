/*
 * Loads the player's conversations page by page into the dialogsInfo list of PlayerStats and
 * publishes them to list views through events. GetDialogs serves the stored list or loads it anew,
 * LoadAdditionDialogs fetches the next page, and both paths go through ProcessDialogs, which sorts
 * the rows and wraps them as items. Messages, relation changes and collected ward rewards then
 * update or remove single rows of that same list. Initialize has to follow SetupDependencies,
 * because it subscribes to the controllers given there.
 */
#include "social/messages/DialogsController.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/player/PlayerStats.h"
#include "net/backend/BackendConnection.h"
#include "net/records/DatingMessengerRecords.h"
#include "net/records/MessengerRouletteEventsRecords.h"
#include "net/records/RelationsEventsRecords.h"
#include "progress/mentors/FreeMentorsController.h"
#include "progress/mentors/MastersController.h"
#include "social/messages/MessagesController.h"
#include "social/relations/RelationsController.h"
#include "social/relations/RelationsService.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;
using namespace Network;

DialogsController::DialogsController() = default;
DialogsController::~DialogsController() { Clear(); }

void DialogsController::SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                                          MessagesController* messagesController, MastersController* mastersController,
                                          RelationsController* relationsController, RelationsService* relationsService,
                                          FreeMentorsController* freeMentorsController) {
  _backendConnection = backendConnection;
  _playerStats = playerStats;
  _messagesController = messagesController;
  // Kept beside the raw pointer because Clear may run after the messages controller is gone.
  _messagesLife = messagesController ? messagesController->lifetime() : std::weak_ptr<char>();
  _mastersController = mastersController;
  _relationsController = relationsController;
  _relationsService = relationsService;
  _freeMentorsController = freeMentorsController;
}

void DialogsController::Initialize() {
  // Has to come first: it drops earlier subscriptions, so a repeated Initialize does not handle a
  // message twice, and it resets the initialized flag, which is set again just below.
  Clear();
  ++initializeCount;
  initialized = true;
  std::weak_ptr<char> life = _life;
  if (_messagesController)
    _messageSubscription = _messagesController->onMessageReceived.Add(
        [this, life](const std::shared_ptr<MessageData>& data, const bool& isNew) {
          if (!life.expired()) OnMessageReceived(data, isNew);
        });
  if (_relationsController) {
    _relationProgressSubscription = _relationsController->onRelationProgressChanged.Add(
        [this, life](const Network::Events::RelationProgressChanged& data) {
          if (!life.expired()) OnUserRelationProgressUpdated(data);
        });
    _newRelationSubscription = _relationsController->onNewRelationAdded.Add([this, life](const Network::Events::NewRelationAdded& data) {
      if (!life.expired()) OnNewRelationAdded(data);
    });
  }
}

void DialogsController::Clear() {
  initialized = false;
  // Makes the next GetDialogs ask the server from offset 0, although the stored rows are not
  // removed here.
  _isLoadedDialogs = false;
  if (_messagesController && _messageSubscription && !_messagesLife.expired())
    _messagesController->onMessageReceived.RemoveRegistration(_messageSubscription);
  // Zero stands for no registration, so a further Clear, such as the destructor's, has nothing
  // left to remove.
  _messageSubscription = 0;
  // The relations controller goes after this one at exit: Game owns both and frees them in turn.
  if (_relationsController) {
    if (_relationProgressSubscription) _relationsController->onRelationProgressChanged.RemoveRegistration(_relationProgressSubscription);
    if (_newRelationSubscription) _relationsController->onNewRelationAdded.RemoveRegistration(_newRelationSubscription);
  }
  _relationProgressSubscription = 0;
  _newRelationSubscription = 0;
}

// The number of stored rows serves as the offset of the next page: with 40 rows held, the next
// request carries offset 40.
int32_t DialogsController::currentOffset() const {
  return _playerStats ? static_cast<int32_t>(_playerStats->dialogsInfo.size()) : 0;
}

bool DialogsController::showWardPage() const {
  return (_freeMentorsController && _freeMentorsController->isFreeMentor()) || (_mastersController && _mastersController->isEnabled());
}

std::vector<DialogItem> DialogsController::GetElements(const std::vector<Dialog>& dialogs) {
  std::vector<DialogItem> items;
  items.reserve(dialogs.size());
  std::weak_ptr<char> life = _life;
  // Each item gets a callback that collects its ward's reward. An item can outlive the controller,
  // so the callback tests the lifetime first and otherwise fails the state and returns an empty
  // routine.
  for (const Dialog& d : dialogs)
    items.push_back(std::make_shared<DialogWardElementData>(d, [this, life](Merovint::Utils::ProgressStatePtr state, uint64_t wardId) {
      if (!life.expired()) return CollectWardReward(std::move(state), wardId);
      state->OnFailed("The list is gone");
      return engine::Routine{};
    }));
  return items;
}

engine::Routine DialogsController::GetDialogs(Merovint::Utils::ProgressStatePtr state) {
  std::weak_ptr<char> life = _life;
  // The stored list is published again without a request, but only when it has rows; an empty one
  // is asked for again on every call.
  if (_isLoadedDialogs && _playerStats && !_playerStats->dialogsInfo.empty()) {
    ProcessDialogs(_playerStats->dialogsInfo, false);
    state->Complete();
    co_return;
  }
  // Read before the await: read afterwards, both sides of the later comparison would show the
  // current session and a change of account would go unnoticed.
  const uint64_t session = _backendConnection ? _backendConnection->sessionGeneration() : 0;
  co_await LoadDialogs(state, false);
  if (life.expired()) co_return;
  // A list asked for by an account that has logged out meanwhile was applied nowhere: the next
  // account's list is still to load.
  if (!_backendConnection || _backendConnection->sessionGeneration() == session) _isLoadedDialogs = true;
  state->Complete();
}

void DialogsController::LoadAdditionDialogs() {
  // A page already on its way blocks another, since both would be sent with the same offset.
  if (!_playerStats || _playerStats->dialogsInfo.empty() || _dialogsLoadingTask.IsRunning()) return;
  _dialogsLoadingTask = CoroutinesHost::StartCoroutine(LoadDialogs(std::make_shared<Merovint::Utils::ProgressState>(), true));
}

engine::Routine DialogsController::LoadDialogs(Merovint::Utils::ProgressStatePtr state, bool botReached) {
  std::weak_ptr<char> life = _life;
  if (!_backendConnection || !_playerStats) co_return;
  DialogListRequest request;
  request.offset = _isLoadedDialogs ? currentOffset() : 0;
  auto child = state->SubProgressWithResult<std::shared_ptr<DialogListResponse>>(1);
  co_await _backendConnection->SendServerRequestAsync<DialogListRequest, DialogListResponse>(child, request);
  if (life.expired() || child->isFailed() || !child->result()) co_return;
  // Cleared only once an answer is there, so a failed request leaves the old rows in place. It has
  // to precede TryAddDialogs, which would otherwise skip returned rows that are already stored.
  if (!botReached) _playerStats->dialogsInfo.clear();
  ProcessDialogs(TryAddDialogs(child->result()->dialogs), botReached);
}

// Appends the rows whose user is not stored yet and returns just those. Rows are compared with the
// growing list, so repeats inside one page are caught too: with users 5 and 7 stored, a page of 7,
// 9, 9 adds and returns a single 9. Rows without user info are skipped. The caller has to make
// sure _playerStats is set.
std::vector<Dialog> DialogsController::TryAddDialogs(const std::vector<Dialog>& dialogs) {
  std::vector<Dialog> added;
  auto& list = _playerStats->dialogsInfo;
  for (const Dialog& d : dialogs) {
    if (!d.userInfo) continue;
    const uint64_t id = d.userInfo->userId;
    if (std::any_of(list.begin(), list.end(), [&](const Dialog& e) { return e.userInfo && e.userInfo->userId == id; })) continue;
    list.push_back(d);
    added.push_back(d);
  }
  return added;
}

// Takes the rows by value, so sorting does not touch the stored list, which keeps the order of
// arrival. With no rows, no event is raised.
void DialogsController::ProcessDialogs(std::vector<Dialog> entries, bool botReached) {
  if (entries.empty()) return;
  // Higher priority goes first, then the newer last message: priority 2 at time 100 comes before
  // priority 1 at time 900. A row without a message counts as time 0, and full ties keep their
  // incoming order.
  std::stable_sort(entries.begin(), entries.end(), [](const Dialog& a, const Dialog& b) {
    if (a.priorityIndex != b.priorityIndex) return a.priorityIndex > b.priorityIndex;
    const uint64_t ta = a.lastMessage ? a.lastMessage->time : 0;
    const uint64_t tb = b.lastMessage ? b.lastMessage->time : 0;
    return ta > tb;
  });
  onGetDialogs.Invoke(GetElements(entries), botReached);
}

// Matches the sender against the stored rows; a message from a user without a row changes nothing
// here.
void DialogsController::OnMessageReceived(const std::shared_ptr<MessageData>& messageData, const bool& isNewDialog) {
  if (!messageData || !messageData->sender || !_playerStats) return;
  const uint64_t id = messageData->sender->userId;
  for (const Dialog& entry : _playerStats->dialogsInfo) {
    if (!entry.userInfo || entry.userInfo->userId != id) continue;
    // A gift line is no unread message.
    const bool isGiftLine = messageData->message && messageData->message->type == MessageType::personalDialogGiftMessage;
    // Counted before the row's event, so its subscribers already see the raised unread count.
    if (entry.isNeedCachedMessages && !isGiftLine) _playerStats->IncrementUnreadMessageCount(entry.isWard);
    UpdateDialogs(entry, isNewDialog);
    // Leaves the loop straight after the event: a subscriber that added or removed rows would have
    // invalidated the loop's iterators.
    return;
  }
}

void DialogsController::UpdateDialogs(const Dialog& entry, bool isNewDialog) {
  // One row in gives one item out, so front() is valid, and the temporary vector lives until
  // Invoke has returned.
  onDialogUpdated.Invoke(GetElements({entry}).front(), isNewDialog);
}

engine::Routine DialogsController::CollectWardReward(Merovint::Utils::ProgressStatePtr state, uint64_t wardId) {
  std::weak_ptr<char> life = _life;
  if (!_freeMentorsController) {
    Logg::LogWarning("Error on free mentor reward getting: no mentors feature");
    state->OnFailed("No mentors feature");
    co_return;
  }
  co_await _freeMentorsController->GetReward(state, wardId);
  if (life.expired()) co_return;
  if (state->isFailed()) {
    Logg::LogWarning("Error on free mentor reward getting: " + state->error());
    co_return;
  }
  if (!_playerStats) co_return;
  auto& list = _playerStats->dialogsInfo;
  // Searched only after the await, because the list may have changed while the reward was fetched.
  // The isWard test keeps an ordinary conversation with the same user from being erased.
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const Dialog& d) { return d.isWard && d.userInfo && d.userInfo->userId == wardId; });
  if (it != list.end()) list.erase(it);
  onWardDialogDeleted.Invoke();
}

// Returns a pointer into the stored vector, so it must not be kept past a change of that list. A
// match has user info, which is why the callers use it unchecked.
Dialog* DialogsController::FindEntry(uint64_t userId) {
  if (!_playerStats) return nullptr;
  for (Dialog& d : _playerStats->dialogsInfo)
    if (d.userInfo && d.userInfo->userId == userId) return &d;
  return nullptr;
}

int DialogsController::serviceType() const { return _relationsService ? _relationsService->GetServiceType() : 0; }

void DialogsController::OnUserRelationProgressUpdated(const Network::Events::RelationProgressChanged& progressChanged) {
  Dialog* entry = FindEntry(progressChanged.userId);
  // Users without a stored row raise no event, so subscribers hear only about listed
  // conversations.
  if (!entry) return;
  entry->userInfo->datingGoalsProgress = progressChanged.toState;
  onUserRelationProgress.Invoke(progressChanged, serviceType());
}

void DialogsController::OnNewRelationAdded(const Network::Events::NewRelationAdded& data) {
  Dialog* entry = FindEntry(data.userId);
  if (!entry) return;
  // A new relation starts from a fresh state at level 1 with 0 of 10 points; of the event's data,
  // only the user id is used to fill the row.
  auto fresh = std::make_shared<Network::Events::RelationProgressState>();
  fresh->level = 1;
  fresh->currentPoints = 0;
  fresh->maxPoints = 10;
  entry->userInfo->datingGoalsProgress = fresh;
  onUserRelationAdded.Invoke(data, serviceType());
}

// Registers a list's callbacks in one go and returns the function that removes them. The caller
// has to keep and call it: dropping it leaves the handlers registered. Empty callbacks are allowed
// and simply skipped.
std::function<void()> DialogsController::SubscribeList(
    std::function<void(const std::vector<DialogItem>&, bool)> onDialogs, std::function<void(const DialogItem&, bool)> onDialogUpdated,
    std::function<void()> onWardDeleted, PlayerStats* playerStats, std::function<void()> onUnreadChanged) {
  const uint64_t got = this->onGetDialogs.Add(
      [onDialogs](const std::vector<DialogItem>& items, const bool& botReached) { if (onDialogs) onDialogs(items, botReached); });
  // The parameter onDialogUpdated hides the member of the same name, so this-> is required to
  // reach the event.
  const uint64_t updated =
      this->onDialogUpdated.Add([onDialogUpdated](const DialogItem& item, const bool& isNew) { if (onDialogUpdated) onDialogUpdated(item, isNew); });
  const uint64_t deleted = onWardDialogDeleted.Add([onWardDeleted] { if (onWardDeleted) onWardDeleted(); });
  uint64_t unread = 0;
  if (playerStats) unread = playerStats->onTotalUnreadMessagesChanged.Add([onUnreadChanged] { if (onUnreadChanged) onUnreadChanged(); });
  // The controller and the player stats can go in either order, so each is tested on its own: with
  // the controller gone, the unread registration is still removed from living stats.
  return [this, got, updated, deleted, unread, alive = lifetime(),
          held = playerStats ? playerStats->weak<PlayerStats>() : engine::Weak<PlayerStats>()] {
    if (!alive.expired()) {
      this->onGetDialogs.RemoveRegistration(got);
      this->onDialogUpdated.RemoveRegistration(updated);
      onWardDialogDeleted.RemoveRegistration(deleted);
    }
    if (auto* stats = held.get(); stats && unread) stats->onTotalUnreadMessagesChanged.RemoveRegistration(unread);
  };
}

}  // namespace Vorl
