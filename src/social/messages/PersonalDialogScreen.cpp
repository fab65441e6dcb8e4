#include "social/messages/PersonalDialogScreen.h"
#include "social/messages/VoiceMessagesDriver.h"

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "social/SocialCollaborators.h"
#include "app/shell/LocalizationData.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "net/records/MessengerConfigRecords.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "net/records/DatingMessengerRecords.h"
#include "net/records/MessengerRouletteEventsRecords.h"
#include "notifications/InGameNotificationController.h"
#include "notifications/NotificationBridge.h"
#include "social/messages/ChatImageController.h"
#include "social/messages/MessagesController.h"
#include "social/messages/MessagesViewHelpers.h"
#include "social/messages/PersonalDialogScreenView.h"
#include "social/messages/PushDisabledView.h"
#include "ui/widgets/ShakeButton.h"
#include "games/dating/DatingRoutesController.h"
#include "net/records/RelationsEventsRecords.h"
#include "data/player/MessageHintService.h"
#include "shop/offers/AdPointType.h"
#include "shop/offers/AdsIntervalShowingController.h"
#include "app/shell/PlayerPrefsKeys.h"
#include "social/relations/RelationsController.h"
#include "social/relations/RelationsService.h"
#include "social/profile/UpdateProfileService.h"
#include "core/reactive/FunctionalTask.h"
#include "net/records/MastersRecords.h"
#include "progress/mentors/MastersController.h"
#include "data/player/DailyTaskContext.h"
#include "ui/framework/Gallery.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl {

using MessagesViews::Shown;
using MessagesViews::Text;

VORL_SCREEN_RESOURCE(PersonalDialogScreen, "PersonalDialogScreen", PersonalDialogScreenView)
VORL_GALLERY_SAMPLE(PersonalDialogScreen, "conversation", [] { return PersonalDialogScreenView::GallerySample(); }, ::Vorl::UI::kSpinnerSettleFrames)

using Merovint::Utils::CoroutinesHost;
using Network::Events::MessageData;

namespace {
std::shared_ptr<ShortProfile> ProfileOf(const PersonalDialogShowParameter& parameter, bool& isWard,
                                        std::string& startWithMessage) {
  if (auto* params = std::get_if<PersonalDialogScreenParams>(&parameter)) {
    isWard = params->isWard;
    startWithMessage = params->startWithMessage;
    return params->profile;
  }
  if (auto* shared = std::get_if<std::shared_ptr<ShortProfile>>(&parameter)) return *shared;
  if (auto* view = std::get_if<ShortProfileReadOnly*>(&parameter); view && *view && (*view)->record())
    return std::make_shared<ShortProfile>(*(*view)->record());
  return nullptr;
}
}  // namespace

PersonalDialogScreen::PersonalDialogScreen() = default;
PersonalDialogScreen::~PersonalDialogScreen() = default;

