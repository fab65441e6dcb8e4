/*
 * Shows one partner's conversation in the room by passing most work to a
 * PersonalDialogConversation, which owns the list, input bar and voice driver. Initialize must
 * come first: it stores the model, binds the layout once and builds that conversation;
 * OnProfileInitialize then fills the header and starts the chat. Button handlers go the other way,
 * to the model or the conversation. Both pointers can be null, the model after ReleaseModel and
 * the conversation before Initialize or after destruction, so handlers check them and do nothing
 * or fall back to hiding or showing a part directly.
 */
#include "social/messages/RoomPersonalMessengerView.h"
#include "social/messages/DialogBadgeView.h"

#include "app/shell/LocalizationData.h"
#include "net/records/ShortProfile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/ShakeButton.h"
#include "social/messages/MessagesViewHelpers.h"
#include "social/messages/MicRecordPanel.h"
#include "social/messages/RoomPersonalMessengerModel.h"
#include "ui/framework/Spinners.h"
#include "ui/widgets/AdvancedInputPanel.h"
#include "ui/widgets/InputLayoutComponents.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

// These are the part types the header declares, apart from engine::Text. They are bound in this
// source because the headers with their full definitions are included here.
VORL_PART_BINDING(Vorl::Chat::AdvancedInputPanel);
VORL_PART_BINDING(Vorl::DialogBadgeView);
VORL_PART_BINDING(Vorl::UI::MobileKeyboardListener);
VORL_PART_BINDING(Vorl::Widgets::PlayerAvatar);

