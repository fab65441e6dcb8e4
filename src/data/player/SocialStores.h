#pragma once
// The player's social lists and caches: contacts, the black list, cached private conversations,
// profile guests and the sticker album state.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "core/reactive/ReadOnlyProvider.h"
#include "core/utils/text/DateTime.h"
#include "net/records/PlayerListRecords.h"
#include "net/records/Profile.h"
#include "net/records/RecordEvents.h"
#include "engine/loop/Routine.h"
#include "net/records/AlbumsRecords.h"
#include "net/records/MessagesRecords.h"

namespace Vorl::Network {
class BackendConnection;
}

namespace Vorl {

class PlayerContactsReadOnly;
class BlackListReadOnly;
class DialogsReadOnly;
class AlbumsStatsReadOnly;

class Contacts : public Utils::ReadOnlyProvider<PlayerContactsReadOnly> {
 public:
  std::vector<ShortProfile> profiles;
  std::vector<ShortProfile> profilesOnline;
  std::vector<ShortProfile> interactionsOnline;

  void SetupDependencies(Network::BackendConnection* backend) { _backend = backend; }
  engine::Routine Load(Merovint::Utils::ProgressStatePtr progress);
  engine::Routine GetOnlineContacts(Merovint::Utils::ProgressStatePtr progress, bool includeMeta, int32_t roomPlayType);
  // At most one request per cooldown; within it the list keeps its last value.
  engine::Routine GetOnlineInteractions(Merovint::Utils::ProgressStatePtr progress);
  void AddContact(const Profile& profile);
  void DeleteContact(uint64_t userId);
  bool ContainsContactById(uint64_t userId) const;
  void Reset();

 private:
  Network::BackendConnection* _backend = nullptr;
  std::optional<Utils::DateTime> _allowInteractionRequestDate;
};

class PlayerContactsReadOnly : public Utils::ReadOnlyBase<Contacts> {
 public:
  const std::vector<ShortProfile>& profiles() const { return _object->profiles; }
  bool ContainsContactById(uint64_t userId) const { return _object->ContainsContactById(userId); }
};

class BlackList : public Utils::ReadOnlyProvider<BlackListReadOnly> {
 public:
  std::vector<uint64_t> usersIds;
  bool isNeedLocalChatClear = false;
  Utils::Event<uint64_t> onAddUserToBlackList;

  void SetupDependencies(Network::BackendConnection* backend) { _backend = backend; }
  void AddToBlackList(uint64_t userId, const std::string& place);
  // Lists the player on this device only (no request, no event); true when it was not listed yet.
  bool AddToBlackListLocal(uint64_t userId);
  // Takes a player listed only on this device off again (no request).
  void RemoveFromBlackListLocal(uint64_t userId);
  void DeleteFromBlackList(uint64_t userId);
  // Listed by this player, or the card says this player blocked it (`youBlocked`, as the card
  // defines it).
  bool IsPlayerInBlackList(const ShortProfileReadOnly& profile) const;
  bool IsPlayerInBlackList(uint64_t userId) const;
  bool IsBlackListNotEmpty() const { return !usersIds.empty(); }
  void SetLocalChatClear(bool value) { isNeedLocalChatClear = value; }
  void Reset();