engine::Routine PersonalDialogScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  Unsubscribe();
  // A show without a partner goes back rather than reopening the previous conversation.
  _parameter = PersonalDialogScreenParams{};
  co_await AScreenWith::OnShowing(state, std::move(parameter));
  bool isWard = false;
  std::string startWithMessage;
  auto profile = ProfileOf(_parameter, isWard, startWithMessage);
  MessagesController* messages = messagesController();
  if (!profile) {
    Back();
    state->Complete();
    co_return;
  }
  if (!messages) {
    // No controller (the gallery): the conversation as the player state holds it.
    ShowWithoutController(profile, isWard);
    state->Complete();
    co_return;
  }
  std::weak_ptr<char> life = _life;
  FollowedEvents events;
  events.onMessageReceived = [this](const std::shared_ptr<MessageData>& d) { OnMessageReceived(d); };
  events.onMessagesLoaded = [this](const std::vector<Message>& m, bool atStart) { OnMessagesLoaded(m, atStart); };
  events.onBackgroundChanged = [this](int32_t bgId) { OnDialogBackgroundChanged(bgId); };
  events.refreshImageButton = [this] {
    if (auto* view = _view()) view->InitializeMessageImagesButton(true, false);
  };
  events.refreshVoiceButton = [this] {
    if (auto* view = _view()) view->InitVoiceMessageButton(true);
  };
  FollowConversation(messages, SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->playerStats : nullptr, life, std::move(events), _unsubscribe);
  _unsubscribe.push_back([messages, alive = messages->lifetime()] {
    if (!alive.expired()) messages->SetOpenDialog(false);
  });
  // The message toasts' taps come here while this screen shows, and stop at its hide.
  if (auto* notices = SocialCollaborators::Of(_links)->inGameNotificationController; notices && notices->notificationBridge()) {
    INotificationBridge* bridge = notices->notificationBridge();
    bridge->AddMessagePressedReceiver(this, [this, life](const std::shared_ptr<Profile>& sender) {
      if (!life.expired() && sender) OnMessageNotificationPressed(std::make_shared<ShortProfile>(*sender));
    });
    _unsubscribe.push_back([notices, self = this] {
      if (INotificationBridge* bridge = notices->notificationBridge()) bridge->RemoveMessagePressedReceiver(self);
    });
  }
  SubscribeToMasters();
  _shown = true;
  InitPushDisabledNotification();
  InitProfile(profile, isWard, true, startWithMessage);
  messages->SetOpenDialog(true);
  SubscribeToRelations();
  state->Complete();
}

int PersonalDialogScreen::relationServiceType() const {
  return SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->relationsService ? SocialCollaborators::Of(_links)->relationsService->GetServiceType() : 0;
}

void PersonalDialogScreen::SubscribeToRelations() {
  if (!SocialCollaborators::Of(_links) || !SocialCollaborators::Of(_links)->relationsService || !SocialCollaborators::Of(_links)->relationsService->IsAvailable() || !SocialCollaborators::Of(_links)->relationsController) return;
  RelationsController* relations = SocialCollaborators::Of(_links)->relationsController;
  std::weak_ptr<char> life = _life;
  const uint64_t progress = relations->onRelationProgressChanged.Add([this, life](const Network::Events::RelationProgressChanged& c) {
    if (!life.expired()) OnRelationProgressChanged(c);
  });
  const uint64_t added = relations->onNewRelationAdded.Add([this, life](const Network::Events::NewRelationAdded& d) {
    if (!life.expired()) OnNewRelationAdded(d);
  });
  _unsubscribe.push_back([relations, progress, added, gameLife = std::weak_ptr<char>(SocialCollaborators::Of(_links)->lifetime)] {
    if (gameLife.expired()) return;
    relations->onRelationProgressChanged.RemoveRegistration(progress);
    relations->onNewRelationAdded.RemoveRegistration(added);
  });
}

void PersonalDialogScreen::SubscribeToMasters() {
  MastersController* masters = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->mastersController : nullptr;
  if (!masters) return;
  std::weak_ptr<char> life = _life;
  const uint64_t ended = masters->onAllQuestEndedUsersUpdated.Add([this, life] {
    if (life.expired()) return;
    if (auto* view = _view()) view->CheckAllEndedQuestsPadawans();
  });
  const uint64_t added =
      masters->dailyTaskMastersService.onQuestAdded.Add([this, life](const std::shared_ptr<DailyTask>& task, const bool& first) {
        if (life.expired()) return;
        if (auto* view = _view()) view->OnQuestAdded(task, first);
      });
  _unsubscribe.push_back([masters, ended, added, gameLife = std::weak_ptr<char>(SocialCollaborators::Of(_links)->lifetime)] {
    if (gameLife.expired()) return;
    masters->onAllQuestEndedUsersUpdated.RemoveRegistration(ended);
    masters->dailyTaskMastersService.onQuestAdded.RemoveRegistration(added);
  });
}

