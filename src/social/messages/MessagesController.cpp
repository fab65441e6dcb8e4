/*
 * Keeps the player's private conversations in step with the server: it loads pages, sends
 * messages, marks conversations as read, clears histories and takes in pushes. InitDialog chooses
 * the conversation that loading, reading and clearing work on, so it comes first, after
 * SetupDependencies. Requests run as coroutines and their results go into the message cache and
 * the dialog list, both held by PlayerStats. Loaded pages and pushed messages are announced to
 * listeners only after they are stored. Checking and loading older pages share one task slot, so a
 * second load is ignored while one runs.
 */
#include "social/messages/MessagesController.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <tuple>

#include "analytics/LogKeys.h"
#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "net/records/PollRecords.h"
#include "games/room_games/ToDController.h"
#include "net/records/TruthOrDareRecords.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "net/backend/BackendConnection.h"
#include "net/records/ClansDatingEventsRecords.h"
#include "net/records/DatingMessengerRecords.h"
#include "net/records/MessengerRouletteEventsRecords.h"
#include "net/records/ModulesInventoryEventsRecords.h"
#include "net/records/WheelWinStreakRecords.h"
#include "social/profile/screen/ProfileScreen.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;
using Network::BackendConnection;
namespace Events = Network::Events;
using namespace Network;

