/*
 * Turns message pushes into a list of hints that the seats' side reads and removes from.
 * SetupDependencies hooks the push and the black list, Initialize supplies the limits, and
 * OnMessageReceived adds a hint once both have run. Removing a hint with the remember flag fills
 * _lastHintData, from which both pauses are measured.
 */
#include "data/player/MessageHintService.h"

#include "core/utils/text/DateUtils.h"
#include "net/records/DatingRecords.h"
#include "data/player/SocialStores.h"
#include "net/backend/BackendConnection.h"
#include "net/records/MessengerRouletteEventsRecords.h"

namespace Vorl {

using Network::BackendConnection;
using Network::Events::DialogsReceiveMessage;

// The black list belongs to the player state, which may be gone at shutdown: only the push
// listener is removed here.
MessageHintService::~MessageHintService() {
  BackendConnection::RemoveListener<DialogsReceiveMessage>({this, &MessageHintService::OnMessageReceived});
}

int64_t MessageHintService::Now() const {
  return clock ? clock() : static_cast<int64_t>(Utils::DateUtils::TimeNowUnixTimestamp());
}

void MessageHintService::SetupDependencies(BackendConnection* backendConnection, BlackList* blackList) {
  // A second call drops the earlier registrations first, so no push or black list event is handled
  // twice.
  Dispose();
  _backendConnection = backendConnection;
  _blackList = blackList;
  BackendConnection::AddEventsListener<DialogsReceiveMessage>({this, &MessageHintService::OnMessageReceived});
  if (_blackList) _blackListToken = _blackList->onAddUserToBlackList.Add({this, &MessageHintService::OnAddedToBlackList});
}

void MessageHintService::Dispose() {
  BackendConnection::RemoveListener<DialogsReceiveMessage>({this, &MessageHintService::OnMessageReceived});
  if (_blackList) _blackList->onAddUserToBlackList.RemoveRegistration(_blackListToken);
  _blackListToken = 0;
}

void MessageHintService::Initialize(std::shared_ptr<Config::DatingAppModuleConfig> config) {
  Clear();
  ++initializeCount;
  initialized = true;
  // A config without hint settings leaves the earlier ones in force, because Clear does not touch
  // them.
  if (config && config->ux && config->ux->messageHint) _settings = config->ux->messageHint;
}

void MessageHintService::OnMessageReceived(const DialogsReceiveMessage& push) {
  // Without settings there are no limits to keep: no hint is made until the options load.
  if (!push.message || !push.message->isRoomHintEnabled || !push.message->sender || !_settings) return;
  MessageHintData hint{Now(), push.message->sender->userId, _settings->disappearTime};
  // A full list refuses the new hint; older ones are not pushed out.
  if (hint.userId == 0 || _messageHints.Count() >= _settings->messageAmount) return;
  // This pause concerns one sender: with a cooldown of 30 and a remembered hint made at 100, a
  // message at 120 is dropped and one at 130 is taken.
  if (_lastHintData && _lastHintData->userId == hint.userId && hint.time - _lastHintData->time < _settings->cooldown) return;
  for (const auto& h : _messageHints)
    if (h.userId == hint.userId) return;
  _messageHints.Add(hint);
}

std::optional<MessageHintData> MessageHintService::TryGetHintByUserId(uint64_t userId) const {
  const int32_t cooldown = _settings ? _settings->cooldown : 0;
  // Here the pause holds back the hints of all senders; they stay in the list and can be had once
  // it is over.
  if (_lastHintData && Now() - _lastHintData->time < cooldown) return std::nullopt;
  for (const auto& h : _messageHints)
    if (h.userId == userId) return h;
  return std::nullopt;
}

void MessageHintService::TryRemoveHintByUserId(uint64_t userId, bool isRemember) {
  for (int i = 0; i < _messageHints.Count(); ++i)
    if (_messageHints[i].userId == userId) {
      // The copy must come before Remove, which takes the entry out of the list.
      if (isRemember) _lastHintData = _messageHints[i];
      _messageHints.Remove(i);
      return;
    }
}

// Not remembered, so blocking a sender starts no pause for the others.
void MessageHintService::OnAddedToBlackList(const uint64_t& userId) { TryRemoveHintByUserId(userId, false); }

}  // namespace Vorl