void PersonalDialogScreen::OnRelationButtonPressed(const std::shared_ptr<Relations::IRelationViewModel>& model,
                                                   Relations::ButtonType buttonType) {
  using Relations::ButtonType;
  auto partner = model ? model->GetProfile() : nullptr;
  // What would open this very conversation acts in place: the screen shows it already.
  if (partner && _baseProfile && partner->userId == _baseProfile->userId) {
    if (buttonType == ButtonType::Message || buttonType == ButtonType::Preview) return;
    if (buttonType == ButtonType::Invite) {
      if (auto* view = _view()) view->InitStartMessage(RelationsService::InviteMessageText());
      return;
    }
  }
  if (SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->relationsService) SocialCollaborators::Of(_links)->relationsService->HandleButton(model, buttonType);
}

DailyTaskContext* PersonalDialogScreen::GetMastersDailyTaskContext() const {
  MastersController* masters = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->mastersController : nullptr;
  return masters ? masters->dailyTaskMastersService.dailyTaskContext() : nullptr;
}

void PersonalDialogScreen::AcceptTask(const std::shared_ptr<DailyTask>& task) {
  MastersController* masters = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->mastersController : nullptr;
  if (!masters || !task) return;
  const uint32_t questId = task->taskId();
  // The masters start it at once and put it back when the server refuses; the request runs on
  // even when the screen goes.
  masters->QuestDialogAccept(questId)();
}

engine::Routine PersonalDialogScreen::RemoveFromPadawan(UI::ProgressStatePtr state) {
  MastersController* masters = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->mastersController : nullptr;
  const uint64_t padawanId = _baseProfile ? _baseProfile->userId : 0;
  if (!masters || !padawanId) {
    state->OnFailed("no padawan");
    co_return;
  }
  Statistic::Send("masters_quest_button_pressed", "removePadawan", std::to_string(padawanId));
  std::weak_ptr<char> life = _life;
  std::weak_ptr<char> gameLife = SocialCollaborators::Of(_links)->lifetime;
  co_await masters->RemovePadawan(state, padawanId);
  if (gameLife.expired() || !state->isSuccess()) co_return;
  if (auto config = masters->config()) config->RemoveAllQuestEndedUser(padawanId);
  if (life.expired()) co_return;
  if (auto* view = _view()) view->CheckAllEndedQuestsPadawans();
}

void PersonalDialogScreen::OnRelationProgressChanged(const Network::Events::RelationProgressChanged& change) {
  if (!_baseProfile || change.userId != _baseProfile->userId) return;
  if (auto* view = _view()) view->UpdateRelationProgress(change, relationServiceType());
}

void PersonalDialogScreen::OnNewRelationAdded(const Network::Events::NewRelationAdded& data) {
  if (!_baseProfile || data.userId != _baseProfile->userId) return;
  if (auto* view = _view()) view->AddRelation(relationServiceType());
}

engine::Routine PersonalDialogScreen::OnHiding(UI::ProgressStatePtr state) {
  Unsubscribe();
  if (_shakeButtonMediator) _shakeButtonMediator->Clear();
  _shown = false;
  co_await UI::AScreenViewModelWithStat<PersonalDialogScreenView>::OnHiding(std::move(state));
}

void PersonalDialogScreen::Unsubscribe() {
  for (auto& undo : _unsubscribe) undo();
  _unsubscribe.clear();
}

void PersonalDialogScreen::ShowWithoutController(const std::shared_ptr<ShortProfile>& profile, bool isWard) {
  _baseProfile = profile;
  _isWard = isWard;
  auto* view = _view();
  auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  if (!view || !stats) return;
  view->InitProfile(*profile, isWard, false, relationServiceType());
  view->Initialize(profile->personalDialogSettings.get(), false, "", false);
  view->SetDialogBadge("");
  view->ShowBlockUserButtons(true);
  auto entry = stats->dialogsContent().GetOrCreateDialogById(profile->userId, false).first;
  view->InitCachedMessages(entry->messages);
}