namespace {
uint64_t NowUnixSeconds() {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

// What tells two messages of one conversation apart: a page that overlaps the cache repeats
// messages with all of these equal.
auto Identity(const Message& m) {
  // A missing attachment counts as an empty string, so plain messages still compare by the other
  // five fields. Voice and image are part of the key because two of them sent in the same second
  // may have the same text.
  const std::string voice = m.attachment && m.attachment->voice ? m.attachment->voice->voiceGuid : std::string();
  const std::string image = m.attachment && m.attachment->image ? m.attachment->image->urlFull : std::string();
  return std::make_tuple(m.time, m.direction, m.msg, m.stickerId, m.type, voice, image);
}
}  // namespace

Message MessageHelper::CreateMessageByType(const std::string& messageType, const std::string& msg, bool direction,
                                           int32_t stickerId) {
  // The message is stamped with this device's clock. Without a GameConfig instance it is still
  // created, with an empty language.
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  return Message(NowUnixSeconds(), msg, direction, config ? config->translatorLang : std::string(), stickerId, nullptr,
                 messageType, nullptr);
}

MessagesController::MessagesController() = default;

MessagesController::~MessagesController() {
  // Listeners exist only if SetupDependencies ran. Each removal names the same object and method
  // as its registration, since the listeners hold a plain pointer to this controller and must not
  // outlive it.
  if (!_registered) return;
  BackendConnection::RemoveListener<Events::DialogsReceiveMessage>({this, &MessagesController::OnMessageReceived});
  BackendConnection::RemoveListener<Events::GiftsReceived>({this, &MessagesController::OnGiftsReceived});
  BackendConnection::RemoveListener<Events::DialogBgUpdated>({this, &MessagesController::OnDialogBgUpdated});
  BackendConnection::RemoveListener<Events::ClanInviteStateUpdate>({this, &MessagesController::OnClanInviteUpdate});
}

void MessagesController::SetupDependencies(BackendConnection* backendConnection, PlayerStats* playerStats,
                                           ToDController* toDController) {
  _backendConnection = backendConnection;
  _playerStats = playerStats;
  _toDController = toDController;
  // A repeated call replaces the three pointers but does not register again; otherwise one push
  // would be handled twice.
  if (_registered) return;
  _registered = true;
  BackendConnection::AddEventsListener<Events::DialogsReceiveMessage>({this, &MessagesController::OnMessageReceived});
  BackendConnection::AddEventsListener<Events::GiftsReceived>({this, &MessagesController::OnGiftsReceived});
  BackendConnection::AddEventsListener<Events::DialogBgUpdated>({this, &MessagesController::OnDialogBgUpdated});
  BackendConnection::AddEventsListener<Events::ClanInviteStateUpdate>({this, &MessagesController::OnClanInviteUpdate});
}

bool MessagesController::isDialogPageLoaded() const { return _dialogContent && _dialogContent->isPageLoaded; }

// Zero stands for no open conversation; FindDialog and LoadMessages both treat it that way.
uint64_t MessagesController::currentUserId() const { return _dialogContent ? _dialogContent->userId : 0; }

Dialog* MessagesController::FindDialog(uint64_t userId) const {
  // The result points into dialogsInfo itself, so adding or erasing entries can leave it dangling.
  // Use it at once, and look it up again after a co_await.
  if (!_playerStats || userId == 0) return nullptr;
  for (Dialog& d : _playerStats->dialogsInfo)
    if (d.userInfo && d.userInfo->userId == userId) return &d;
  return nullptr;
}

void MessagesController::InitDialog(uint64_t userId) {
  if (!_playerStats) return;
  // _dialogContent shares the cached entry instead of copying it, so later pages and pushes for
  // this user show up in it. _isMessagesLoaded comes from the entry: a conversation whose first
  // page was loaded earlier is only marked as read by CheckMessages, not loaded again.
  auto entry = _playerStats->dialogsContent().GetOrCreateDialogById(userId, true).first;
  _isMessagesLoaded = entry->isPageLoaded;
  _dialogContent = entry;
}

void MessagesController::ClearForLogout() {
  // The running load is stopped before the state is reset, so it cannot resume and write the old
  // conversation's answer after logout. The push listeners stay registered.
  if (_messagesLoadingTask.IsRunning()) CoroutinesHost::StopCoroutine(_messagesLoadingTask);
  _messagesLoadingTask = {};
  _dialogContent.reset();
  _isDialogOpen = false;
  _isMessagesLoaded = false;
  _isTopReached = false;
}

void MessagesController::InitDialog(const ShortProfileReadOnly& profile) { InitDialog(profile.userId()); }

void MessagesController::TryCheckMessages(Config::MessengerSource place) {
  if (_messagesLoadingTask.IsRunning()) return;
  _messagesLoadingTask = CoroutinesHost::StartCoroutine(CheckMessages(std::make_shared<Merovint::Utils::ProgressState>(), place));
}

engine::Routine MessagesController::CheckMessages(ProgressStatePtr state, Config::MessengerSource place) {
  // This weak copy lives in the coroutine's own frame, so it can be asked after a wait even when
  // the controller is gone. Members may be touched after a co_await only once it has been checked.
  std::weak_ptr<char> life = _life;
  // The id is fixed here because another conversation may be opened during the wait; the unread
  // count must be reset on the one that was checked.
  const uint64_t userId = currentUserId();
  if (_isMessagesLoaded) {
    Dialog* entry = FindDialog(userId);
    // A page already loaded needs only the read mark, and with no unread messages even that
    // request is spared.
    if (entry && entry->unreadedCount != 0) co_await MarkAsRead(state->SeparateSubProgress(1));
  } else {
    _isMessagesLoaded = true;
    // The first page starts at offset 0. A flag left over from paging in an earlier conversation
    // would make LoadMessages skip as many messages as the cache holds.
    _isTopReached = false;
    co_await LoadMessages(state->SeparateSubProgress(1), place);
  }
  if (life.expired()) co_return;
  // The list may have changed while the request ran: look the entry up again.
  if (Dialog* entry = FindDialog(userId); entry && state->isSuccess()) entry->unreadedCount = 0;
  state->Complete();
}

void MessagesController::LoadAdditionMessages(Config::MessengerSource place) {
  if (_messagesLoadingTask.IsRunning()) return;
  // The flag makes LoadMessages ask for what lies beyond the cached messages. It is set after the
  // running check, so an ignored call changes nothing.
  _isTopReached = true;
  _messagesLoadingTask = CoroutinesHost::StartCoroutine(LoadMessages(std::make_shared<Merovint::Utils::ProgressState>(), place));
}

engine::Routine MessagesController::LoadMessages(ProgressStatePtr state, Config::MessengerSource place) {
  std::weak_ptr<char> life = _life;
  const uint64_t userId = currentUserId();
  // With no connection or no open conversation there is nothing to load, and the progress
  // completes instead of failing.
  if (!_backendConnection || userId == 0) {
    state->Complete();
    co_return;
  }
  PersonalDialogListRequest request;
  request.userId = userId;
  // The offset is the number of messages already held: with 40 cached, the request asks from 40
  // on. An empty cache gives 0 even when paging, and the answer is then handled as the newest
  // page.
  request.offset = _isTopReached && _dialogContent ? static_cast<int32_t>(_dialogContent->messages.size()) : 0;
  request.place = static_cast<int32_t>(place);
  auto child = state->SeparateSubProgressWithResult<std::shared_ptr<PersonalDialogListResponse>>(1);
  co_await _backendConnection->SendServerRequestAsync<PersonalDialogListRequest, PersonalDialogListResponse>(child, request);
  if (life.expired()) co_return;
  // The mark is set on success at offset 0, even if the page is empty, so a conversation without
  // messages counts as loaded. A failed request leaves it alone, and the next InitDialog can still
  // lead to a load.
  if (child->isSuccess() && request.offset == 0 && _playerStats)
    _playerStats->dialogsContent().GetOrCreateDialogById(userId, false).first->isPageLoaded = true;
  if (child->isSuccess() && child->result() && !child->result()->messages.empty()) {
    // Offset 40 brings older messages, which go before the held ones; offset 0 brings the newest
    // page, which replaces the cache. An empty page skips this block, so it neither clears the
    // cache nor raises the event.
    const bool atStart = request.offset > 0;
    auto added = TryCacheMessages(child->result()->messages, userId, atStart, request.offset == 0);
    if (!added.empty()) onMessagesLoaded.Invoke(added, atStart);
  }
  state->Complete();
}

std::vector<Message> MessagesController::TryCacheMessages(std::vector<Message> messages, uint64_t userId, bool atStart,
                                                          bool isNeedClear) {
  // Returns the messages that really went into the cache, which is what listeners are then given
  // to show. An empty result means that nothing was new.
  if (!_playerStats) return {};
  Dialogs& dialogs = _playerStats->dialogsContent();
  auto cached = dialogs.GetOrCreateDialogById(userId, false).first;
  if (isNeedClear) {
    // The newest page replaces the cache, but a message pushed while it was on its way is newer
    // than the page and stays after it.
    std::set<decltype(Identity(cached->messages.front()))> inPage;
    for (const Message& m : messages) inPage.insert(Identity(m));
    // The last message is taken as the newest, so a page has to arrive ordered from oldest to
    // newest. Say it ends at time 100: a cached message of time 90 is dropped, while one of time
    // 105 that the page lacks is kept and put after it. One of time 100 is kept too, unless the
    // page repeats it.
    const uint64_t newest = messages.empty() ? 0 : messages.back().time;
    std::vector<Message> kept;
    for (const Message& m : cached->messages)
      if (m.time >= newest && !inPage.count(Identity(m))) kept.push_back(m);
    messages.insert(messages.end(), kept.begin(), kept.end());
    // Clearing here also makes the overlap check below pass over this case; the kept messages are
    // already part of the page.
    cached->messages.clear();
  }
  if (!cached->messages.empty()) {
    // A page that overlaps the cache (a message arrived meanwhile and moved the server's offsets)
    // repeats what is held: exactly those are left out, nothing else.
    std::set<decltype(Identity(cached->messages.front()))> held;
    // Suppose 40 messages are held and one more arrives while the page from offset 40 is under
    // way. The server's positions move by one, so the page may begin with a message already held;
    // its identity is found here and only that copy is removed.
    for (const Message& m : cached->messages) held.insert(Identity(m));
    messages.erase(std::remove_if(messages.begin(), messages.end(), [&](const Message& m) { return held.count(Identity(m)) > 0; }),
                   messages.end());
    if (messages.empty()) return {};
  }
  CacheDialogContent(userId, messages, atStart, isNeedClear);
  return messages;
}

void MessagesController::CacheDialogContent(uint64_t userId, const std::vector<Message>& page, bool atStart, bool isNeedClear) {
  if (page.empty() || !_playerStats) return;
  _playerStats->dialogsContent().AddMessagesInDialogById(userId, page, atStart, isNeedClear);
}

engine::Routine MessagesController::SendPersonalMessage(SendState requestState, PrivateMessageData newPrivateMessageData) {
  // The reference stays valid across the wait because the parameter is taken by value and so lives
  // in the coroutine frame.
  const PrivateMessageData& data = newPrivateMessageData;
  std::weak_ptr<char> life = _life;
  if (!_backendConnection) {
    requestState->OnFailed("No backend connection");
    co_return;
  }
  co_await _backendConnection->SendServerRequestAsync<DialogSendMessageRequest, DialogSendMessageResponse>(requestState,
                                                                                                          data.ToRequest());
  if (life.expired() || !_playerStats) co_return;
  // The stored message is the server's answer, not the text that was sent, so the cache holds the
  // server's version. It is added at the end, and the dialog list follows only when a profile was
  // given.
  if (requestState->isSuccess() && requestState->result() && requestState->result()->message) {
    const auto& message = requestState->result()->message;
    _playerStats->dialogsContent().AddMessagesInDialogById(data.userId, {*message}, false, false);
    if (data.profile) AddLastMessageToPlayerDialogs(message, data.profile);
  }
  // A first match written to is no longer waiting for a first message.
  if (requestState->isSuccess() && _toDController) {
    auto tod = GameConfig::ModuleConfig<Config::ToDConfig>();
    if (tod && tod->matching && tod->matching->isEnabled && !tod->matching->directMatchMessage)
      _toDController->RemoveFromFirstMatches(data.userId);
  }
}

engine::Routine MessagesController::SendDirectMessage(ProgressStatePtr state, std::shared_ptr<const ShortProfile> receiver,
                                                      std::string text, int32_t stickerId, int32_t place) {
  if (!receiver) {
    state->OnFailed("No receiver");
    co_return;
  }
  PrivateMessageData data;
  data.userId = receiver->userId;
  data.profile = receiver;
  data.msg = std::move(text);
  data.stickerId = stickerId;
  data.canAskGiftedVorlPass = false;
  data.place = static_cast<Config::MessengerSource>(place);
  auto send = state->SeparateSubProgressWithResult<std::shared_ptr<DialogSendMessageResponse>>(1);
  co_await SendPersonalMessage(send, data);
  // From here on only parameters and locals are used, so no check of the controller's life is
  // needed after the wait.
  if (send->isFailed()) {
    state->OnFailed(send->error().empty() ? std::string("The message was not sent") : send->error());
    co_return;
  }
  const auto& answer = send->result();
  // A request can succeed and still bring no message. That counts as a failure here, with the
  // server's own error text if there is one and the general text otherwise.
  if (!answer || !answer->message) state->OnFailed(answer && !answer->error.empty() ? answer->error : std::string("The message was not sent"));
}

engine::Routine MessagesController::SendVoiceMessage(SendState requestState, std::shared_ptr<ShortProfile> receiver,
                                                     VoiceFile file) {
  std::weak_ptr<char> life = _life;
  if (!_backendConnection || !receiver) {
    requestState->OnFailed("No receiver");
    co_return;
  }
  DialogSendMessageRequest request;
  request.receiverId = receiver->userId;
  request.place = 0;
  request.text = "voice";
  request.voiceGuid = file.guid;
  request.voiceDuration = file.duration;
  request.voiceFile = file.fileVorl;
  co_await _backendConnection->SendServerRequestAsync<DialogSendMessageRequest, DialogSendMessageResponse>(requestState, request);
  // A failed request has already set requestState, so it is left as it is.
  if (life.expired() || !_playerStats || requestState->isFailed()) co_return;
  const auto& answer = requestState->result();
  if (answer && answer->message) {
    _playerStats->dialogsContent().AddMessagesInDialogById(receiver->userId, {*answer->message}, false, false);
    AddLastMessageToPlayerDialogs(answer->message, receiver);
    co_return;
  }
  // The server answered but refused the message: its error text turns the successful request into
  // a failure the caller can show.
  if (answer && !answer->error.empty()) requestState->OnFailed(answer->error);
}

void MessagesController::AddLastMessageToPlayerDialogs(const std::shared_ptr<Message>& lastMessage,
                                                       const std::shared_ptr<const ShortProfile>& profile) {
  if (!lastMessage || !profile || !_playerStats) return;
  if (Dialog* entry = FindDialog(profile->userId)) {
    // A known conversation gets only a new last message; its unread count belongs to pushes and to
    // CheckMessages.
    entry->lastMessage = lastMessage;
    return;
  }
  Dialog created;
  // The new entry gets its own copy of the profile, because the one passed in is const and shared
  // with the caller.
  created.userInfo = std::make_shared<ShortProfile>(*profile);
  created.lastMessage = lastMessage;
  created.isNeedCachedMessages = true;
  _playerStats->dialogsInfo.push_back(std::move(created));
}

engine::Routine MessagesController::MarkAsRead(ProgressStatePtr state) {
  std::weak_ptr<char> life = _life;
  if (_backendConnection) {
    DialogMarkAsReadRequest request;
    // The id is read before the wait, so the request names the conversation open at that moment.
    // Without a connection the progress simply completes.
    request.userId = currentUserId();
    auto child = state->SeparateSubProgressWithResult<std::shared_ptr<DialogMarkAsReadResponse>>(1);
    co_await _backendConnection->SendServerRequestAsync<DialogMarkAsReadRequest, DialogMarkAsReadResponse>(child, request);
    if (life.expired()) co_return;
  }
  state->Complete();
}

engine::Routine MessagesController::ClearStory(ProgressStatePtr state) {
  std::weak_ptr<char> life = _life;
  const uint64_t userId = currentUserId();
  if (!_backendConnection || userId == 0) {
    state->OnFailed("No conversation open");
    co_return;
  }
  DialogClearStoryRequest request;
  request.id = userId;
  auto child = state->SubProgressWithResult<std::shared_ptr<DialogClearStoryResponse>>(1);
  co_await _backendConnection->SendServerRequestAsync<DialogClearStoryRequest, DialogClearStoryResponse>(child, request);
  if (life.expired() || child->isFailed()) co_return;
  // A refusal is no success: the history stays as it is and the caller says so.
  if (!child->result() || !child->result()->result) {
    state->OnFailed(kClearStoryRefusedText);
    co_return;
  }
  if (_playerStats) {
    auto& cache = _playerStats->dialogsContent().list;
    // Null entries are dropped along with the cleared conversation. This happens only after the
    // server has agreed, so a refusal or a failed request leaves both lists untouched.
    cache.erase(std::remove_if(cache.begin(), cache.end(), [&](const auto& d) { return !d || d->userId == userId; }), cache.end());
    auto& list = _playerStats->dialogsInfo;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Dialog& d) { return d.userInfo && d.userInfo->userId == userId; }),
               list.end());
    // The open conversation starts empty again: its next opening loads the first page.
    if (_dialogContent && _dialogContent->userId == userId) _dialogContent->messages.clear();
  }
  state->Complete();
}

