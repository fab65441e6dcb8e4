#include "social/messages/PersonalDialogWidgets.h"

#include <chrono>

#include "app/shell/LocalizationData.h"
#include "core/utils/text/ExtensionsDates.h"
#include "engine/ui/Prefab.h"
#include "social/messages/MessagesViewHelpers.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

using MessagesViews::Shown;
using MessagesViews::Text;

using Widgets::BindPart;

namespace {
std::string ClockText(uint64_t unixSeconds) {
  return Utils::Extensions::ConvertDateToFormat(unixSeconds, Utils::Extensions::DateFormats::minutesHours);
}
uint64_t NowUnix() {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}
// A part of a row that has an own and a partner's half: the half shown, else the row.
template <class T>
void BindSided(T*& field, engine::SceneObject* half, engine::SceneObject* root, const char* name) {
  field = nullptr;
  BindPart(field, half ? half : root, name);
}
}  // namespace

void PersonalDialogRowWidget::OnCreated() {
  ChatMessageWidgetBase::OnCreated();
  auto* root = sceneObject();
  BindPart(_mine, root, "_mine");
  BindPart(_yours, root, "_yours");
  BindPart(_messageTxt, root, "_messageTxt");
  BindPart(_dateTxt, root, "_dateTxt");
  BindPart(_msgButton, root, "_msgButton");
  if (_msgButton)
    _msgButton->onClick.AddListener([self = weak<PersonalDialogRowWidget>()] {
      if (auto* w = self.get()) w->OnTap();
    });
}

void PersonalDialogRowWidget::ShowSide(bool mine) {
  if (!_mine || !_yours) return;
  Shown(_mine, mine);
  Shown(_yours, !mine);
  engine::SceneObject* half = mine ? _mine : _yours;
  BindSided(_messageTxt, half, sceneObject(), "_messageTxt");
  BindSided(_dateTxt, half, sceneObject(), "_dateTxt");
}

void PersonalDialogRowWidget::SetTexts(const std::string& text, uint64_t time) {
  if (_messageTxt) _messageTxt->SetText(text);
  if (_dateTxt) _dateTxt->SetText(ClockText(time));
}

void PersonalDialogMyMessageWidget::OnCreated() {
  PersonalDialogRowWidget::OnCreated();
  BindPart(_errorMark, sceneObject(), "_errorMark");
}

void PersonalDialogMyMessageWidget::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  _data = data;
  auto* mine = dynamic_cast<PersonalDialogMyMessageData*>(data.get());
  if (!mine) return;
  SetTexts(mine->message, mine->time);
  Shown(_errorMark, mine->isError);
}

bool PersonalDialogMyMessageWidget::showsError() const { return MessagesViews::IsShown(_errorMark); }

void PersonalDialogMyMessageWidget::OnTap() {
  auto mine = std::dynamic_pointer_cast<PersonalDialogMyMessageData>(_data);
  if (mine && mine->isError && mine->onErrorPressed) mine->onErrorPressed(mine);
}

void PersonalDialogYourMessageWidget::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  _data = data;
  auto* yours = dynamic_cast<PersonalDialogYourMessageData*>(data.get());
  if (!yours) return;
  const bool translated = yours->translationStatus == MessageTranslationStatus::TranslatedSilently ||
                          (yours->translationStatus == MessageTranslationStatus::Translated && !yours->translatedText.empty());
  SetTexts(translated ? yours->translatedText : yours->message, yours->time);
}

void PersonalDialogGiftMessageView::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  _data = data;
  auto* gift = dynamic_cast<PersonalDialogGiftMessageData*>(data.get());
  if (!gift) return;
  std::string text = Text("ostrel_message_gift_last_personal_message", "New gift form {user}!");
  const std::string giver = gift->giftPack && gift->giftPack->user ? gift->giftPack->user->firstName : "";
  if (auto at = text.find("{user}"); at != std::string::npos) text.replace(at, 6, giver);
  SetTexts(text, gift->time);
}

void PersonalDialogSystemTextView::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  _data = data;
  if (auto* system = dynamic_cast<PersonalDialogMessageData*>(data.get())) SetTexts(system->message, system->time);
}

void PersonalDialogLinkMessageWidget::OnCreated() {
  PersonalDialogRowWidget::OnCreated();
  BindPart(_buttonText, sceneObject(), "_buttonText");
}

