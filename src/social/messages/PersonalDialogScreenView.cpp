/*
 * Draws the partner's card, relation heart, padawan quests, menu and push banner, and leaves the
 * chat itself to a PersonalDialogConversation. OnInitialized builds that conversation from the
 * screen's parts; until then the methods that forward to it do nothing or return null or false.
 * For a partner, InitProfile runs first because it starts the conversation and its voice panel,
 * and Initialize then adds the input panel, quests, settings and any start text. Presses go the
 * other way, to the model, which is looked up at the time of the press and may be missing. OnHide
 * stops the conversation but keeps the object for the next showing.
 */
#include "social/messages/PersonalDialogScreenView.h"
#include "social/messages/DialogBadgeView.h"

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "progress/leagues/LeaguesScreenShowParameters.h"
#include "net/records/LeaguesClansRecords.h"
#include "app/shell/LocalizationData.h"
#include "core/utils/images/PhotoUtils.h"
#include "data/config/GameConfig.h"
#include "net/records/MessengerConfigRecords.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "social/messages/MessagesController.h"
#include "social/messages/MessagesViewHelpers.h"
#include "social/messages/PersonalDialogScreen.h"
#include "social/messages/MicRecordPanel.h"
#include "social/messages/PushDisabledView.h"
#include "ui/widgets/ShakeButton.h"
#include "social/SocialCollaborators.h"
#include "data/player/ModerationController.h"
#include "social/messages/ChatImageButton.h"
#include "social/messages/ChatImageController.h"
#include "social/messages/MessageStickersPanel.h"
#include "app/shell/PlayerPrefsKeys.h"
#include "engine/device/Preferences.h"
#include "social/messages/VoiceMessagesDriver.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "core/utils/text/ExtensionsDates.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/ui/Markup.h"
#include "engine/ui/RectTransform.h"
#include "net/records/RelationsEventsRecords.h"
#include "social/relations/HeartAnimationComponent.h"
#include "social/relations/UserRelationProgressViewModel.h"
#include "social/relations/UserRelationScrollItemView.h"
#include "net/records/MastersRecords.h"
#include "progress/mentors/DailyTaskMastersService.h"
#include "progress/mentors/MastersController.h"
#include "progress/mentors/MastersDailyTaskPanel.h"
#include "progress/pass/DailyTaskTargetsUi.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/widgets/AdvancedInputPanel.h"