bool MessagesController::IsVpRequestMessageLimitReached() const {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  auto vp = config ? config->requestVorlPassConfig() : nullptr;
  // A minimum of 0 switches the limit off, as does missing configuration or a disabled gift. A
  // conversation that is not cached has nothing to count and is not limited either.
  if (!vp || !vp->canGiftVorlPass || vp->minLastOutboxMessagesCount == 0 || !_playerStats) return false;
  const uint64_t userId = currentUserId();
  if (!_playerStats->dialogsContent().ContainsDialogById(userId)) return false;
  // Only the player's messages newer than the configured start time count. With a minimum of 3,
  // two such messages give false and the third gives true.
  return _playerStats->dialogsContent().GetMyMessageCountNewerThanDate(userId, vp->startTimeForMessageCounting) >=
         vp->minLastOutboxMessagesCount;
}

void MessagesController::OpenLinkDataUrl(const std::string& linkDataUrl) {
  Statistic::Send(LogKeys::inMsgLinkClick);
  // A message's address comes from outside: only a web address is handed to the browser.
  UI::Openers::OpenUrl(linkDataUrl);
}

void MessagesController::OpenInternalLink(InternalLinkType linkType, const ShortProfileReadOnly* baseProfile,
                                          std::any parameter) {
  switch (linkType) {
    case InternalLinkType::MyProfileScreen: Statistic::Send("message_button_add_photo_click"); break;
    case InternalLinkType::VorlPassGiftDialog:
      Statistic::Send("donate_vp_from_msg_click", baseProfile ? std::to_string(baseProfile->userId()) : "", "premium");
      break;
    // The caller's parameter is replaced for this link type; for the others it is passed on
    // unchanged. Types without a case send no statistic but are still opened.
    case InternalLinkType::MentorStatsScreen: parameter = std::string("from_internal_link"); break;
    default: break;
  }
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenInternalLink(linkType, "", "", std::move(parameter));
}