 private:
  Network::BackendConnection* _backend = nullptr;
};

class BlackListReadOnly : public Utils::ReadOnlyBase<BlackList> {
 public:
  const std::vector<uint64_t>& usersIds() const { return _object->usersIds; }
  bool isNeedChatClear() const { return _object->isNeedLocalChatClear; }
  bool IsPlayerInBlackList(const ShortProfileReadOnly& profile) const { return _object->IsPlayerInBlackList(profile); }
  bool IsPlayerInBlackList(uint64_t userId) const { return _object->IsPlayerInBlackList(userId); }
  bool IsBlackListNotEmpty() const { return _object->IsBlackListNotEmpty(); }
  void SetLocalChatClear(bool value) const { const_cast<BlackList*>(_object)->SetLocalChatClear(value); }
};

class PersonalDialogDataReadOnly;

// A cached private conversation.
struct PersonalDialogData : Utils::ReadOnlyProvider<PersonalDialogDataReadOnly> {
  uint64_t userId = 0;
  std::vector<Message> messages;
  // Whether the server's newest page has filled the entry: one that pushes alone made holds
  // only what arrived since, not the history.
  bool isPageLoaded = false;
};

class PersonalDialogDataReadOnly : public Utils::ReadOnlyBase<PersonalDialogData> {
 public:
  uint64_t userId() const { return _object ? _object->userId : 0; }
  // The messages' views, oldest first: a snapshot of the cache, valid until the cache changes.
  std::vector<const MessageReadOnly*> messages() const {
    std::vector<const MessageReadOnly*> views;
    if (!_object) return views;
    views.reserve(_object->messages.size());
    for (Message& message : _object->messages) views.push_back(message.readOnly());
    return views;
  }
};

class Dialogs : public Utils::ReadOnlyProvider<DialogsReadOnly> {
 public:
  std::vector<std::shared_ptr<PersonalDialogData>> list;

  bool ContainsDialogById(uint64_t userId) const;
  // (conversation, created)
  std::pair<std::shared_ptr<PersonalDialogData>, bool> GetOrCreateDialogById(uint64_t userId, bool isNeedCaching);
  int32_t AddMessagesInDialogById(uint64_t userId, const std::vector<Message>& messages, bool atStart, bool isNeedClear);
  void TryUpdateClanInviteMessage(uint64_t senderId, uint32_t clanId, InviteState newState);
  int32_t GetMyMessageCountNewerThanDate(uint64_t userId, uint64_t unixTime) const;
  void Reset() { list.clear(); }
};

class DialogsReadOnly : public Utils::ReadOnlyBase<Dialogs> {
 public:
  const std::vector<std::shared_ptr<PersonalDialogData>>& list() const { return _object->list; }
  bool ContainsDialogById(uint64_t userId) const { return _object->ContainsDialogById(userId); }
};

class Guests {
 public:
  std::vector<Guest> guestsList;
  std::vector<Guest> peekGuestsList;

  void UpdateGuestsData(std::vector<Guest> list) { guestsList = std::move(list); }
  void UpdatePeekGuestsData(std::vector<Guest> list) { peekGuestsList = std::move(list); }
  void Reset() {
    guestsList.clear();
    peekGuestsList.clear();
  }
};

class AlbumsStats : public Utils::ReadOnlyProvider<AlbumsStatsReadOnly> {
 public:
  std::vector<Albums::StickerAction> actions;
  std::vector<Albums::CollectionStickerCollected> collections;
  std::string offerPackSku;
  // Written by the album feature.
  int32_t collectedCollections = 0;
  Utils::Event<> albumsLoaded;

  void SetupDependencies(Network::BackendConnection* backend) { _backend = backend; }
  engine::Routine Load(Merovint::Utils::ProgressStatePtr progress);

 private:
  Network::BackendConnection* _backend = nullptr;
};

class AlbumsStatsReadOnly : public Utils::ReadOnlyBase<AlbumsStats> {
 public:
  const std::vector<Albums::StickerAction>& actions() const { return _object->actions; }
  const std::vector<Albums::CollectionStickerCollected>& collections() const { return _object->collections; }
  // The same lists as views of their records.
  std::vector<const Albums::StickerActionReadOnly*> actionsReadOnly() const {
    return Albums::AlbumRecordViews<Albums::StickerActionReadOnly>(&_object->actions);
  }
  std::vector<const Albums::CollectionStickerCollectedReadOnly*> collectionsReadOnly() const {
    return Albums::AlbumRecordViews<Albums::CollectionStickerCollectedReadOnly>(&_object->collections);
  }
  int32_t collectedCollections() const { return _object->collectedCollections; }
  const std::string& offerPackSku() const { return _object->offerPackSku; }
};

}  // namespace Vorl