void PersonalDialogLinkMessageWidget::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  _data = data;
  auto* link = dynamic_cast<PersonalDialogLinkMessageData*>(data.get());
  if (!link) return;
  SetTexts(link->message, link->time);
  if (_msgButton) Shown(_msgButton->sceneObject(), link->linkData != nullptr);
  if (_buttonText) _buttonText->SetText(link->linkData ? link->linkData->buttonText : "");
}

void PersonalDialogLinkMessageWidget::OnTap() {
  auto link = std::dynamic_pointer_cast<PersonalDialogLinkMessageData>(_data);
  if (link && link->onMsgPressed) link->onMsgPressed(link);
}

void PersonalDialogImageMessageWidget::OnCreated() {
  PersonalDialogRowWidget::OnCreated();
  engine::SceneObject* mine = nullptr;
  engine::SceneObject* yours = nullptr;
  BindPart(mine, sceneObject(), "_myImage");
  BindPart(yours, sceneObject(), "_yourImage");
  if (mine) _myImage = mine->FindComponent<::RemoteRawImage>();
  if (yours) _yourImage = yours->FindComponent<::RemoteRawImage>();
}

void PersonalDialogImageMessageWidget::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  _data = data;
  auto* image = dynamic_cast<PersonalDialogImageMessageData*>(data.get());
  if (!image || !image->attachment || !image->attachment->image) return;
  ShowSide(image->isMyMessage);
  SetTexts("", image->time);
  ::RemoteRawImage* shown = image->isMyMessage ? _myImage : _yourImage;
  if (shown) shown->Load(image->attachment->image->urlPreview, 0.3f);
}

void PersonalDialogImageMessageWidget::OnTap() {
  auto image = std::dynamic_pointer_cast<PersonalDialogImageMessageData>(_data);
  if (image && image->attachment && image->attachment->image && image->onImagePressed)
    image->onImagePressed(image->attachment->image->urlFull, image->userId);
}

void PersonalDialogImageTechWidget::OnCreated() {
  ChatMessageWidgetBase::OnCreated();
  BindPart(_uploadText, sceneObject(), "_uploadText");
  BindPart(_errorText, sceneObject(), "_errorText");
}

void PersonalDialogImageTechWidget::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  auto* tech = dynamic_cast<PersonalDialogImageMessageTechData*>(data.get());
  if (!tech) return;
  Shown(_uploadText, !tech->isError);
  Shown(_errorText, tech->isError);
}

void VoiceMessageView::OnCreated() {
  PersonalDialogRowWidget::OnCreated();
  BindPart(_stateIcon, sceneObject(), "_stateIcon");
}

void VoiceMessageView::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  _data = data;
  auto* voice = dynamic_cast<PersonalDialogVoiceMessageData*>(data.get());
  if (!voice || !voice->attachment) return;
  ShowSide(voice->isMyMessage);
  const int seconds = static_cast<int>(voice->attachment->duration + 0.5f);
  char length[16];
  std::snprintf(length, sizeof length, "%d:%02d", seconds / 60, seconds % 60);
  SetTexts(length, voice->time);
  if (!_stateIcon) return;
  switch (voice->viewState) {
    case VoiceMessageViewState::Playing:
    case VoiceMessageViewState::Resumed: _stateIcon->SetText("⏸"); break;
    case VoiceMessageViewState::SendError:
    case VoiceMessageViewState::DownloadError: _stateIcon->SetText("⚠️"); break;
    case VoiceMessageViewState::Downloading:
    case VoiceMessageViewState::Sending: _stateIcon->SetText("⏳"); break;
    default: _stateIcon->SetText("▶"); break;
  }
}

std::string VoiceMessageView::GetVoiceRecordId() const {
  auto* voice = dynamic_cast<PersonalDialogVoiceMessageData*>(_data.get());
  return voice && voice->attachment ? voice->attachment->voiceGuid : "";
}

void VoiceMessageView::OnTap() {
  auto voice = std::dynamic_pointer_cast<PersonalDialogVoiceMessageData>(_data);
  if (voice && voice->onVoicePressed) voice->onVoicePressed(voice->isMyMessage, voice->attachment, voice->viewState);
}

void MessageStickerMessageWidget::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  _data = data;
  auto* sticker = dynamic_cast<MessageStickerMessageData*>(data.get());
  if (!sticker) return;
  ShowSide(sticker->isMyMessage);
  SetTexts("🧸", sticker->time);
}

void MessageStickerMessageWidget::OnTap() {
  auto sticker = std::dynamic_pointer_cast<MessageStickerMessageData>(_data);
  if (sticker && sticker->onStickerPressed) sticker->onStickerPressed(sticker);
}