void MessagesController::OnMessageReceived(const Events::DialogsReceiveMessage& push) {
  // A message without its sender belongs to no conversation: it is dropped.
  if (!push.message || !push.message->message || !push.message->sender || !_playerStats) return;
  const auto& data = push.message;
  const uint64_t senderId = data->sender->userId;
  if (senderId == 0) return;
  // The cache and the dialog list are both updated before the event, so a listener that reads them
  // finds the new message in place.
  _playerStats->dialogsContent().AddMessagesInDialogById(senderId, {*data->message}, false, false);
  if (Dialog* entry = FindDialog(senderId)) {
    entry->lastMessage = data->message;
    // The server's count replaces the old one and is not added to it: with 2 held and 3 pushed,
    // the entry shows 3.
    entry->unreadedCount = data->unreadedCount;
    onMessageReceived.Invoke(data, false);
    return;
  }
  Dialog created;
  created.userInfo = data->sender;
  created.lastMessage = data->message;
  created.unreadedCount = data->unreadedCount;
  created.isWard = data->isWard;
  created.wardData = data->wardData;
  created.isNeedCachedMessages = true;
  _playerStats->dialogsInfo.push_back(std::move(created));
  // The second argument tells listeners whether the conversation was just added to the list, true
  // here, or was already in it.
  onMessageReceived.Invoke(data, true);
}

