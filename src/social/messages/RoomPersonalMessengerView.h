#pragma once
// The on-screen half of the in-room messenger: the partner's header and menu, the message list,
// and the input bar with the sticker, picture and voice buttons. The list, its rows and the
// input bar's behaviour are the conversation screen's own (`PersonalDialogConversation`).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "social/messages/PersonalDialogConversation.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace Vorl::UI {
class LoadingSpinner;
class MobileKeyboardListener;
}
namespace Vorl::Widgets {
class PlayerAvatar;
}

namespace Vorl {

class DialogBadgeView;
class RoomPersonalMessengerModel;
class ShakeButton;
class ShortProfile;

class RoomPersonalMessengerView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr const char* STATISTIC_PLACE = "private";

  // Called by the model.
  void Initialize(RoomPersonalMessengerModel* model, std::function<void(float)> onNeedMoveMessenger);
  void OnProfileInitialize(const ShortProfile& profile, int relationServiceType, bool isBlocked);
  void CheckStubs();
  void SetMessages(const std::vector<Message>& messages, bool isWard);
  void AddUploadedMessages(const std::vector<Message>& messages);
  PersonalDialogMessageList::Element AddNewMessage(const std::vector<Message>& messages);
  void MarkIncorrectMessage(const PersonalDialogMessageList::Element& row, bool isImage);
  void InitializeMessageImagesButton(bool visible);
  void InitVoiceMessageButton(bool visible);
  // The picture and voice buttons together, as the input bar asks for them.
  void InitializeExtraButtons(bool visible);
  // The one-time translator tutorial over a partner's text in sight.
  void CheckTutorial();
  void SubscribeOnScrollerEvents();
  void UnsubscribeFromScrollerEvents();
  void ShowBlockUserButtons(bool isActive);
  void SetDialogBadge(const std::string& text);
  void SetDialogsStubActive(bool isActive);
  void ClearScroller();
  void UpdateDialogBgById(int32_t bgId);
  void ChangeDialogBg(int32_t bgId) { UpdateDialogBgById(bgId); }
  // Leaving the conversation: the picker closes and a running recording is cancelled.
  void OnHide();
  UI::LoadingSpinner* spinner() const;
  ShakeButton* shakeButton() const;

  // The model goes away: nothing of the view calls it any more.
  void ReleaseModel() { _viewModel = nullptr; }

  // Called by the panel.
  void SetActive(bool isActive);
  void HideStickers();

  // Bound to the layout's buttons.
  void OnBackButtonPressed();
  void OnMoreButtonPressed();
  void SetSettingsDropdownActive(bool isActive);
  void OnHideButtonPressed();
  void OnShowKeyboardPressed();
  void OnProfileButtonPressed();
  void OnClearStoryButtonPressed();
  void OnBlacklistAddButtonPressed();
  void OnBlacklistRemoveButtonPressed();
  void OnComplainButtonPressed();
  void OnSendPressedFromInput(const std::string& text);
  void OnStickersButtonPressed();

  PersonalDialogConversation* conversation() const { return _conversation.get(); }
  RoomPersonalMessengerModel* model() const { return _viewModel; }
  engine::InputField* inputField() const;
  Chat::AdvancedInputPanel* advancedInputPanel() const { return _advancedInputPanel; }
  engine::Text* nameText() const { return _name; }
  bool menuShown() const;
  DialogBadgeView* dialogBadgeView() const { return _dialogBadgeView; }
  bool blockButtonShown() const;
  float currentBackgroundAlpha() const;

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void BindParts();
  VORL_OPTIONAL_PART(engine::SceneObject, _spinner);
  VORL_OPTIONAL_PART(engine::SceneObject, _verticalScroller);
  VORL_DECLARED_OPTIONAL_PART(Chat::AdvancedInputPanel, _advancedInputPanel);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _name);
  VORL_OPTIONAL_PART(engine::SceneObject, _status);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_OPTIONAL_PART(engine::SceneObject, _dialogStub);
  VORL_OPTIONAL_PART(engine::SceneObject, _dialogDropdownAnimator);
  VORL_OPTIONAL_PART(engine::SceneObject, _moreButtonImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _stickerButtonAnimator);
  VORL_OPTIONAL_PART(engine::SceneObject, _messageStickerNewIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _blockUserBtnObj);
  VORL_OPTIONAL_PART(engine::SceneObject, _unblockUserBtnObj);
  VORL_DECLARED_OPTIONAL_PART(DialogBadgeView, _dialogBadgeView);
  VORL_OPTIONAL_PART(engine::SceneObject, _imageButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _micRecordPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _recordPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _voiceMsgHint);
  VORL_OPTIONAL_PART(engine::SceneObject, _messageStickersPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _shakeButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _background);
  VORL_DECLARED_OPTIONAL_PART(UI::MobileKeyboardListener, _mobileKeyboardListener);
  VORL_OPTIONAL_BUTTON(_backButton, OnBackButtonPressed());
  VORL_OPTIONAL_BUTTON(_moreButton, OnMoreButtonPressed());
  VORL_OPTIONAL_BUTTON(_profileButton, OnProfileButtonPressed());
  VORL_OPTIONAL_BUTTON(_clearStoryButton, OnClearStoryButtonPressed());
  VORL_OPTIONAL_BUTTON(_blockUserButton, OnBlacklistAddButtonPressed());
  VORL_OPTIONAL_BUTTON(_unblockUserButton, OnBlacklistRemoveButtonPressed());
  VORL_OPTIONAL_BUTTON(_complainButton, OnComplainButtonPressed());
  VORL_OPTIONAL_BUTTON(_stickersButton, OnStickersButtonPressed());
  VORL_OPTIONAL_PART(engine::SceneObject, _hideStickersButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _hintWithText);
  bool _bound = false;

  RoomPersonalMessengerModel* _viewModel = nullptr;
  std::function<void(float)> _onNeedMoveMessenger;
  std::unique_ptr<PersonalDialogConversation> _conversation;
};

}  // namespace Vorl