void PersonalDialogScreen::InitProfile(const std::shared_ptr<ShortProfile>& profile, bool isWard, bool isNeedToUpdateProfile,
                                       const std::string& startWithMessage) {
  MessagesController* messages = messagesController();
  _baseProfile = profile;
  _isWard = isWard;
  messages->InitDialog(profile->userId);
  auto* view = _view();
  if (view) view->InitProfile(*profile, isWard, IsPartnerBlocked(), relationServiceType());
  if (isNeedToUpdateProfile && SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->updateProfileService) {
    std::weak_ptr<char> life = _life;
    SocialCollaborators::Of(_links)->updateProfileService->GetProfileById(profile->userId, true, [this, life](std::shared_ptr<Profile> fresh) {
      if (!life.expired()) OnProfileUpdated(fresh);
    });
  }
  if (view) {
    const bool isShowQuestHint =
        SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->datingRoutesController && SocialCollaborators::Of(_links)->datingRoutesController->IsHintInQuest("sendPersonalMessagePersonalScreen");
    view->Initialize(profile->personalDialogSettings.get(), isShowQuestHint, startWithMessage, relationServiceType() == 1);
    view->SetDialogBadge(DialogBadgeText(SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->playerStats : nullptr, profile->userId));
    view->ShowBlockUserButtons(!IsPartnerBlocked());
    view->InitCachedMessages(messages->dialogContent() ? messages->dialogContent()->messages : std::vector<Message>{});
  }
  if (!_shakeButtonMediator) _shakeButtonMediator = std::make_unique<ShakeButtonMediator>();
  InitializeShakeButton();
  const bool cachedEmpty = !messages->dialogContent() || messages->dialogContent()->messages.empty();
  if (cachedEmpty || !messages->isDialogPageLoaded()) messages->TryCheckMessages(Config::MessengerSource::PersonalMessageScreen);
}

void PersonalDialogScreen::InitPushDisabledNotification() {
  auto* view = _view();
  if (!view) return;
  std::weak_ptr<char> life = _life;
  view->InitializePushNotification([this, life] {
    if (!life.expired()) OnEnablePushPressed();
  });
  const bool enabled = IsPushNotificationViewEnabled(SocialCollaborators::Of(_links));
  view->SetPushNotificationActive(enabled);
  if (enabled) Statistic::Send("push_pinned_notification", "PersonalDialogScreen", "");
}

void PersonalDialogScreen::OnAppForeground() {
  if (_shown && messagesController()) InitPushDisabledNotification();
}

void PersonalDialogScreen::OnEnablePushPressed() {
  Statistic::Send("click_button", "EnablePushButton", "PersonalDialogScreen");
  const int32_t unread = SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->playerStats ? SocialCollaborators::Of(_links)->playerStats->totalUnreadMessageCount() : 0;
  std::weak_ptr<char> life = _life;
  ShowPushPermissionDialog(unread, [this, life] {
    if (life.expired()) return;
    if (auto* view = _view()) view->SetPushNotificationActive(false);
  });
}

void PersonalDialogScreen::InitializeShakeButton() {
  auto* view = _view();
  if (!_shakeButtonMediator || !view) return;
  _shakeButtonMediator->Initialize(SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->shakeService : nullptr, view->shakeButton(), _baseProfile, FROM_PLC);
}

void PersonalDialogScreen::OnMessageReceived(const std::shared_ptr<MessageData>& data) {
  if (!data || !data->sender || !data->message || !_baseProfile || data->sender->userId != _baseProfile->userId) return;
  // A message that arrives while a page loads is shown now; the page, when it comes, shows the
  // whole cache again, into which the controller merged both.
  if (auto* view = _view()) view->AddNewMessages({*data->message}, false);
}

void PersonalDialogScreen::OnMessagesLoaded(const std::vector<Message>& messages, bool atStart) {
  auto* view = _view();
  MessagesController* controller = messagesController();
  if (messages.empty() || !view || !controller) return;
  if (atStart) view->AddUploadedMessages(messages);
  else if (controller->dialogContent()) view->ShowFirstPage(controller->dialogContent()->messages);
}