namespace Vorl {

using MessagesViews::Shown;
using MessagesViews::Text;

// Parts are bound at the first Initialize: the layout's children exist by then.
void RoomPersonalMessengerView::OnCreated() {}

// Runs its body once however often Initialize is called, so a later Initialize reuses the same
// conversation object and bound parts. Layout parts are optional, so a missing one reaches the
// conversation as null.
void RoomPersonalMessengerView::BindParts() {
  if (_bound) return;
  _bound = true;
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  auto self = weak<RoomPersonalMessengerView>();
  PersonalDialogConversationParts parts;
  // The layout part is a plain scene object; the conversation needs the list adapter component on
  // it. A missing object or a missing component both give null.
  parts.scroller = _verticalScroller ? _verticalScroller->FindComponent<Widgets::VerticalScrollerOsaAdapter>() : nullptr;
  parts.advancedInputPanel = _advancedInputPanel;
  parts.shakeButton = _shakeButton;
  parts.dialogDropdownAnimator = _dialogDropdownAnimator;
  parts.moreButtonImage = _moreButtonImage;
  parts.mobileKeyboardListener = _mobileKeyboardListener;
  parts.hideButton = _hideStickersButton;
  parts.dialogStub = _dialogStub;
  parts.stickerButtonAnimator = _stickerButtonAnimator;
  parts.messageStickerNewIcon = _messageStickerNewIcon;
  parts.imageButton = _imageButton;
  parts.micRecordPanel = _micRecordPanel;
  parts.recordPanel = _recordPanel;
  parts.voiceMessageHint = _voiceMsgHint;
  parts.stickersPanel = _messageStickersPanel;
  parts.background = _background;
  parts.stickersButton = _stickersButton ? _stickersButton->sceneObject() : nullptr;
  parts.hintWithText = _hintWithText;
  // The conversation gets a function that looks the model up on each call, not the pointer itself.
  // It therefore sees a model replaced by a later Initialize, and gets null after ReleaseModel or
  // once the view is gone.
  _conversation = std::make_unique<PersonalDialogConversation>(
      this, parts,
      [self]() -> PersonalDialogConversationModel* {
        auto* v = self.get();
        return v ? v->_viewModel : nullptr;
      },
      VoicePlaces{RoomPersonalMessengerModel::FROM_PLC, "RoomPersonalMessengerModel", "RoomPersonalMessengerView"});
  // Must follow the creation of the conversation, since closing the menu goes through it and does
  // nothing while it is null.
  SetSettingsDropdownActive(false);
}

void RoomPersonalMessengerView::OnDestroying() {
  // The body's voice driver follows services that outlive the room's scene.
  if (_conversation) _conversation->Stop();
  // Resetting leaves a null pointer, so a late call from the model or a button falls into the null
  // branches instead of reaching a destroyed conversation.
  _conversation.reset();
}

// Can be called again with another model: binding is skipped, but the model, the keyboard callback
// and the input handlers are set anew.
void RoomPersonalMessengerView::Initialize(RoomPersonalMessengerModel* model, std::function<void(float)> onNeedMoveMessenger) {
  _viewModel = model;
  BindParts();
  _onNeedMoveMessenger = std::move(onNeedMoveMessenger);
  if (_conversation) {
    _conversation->InitializeMessageStickers();
    InitializeMessageImagesButton(true);
    InitVoiceMessageButton(true);
    // The three handlers hold only a weak reference to the view, so the input panel neither keeps
    // it alive nor calls into it after destruction. The keyboard handler reads the stored callback
    // at call time and tolerates an empty one.
    _conversation->InitializeInputPanel(
        [self = weak<RoomPersonalMessengerView>()](const std::string& text) {
          if (auto* v = self.get()) v->OnSendPressedFromInput(text);
        },
        [self = weak<RoomPersonalMessengerView>()](bool visible) {
          if (auto* v = self.get()) v->InitializeExtraButtons(visible);
        },
        // The panel resizes itself by the keyboard.
        [self = weak<RoomPersonalMessengerView>()](float height) {
          if (auto* v = self.get(); v && v->_onNeedMoveMessenger) v->_onNeedMoveMessenger(height);
        });
  }
  // The empty-dialog stub shows when there is no list at all as well as when the list holds no
  // messages.
  SetDialogsStubActive(!_conversation || !_conversation->messageList() || _conversation->messageList()->messagesCount() == 0);
}

// Null until Initialize has built the conversation, and again after the view is destroyed.
engine::InputField* RoomPersonalMessengerView::inputField() const {
  return _conversation ? _conversation->inputField() : nullptr;
}

// Fills the header before starting the conversation, then restores the picture and voice buttons
// and applies the partner's background. A blocked partner's avatar is reset instead of loaded.
void RoomPersonalMessengerView::OnProfileInitialize(const ShortProfile& profile, int relationServiceType, bool isBlocked) {
  (void)relationServiceType;
  if (_avatar) {
    if (isBlocked) _avatar->Reset();
    else _avatar->LoadAvatar(profile.photo, false);
  }
  // An age below 1 counts as unknown and is left out: "Anna" with age 25 reads "Anna, 25", with
  // age 0 just "Anna".
  if (_name) _name->SetText(profile.age >= 1 ? profile.firstName + ", " + std::to_string(profile.age) : profile.firstName);
  Shown(_status, profile.isOnline);
  SetSettingsDropdownActive(false);
  // The conversation receives its own copy of the profile, so later changes to the caller's object
  // do not reach it through this pointer.
  if (_conversation) _conversation->StartConversation(std::make_shared<ShortProfile>(profile), false);
  InitializeMessageImagesButton(true);
  InitVoiceMessageButton(true);
  // A partner without personal dialog settings gets background id 0.
  UpdateDialogBgById(profile.personalDialogSettings ? profile.personalDialogSettings->bgId : 0);
}

// Recomputes the stub from the current message count; call it after changing the list by a route
// that does not refresh the stub itself.
void RoomPersonalMessengerView::CheckStubs() {
  auto* list = _conversation ? _conversation->messageList() : nullptr;
  SetDialogsStubActive(!list || list->messagesCount() == 0);
}

void RoomPersonalMessengerView::ClearScroller() {
  if (auto* list = _conversation ? _conversation->messageList() : nullptr) list->Clear();
}

// Gives the list its partner id and ward flag before handing over the cached messages. Without a
// model or partner the id is 0.
void RoomPersonalMessengerView::SetMessages(const std::vector<Message>& messages, bool isWard) {
  if (!_conversation) return;
  if (auto* list = _conversation->messageList()) {
    const ShortProfile* partner = _viewModel && _viewModel->partner() ? _viewModel->partner().get() : nullptr;
    list->SetConversation(partner ? partner->userId : 0, isWard);
  }
  _conversation->InitCachedMessages(messages);
}

void RoomPersonalMessengerView::AddUploadedMessages(const std::vector<Message>& messages) {
  if (_conversation) _conversation->AddUploadedMessages(messages);
}

// The returned element identifies the new row and is what MarkIncorrectMessage takes, so a caller
// that may need to mark a failure has to keep it. It is null when there is no conversation.
PersonalDialogMessageList::Element RoomPersonalMessengerView::AddNewMessage(const std::vector<Message>& messages) {
  return _conversation ? _conversation->AddNewMessages(messages, false) : nullptr;
}

void RoomPersonalMessengerView::MarkIncorrectMessage(const PersonalDialogMessageList::Element& row, bool isImage) {
  if (_conversation) _conversation->MarkIncorrectMessage(row, isImage);
}

void RoomPersonalMessengerView::InitializeMessageImagesButton(bool visible) {
  // No disabled form here: a partner who cannot receive pictures gets no button.
  if (_conversation) _conversation->InitializeMessageImagesButton(visible, false);
}

void RoomPersonalMessengerView::InitVoiceMessageButton(bool visible) {
  // Without a voice driver nothing could serve the button, so the record panel is hidden even when
  // visible is true.
  if (auto* voice = _conversation ? _conversation->voiceMessages() : nullptr) voice->InitVoiceMessageButton(visible);
  else Shown(_micRecordPanel, false);
}

void RoomPersonalMessengerView::InitializeExtraButtons(bool visible) {
  InitializeMessageImagesButton(visible);
  InitVoiceMessageButton(visible);
}

void RoomPersonalMessengerView::CheckTutorial() {
  if (_conversation) _conversation->CheckTutorial();
}

void RoomPersonalMessengerView::SubscribeOnScrollerEvents() {
  if (_conversation) _conversation->SubscribeOnScrollerEvents();
}

void RoomPersonalMessengerView::UnsubscribeFromScrollerEvents() {
  if (_conversation) _conversation->UnsubscribeFromScrollerEvents();
}

// The two buttons are always switched as opposites: true offers blocking, false offers unblocking.
void RoomPersonalMessengerView::ShowBlockUserButtons(bool isActive) {
  Shown(_blockUserBtnObj, isActive);
  Shown(_unblockUserBtnObj, !isActive);
}

// Reads the state back from the scene object; no separate flag records whether the partner is
// blocked.
bool RoomPersonalMessengerView::blockButtonShown() const { return MessagesViews::IsShown(_blockUserBtnObj); }

void RoomPersonalMessengerView::SetDialogBadge(const std::string& text) {
  if (_dialogBadgeView) _dialogBadgeView->Initialize(text);
}

void RoomPersonalMessengerView::SetDialogsStubActive(bool isActive) {
  if (_conversation) _conversation->SetDialogsStubActive(isActive);
  else Shown(_dialogStub, isActive);
}

void RoomPersonalMessengerView::UpdateDialogBgById(int32_t bgId) {
  if (_conversation) _conversation->UpdateDialogBgById(bgId);
  else Shown(_background, false);
}

// Reports only 1 or 0, taken from whether the background is shown; there are no values between.
float RoomPersonalMessengerView::currentBackgroundAlpha() const { return MessagesViews::IsShown(_background) ? 1.0f : 0.0f; }

// Stops the conversation but keeps the object, unlike OnDestroying, so the bound view can be used
// for the next profile.
void RoomPersonalMessengerView::OnHide() {
  if (_conversation) _conversation->Stop();
  SetSettingsDropdownActive(false);
}

// Looks the component up on each call, and returns null when either the part or the component is
// missing, so callers must check.
UI::LoadingSpinner* RoomPersonalMessengerView::spinner() const {
  return _spinner ? _spinner->FindComponent<UI::LoadingSpinner>() : nullptr;
}

ShakeButton* RoomPersonalMessengerView::shakeButton() const {
  return _shakeButton ? _shakeButton->FindComponent<ShakeButton>() : nullptr;
}

void RoomPersonalMessengerView::SetActive(bool isActive) { sceneObject()->SetActive(isActive); }

void RoomPersonalMessengerView::HideStickers() {
  if (_conversation) _conversation->HideStickers();
}

bool RoomPersonalMessengerView::menuShown() const { return _conversation && _conversation->settingsDropdownActive(); }

void RoomPersonalMessengerView::OnBackButtonPressed() {
  if (_viewModel) _viewModel->Back();
}

// Toggles by the conversation's own dropdown state, so the menu stays in step even when something
// else closed it.
void RoomPersonalMessengerView::OnMoreButtonPressed() { SetSettingsDropdownActive(!menuShown()); }

void RoomPersonalMessengerView::SetSettingsDropdownActive(bool isActive) {
  if (_conversation) _conversation->SetSettingsDropdownActive(isActive);
}

void RoomPersonalMessengerView::OnHideButtonPressed() {
  if (_conversation) _conversation->OnHideButtonPressed();
}

void RoomPersonalMessengerView::OnShowKeyboardPressed() {
  if (_conversation) _conversation->OnShowKeyboardPressed();
}

// The menu closes before the model is asked, so it closes even when the model has been released.
// The clear-story and complain handlers keep the same order.
void RoomPersonalMessengerView::OnProfileButtonPressed() {
  SetSettingsDropdownActive(false);
  if (_viewModel) _viewModel->OpenProfile();
}

void RoomPersonalMessengerView::OnClearStoryButtonPressed() {
  SetSettingsDropdownActive(false);
  if (_viewModel) _viewModel->ClearStory();
}

// The buttons swap right after the request, without waiting for a result. With no model nothing is
// sent, so the buttons stay as they were. The menu is left open, unlike in the neighbouring
// handlers.
void RoomPersonalMessengerView::OnBlacklistAddButtonPressed() {
  if (!_viewModel) return;
  _viewModel->AddInBlacklist();
  ShowBlockUserButtons(false);
}

// Mirrors the add handler: the block button comes back as soon as the removal has been requested.
void RoomPersonalMessengerView::OnBlacklistRemoveButtonPressed() {
  if (!_viewModel) return;
  _viewModel->RemoveFromBlacklist();
  ShowBlockUserButtons(true);
}

void RoomPersonalMessengerView::OnComplainButtonPressed() {
  SetSettingsDropdownActive(false);
  if (_viewModel) _viewModel->OpenComplainForm();
}

void RoomPersonalMessengerView::OnSendPressedFromInput(const std::string& text) {
  if (_conversation) _conversation->OnSendPressedFromInput(text, false);
}

void RoomPersonalMessengerView::OnStickersButtonPressed() {
  if (_conversation) _conversation->OnStickersButtonPressed();
}

}  // namespace Vorl

namespace {
// The lambda runs during static initialization and exists for its side effect, registering the
// component under this name; the constant itself is never read.
[[maybe_unused]] const bool kRoomPersonalMessengerViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::RoomPersonalMessengerView>("RoomPersonalMessengerView");
  return true;
}();
}  // namespace
