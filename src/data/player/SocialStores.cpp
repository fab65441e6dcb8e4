/*
 * Keeps the player's social lists in memory and in step with the server. Loading routines wait for
 * an answer and replace the cached lists only on success. Edits to contacts and the black list
 * change the local list and send a request whose answer is ignored, so the local state does not
 * wait for the server. Without a backend no request goes out, but those local edits still take
 * effect. The conversation cache works purely in memory and is filled by its callers.
 */
#include "data/player/SocialStores.h"

#include <algorithm>

#include "data/player/IgnoredAnswer.h"
#include "data/player/PlayerConfigSource.h"
#include "net/backend/BackendConnection.h"
#include "net/records/AgreementsAccountsRecords.h"
#include "net/records/ClansContactsRecords.h"

namespace Vorl {

// ---- Contacts

engine::Routine Contacts::Load(Merovint::Utils::ProgressStatePtr progress) {
  if (!_backend) co_return;
  auto state = progress->SeparateSubProgressWithResult<std::shared_ptr<Network::ContactsListResponse>>(1);
  co_await _backend->SendServerRequestAsync<Network::ContactsListRequest, Network::ContactsListResponse>(
      state, Network::ContactsListRequest());
  // A failed request keeps the old contacts, while a success without a body empties them. The
  // answer replaces the whole list, including entries AddContact put there in the meantime.
  if (state->isSuccess()) profiles = state->result() ? state->result()->contacts : std::vector<ShortProfile>{};
}

// Fills profilesOnline only; the full contact list in profiles is not touched.
engine::Routine Contacts::GetOnlineContacts(Merovint::Utils::ProgressStatePtr progress, bool includeMeta,
                                            int32_t roomPlayType) {
  if (!_backend) co_return;
  auto state = progress->SubProgressWithResult<std::shared_ptr<Network::ContactsOnlineResponse>>(1);
  Network::ContactsOnlineRequest request;
  request.includeMeta = includeMeta;
  request.roomPlayType = roomPlayType;
  co_await _backend->SendServerRequestAsync<Network::ContactsOnlineRequest, Network::ContactsOnlineResponse>(state, request);
  if (state->isSuccess()) profilesOnline = state->result() ? state->result()->result : std::vector<ShortProfile>{};
}

engine::Routine Contacts::GetOnlineInteractions(Merovint::Utils::ProgressStatePtr progress) {
  const Utils::DateTime now = Utils::DateTime::Now();
  // With a cooldown of 30 seconds, a call at second 0 blocks further ones until second 30, when
  // the next is allowed again.
  if (_allowInteractionRequestDate && *_allowInteractionRequestDate > now) co_return;
  // Set before the request is awaited, so a second call during the wait sends nothing. A failed
  // request uses up the cooldown as well.
  _allowInteractionRequestDate = now.AddSeconds(PlayerConfigSource::Current().interactionsCooldownRequest());
  if (!_backend) co_return;
  auto state = progress->SubProgressWithResult<std::shared_ptr<Network::InteractionsOnlineResponse>>(1);
  co_await _backend->SendServerRequestAsync<Network::InteractionsOnlineRequest, Network::InteractionsOnlineResponse>(
      state, Network::InteractionsOnlineRequest());
  if (state->isSuccess()) interactionsOnline = state->result() ? state->result()->result : std::vector<ShortProfile>{};
}

// The contact appears locally at once, whatever the server answers. Existing entries are not
// looked for, so ask ContainsContactById first where a duplicate matters.
void Contacts::AddContact(const Profile& profile) {
  if (_backend) {
    Network::ContactsAddRequest request;
    request.userId = profile.userId;
    _backend->SendServerRequestAsync<Network::ContactsAddRequest, IgnoredAnswer>(request, nullptr, nullptr);
  }
  profiles.push_back(ShortProfile::CopyCard(profile));
}

// Removes every entry with this id from profiles; the online and interaction lists keep theirs
// until they are next loaded.
void Contacts::DeleteContact(uint64_t userId) {
  if (_backend) {
    Network::ContactsDeleteRequest request;
    request.userId = userId;
    _backend->SendServerRequestAsync<Network::ContactsDeleteRequest, IgnoredAnswer>(request, nullptr, nullptr);
  }
  std::erase_if(profiles, [&](const ShortProfile& p) { return p.userId == userId; });
}

bool Contacts::ContainsContactById(uint64_t userId) const {
  return std::any_of(profiles.begin(), profiles.end(), [&](const ShortProfile& p) { return p.userId == userId; });
}

void Contacts::Reset() {
  profiles.clear();
  profilesOnline.clear();
  interactionsOnline.clear();
}

// ---- Black list

void BlackList::AddToBlackList(uint64_t userId, const std::string& place) {
  (void)place;
  // A listed player causes neither a second event nor a second request, which also keeps the ids
  // unique.
  if (IsPlayerInBlackList(userId)) return;
  usersIds.push_back(userId);
  // Raised once the id is listed, so handlers already see the player as blocked. It comes before
  // the request and also without a backend.
  onAddUserToBlackList.Invoke(userId);
  if (!_backend) return;
  Network::BlackListAddRequest request;
  request.id = userId;
  _backend->SendServerRequestAsync<Network::BlackListAddRequest, IgnoredAnswer>(request, nullptr, nullptr);
}

bool BlackList::AddToBlackListLocal(uint64_t userId) {
  if (IsPlayerInBlackList(userId)) return false;
  usersIds.push_back(userId);
  return true;
}

void BlackList::RemoveFromBlackListLocal(uint64_t userId) { std::erase(usersIds, userId); }

void BlackList::DeleteFromBlackList(uint64_t userId) {
  auto it = std::find(usersIds.begin(), usersIds.end(), userId);
  // Nothing is sent for a player who is not listed. A player added locally is listed like any
  // other, so removing one here does send a request; RemoveFromBlackListLocal does not.
  if (it == usersIds.end()) return;
  usersIds.erase(it);
  if (!_backend) return;
  Network::BlackListRemoveRequest request;
  request.id = userId;
  _backend->SendServerRequestAsync<Network::BlackListRemoveRequest, IgnoredAnswer>(request, nullptr, nullptr);
}

bool BlackList::IsPlayerInBlackList(const ShortProfileReadOnly& profile) const {
  return profile.youBlocked() || IsPlayerInBlackList(profile.userId());
}

bool BlackList::IsPlayerInBlackList(uint64_t userId) const {
  return std::find(usersIds.begin(), usersIds.end(), userId) != usersIds.end();
}

// Clears this device's state only: no removal is sent to the server and the event's subscribers
// stay.
void BlackList::Reset() {
  usersIds.clear();
  isNeedLocalChatClear = false;
}

// ---- Conversations

bool Dialogs::ContainsDialogById(uint64_t userId) const {
  return std::any_of(list.begin(), list.end(), [&](const auto& d) { return d && d->userId == userId; });
}

// Without isNeedCaching a new conversation belongs to the caller alone, so the next call for the
// same player creates another one. The flag in the result is true only for a new conversation.
std::pair<std::shared_ptr<PersonalDialogData>, bool> Dialogs::GetOrCreateDialogById(uint64_t userId, bool isNeedCaching) {
  for (const auto& d : list)
    if (d && d->userId == userId) return {d, false};
  auto created = std::make_shared<PersonalDialogData>();
  created->userId = userId;
  if (isNeedCaching) list.push_back(created);
  return {created, true};
}

int32_t Dialogs::AddMessagesInDialogById(uint64_t userId, const std::vector<Message>& messages, bool atStart,
                                         bool isNeedClear) {
  auto dialog = GetOrCreateDialogById(userId, true).first;
  if (isNeedClear) dialog->messages.clear();
  // The block keeps its given order, so pass it oldest first: adding 1, 2 at the start of 3, 4
  // gives 1, 2, 3, 4. The messages must not come from this conversation's own list.
  dialog->messages.insert(atStart ? dialog->messages.begin() : dialog->messages.end(), messages.begin(), messages.end());
  // The total now cached for the player, not the number just added.
  return static_cast<int32_t>(dialog->messages.size());
}

void Dialogs::TryUpdateClanInviteMessage(uint64_t senderId, uint32_t clanId, InviteState newState) {
  for (const auto& d : list) {
    if (!d || d->userId != senderId) continue;
    // Every invite to this clan in the conversation gets the new state, since the same clan may
    // have invited more than once. Invites without a clan record are skipped.
    for (auto& m : d->messages)
      if (m.type == "ClanInvite" && m.clanInvite && m.clanInvite->toClan &&
          static_cast<uint32_t>(m.clanInvite->toClan->clanId) == clanId)
        m.clanInvite->state = newState;
    // One conversation per player is expected, so the search ends at the first match.
    return;
  }
}

int32_t Dialogs::GetMyMessageCountNewerThanDate(uint64_t userId, uint64_t unixTime) const {
  for (const auto& d : list) {
    if (!d || d->userId != userId) continue;
    return static_cast<int32_t>(std::count_if(d->messages.begin(), d->messages.end(), [&](const Message& m) {
      // Messages with a false direction count as the player's own. The limit itself is included:
      // for 100, messages at 99, 100 and 101 count as 2. A player without a conversation gives 0.
      return !m.direction && static_cast<uint64_t>(m.time) >= unixTime;
    }));
  }
  return 0;
}

// ---- Albums

engine::Routine AlbumsStats::Load(Merovint::Utils::ProgressStatePtr progress) {
  if (_backend) {
    auto state = progress->SubProgressWithResult<std::shared_ptr<Network::GetAlbumStikersResponse>>(1);
    co_await _backend->SendServerRequestAsync<Network::GetAlbumStickersRequest, Network::GetAlbumStikersResponse>(
        state, Network::GetAlbumStickersRequest());
    // The three fields change together or not at all; a failure or an empty answer keeps the
    // earlier album state.
    if (state->isSuccess() && state->result()) {
      actions = state->result()->actions;
      collections = state->result()->collections;
      offerPackSku = state->result()->offerPackSku;
    }
  }
  // Runs after a failure or without a backend too, so waiting subscribers are released in any
  // case. The event therefore means that loading has ended, not that new data arrived.
  albumsLoaded.Invoke();
  progress->Complete();
}

}  // namespace Vorl
