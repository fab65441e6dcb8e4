#include "social/messages/PersonalDialogScreenView.h"

#include "analytics/Statistic.h"
#include "app/shell/LocalizationData.h"
#include "core/utils/images/PhotoUtils.h"
#include "data/config/GameConfig.h"
#include "data/config/MessengerConfigRecords.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "social/messages/MessagesController.h"
#include "social/messages/MessagesViewHelpers.h"
#include "social/messages/PersonalDialogScreen.h"
#include "social/messages/MicRecordPanel.h"
#include "room/extras/ShakeButton.h"
#include "app/Game.h"
#include "room/extras/ModerationController.h"
#include "social/messages/ChatImageButton.h"
#include "social/messages/ChatImageController.h"
#include "social/messages/MessageStickersPanel.h"
#include "app/shell/PlayerPrefsKeys.h"
#include "engine/device/Preferences.h"
#include "room/extras/MessageStickersController.h"
#include "social/messages/VoiceMessagesDriver.h"
#include "ui/facade/VorlUI.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl {

using MessagesViews::Shown;
using MessagesViews::Text;

std::any PersonalDialogScreenView::GallerySample() {
  auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  if (!stats) stats = engine::SceneObject::Create("PlayerStats")->MakeComponent<PlayerStats>();
  auto partner = std::make_shared<ShortProfile>();
  partner->userId = 9101;
  partner->firstName = "Mia";
  partner->age = 24;
  partner->isOnline = true;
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
  Message gift = MessageHelper::CreateMessageByType(MessageType::personalDialogGiftMessage, "", true, 0);
  gift.time = day + 3600 * 10;
  auto pack = std::make_shared<PersonalMessageGiftPack>();
  pack->user = partner;
  gift.SetGiftData(pack);
  messages.push_back(gift);
  stats->dialogsContent().AddMessagesInDialogById(partner->userId, messages, false, true);
  PersonalDialogScreen::ScreenParams params;
  params.profile = partner;
  return params;
}

PersonalDialogScreenView::PersonalDialogScreenView() = default;
PersonalDialogScreenView::~PersonalDialogScreenView() = default;

ShakeButton* PersonalDialogScreenView::shakeButton() const {
  return _shakeButton ? _shakeButton->FindComponent<ShakeButton>() : nullptr;
}

MicRecordPanel* PersonalDialogScreenView::micRecordPanel() const {
  return _micRecordPanel ? _micRecordPanel->FindComponent<MicRecordPanel>() : nullptr;
}

VoiceMessageHint* PersonalDialogScreenView::voiceMessageHint() const {
  return _voiceMessageHint ? _voiceMessageHint->FindComponent<VoiceMessageHint>() : nullptr;
}

MessageStickersPanel* PersonalDialogScreenView::stickersPanel() const {
  return _messageStickersPanel ? _messageStickersPanel->FindComponent<MessageStickersPanel>() : nullptr;
}

void PersonalDialogScreenView::OnStickersButtonPressed() {
  auto* panel = stickersPanel();
  if (panel && panel->sceneObject()->isActive())
    CloseStickersPanel();
  else
    OpenStickersPanel();
}

void PersonalDialogScreenView::OpenStickersPanel() {
  auto* panel = stickersPanel();
  if (!panel) return;
  auto* model = _viewModel();
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (model) panel->SetupDependencies(model->stickerCatalogue(), config ? &config->leaguesConfig : nullptr, model->gameLifetime());
  _emojiCaret = _inputField ? _inputField->caretPosition() : 0;
  engine::Preferences::SetInt(PlayerPrefsKeys::messageStickersNewShownActive, 0);
  panel->Show();
  auto self = weak<PersonalDialogScreenView>();
  panel->Initialize(
      [self](int32_t stickerId) { if (auto* v = self.get()) v->StartSend("sticker", stickerId, nullptr, false); },
      [self] { if (auto* v = self.get()) v->CloseStickersPanel(); }, true,
      [self](const std::string& emoji) { if (auto* v = self.get()) v->OnEmojiPressed(emoji); });
}

