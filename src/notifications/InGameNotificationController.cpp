/*
 * Turns backend pushes and direct calls into toast requests: handlers filter their event, fill a
 * NotificationBuilder and pass the result through Create to the notification creator. The backend
 * listeners exist only when settings were given, and Dispose takes them off again. Gifts go
 * through a coroutine that loads the sender's profile first, while album stickers can also fly in
 * through FlyingPrizesAnimator, followed by a delayed flush. One handle is kept for the profile
 * load and one for the flush, so starting either again stops the earlier run.
 */
#include "notifications/InGameNotificationController.h"

#include <cmath>

#include "core/utils/log/Logg.h"
#include "core/reactive/Delegate.h"
#include "data/player/IRoomPresence.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Time.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionRequests.h"
#include "net/records/AlbumsOffersEventsRecords.h"
#include "net/records/MastersGamesEventsRecords.h"
#include "net/records/MessagesRecords.h"
#include "net/records/MessengerRouletteEventsRecords.h"
#include "net/records/ModulesInventoryEventsRecords.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "net/records/RelationsEventsRecords.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "notifications/InGameNotificationControllerView.h"
#include "notifications/InGameNotificationSetting.h"
#include "notifications/NotificationsCollaborators.h"
#include "notifications/NotificationsShower.h"
#include "ui/framework/OpenConversation.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"

