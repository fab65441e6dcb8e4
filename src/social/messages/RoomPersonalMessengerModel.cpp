/*
 * Drives one partner's conversation inside the room panel. Init stores the game's services and
 * follows the message events; InitProfile then picks the partner, fills the view from stored
 * messages and starts a check for newer ones. Incoming pages and messages are compared with
 * _baseProfile, so those of another partner do not reach the view. The game, the view and the
 * model itself are each guarded by a weak life token, because callbacks and coroutines can outlast
 * them.
 */
#include "social/messages/RoomPersonalMessengerModel.h"

#include "analytics/Statistic.h"
#include "social/SocialCollaborators.h"
#include "core/reactive/FunctionalTask.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "net/records/DatingMessengerRecords.h"
#include "net/records/MessengerRouletteEventsRecords.h"
#include "ui/framework/MessageTranslation.h"
#include "ui/widgets/ShakeButton.h"
#include "social/messages/MessagesController.h"
#include "social/messages/MicrophonePermissionProvider.h"
#include "social/messages/RoomPersonalMessengerView.h"
#include "social/messages/VoicePlaybackService.h"
#include "social/messages/VoiceRecordService.h"
#include "social/profile/screen/ProfileScreen.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "ui/framework/Spinners.h"

namespace Vorl {

using Network::Events::MessageData;

namespace {
// Ends when the messages controller has no page or read mark under way.
engine::Routine WaitForMessagesCheck(std::shared_ptr<Merovint::Utils::ProgressState> state, MessagesController* messages,
                                     std::weak_ptr<char> alive) {
  // The token is tested first, so the controller is not touched after it is gone. Expiry also ends
  // the wait, and the state completes either way, which keeps the spinner from waiting forever.
  auto loading = [messages, alive] { return !alive.expired() && messages->isMessagesLoading(); };
  co_await engine::WaitWhile(loading);
  state->Complete();
}
}  // namespace

RoomPersonalMessengerModel::RoomPersonalMessengerModel(RoomPersonalMessengerView* view)
    : _view(view), _viewAlive(view ? view->lifeToken() : std::weak_ptr<void>()) {}

RoomPersonalMessengerModel::~RoomPersonalMessengerModel() {
  Unsubscribe();
  // The view outlives its models: a later model's set-up must not reach this one.
  if (auto* v = view(); v && v->model() == this) v->ReleaseModel();
}

// Reads may fall back to a player state found in the scene, so the result can still be null and
// callers test it.
PlayerStats* RoomPersonalMessengerModel::stats() const {
  // Without a game (the gallery) the conversation is the player state's as it stands.
  return app() ? app()->playerStats : engine::Scene::FindFirstOfType<PlayerStats>(true);
}

RoomPersonalMessengerView* RoomPersonalMessengerModel::view() const { return _viewAlive.expired() ? nullptr : _view; }

// Worked out at each call, so a request made after the panel is expanded or collapsed carries the
// current state.
Config::MessengerSource RoomPersonalMessengerModel::source() const {
  return _isExpanded ? Config::MessengerSource::RoomPanelExpanded : Config::MessengerSource::RoomPanelCollapsed;
}

void RoomPersonalMessengerModel::Init(const SocialCollaborators* game, int relationServiceType, std::function<void()> onBackPressed,
                                      std::function<void(float)> onNeedMoveMessenger) {
  // Earlier subscriptions are undone before the game and its services are replaced, so a repeated
  // Init does not deliver an event twice.
  Unsubscribe();
  _game = game;
  _gameAlive = game ? std::weak_ptr<char>(game->lifetime) : std::weak_ptr<char>();
  // These service pointers are copies taken from the game and are usable only while it lives; the
  // methods below test app() before using them.
  _clansService = game ? game->clansService : nullptr;
  _translationService = game ? game->translationService : nullptr;
  _voicePlaybackService = game ? game->voicePlaybackService : nullptr;
  _micPermissionProvider = game ? game->microphonePermissionProvider : nullptr;
  _relationServiceType = relationServiceType;
  _onBackPressed = std::move(onBackPressed);
  std::weak_ptr<char> life = _life;
  FollowedEvents events;
  // The handlers capture this without a check of their own; the life token is handed to
  // FollowConversation along with them.
  events.onMessageReceived = [this](const std::shared_ptr<MessageData>& d) { OnMessageReceived(d); };
  events.onMessagesLoaded = [this](const std::vector<Message>& m, bool top) { OnMessagesLoaded(m, top); };
  events.onBackgroundChanged = [this](int32_t bgId) { OnDialogBackgroundChanged(bgId); };
  events.refreshImageButton = [this] {
    if (auto* v = view()) v->InitializeMessageImagesButton(true);
  };
  events.refreshVoiceButton = [this] {
    if (auto* v = view()) v->InitVoiceMessageButton(true);
  };
  FollowConversation(messagesController(), game ? game->playerStats : nullptr, life, std::move(events), _unsubscribe);
  // Always one entry, so that an unwired model still reads as subscribed until Unsubscribe.
  _unsubscribe.push_back([] {});
  // The view is initialized last, when the services and subscriptions it may ask this model for
  // are in place.
  if (auto* v = view()) v->Initialize(this, std::move(onNeedMoveMessenger));
}

// Called from Init, from the destructor and by the panel, so it may run several times in a row; a
// repeat finds no entries left to undo. The view's conversation is stopped as well, provided that
// the view still exists.
void RoomPersonalMessengerModel::Unsubscribe() {
  for (auto& undo : _unsubscribe) undo();
  _unsubscribe.clear();
  if (_shakeButtonMediator) _shakeButtonMediator->Clear();
  if (auto* v = view(); v && v->conversation()) v->conversation()->Stop();
}

void RoomPersonalMessengerModel::InitProfile(const std::shared_ptr<ShortProfile>& profile, bool isWard) {
  if (!profile) return;
  // The partner is stored before anything is requested, because the event handlers compare
  // incoming data with _baseProfile.
  _baseProfile = profile;
  _isWard = isWard;
  MessagesController* messages = messagesController();
  // The controller is switched to this partner before its dialogContent() is read below; read
  // earlier, it could still be the previous partner's.
  if (messages) messages->InitDialog(profile->userId);
  RoomPersonalMessengerView* v = view();
  if (v) {
    const bool blocked = stats() && stats()->blackList().IsPlayerInBlackList(profile->userId);
    v->OnProfileInitialize(*profile, _relationServiceType, blocked);
    v->CheckStubs();
    // The previous partner's rows are cleared before the stored messages of the new one go in.
    v->ClearScroller();
    std::vector<Message> stored;
    // The controller's content is preferred. Without it the messages come from the player state,
    // and with neither the view receives an empty list.
    if (messages && messages->dialogContent()) stored = messages->dialogContent()->messages;
    else if (stats())
      stored = stats()->dialogsContent().GetOrCreateDialogById(profile->userId, false).first->messages;
    v->SetMessages(stored, isWard);
  }
  // The mediator is created once and set up again for each new partner.
  if (!_shakeButtonMediator) _shakeButtonMediator = std::make_unique<ShakeButtonMediator>();
  InitializeShakeButton();
  if (v) v->SetDialogBadge(DialogBadgeText(stats(), profile->userId));
  CheckUserInBlacklist();
  // Without a controller there is nothing to load, so the stored messages set above are the final
  // content.
  if (!messages || !v) return;
  // The first page when the conversation was never loaded, else the read mark; the spinner
  // shows for as long as the controller works on it.
  messages->TryCheckMessages(source());
  // The wait is built after TryCheckMessages: started before it, the task could find nothing
  // loading and finish at once. The lambda captures the controller and its token, not this model.
  auto task = std::make_shared<Merovint::Utils::FunctionalTask>(
      [messages, alive = messages->lifetime()](std::shared_ptr<Merovint::Utils::ProgressState> state) {
        return WaitForMessagesCheck(std::move(state), messages, alive);
      });
  if (UI::LoadingSpinner* spinner = v->spinner()) spinner->ShowImmediate(task);
}

// Passes a null service when the game is gone, and does nothing before the first InitProfile,
// which creates the mediator.
void RoomPersonalMessengerModel::InitializeShakeButton() {
  RoomPersonalMessengerView* v = view();
  if (!_shakeButtonMediator || !v) return;
  _shakeButtonMediator->Initialize(app() ? app()->shakeService : nullptr, v->shakeButton(), _baseProfile, FROM_PLC);
}

void RoomPersonalMessengerModel::OnMessagesLoaded(const std::vector<Message>& messages, bool isTopReached) {
  RoomPersonalMessengerView* v = view();
  MessagesController* controller = messagesController();
  // A page can arrive after the player has moved on to another partner. If partner 7 is on show
  // while the controller is at 9, the ids differ and the page is dropped.
  if (messages.empty() || !v || !controller || !_baseProfile || controller->currentUserId() != _baseProfile->userId) return;
  // With the flag set, just the new messages are added to those shown; otherwise the list is set
  // anew from the controller's content.
  if (isTopReached) v->AddUploadedMessages(messages);
  // A first page shows the whole cache: a message pushed while it loaded was merged in there.
  else if (controller->dialogContent()) v->SetMessages(controller->dialogContent()->messages, _isWard);
}

void RoomPersonalMessengerModel::OnMessageReceived(const std::shared_ptr<MessageData>& data) {
  // A message from a sender other than the partner on show is left out here.
  if (!data || !data->sender || !data->message || !_baseProfile || data->sender->userId != _baseProfile->userId) return;
  // One that arrives while a page loads shows now too; the page, when it comes, shows the whole
  // cache again, into which the controller merged both.
  RoomPersonalMessengerView* v = view();
  if (!v) return;
  // The stub is switched off first, since the conversation now has at least one message.
  v->SetDialogsStubActive(false);
  v->AddNewMessage({*data->message});
}

// Sends one message as a coroutine. The text and the image are taken by value, so they live in the
// coroutine's own frame while it is suspended and do not depend on the caller's variables.
engine::Routine RoomPersonalMessengerModel::SendMessageInDialog(std::string msg, int32_t stickerId,
                                                                 std::shared_ptr<Network::FileVorl> image, bool) {
  // A local copy of the token is needed because the model may be destroyed during the wait, after
  // which its members cannot be read.
  std::weak_ptr<char> life = _life;
  _sendMessageInProgress = true;
  // Named before the wait: a lambda written inside a co_await operand is destroyed twice.
  std::function<PersonalDialogConversation*()> body = [this, life]() -> PersonalDialogConversation* {
    auto* v = life.expired() ? nullptr : view();
    return v ? v->conversation() : nullptr;
  };
  // The partner may change while the message is on its way; comparing ids tells whether the
  // conversation on show is still the one it was sent to.
  std::function<bool(uint64_t)> stillShows = [this](uint64_t partnerId) {
    return _baseProfile && _baseProfile->userId == partnerId;
  };
  engine::Routine send = SendWithEcho(messagesController(), _baseProfile, std::move(msg), stickerId, std::move(image), source(),
                                      life, std::move(body), std::move(stillShows));
  co_await std::move(send);
  // The flag is a member, so it is written only if the model still exists after the wait.
  if (!life.expired()) _sendMessageInProgress = false;
}

void RoomPersonalMessengerModel::LoadAdditionMessages() {
  // No further page is requested while a message is being sent; the request is dropped, not
  // queued.
  if (_sendMessageInProgress) return;
  if (MessagesController* c = messagesController()) c->LoadAdditionMessages(source());
}

void RoomPersonalMessengerModel::Back() {
  if (_onBackPressed) _onBackPressed();
  // The playback pointer is not cleared when the game goes, so app() is tested along with it.
  if (app() && _voicePlaybackService) _voicePlaybackService->TryResetCurrentPlayback();
  if (auto* v = view()) v->OnHide();
}

void RoomPersonalMessengerModel::ClearStory() {
  RoomPersonalMessengerView* v = view();
  if (!messagesController() || !v) return;
  std::weak_ptr<char> life = _life;
  auto task = std::make_shared<Merovint::Utils::FunctionalTask>(
      [this](std::shared_ptr<Merovint::Utils::ProgressState> state) { return ClearHistory(state); });
  // Back is left to a callback, which may run after the model is gone and therefore checks the
  // token first.
  task->Start([this, life] { if (!life.expired()) Back(); }, nullptr);
}

void RoomPersonalMessengerModel::CheckUserInBlacklist() {
  RoomPersonalMessengerView* v = view();
  if (!v) return;
  // Without a partner or a player state the result is false, so the view is told to show the block
  // buttons.
  const bool blocked = _baseProfile && stats() && stats()->blackList().IsPlayerInBlackList(_baseProfile->userId);
  v->ShowBlockUserButtons(!blocked);
}

void RoomPersonalMessengerModel::AddInBlacklist() {
  // Changing the list needs the game's own player state; the scene fallback of stats() is not
  // used, so without a game nothing happens.
  if (_baseProfile && app() && app()->playerStats) app()->playerStats->blackList().AddToBlackList(_baseProfile->userId, FROM_PLC);
}

void RoomPersonalMessengerModel::RemoveFromBlacklist() {
  if (_baseProfile && app() && app()->playerStats) app()->playerStats->blackList().DeleteFromBlackList(_baseProfile->userId);
}

void RoomPersonalMessengerModel::RequestMicrophonePermission() {
  // A non-null provider also proves that the game is alive, which is why app() can be used two
  // lines below without another test.
  MicrophonePermissionProvider* provider = app() ? _micPermissionProvider : nullptr;
  if (!provider || provider->isPermissionRequested()) return;
  if (app()->voiceRecordService) app()->voiceRecordService->RequestPermission(nullptr);
}

bool RoomPersonalMessengerModel::HasMicrophonePermission() const {
  return app() && _micPermissionProvider && _micPermissionProvider->HasUserPermission();
}

void RoomPersonalMessengerModel::OpenProfile() {
  // Openers is a shared instance that may not exist yet, so it is tested before instance() is
  // used.
  if (!_baseProfile || !UI::Openers::hasInstance()) return;
  Statistic::Send("profile_open", "", FROM_PLC);
  UI::Openers::instance()->OpenProfileScreen(*_baseProfile);
}

void RoomPersonalMessengerModel::OpenComplainForm() {
  if (!_baseProfile || !UI::Openers::hasInstance()) return;
  Statistic::Send("profile_complain_click", "", FROM_PLC);
  // The std::any holds _baseProfile with its exact pointer type, and the receiver has to cast to
  // that same type to get it back.
  UI::Openers::instance()->ShowScreenNamedWithProgress("ComplainScreen", std::any(_baseProfile));
}

void RoomPersonalMessengerModel::OnDialogBackgroundChanged(int32_t bgId) {
  if (auto* v = view()) v->UpdateDialogBgById(bgId);
}


}  // namespace Vorl