void PersonalDialogScreenView::CloseStickersPanel() {
  if (auto* panel = stickersPanel()) panel->Hide();
}

void PersonalDialogScreenView::OnEmojiPressed(const std::string& emoji) {
  if (!_inputField) return;
  std::string text = _inputField->text();
  // The caret counts characters; the text is UTF-8.
  size_t at = 0;
  for (int chars = 0; at < text.size() && chars < _emojiCaret; ++chars) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  }
  text.insert(at, emoji);
  _inputField->SetText(text);
  int added = 0;
  for (unsigned char c : emoji)
    if ((c & 0xC0) != 0x80) ++added;
  _emojiCaret += added;
  _inputField->SetCaretPosition(_emojiCaret);
}

void PersonalDialogScreenView::OnInitialized() {
  auto* scroller = _verticalScroller ? _verticalScroller->FindComponent<Widgets::VerticalScrollerOsaAdapter>() : nullptr;
  auto self = weak<PersonalDialogScreenView>();
  PersonalDialogListHandlers handlers;
  handlers.onErrorPressed = [self](const std::shared_ptr<PersonalDialogMyMessageData>& e) {
    if (auto* v = self.get()) v->OnErrorPressed(e);
  };
  handlers.onLinkPressed = [self](const std::shared_ptr<PersonalDialogLinkMessageData>& e) {
    if (auto* v = self.get()) v->OnLinkMessagePressed(e);
  };
  handlers.onWeddingPressed = handlers.onLinkPressed;
  handlers.onClanInviteAccepted = [](uint32_t, const ClanShortInfo&, const ClanShortInfo&) {};
  handlers.onClanInviteRejected = [](uint32_t, int32_t) {};
  handlers.onStickerPressed = [self](const std::shared_ptr<MessageStickerMessageData>& sticker) {
    auto* v = self.get();
    auto* model = v ? v->_viewModel() : nullptr;
    if (!v || !sticker) return;
    v->OpenStickersPanel();
    auto* catalogue = model ? model->stickerCatalogue() : nullptr;
    if (auto* panel = v->stickersPanel(); panel && catalogue) panel->ScrollToCategory(catalogue->GetPackIdByStickerId(sticker->stickerId));
  };
  handlers.onVoicePressed = [self](bool mine, const std::shared_ptr<AttachmentVoice>& a, VoiceMessageViewState state) {
    if (auto* v = self.get(); v && v->_voice) v->_voice->OnVoicePressed(mine, a, state);
  };
  handlers.voiceFileState = [self](const std::string& guid, uint64_t ts) {
    auto* v = self.get();
    return v && v->_voice ? v->_voice->FileState(guid, ts) : VoiceFileState::AvailableForDownload;
  };
  _list = std::make_unique<PersonalDialogMessageList>(scroller, std::move(handlers));
  if (auto* panel = micRecordPanel()) {
    panel->BindRecordPanel(_recordPanel);
    // While the finger records, the input bar gives its room to the recording's overlay.
    panel->_disableOnActivate = {_inputField ? _inputField->sceneObject() : nullptr,
                                 _imageButton.get()};
    std::erase(panel->_disableOnActivate, nullptr);
  }
  auto* model = _viewModel();
  _voice = std::make_unique<VoiceMessagesDriver>(model ? model->voiceServices() : VoiceServices{}, micRecordPanel(),
                                                 voiceMessageHint(), _list.get(), PersonalDialogScreen::FROM_PLC);
  if (scroller)
    _topToken = scroller->onTopReached.Add([self] {
      auto* v = self.get();
      if (v && v->_viewModel()) v->_viewModel()->LoadHistoryMessages();
    });
  Shown(_dialogDropdown, false);
  Shown(_errorMenu, false);
}

void PersonalDialogScreenView::OnHide() {
  CloseStickersPanel();
  if (_voice) _voice->Stop();
  Shown(_dialogDropdown, false);
  Shown(_errorMenu, false);
}