void MessagesController::OnGiftsReceived(const Events::GiftsReceived& push) {
  if (!_playerStats || !push.sender || push.sender->userId == 0) return;
  // A gift line belongs in the conversation with the giver, and only when the player is one of
  // the receivers: a room's gifts to others write nowhere.
  const uint64_t own = _playerStats->profile().userId;
  const GiftReceiver* mine = nullptr;
  for (const GiftReceiver& r : push.receivers)
    if (r.receiverId == own && own != 0) mine = &r;
  // Only the first gift of the player's pack becomes a line. A giver without an entry in the
  // dialog list gets none, since gifts do not start a conversation here.
  if (!mine || mine->gifts.empty()) return;
  Dialog* entry = FindDialog(push.sender->userId);
  if (!entry) return;
  const GiftGoodsPack& gift = mine->gifts.front();
  auto line = std::make_shared<Message>(MessageHelper::CreateMessageByType(MessageType::personalDialogGiftMessage, "", true, 0));
  auto pack = std::make_shared<PersonalMessageGiftPack>();
  pack->giftId = gift.giftId;
  pack->count = gift.count;
  pack->isNoviceFreeGift = gift.isNoviceFreeGift;
  pack->user = push.sender;
  line->SetGiftData(pack);
  // The line enters the message cache only if this conversation is already cached. Otherwise it
  // shows just as the last message in the list, and no cache entry is created for it.
  if (_playerStats->dialogsContent().ContainsDialogById(entry->userInfo->userId))
    _playerStats->dialogsContent().AddMessagesInDialogById(entry->userInfo->userId, {*line}, false, false);
  entry->lastMessage = line;
  // The unread count is the server's: a gift line is not a message the server counted.
  auto data = std::make_shared<MessageData>(line, entry->userInfo, entry->unreadedCount, false, nullptr);
  onMessageReceived.Invoke(data, false);
}

void MessagesController::OnDialogBgUpdated(const Events::DialogBgUpdated& push) {
  // A background change for a conversation that is not open is ignored here.
  if (_dialogContent && push.userId == _dialogContent->userId) onDialogBackgroundChanged.Invoke(push.bgId);
}

void MessagesController::OnClanInviteUpdate(const Events::ClanInviteStateUpdate& push) {
  // Listeners are told before PlayerStats takes the new state, so a handler must use the event's
  // arguments rather than read the state from there. The event is raised even without PlayerStats.
  onClanInviteUpdate.Invoke(push.senderId, static_cast<uint32_t>(push.clanId), push.state);
  if (_playerStats) _playerStats->OnClanInviteUpdated(push.senderId, static_cast<uint32_t>(push.clanId), push.state);
}

}  // namespace Vorl