namespace Vorl {

VORL_PART_BINDING(HeartAnimationComponent);
VORL_PART_BINDING(MastersMiniDialogDailyTaskPanel);
VORL_PART_BINDING(Relations::UserRelationScrollItemView);
VORL_PART_BINDING(Chat::AdvancedInputPanel);

using MessagesViews::Shown;
using MessagesViews::Text;

// The returned parameters carry only the partner. The messages reach the screen through the
// PlayerStats store, filed under the same userId, so the two ids must match. A PlayerStats object
// is created when the scene has none.
std::any PersonalDialogScreenView::GallerySample() {
  auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  if (!stats) stats = engine::SceneObject::Create("PlayerStats")->MakeComponent<PlayerStats>();
  auto partner = std::make_shared<ShortProfile>();
  partner->userId = 9101;
  partner->firstName = "Mia";
  partner->age = 24;
  partner->isOnline = true;
  // The value is a whole multiple of 86400, so the offsets below read as UTC clock times: day -
  // 86400 + 3600 * 20 is 20:00 on the day before, and day + 3600 * 9 + 120 is 09:02.
  const uint64_t day = 1767052800;  // a fixed day, so that the picture stays the same
  auto line = [](uint64_t time, std::string text, bool incoming) {
    return Message(time, std::move(text), incoming, "en", 0, nullptr, "", nullptr);
  };
  std::vector<Message> messages = {
      line(day - 86400 + 3600 * 20, "Hi! Who spins next? 😊", true),
      line(day - 86400 + 3600 * 20 + 60, "Me! Wish me luck 🍀", false),
      line(day + 3600 * 9, "<b>Good</b> morning! Want a rematch today?", true),
      line(day + 3600 * 9 + 120, "Sure, see you at the table at 8", false),
  };
  // Unlike `line`, this appends to `messages` itself, through the reference capture, so the order
  // of the calls is the order in the list.
  auto voice = [&](uint64_t time, bool incoming, const char* guid, float seconds) {
    auto attachment = std::make_shared<Attachment>();
    attachment->voice = std::make_shared<AttachmentVoice>();
    attachment->voice->urlFull = "https://cdn.vorlroom.invalid/voice/" + std::string(guid) + ".ogg";
    attachment->voice->voiceGuid = guid;
    attachment->voice->duration = seconds;
    messages.push_back(Message(time, "voice", incoming, "en", 0, nullptr, "", attachment));
  };
  voice(day + 3600 * 9 + 200, true, "3f2504e0-4f89-11d3-9a0c-0305e82c3301", 7.9f);
  voice(day + 3600 * 9 + 260, false, "9b2c1d3e-0000-4a4a-8b8b-0123456789ab", 12.0f);
  messages.push_back(Message(day + 3600 * 9 + 300, "sticker", false, "en", 3, nullptr, "", nullptr));
  Message gift = MessageHelper::CreateMessageByType(MessageType::personalDialogGiftMessage, "", true, 0);
  // The creation call takes no time from here, so it is set by hand; 10:00 keeps the gift after
  // the sticker of 09:05 and before the invite of 10:01.
  gift.time = day + 3600 * 10;
  auto pack = std::make_shared<PersonalMessageGiftPack>();
  pack->user = partner;
  pack->giftId = 1;
  pack->count = 1;
  gift.SetGiftData(pack);
  messages.push_back(gift);
  // Starts as an ordinary text line and is then retyped; the type and the clanInvite record have
  // to be set together, as the one announces the other.
  Message invite = line(day + 3600 * 10 + 60, "Join our clan!", true);
  invite.type = MessageType::ClanInvite;
  invite.clanInvite = std::make_shared<ClanInvite>();
  invite.clanInvite->inviteId = 77;
  invite.clanInvite->toClan = std::make_shared<InviteClanData>();
  invite.clanInvite->toClan->name = "Night Owls";
  invite.clanInvite->toClan->membersAmount = 17;
  // Twenty years of 365 days ahead, so the sample invite does not run out soon after its fixed
  // day. The product, 630720000, still fits in an int before it is added to the 64-bit day.
  invite.clanInvite->expireTs = day + 86400 * 365 * 20;
  invite.clanInvite->state = InviteState::Active;
  messages.push_back(invite);
  stats->dialogsContent().AddMessagesInDialogById(partner->userId, messages, false, true);
  PersonalDialogScreen::ScreenParams params;
  params.profile = partner;
  return params;
}

PersonalDialogScreenView::PersonalDialogScreenView() = default;
PersonalDialogScreenView::~PersonalDialogScreenView() = default;

// The part is only the holding object; the component is looked up on it at each call, and null
// means that either of them is absent.
ShakeButton* PersonalDialogScreenView::shakeButton() const {
  return _shakeButton ? _shakeButton->FindComponent<ShakeButton>() : nullptr;
}

MicRecordPanel* PersonalDialogScreenView::micRecordPanel() const {
  return _conversation ? _conversation->micRecordPanel() : nullptr;
}

VoiceMessageHint* PersonalDialogScreenView::voiceMessageHint() const {
  return _conversation ? _conversation->voiceMessageHint() : nullptr;
}

MessageStickersPanel* PersonalDialogScreenView::stickersPanel() const {
  return _conversation ? _conversation->stickersPanel() : nullptr;
}

// Null means there is no conversation yet. Initialize relies on this and treats a missing list
// like an empty one.
PersonalDialogMessageList* PersonalDialogScreenView::messageList() const {
  return _conversation ? _conversation->messageList() : nullptr;
}

VoiceMessagesDriver* PersonalDialogScreenView::voiceMessages() const {
  return _conversation ? _conversation->voiceMessages() : nullptr;
}

void PersonalDialogScreenView::OnStickersButtonPressed() {
  if (_conversation) _conversation->OnStickersButtonPressed();
}

void PersonalDialogScreenView::OpenStickersPanel() {
  if (_conversation) _conversation->ShowStickers(true);
}

void PersonalDialogScreenView::CloseStickersPanel() {
  if (_conversation) _conversation->HideStickers();
}

void PersonalDialogScreenView::OnEmojiPressed(const std::string& emoji) {
  if (_conversation) _conversation->OnEmojiPressed(emoji);
}

// Everything that goes through _conversation must come after it is made: SetSettingsDropdownActive
// would silently do nothing if it were called earlier.
void PersonalDialogScreenView::OnInitialized() {
  PersonalDialogConversationParts parts;
  // The adapter and the stickers button's scene object are reached through their parts, so each
  // part is tested first; a missing one is passed on as null.
  parts.scroller = _verticalScroller ? _verticalScroller->FindComponent<Widgets::VerticalScrollerOsaAdapter>() : nullptr;
  parts.advancedInputPanel = _advancedInputPanel;
  parts.panelOfPanels = _panelOfPanels.get();
  parts.hideButton = _hideButton.get();
  parts.shakeButton = _shakeButton.get();
  parts.dialogDropdownAnimator = _dialogDropdownAnimator.get();
  parts.moreButtonImage = _moreButtonImage.get();
  parts.dialogStub = _dialogStub;
  parts.imageButton = _imageButton.get();
  parts.micRecordPanel = _micRecordPanel.get();
  parts.recordPanel = _recordPanel.get();
  parts.voiceMessageHint = _voiceMsgHint.get();
  parts.stickersPanel = _messageStickersPanel.get();
  parts.stickersButton = _stickersButton ? _stickersButton->sceneObject() : nullptr;
  parts.hintWithText = _hintWithText.get();
  parts.stickerButtonAnimator = _stickerButtonAnimator.get();
  parts.messageStickerNewIcon = _messageStickerNewIcon.get();
  parts.background = _background.get();
  // The callbacks below can outlive this view, so they hold a weak handle and test it at each call
  // instead of capturing `this`.
  auto self = weak<PersonalDialogScreenView>();
  _conversation = std::make_unique<PersonalDialogConversation>(
      this, parts,
      [self]() -> PersonalDialogConversationModel* {
        auto* v = self.get();
        return v ? v->_viewModel() : nullptr;
      },
      VoicePlaces{PersonalDialogScreen::FROM_PLC, "PersonalDialogScreen", "PersonalDialogScreenView"});
  _conversation->SetOnDisabledImageButtonPressed([self](int buttonId) {
    if (auto* v = self.get()) v->OnDisabledButtonPressed(buttonId);
  });
  // Menu and banner start hidden, whatever state the prefab was saved in; the banner then waits
  // for SetPushNotificationActive.
  SetSettingsDropdownActive(false);
  SetPushNotificationActive(false);
  if (_pushDisabledView)
    _pushDisabledView->SetOnForeground([self] {
      // The view may be alive without a model, so both are checked before the return to the
      // foreground is passed on.
      if (auto* v = self.get(); v && v->_viewModel()) v->_viewModel()->OnAppForeground();
    });
}

void PersonalDialogScreenView::InitializePushNotification(std::function<void()> onEnablePushPressed) {
  if (_pushDisabledView) _pushDisabledView->Initialize(std::move(onEnablePushPressed));
}

void PersonalDialogScreenView::SetPushNotificationActive(bool isActive) {
  if (_pushDisabledView) _pushDisabledView->SetShown(isActive);
}

void PersonalDialogScreenView::OnHide() {
  // Every hide cancels the record panel as the user would, so the cancel is reported on each
  // hide; a recording it ended is then no longer running when the conversation stops.
  if (_conversation) _conversation->CancelRecording();
  if (_conversation) _conversation->Stop();
  // The model is not destroyed on hide, so the open menu and the last partner's settings are put
  // away here instead of being left for the next showing.
  SetSettingsDropdownActive(false);
  InitDialogSettings(nullptr);
}

engine::InputField* PersonalDialogScreenView::inputField() const {
  return _conversation ? _conversation->inputField() : nullptr;
}

// Fills the card and starts the conversation for one partner. _name and _status are used without a
// test, unlike _avatar, so the prefab must provide both.
void PersonalDialogScreenView::InitProfile(const ShortProfile& profile, bool isWard, bool isBlocked, int relationServiceType) {
  InitRelationsComponents(profile, relationServiceType);
  if (_avatar) {
    // A blocked partner's photo is not loaded; the reset also drops a picture left by the partner
    // shown before.
    if (isBlocked) _avatar->Reset();
    else _avatar->LoadAvatar(profile.photo, false);
  }
  // An age below 1 counts as not given: "Mia" with 24 shows as "Mia, 24", with 0 as just "Mia".
  _name->SetText(profile.age >= 1 ? profile.firstName + ", " + std::to_string(profile.age) : profile.firstName);
  _status->SetText(profile.isOnline ? Text("online", "Online") : Text("offline", "Offline"));
  SetSettingsDropdownActive(false);
  // The conversation gets its own copy of the profile, so later assignments to the caller's object
  // do not reach it.
  if (_conversation) _conversation->StartConversation(std::make_shared<ShortProfile>(profile), isWard);
}

void PersonalDialogScreenView::Initialize(const PersonalDialogSettings* dialogSettings, bool isShowQuestHint,
                                          const std::string& startMessage, bool isAdvancedProgress) {
  // The voice panel was set up with the partner's card (InitProfile).
  InitializeMessageImagesButton(true, isAdvancedProgress);
  // Needs the model's partner to be set already, since the quests are picked by that partner's
  // userId; without one the whole masters block is hidden.
  InitializeMastersPanel();
  InitDialogSettings(dialogSettings);
  if (isShowQuestHint) ShowDatingRoutesQuestHint();
  if (_conversation) {
    auto self = weak<PersonalDialogScreenView>();
    // The second callback is how the input panel shows or hides the image and voice buttons.
    // isAdvancedProgress is captured by value, so it stays as it was at this call until Initialize
    // runs again.
    _conversation->InitializeInputPanel(
        [self](const std::string& msg) {
          if (auto* v = self.get()) v->OnSendPressedFromInput(msg);
        },
        [self, isAdvancedProgress](bool visible) {
          if (auto* v = self.get()) v->InitializeExtraButtons(visible, isAdvancedProgress);
        });
  }
  // Comes after the input panel has been set up, so that the set-up cannot undo the text. An empty
  // start message also leaves the invite flag untouched.
  if (!startMessage.empty()) InitStartMessage(startMessage);
  // With no list at all the stub shows too, just as with a list of zero messages.
  SetDialogsStubActive(!messageList() || messageList()->messagesCount() == 0);
}

// The flag marks the next non-empty message as an invite, even if the user edits the text first;
// OnSendPressedFromInput clears it.
void PersonalDialogScreenView::InitStartMessage(const std::string& message) {
  if (_advancedInputPanel) _advancedInputPanel->InitStartMessage(message);
  _isInviteMessage = true;
}

// Used both for the first card and for a later refresh, so each part is switched off as well as
// on. Only serviceType 1 shows anything.
void PersonalDialogScreenView::InitRelationsComponents(const ShortProfile& profile, int serviceType) {
  const bool advanced = serviceType == 1;
  if (_heartAnimationComponent) {
    // The progress record may be null, so the heart is initialised only inside this condition,
    // which is what permits the dereference below.
    const bool shown = advanced && profile.datingGoalsProgress;
    _heartAnimationComponent->sceneObject()->SetActive(shown);
    if (shown) _heartAnimationComponent->Init(*profile.datingGoalsProgress);
  }
  if (!_relationProgressView) return;
  // No relation gives null, and the view then keeps its old content but is hidden at the end. With
  // a relation and serviceType 0 it is filled yet stays hidden.
  auto relation = Relations::UserRelationProgressViewModel::FromProfile(profile);
  if (relation) {
    auto self = weak<PersonalDialogScreenView>();
    _relationProgressView->Initialize(relation, [self](const Relations::UserRelationScrollItemView::Item& item, Relations::ButtonType type) {
      auto* v = self.get();
      if (auto* model = v ? v->_viewModel() : nullptr) model->OnRelationButtonPressed(item, type);
    });
  }
  _relationProgressView->sceneObject()->SetActive(relation && advanced);
}

// Refreshes only the relation parts and the dialog settings. Avatar, name and the running
// conversation are left alone, so a late profile does not restart the chat. Null settings are
// passed on as they are.
void PersonalDialogScreenView::InitRelations(int serviceType, const ShortProfile& profile) {
  InitRelationsComponents(profile, serviceType);
  InitDialogSettings(profile.personalDialogSettings.get());
}

void PersonalDialogScreenView::InitDialogSettings(const PersonalDialogSettings* settings) {
  if (_conversation) _conversation->InitDialogSettings(settings);
}

void PersonalDialogScreenView::UpdateDialogBgById(int32_t bgId) {
  if (_conversation) _conversation->UpdateDialogBgById(bgId);
}

// Without a voice driver the record panel is hidden even when `visible` is true, as nothing could
// serve it.
void PersonalDialogScreenView::InitVoiceMessageButton(bool visible) {
  if (auto* voice = voiceMessages()) voice->InitVoiceMessageButton(visible);
  else Shown(_micRecordPanel, false);
}

// Both buttons follow the same visibility; the disabled look applies to the image button alone.
void PersonalDialogScreenView::InitializeExtraButtons(bool visible, bool isImgButtonDisabled) {
  InitializeMessageImagesButton(visible, isImgButtonDisabled);
  InitVoiceMessageButton(visible);
}

// Shows the padawan quests only with an enabled masters controller and a known partner. Otherwise
// the panel, its stub and the let-go button are all hidden, so nothing stays from an earlier
// partner.
void PersonalDialogScreenView::InitializeMastersPanel() {
  auto* model = _viewModel();
  MastersController* masters = model && model->app() ? model->app()->mastersController : nullptr;
  const auto shown = partner();
  if (!masters || !masters->isEnabled() || !shown) {
    if (_mastersPanel) _mastersPanel->SetActive(false);
    Shown(_mastersPanelStub, false);
    Shown(_removeFromPadawanButton ? _removeFromPadawanButton->sceneObject() : nullptr, false);
    return;
  }
  if (_mastersPanel) {
    auto self = weak<PersonalDialogScreenView>();
    // `model` needs no further test here: `masters` was reached through it, so a null model has
    // already returned above. The quest context may still be null for a player who is no master.
    _mastersPanel->Initialize(
        model->GetMastersDailyTaskContext(),
        [self](const std::shared_ptr<DailyTask>& task) {
          if (auto* v = self.get()) v->OnSelectCurrentTask(task);
        },
        [self](const std::shared_ptr<DailyTask>& task) {
          if (auto* v = self.get()) v->OnAcceptTask(task);
        },
        shown->userId);
  }
  // Must follow the panel's Initialize, because the check reads the panel's items to decide on the
  // let-go button.
  CheckAllEndedQuestsPadawans();
}

// Decides on the stub and the let-go button. If the finished list holds 5 and 9, partner 9 gets
// both; partner 7 with two quests in the panel gets only the button; partner 7 with none gets
// neither.
void PersonalDialogScreenView::CheckAllEndedQuestsPadawans() {
  const auto shown = partner();
  auto* model = _viewModel();
  MastersController* masters = model && model->app() ? model->app()->mastersController : nullptr;
  auto config = masters && masters->isEnabled() ? masters->config() : nullptr;
  bool ended = false;
  if (config && config->isAllQuestEndedUsers && shown)
    ended = std::find(config->isAllQuestEndedUsers->begin(), config->isAllQuestEndedUsers->end(), shown->userId) !=
            config->isAllQuestEndedUsers->end();
  Shown(_mastersPanelStub, ended);
  // A master may let go of a padawan whose quests show here or who has finished them all.
  const bool padawan = ended || (_mastersPanel && !_mastersPanel->items().empty());
  Shown(_removeFromPadawanButton ? _removeFromPadawanButton->sceneObject() : nullptr, padawan);
}

bool PersonalDialogScreenView::mastersPanelStubShown() const { return MessagesViews::IsShown(_mastersPanelStub); }

// Quests of other padawans and repeats of a known quest are dropped. After an addition the check
// runs again, since a panel that was empty now has an item and the let-go button must appear.
void PersonalDialogScreenView::OnQuestAdded(const std::shared_ptr<DailyTask>& task, bool isFirstUniqueQuest) {
  const auto shown = partner();
  if (!_mastersPanel || !task || !isFirstUniqueQuest || !shown || PadawanIdOf(*task) != shown->userId) return;
  _mastersPanel->AddQuest(task);
  CheckAllEndedQuestsPadawans();
}

void PersonalDialogScreenView::OnSelectCurrentTask(const std::shared_ptr<DailyTask>& task) {
  const auto shown = partner();
  if (!task) return;
  // The target opener takes a full Profile, so a temporary one is built from the partner's
  // read-only data. It is destroyed when this method returns, so the raw pointer is valid only
  // during the call; with no partner it is null.
  std::unique_ptr<Profile> profile = shown ? std::make_unique<Profile>(*shown->readOnly()) : nullptr;
  DailyTaskTargetsUi::OpenTargetUi(*task, profile.get());
}

void PersonalDialogScreenView::OnAcceptTask(const std::shared_ptr<DailyTask>& task) {
  if (auto* model = _viewModel()) model->AcceptTask(task);
}

void PersonalDialogScreenView::OnRemoveFromPadawanButtonPressed() {
  auto* model = _viewModel();
  if (!model) return;
  StartRequest(_removeFromPadawanButton, [model](UI::ProgressStatePtr state) { return model->RemoveFromPadawan(std::move(state)); });
}

std::shared_ptr<ShortProfile> PersonalDialogScreenView::partner() const {
  auto* model = _viewModel();
  return model ? model->partner() : nullptr;
}

// Handles a tap on the disabled image button by opening the screen its id points to. The statistic
// goes out before the switch, so unknown ids are reported as well, and then logged as errors.
void PersonalDialogScreenView::OnDisabledButtonPressed(int buttonId) {
  Statistic::Send("img_btn_hint_click", std::to_string(buttonId), "");
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  switch (buttonId) {
    case BUTTON_RELATIONS:
      if (ui) ui->ShowScreenNamed("AdvancedRelationsScreen", {});
      return;
    case BUTTON_VIP:
      // Passes the partner's level id less one: 3 becomes 2, and 0 becomes -1, the same value as
      // when there is no partner.
      if (ui) ui->ShowVipSystemScreen(partner() ? partner()->vipSystemLevelId - 1 : -1);
      return;
    case BUTTON_LEAGUES: {
      LeaguesScreenShowParameters params;
      if (GameConfig::hasInstance())
        for (const auto& league : GameConfig::instance()->leaguesConfig) params.leagueIdAutoScroll = std::max(params.leagueIdAutoScroll, league.leagueId);
      if (ui) ui->ShowScreenNamed("LeaguesScreen", params);
      return;
    }
    default:
      Logg::LogError("[PersonalDialogScreenView] Unable to handle button with id: " + std::to_string(buttonId));
  }
}

void PersonalDialogScreenView::UpdateRelationProgress(const Network::Events::RelationProgressChanged& change, int serviceType) {
  if (serviceType != 1 || !_heartAnimationComponent) return;
  // The heart may have been hidden by InitRelationsComponents when the profile had no progress, so
  // it is switched on before the change is played.
  _heartAnimationComponent->sceneObject()->SetActive(true);
  _heartAnimationComponent->UpdateProgress(change, nullptr);
}

// The counterpart for a relation that has just begun: there is no change record to play, so the
// heart shows its progress as it is.
void PersonalDialogScreenView::AddRelation(int serviceType) {
  if (serviceType != 1 || !_heartAnimationComponent) return;
  _heartAnimationComponent->sceneObject()->SetActive(true);
  _heartAnimationComponent->ShowProgress(nullptr);
}

void PersonalDialogScreenView::ShowDatingRoutesQuestHint() {
  // The greeting is put into the input even when the popup or its icon is missing; only the
  // pointer to it is then left out.
  if (auto* input = inputField()) input->SetText(Text("ostrel_dating_routes_personal_msg_hint_autotext", "Hi! What's up?"));
  auto* popup = _datingRoutesHint ? _datingRoutesHint->FindComponent<Widgets::PopupColorWithText>() : nullptr;
  if (!popup || !_hintIcon) return;
  // The popup is placed by the icon's rectangle on the screen, so the icon has to be laid out by
  // now.
  popup->Show(Utils::Extensions::GetScreenRect(engine::RectTransform::Of(_hintIcon.get())),
              engine::Markup::Plain(Text("ostrel_dating_routes_personal_msg_hint_3", "Just one click left until a pleasant acquaintance")),
              Widgets::PopupColor::black, false, nullptr);
}

bool PersonalDialogScreenView::datingRoutesHintShown() const { return MessagesViews::IsShown(_datingRoutesHint); }

void PersonalDialogScreenView::SetDialogBadge(const std::string& text) {
  if (_dialogBadgeView) _dialogBadgeView->Initialize(text);
}

// `isActive` speaks of the block button; the unblock button gets the opposite, so just one of the
// two is offered at a time.
void PersonalDialogScreenView::ShowBlockUserButtons(bool isActive) {
  Shown(_blockUserBtnObj, isActive);
  Shown(_unblockUserBtnObj, !isActive);
}

void PersonalDialogScreenView::SetDialogsStubActive(bool isActive) {
  if (_conversation) _conversation->SetDialogsStubActive(isActive);
}

void PersonalDialogScreenView::InitCachedMessages(const std::vector<Message>& messages) {
  if (_conversation) _conversation->InitCachedMessages(messages);
}

void PersonalDialogScreenView::ShowFirstPage(const std::vector<Message>& cached) { InitCachedMessages(cached); }

PersonalDialogMessageList::Element PersonalDialogScreenView::AddNewMessages(const std::vector<Message>& messages,
                                                                            bool isCheckPrepend) {
  // Null without a conversation, so callers have to expect an element that points to nothing.
  return _conversation ? _conversation->AddNewMessages(messages, isCheckPrepend) : nullptr;
}

void PersonalDialogScreenView::AddUploadedMessages(const std::vector<Message>& messages) {
  if (_conversation) _conversation->AddUploadedMessages(messages);
}

void PersonalDialogScreenView::MarkIncorrectMessage(const PersonalDialogMessageList::Element& element, bool isImage) {
  if (_conversation) _conversation->MarkIncorrectMessage(element, isImage);
}

void PersonalDialogScreenView::OnSendPressedFromInput(const std::string& msg) {
  // An empty message leaves before the flag is cleared. After a start message, an empty press
  // changes nothing, the next "Hi" goes out as an invite, and the one after it as an ordinary
  // message.
  if (!_conversation || msg.empty()) return;
  _conversation->OnSendPressedFromInput(msg, _isInviteMessage);
  _isInviteMessage = false;
}

ChatImageButton* PersonalDialogScreenView::imageButton() const {
  return _conversation ? _conversation->imageButton() : nullptr;
}

void PersonalDialogScreenView::InitializeMessageImagesButton(bool visible, bool isShowDisabled) {
  if (_conversation) _conversation->InitializeMessageImagesButton(visible, isShowDisabled);
}

void PersonalDialogScreenView::SendMessageImage(const Network::FileVorl& image) {
  if (_conversation) _conversation->SendMessageImage(image);
}

bool PersonalDialogScreenView::menuShown() const { return _conversation && _conversation->settingsDropdownActive(); }
bool PersonalDialogScreenView::errorMenuShown() const { return _conversation && _conversation->errorMenuShown(); }

// Toggles from the conversation's own state, not a copy kept here, so it stays right when the menu
// was closed by another path such as OnHide or InitProfile.
void PersonalDialogScreenView::OnMoreButtonPressed() { SetSettingsDropdownActive(!menuShown()); }

void PersonalDialogScreenView::SetSettingsDropdownActive(bool isActive) {
  if (_conversation) _conversation->SetSettingsDropdownActive(isActive);
}

void PersonalDialogScreenView::OnShowKeyboardPressed() {
  if (_conversation) _conversation->OnShowKeyboardPressed();
}

void PersonalDialogScreenView::OnHideButtonPressed() {
  if (_conversation) _conversation->OnHideButtonPressed();
}

void PersonalDialogScreenView::CheckTutorial() {
  if (_conversation) _conversation->CheckTutorial();
}

void PersonalDialogScreenView::SubscribeOnScrollerEvents() {
  if (_conversation) _conversation->SubscribeOnScrollerEvents();
}

void PersonalDialogScreenView::UnsubscribeFromScrollerEvents() {
  if (_conversation) _conversation->UnsubscribeFromScrollerEvents();
}

void PersonalDialogScreenView::OnClearStoryButtonPressed() {
  auto* model = _viewModel();
  if (!model) return;
  // StartRequest ties the request to its button and supplies the progress state; going back after
  // clearing is the model's part, not the view's.
  StartRequest(_clearStoryButton, [model](UI::ProgressStatePtr state) { return model->ClearStory(std::move(state)); });
}

// The buttons swap right after the model call without waiting for an outcome, because
// AddInBlacklist returns nothing. They swap even when there is no model.
void PersonalDialogScreenView::OnBlacklistAddButtonPressed() {
  RunOnce(_blockUserButton, [this] {
    if (auto* model = _viewModel()) model->AddInBlacklist();
    ShowBlockUserButtons(false);
  });
}

// Mirrors the blocking press: `true` brings the block button back. The avatar is not touched here;
// InitProfile is what loads or resets it.
void PersonalDialogScreenView::OnBlacklistRemoveButtonPressed() {
  RunOnce(_unblockUserButton, [this] {
    if (auto* model = _viewModel()) model->RemoveFromBlacklist();
    ShowBlockUserButtons(true);
  });
}

void PersonalDialogScreenView::OnRetryButtonPressed() {
  if (_conversation) _conversation->OnRetryButtonPressed();
}

void PersonalDialogScreenView::OnDeleteButtonPressed() {
  if (_conversation) _conversation->OnDeleteButtonPressed();
}

// Leaving is left to the model, so the view hides nothing itself; its clean-up happens in OnHide.
void PersonalDialogScreenView::OnBackButtonPressed() {
  if (auto* model = _viewModel()) model->Back();
}

}  // namespace Vorl