void ClanInviteMessageView::OnCreated() {
  PersonalDialogRowWidget::OnCreated();
  auto* root = sceneObject();
  BindPart(_clanName, root, "_clanName");
  BindPart(_membersAmount, root, "_membersAmount");
  BindPart(_expireText, root, "_expireText");
  BindPart(_expiredPanel, root, "_expiredPanel");
  BindPart(_acceptButton, root, "_acceptButton");
  BindPart(_rejectButton, root, "_rejectButton");
  auto self = weak<ClanInviteMessageView>();
  if (_acceptButton) _acceptButton->onClick.AddListener([self] { if (auto* w = self.get()) w->OnAcceptInvitePressed(); });
  if (_rejectButton) _rejectButton->onClick.AddListener([self] { if (auto* w = self.get()) w->OnRejectInvitePressed(); });
}

void ClanInviteMessageView::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  _data = data;
  auto* invite = dynamic_cast<ClanInviteMessageData*>(data.get());
  if (!invite) return;
  SetTexts(invite->inviteText, 0);
  if (_dateTxt) _dateTxt->SetText("");
  if (_clanName) _clanName->SetText(invite->toClan.clanName);
  if (_membersAmount) _membersAmount->SetText(std::to_string(invite->toClan.membersAmount));
  InitButtons(invite->isExpired(NowUnix()), invite->state);
}

void ClanInviteMessageView::InitButtons(bool isExpired, InviteState state) {
  auto show = [](engine::Button* b, bool s) { if (b) Shown(b->sceneObject(), s); };
  if (state == InviteState::Accepted) {
    show(_acceptButton, false);
    show(_rejectButton, false);
    Shown(_expiredPanel, false);
    return;
  }
  const bool closed = state == InviteState::Rejected || isExpired;
  show(_acceptButton, !closed);
  show(_rejectButton, !closed);
  Shown(_expiredPanel, closed);
  if (_expireText)
    _expireText->SetText(state == InviteState::Rejected ? Text(LOC_KEY_REJECTED, "Rejected") : Text(LOC_KEY_EXPIRED, "Expired"));
}

void ClanInviteMessageView::OnAcceptInvitePressed() {
  auto invite = std::dynamic_pointer_cast<ClanInviteMessageData>(_data);
  if (!invite) return;
  if (_acceptButton) Shown(_acceptButton->sceneObject(), false);
  if (_rejectButton) Shown(_rejectButton->sceneObject(), false);
  if (invite->onJoinPressed) invite->onJoinPressed(invite->inviteId, invite->fromClan, invite->toClan);
}

void ClanInviteMessageView::OnRejectInvitePressed() {
  auto invite = std::dynamic_pointer_cast<ClanInviteMessageData>(_data);
  if (!invite) return;
  InitButtons(false, InviteState::Rejected);
  if (invite->onRejectPressed) invite->onRejectPressed(invite->messageId, invite->toClan.clanId);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kPersonalDialogWidgetsRegistered = [] {
  using namespace Vorl;
  engine::ComponentRegistry::Register<PersonalDialogMyMessageWidget>("PersonalDialogMyMessageWidget");
  engine::ComponentRegistry::Register<PersonalDialogYourMessageWidget>("PersonalDialogYourMessageWidget");
  engine::ComponentRegistry::Register<PersonalDialogGiftMessageView>("PersonalDialogGiftMessageView");
  engine::ComponentRegistry::Register<PersonalDialogInitialMessageView>("PersonalDialogInitialMessageView");
  engine::ComponentRegistry::Register<PersonalDialogWardInitialMessageView>("PersonalDialogWardInitialMessageView");
  engine::ComponentRegistry::Register<PersonalDialogSystemTextView>("PersonalDialogSystemTextView");
  engine::ComponentRegistry::Register<PersonalDialogLinkMessageWidget>("PersonalDialogLinkMessageWidget");
  engine::ComponentRegistry::Register<PersonalDialogWeddingMessageWidget>("PersonalDialogWeddingMessageWidget");
  engine::ComponentRegistry::Register<PersonalDialogImageMessageWidget>("PersonalDialogImageMessageWidget");
  engine::ComponentRegistry::Register<PersonalDialogImageTechWidget>("PersonalDialogImageTechWidget");
  engine::ComponentRegistry::Register<VoiceMessageView>("VoiceMessageView");
  engine::ComponentRegistry::Register<MessageStickerMessageWidget>("MessageStickerMessageWidget");
  engine::ComponentRegistry::Register<ClanInviteMessageView>("ClanInviteMessageView");
  return true;
}();
}  // namespace