void PersonalDialogScreenView::InitProfile(const ShortProfile& profile, bool isWard, bool isBlocked) {
  if (_avatar) {
    if (isBlocked) _avatar->Reset();
    else _avatar->LoadAvatar(profile.photo, false);
  }
  _name->SetText(profile.age >= 1 ? profile.firstName + ", " + std::to_string(profile.age) : profile.firstName);
  _status->SetText(profile.isOnline ? Text("online", "Online") : Text("offline", "Offline"));
  if (_list) _list->SetConversation(profile.userId, isWard);
  Shown(_dialogDropdown, false);
  Shown(_errorMenu, false);
  InitializeMessageImagesButton(true, false);
  if (_voice) _voice->Start(std::make_shared<ShortProfile>(profile));
}

void PersonalDialogScreenView::Initialize(const std::string& startMessage) {
  if (!startMessage.empty()) {
    _inputField->SetText(startMessage);
    _isInviteMessage = true;
  }
  SetDialogsStubActive(!_list || _list->messagesCount() == 0);
}

void PersonalDialogScreenView::SetDialogBadge(const std::string& text) {
  Shown(_badge, !text.empty());
  if (_badgeText) _badgeText->SetText(text);
}

void PersonalDialogScreenView::ShowBlockUserButtons(bool isActive) {
  Shown(_blockUserBtnObj, isActive);
  Shown(_unblockUserBtnObj, !isActive);
}

void PersonalDialogScreenView::SetDialogsStubActive(bool isActive) { Shown(_dialogStub, isActive); }

void PersonalDialogScreenView::InitCachedMessages(const std::vector<Message>& messages) {
  if (!_list) return;
  _list->Clear();
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  auto messenger = config ? config->messengerConfig() : nullptr;
  const bool shown = _list->InitCachedMessages(messages, messenger && messenger->isShowComfortableMessage);
  SetDialogsStubActive(!shown);
}

void PersonalDialogScreenView::ShowFirstPage(const std::vector<Message>& cached) { InitCachedMessages(cached); }

PersonalDialogMessageList::Element PersonalDialogScreenView::AddNewMessages(const std::vector<Message>& messages,
                                                                            bool isCheckPrepend) {
  if (!_list) return nullptr;
  auto element = _list->AddNewMessages(messages, isCheckPrepend);
  SetDialogsStubActive(_list->messagesCount() == 0);
  return element;
}

void PersonalDialogScreenView::AddUploadedMessages(const std::vector<Message>& messages) {
  if (_list) _list->AddUploadedMessages(messages);
  SetDialogsStubActive(!_list || _list->messagesCount() == 0);
}

void PersonalDialogScreenView::MarkIncorrectMessage(const PersonalDialogMessageList::Element& element, bool isImage) {
  if (_list) _list->MarkIncorrectMessage(element, isImage);
}

void PersonalDialogScreenView::StartSend(std::string msg, int32_t stickerId, std::shared_ptr<Network::FileVorl> image,
                                         bool isInvite) {
  auto* model = _viewModel();
  if (!model) return;
  // Hosted by this view: a send that outlives the screen's scene ends with it.
  StartCoroutine(model->SendMessageInDialog(std::move(msg), stickerId, std::move(image), isInvite));
}

void PersonalDialogScreenView::OnSendPressedFromInput(const std::string& msg) {
  if (msg.empty()) return;
  Statistic::Send("personal_chat_send_message_click");
  StartSend(msg, 0, nullptr, _isInviteMessage);
  _inputField->SetText("");
  _isInviteMessage = false;
}

ChatImageButton* PersonalDialogScreenView::imageButton() const {
  return _imageButton.get() ? _imageButton->FindComponent<ChatImageButton>() : nullptr;
}