void PersonalDialogScreen::Back() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowPreviousScreen();
}

void PersonalDialogScreen::LoadHistoryMessages() {
  if (MessagesController* c = messagesController()) c->LoadAdditionMessages(Config::MessengerSource::PersonalMessageScreen);
}

engine::Routine PersonalDialogScreen::SendMessageInDialog(std::string msg, int32_t stickerId,
                                                           std::shared_ptr<Network::FileVorl> image, bool isInvite) {
  std::weak_ptr<char> life = _life;
  const uint64_t partnerId = _baseProfile ? _baseProfile->userId : 0;
  const SocialCollaborators* game = SocialCollaborators::Of(_links);
  std::weak_ptr<char> gameLife = game ? std::weak_ptr<char>(game->lifetime) : std::weak_ptr<char>();
  // What the full screen adds to a send: a delivered one counts towards the interstitial, the
  // partner's message hint goes, and a start message's send reports the invitation.
  auto onAnswered = [game, gameLife, partnerId, isInvite](bool delivered) {
    if (gameLife.expired()) return;
    if (delivered && game->adsIntervalShowingController)
      game->adsIntervalShowingController->IncrementCounterVal(PlayerPrefsKeys::interstitialPrivateMessagesSentCount,
                                                              AdPointType::interstitialPrivateChatMessageSent);
    if (game->messageHintService) game->messageHintService->TryRemoveHintByUserId(partnerId, false);
    if (isInvite && game->relationsService) game->relationsService->SendInvite(partnerId);
  };
  return SendWithEcho(
      messagesController(), _baseProfile, std::move(msg), stickerId, std::move(image),
      Config::MessengerSource::PersonalMessageScreen, life,
      [this, life]() -> PersonalDialogConversation* {
        auto* view = life.expired() ? nullptr : _view();
        return view ? view->conversation() : nullptr;
      },
      [this](uint64_t partnerId) { return _baseProfile && _baseProfile->userId == partnerId; }, onAnswered);
}

engine::Routine PersonalDialogScreen::ClearStory(UI::ProgressStatePtr state) {
  std::weak_ptr<char> life = _life;
  co_await ClearHistory(state);
  if (!life.expired() && state->isSuccess()) Back();
}

bool PersonalDialogScreen::IsPartnerBlocked() const {
  if (!_baseProfile || !SocialCollaborators::Of(_links) || !SocialCollaborators::Of(_links)->playerStats) return false;
  return _baseProfile->youBlocked || SocialCollaborators::Of(_links)->playerStats->blackList().IsPlayerInBlackList(_baseProfile->userId);
}

void PersonalDialogScreen::AddInBlacklist() {
  if (_baseProfile && SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->playerStats) SocialCollaborators::Of(_links)->playerStats->blackList().AddToBlackList(_baseProfile->userId, FROM_PLC);
}

void PersonalDialogScreen::RemoveFromBlacklist() {
  if (_baseProfile && SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->playerStats) SocialCollaborators::Of(_links)->playerStats->blackList().DeleteFromBlackList(_baseProfile->userId);
}

void PersonalDialogScreen::OnProfileUpdated(const std::shared_ptr<Profile>& profile) {
  // A late answer for a partner the screen has since left (a toast's tap, a hide) changes nothing.
  if (!_shown || !profile || !_baseProfile || profile->userId != _baseProfile->userId) return;
  if (auto* view = _view()) view->InitRelations(relationServiceType(), *profile);
}

void PersonalDialogScreen::OnDialogBackgroundChanged(int32_t bgId) {
  if (auto* view = _view()) view->UpdateDialogBgById(bgId);
}


void PersonalDialogScreen::OnMessageNotificationPressed(const std::shared_ptr<ShortProfile>& sender) {
  // Only a screen on show switches: a hidden one leaves the tap to whoever shows now.
  if (!_shown || !sender || !messagesController()) return;
  InitProfile(sender, _isWard, true, "");
}

}  // namespace Vorl