namespace Vorl {

using Network::BackendConnection;

namespace {
// Builds a separate Profile from the short card's read-only data, because the toast builder takes
// a full profile. A null card gives a null profile.
ProfilePtr ToastProfileCopy(const std::shared_ptr<ShortProfile>& card) {
  return card ? std::make_shared<Profile>(*card->readOnly()) : nullptr;
}
}  // namespace

InGameNotificationController::InGameNotificationController() : InGameNotificationController(nullptr, nullptr) {}

InGameNotificationController::InGameNotificationController(std::unique_ptr<InGameNotificationSetting> settings,
                                                           const UI::AppLinks* links)
    : _settings(std::move(settings)), _links(links) {
  // The creator, bridge and shower get a raw pointer to the settings. _settings is declared before
  // them in the class, so it is destroyed after them and the pointer holds for their whole life.
  _notificationCreator = std::make_unique<NotificationCreator>(_settings.get());
  _notificationBridge = std::make_unique<NotificationBridge>(_settings.get());
  // Without settings there is no shower and nothing is subscribed, which is why other methods test
  // _shower and _settings before use.
  if (!_settings) return;
  _shower = std::make_unique<NotificationsShower>(_settings.get());
  _settings->notificationsShower = _shower.get();
  BackendConnection::AddEventsListener<DialogsReceiveMessage>({this, &InGameNotificationController::OnMessageReceived});
  BackendConnection::AddEventsListener<AlbumStickerReceived>({this, &InGameNotificationController::OnAlbumsStickerReceived});
  BackendConnection::AddEventsListener<GiftsReceived>({this, &InGameNotificationController::OnGiftsReceived});
  BackendConnection::AddEventsListener<MentorOnline>({this, &InGameNotificationController::OnMentorOnlineReceived});
  BackendConnection::AddEventsListener<RelationNewLevel>({this, &InGameNotificationController::OnRelationNewLevel});
  _listening = true;
}

// Listeners go first so that no push can start new work, then the running routines stop, and last
// the settings drop their pointer to the shower, which is destroyed right after this body.
InGameNotificationController::~InGameNotificationController() {
  Dispose();
  if (_getProfileTask.IsRunning()) engine::Routines::Stop(_getProfileTask);
  if (_flushRoutine.IsRunning()) engine::Routines::Stop(_flushRoutine);
  if (_settings) _settings->notificationsShower = nullptr;
}

void InGameNotificationController::Dispose() {
  // The flag makes a second call do nothing, so an explicit Dispose followed by the destructor
  // removes the listeners once.
  if (!_listening) return;
  _listening = false;
  BackendConnection::RemoveListener<DialogsReceiveMessage>({this, &InGameNotificationController::OnMessageReceived});
  BackendConnection::RemoveListener<AlbumStickerReceived>({this, &InGameNotificationController::OnAlbumsStickerReceived});
  BackendConnection::RemoveListener<GiftsReceived>({this, &InGameNotificationController::OnGiftsReceived});
  BackendConnection::RemoveListener<MentorOnline>({this, &InGameNotificationController::OnMentorOnlineReceived});
  BackendConnection::RemoveListener<RelationNewLevel>({this, &InGameNotificationController::OnRelationNewLevel});
}

void InGameNotificationController::ClearForLogout() {
  // Both routines stop before the shower is emptied, so a profile load still under way cannot add
  // a toast of the old account afterwards. The listeners stay on for the next session.
  if (_getProfileTask.IsRunning()) engine::Routines::Stop(_getProfileTask);
  if (_flushRoutine.IsRunning()) engine::Routines::Stop(_flushRoutine);
  if (_shower) _shower->DropAll();
  moderationToasts.clear();
  _preventedAlbumsStickersAnimations.clear();
}

void InGameNotificationController::Create(const std::shared_ptr<NotificationSetting>& request) {
  _notificationCreator->CreateNotification(request);
}

void InGameNotificationController::SetGlobalShowNotification(bool value) {
  if (_shower) _shower->SetGlobalShowNotification(value);
}

void InGameNotificationController::CreateModerationErrorToast(const std::string& text) {
  // The text is recorded before the request goes out, so it is kept whatever the pipeline does
  // with the request.
  moderationToasts.push_back(text);
  Create(NotificationBuilder::CreateNotificationSetting().AddType(NotificationType::moderationError).AddMessage(text).Build());
}

void InGameNotificationController::CreateSpeakersRoomToast(std::shared_ptr<Profile> sender,
                                                           std::shared_ptr<Config::SpeakersRoomShort> room) {
  if (!room) return;
  // A sender means a friend's invitation, no sender means the owner has entered. The type is
  // picked here because the sender is moved into the builder below.
  const SpeakersRoomType type = sender ? SpeakersRoomType::inviteFriend : SpeakersRoomType::ownerEnter;
  auto builder = NotificationBuilder::CreateNotificationSetting();
  if (sender) builder.AddSenderProfile(std::move(sender));
  Create(builder.AddSpeakersRoom(std::move(room)).AddSpeakersType(type).Build());
}

void InGameNotificationController::OnMessageReceived(const DialogsReceiveMessage& msg) {
  // The sender and the message body are both read below without further checks, so an incomplete
  // push ends here.
  if (!msg.message || !msg.message->sender || !msg.message->message) return;
  IRoomPresence* room = _settings ? _settings->gameRoomState() : nullptr;
  if (room && room->IsSpyRoom()) return;
  const Network::Events::MessageData& data = *msg.message;
  const NotificationsCollaborators* app = NotificationsCollaborators::Of(_links);
  // Only the conversation on screen silences its own messages: with the dialog of user 5 open, a
  // message from 5 raises no toast but one from user 8 still does.
  if (UI::IOpenConversation* messages = app ? app->messagesController : nullptr)
    if (messages->isDialogOpen() && messages->currentUserId() == data.sender->userId) return;
  PlayerStats* player = _settings->gamePlayerStats();
  if (player && player->blackList().IsPlayerInBlackList(*data.sender->readOnly())) return;
  // Gift messages in a private dialog raise no message toast.
  if (data.message->type == "personal_dialog_gift_message") return;
  Create(NotificationBuilder::CreateNotificationSetting()
             .AddSenderProfile(ToastProfileCopy(data.sender))
             .AddMessage(data.message->msg)
             .AddSendingFlag(false)
             .AddStickerId(data.message->stickerId)
             .AddWardData(data.isWard)
             .Build());
}

void InGameNotificationController::OnGiftsReceived(const GiftsReceived& gift) {
  if (!_settings || lockGiftReceived) return;
  PlayerStats* player = _settings->gamePlayerStats();
  const uint64_t own = player ? player->profile().userId : 0;
  const GiftReceiver* mine = nullptr;
  for (const GiftReceiver& receiver : gift.receivers)
    if (receiver.receiverId == own) {
      // One match is enough to know the event concerns the player; the coroutine looks the entry
      // up again in its own copy.
      mine = &receiver;
      break;
    }
  // Only an event for the player replaces a profile load under way: the gifts of that load would
  // otherwise be lost to any room's gift event.
  if (!mine) return;
  if (_getProfileTask.IsRunning()) engine::Routines::Stop(_getProfileTask);
  // The coroutine outlives this call, so it gets its own copy of the event instead of a reference
  // to the caller's.
  _getProfileTask = engine::Routines::Start(nullptr, LoadProfileAndCreateNotification(std::make_shared<GiftsReceived>(gift)));
}

// Waits for the sender's profile and then raises one toast for each gift pack meant for the
// player. `mine` points into the shared event, which the coroutine's parameter keeps alive across
// the wait.
engine::Routine InGameNotificationController::LoadProfileAndCreateNotification(std::shared_ptr<GiftsReceived> gift) {
  PlayerStats* player = _settings->gamePlayerStats();
  const uint64_t own = player ? player->profile().userId : 0;
  const GiftReceiver* mine = nullptr;
  for (const GiftReceiver& receiver : gift->receivers)
    if (receiver.receiverId == own) mine = &receiver;
  IRoomPresence* room = _settings->gameRoomState();
  // Gifts the player sent to themselves and gifts in the tutorial room raise no toast.
  if (!mine || gift->senderId == own || (room && room->IsTutorialRoom())) co_return;
  BackendConnection* backend = _settings->backendConnection();
  if (!backend) co_return;
  // The weak pointer is taken before the wait and expires with the controller. It is checked
  // before any member is touched again, since the reply may come after the controller is gone.
  std::weak_ptr<char> alive = _life;
  auto state = std::make_shared<Network::ResponseState<Profile>>();
  Network::ProfileGetRequest request;
  request.userId = gift->senderId;
  request.isSilent = false;
  co_await backend->SendServerRequestAsync<Network::ProfileGetRequest, Profile>(state, request);
  if (alive.expired()) co_return;
  // A failed request does not lose the gifts: their toasts are raised with a null sender.
  std::shared_ptr<Profile> sender = state->isSuccess() ? state->result() : nullptr;
  for (const GiftGoodsPack& pack : mine->gifts)
    Create(NotificationBuilder::CreateNotificationSetting()
               .AddSenderProfile(sender)
               .AddGift(static_cast<uint32_t>(pack.giftId), static_cast<uint32_t>(pack.count))
               .Build());
}

void InGameNotificationController::OnMentorOnlineReceived(const MentorOnline& data) {
  Create(NotificationBuilder::CreateNotificationSetting().AddSenderProfile(data.mentor).AddType(NotificationType::mentor).Build());
}

void InGameNotificationController::OnRelationNewLevel(const RelationNewLevel& data) {
  Create(NotificationBuilder::CreateNotificationSetting()
             .AddSenderProfile(ToastProfileCopy(data.profile))
             .AddMessage(data.text)
             .AddType(NotificationType::relationNewLevel)
             .Build());
}

void InGameNotificationController::CreateToDVoteInfoNotification(int32_t infoType) {
  // The range is checked before the cast, so 4 passes as MissingVote, while -1 or 7 becomes None.
  const bool known = infoType >= static_cast<int32_t>(ToDInfoTypeEnum::None) && infoType <= static_cast<int32_t>(ToDInfoTypeEnum::MissingVote);
  Create(NotificationBuilder::CreateNotificationSetting()
             .AddType(NotificationType::todVoteInfo)
             .AddToDVoteInfoType(known ? static_cast<ToDInfoTypeEnum>(infoType) : ToDInfoTypeEnum::None)
             .Build());
}

void InGameNotificationController::ShowVoiceGameGlobalGift(const std::vector<VoiceGameGlobalGiftNotify>* notifies) {
  // A null list raises nothing. Otherwise each notice becomes its own toast with its own delay,
  // and the user name travels as the message.
  if (!notifies) return;
  for (const VoiceGameGlobalGiftNotify& notice : *notifies)
    Create(NotificationBuilder::CreateNotificationSetting()
               .AddShowingDelay(notice.delay)
               .AddGift(notice.giftId, notice.giftCount)
               .AddRoomId(notice.roomId)
               .AddMessage(notice.userName)
               .AddType(NotificationType::voiceGameGlobalGift)
               .Build());
}

// Each call cancels one later arrival of this id, so an id added twice is held back twice.
void InGameNotificationController::PreventStickerAnimation(int32_t id) { _preventedAlbumsStickersAnimations.push_back(id); }

void InGameNotificationController::OnAlbumsStickerReceived(const AlbumStickerReceived& stickerData) {
  const double now = engine::Time::unscaledTime();
  int handled = 0;
  for (int32_t id : stickerData.stickerIds) {
    // Ids skipped as recent count towards the limit too. With 60 ids in one event the first 50 are
    // looked at and the last 10 are dropped, not postponed.
    if (handled++ >= maxStickersAnimatedCount) break;
    auto it = stickersReceivedTime.find(id);
    // Drops repeats of an id within the pool time without renewing its stamp: after an arrival at
    // 100.0 s, one at 104.0 s is skipped and one at 105.5 s is handled.
    if (it != stickersReceivedTime.end() && std::abs(it->second - now) <= stickerPoolTime) continue;
    // Stamped before the prevention check, so a prevented arrival also starts the pool time.
    stickersReceivedTime[id] = now;
    OnAlbumsStickerReceivedAsync(id);
  }
}

void InGameNotificationController::OnAlbumsStickerReceivedAsync(int32_t stickerId) {
  auto prevented = std::find(_preventedAlbumsStickersAnimations.begin(), _preventedAlbumsStickersAnimations.end(), stickerId);
  if (prevented != _preventedAlbumsStickersAnimations.end()) {
    // The entry is used up by this arrival, which gets neither a toast nor a flight.
    _preventedAlbumsStickersAnimations.erase(prevented);
    return;
  }
  const std::string key = "showedAlbumSticker" + std::to_string(stickerId);
  // The toast is raised once for each sticker id, remembered in the preferences, for example under
  // "showedAlbumSticker12". It comes before the pause check, so a paused flight does not hold back
  // the first toast.
  if (!engine::Preferences::HasKey(key)) {
    Create(NotificationBuilder::CreateNotificationSetting().AddAlbumsStickerId(stickerId).Build());
    engine::Preferences::SetInt(key, 1);
  }
  if (stickersAnimationsPaused) return;
  Widgets::FlyingPrizesAnimator* animator = Widgets::FlyingPrizesAnimator::hasInstance() ? Widgets::FlyingPrizesAnimator::instance() : nullptr;
  InGameNotificationControllerView* view = _settings ? _settings->inGameNotificationControllerView() : nullptr;
  if (!animator) return;
  // The flight is still requested when there is no layer view; the place is then null.
  animator->Animate(_notificationCreator->GetStickerIconURL(stickerId), _targetAnimatorName, view ? view->stickerPlaceRect() : nullptr, 1,
                    nullptr, _curveType, _stickersDelay);
  // Every new sticker restarts the wait, so a burst shares one flush. With a delay of 0.2 s,
  // stickers at 0, 0.1 and 0.15 s are flushed at about 0.35 s.
  if (_flushRoutine.IsRunning()) engine::Routines::Stop(_flushRoutine);
  _flushRoutine = engine::Routines::Start(nullptr, FlushAfterDelay());
}

engine::Routine InGameNotificationController::FlushAfterDelay() {
  co_await engine::WaitSeconds(_settings ? _settings->flushDelay : 0.2f);
  // The animator is looked up again, since it may have gone during the wait.
  if (Widgets::FlyingPrizesAnimator::hasInstance()) Widgets::FlyingPrizesAnimator::instance()->Flush(nullptr, nullptr);
}

}  // namespace Vorl