void PersonalDialogScreenView::InitializeMessageImagesButton(bool visible, bool isShowDisabled) {
  ChatImageButton* button = imageButton();
  if (!button) return;
  auto* model = _viewModel();
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  auto record = config ? config->chatImageConfig() : nullptr;
  const bool forEveryone = config && config->chatImageEnabled() && record;
  const bool canUploadImage = model && model->partnerCanUploadImage() && record;
  const bool isNeedShowHint = record && record->isLeagueHintEnabled;
  if (!visible || !model || (!forEveryone && !canUploadImage && !isShowDisabled)) {
    Shown(_imageButton.get(), false);
    return;
  }
  Shown(_imageButton.get(), true);
  if (Game* game = model->game())
    button->SetupDependencies({game->chatImageController.get(), game->moderationController.get(), game->lifetime});
  auto self = weak<PersonalDialogScreenView>();
  auto send = [self](const Network::FileVorl& file) {
    if (auto* v = self.get()) v->SendMessageImage(file);
  };
  if (forEveryone || canUploadImage) {
    button->Init(send, canUploadImage, isNeedShowHint, nullptr);
    return;
  }
  // The partner cannot receive pictures yet: the button explains what the relation still lacks.
  button->Init(send, false, true, nullptr);
  button->SetDisabledState(true, false);
}

void PersonalDialogScreenView::SendMessageImage(const Network::FileVorl& image) {
  if (!image.hasData()) return;
  if (_list) _list->ShowSendImageTechMessage(false);
  SetDialogsStubActive(false);
  StartSend("image", 0, std::make_shared<Network::FileVorl>(image), false);
}

bool PersonalDialogScreenView::menuShown() const { return MessagesViews::IsShown(_dialogDropdown); }
bool PersonalDialogScreenView::errorMenuShown() const { return MessagesViews::IsShown(_errorMenu); }

void PersonalDialogScreenView::OnMoreButtonPressed() { Shown(_dialogDropdown, !menuShown()); }

void PersonalDialogScreenView::OnClearStoryButtonPressed() {
  auto* model = _viewModel();
  if (!model) return;
  StartRequest(_clearStoryButton, [model](UI::ProgressStatePtr state) { return model->ClearStory(std::move(state)); });
}

void PersonalDialogScreenView::OnBlacklistAddButtonPressed() {
  RunOnce(_blockUserButton, [this] {
    if (auto* model = _viewModel()) model->AddInBlacklist();
    ShowBlockUserButtons(false);
  });
}

void PersonalDialogScreenView::OnBlacklistRemoveButtonPressed() {
  RunOnce(_unblockUserButton, [this] {
    if (auto* model = _viewModel()) model->RemoveFromBlacklist();
    ShowBlockUserButtons(true);
  });
}

void PersonalDialogScreenView::OnErrorPressed(const std::shared_ptr<PersonalDialogMyMessageData>& element) {
  _currentErrorData = element;
  Shown(_errorMenu, element != nullptr);
}

void PersonalDialogScreenView::OnRetryButtonPressed() {
  Statistic::Send("chat_popup_menu_button_click", "retry", "private");
  auto failed = _currentErrorData;
  OnDeleteButtonPressed();
  if (failed) StartSend(failed->message, 0, nullptr, false);
}

void PersonalDialogScreenView::OnDeleteButtonPressed() {
  Shown(_errorMenu, false);
  if (_list && _currentErrorData) _list->DeleteElement(_currentErrorData);
  _currentErrorData = nullptr;
  SetDialogsStubActive(!_list || _list->messagesCount() == 0);
}

void PersonalDialogScreenView::OnLinkMessagePressed(const std::shared_ptr<PersonalDialogLinkMessageData>& element) {
  Statistic::Send("click_button", "linkMessage", "PersonalDialogScreen");
  auto* model = _viewModel();
  if (!model || !element || !element->linkData) return;
  if (element->linkData->internalLink != InternalLinkType::Nothing) model->OpenInternalLink(element->linkData->internalLink, {});
  else if (!element->linkData->uri.empty()) model->OpenLinkDataUrl(element->linkData->uri);
}

void PersonalDialogScreenView::OnBackButtonPressed() {
  if (auto* model = _viewModel()) model->Back();
}

}  // namespace Vorl
