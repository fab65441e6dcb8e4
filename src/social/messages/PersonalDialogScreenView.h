#pragma once
// The conversation screen's view: the header with the partner's card and menu, the message list,
// and the input bar with the send and picture buttons.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "social/messages/DialogBadgeView.h"
#include "social/messages/PersonalDialogConversation.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class VerticalScrollerOsaAdapter;
}  // namespace Vorl::Widgets
namespace Vorl::Network::Events {
struct RelationProgressChanged;
}

namespace Vorl {

class HeartAnimationComponent;
class MessageStickersPanel;
class ShakeButton;
class ChatImageButton;
class MicRecordPanel;
class PersonalDialogScreen;
class PushDisabledView;
class ShortProfile;
class VoiceMessageHint;
class VoiceMessagesDriver;

class PersonalDialogScreenView : public UI::SpinnerLoadingScreen<PersonalDialogScreen> {
 public:
  static std::any GallerySample();

  PersonalDialogScreenView();
  ~PersonalDialogScreenView() override;
  void OnInitialized() override;
  void OnHide() override;

  void InitProfile(const ShortProfile& profile, bool isWard, bool isBlocked, int relationServiceType);
  void Initialize(const std::string& startMessage, bool isShowQuestHint);
  // The relation heart of the header: set from the partner's progress, moved by a change, shown
  // for a new relation; only where the relations have their advanced progress (service type 1).
  void InitRelations(int serviceType, const ShortProfile& profile);
  void UpdateRelationProgress(const Network::Events::RelationProgressChanged& change, int serviceType);
  void AddRelation(int serviceType);
  HeartAnimationComponent* heart() const { return _heartAnimationComponent; }
  // The dating-route quest's hint: a ready greeting in the input and a dark popup at the hint icon.
  void ShowDatingRoutesQuestHint();
  bool datingRoutesHintShown() const;
  void SetDialogBadge(const std::string& text);
  void ShowBlockUserButtons(bool isActive);
  void SetDialogsStubActive(bool isActive);
  void InitCachedMessages(const std::vector<Message>& messages);
  // A first page arrived: the list shows the whole cache again.
  void ShowFirstPage(const std::vector<Message>& cached);
  PersonalDialogMessageList::Element AddNewMessages(const std::vector<Message>& messages, bool isCheckPrepend);
  void AddUploadedMessages(const std::vector<Message>& messages);
  void MarkIncorrectMessage(const PersonalDialogMessageList::Element& element, bool isImage);

  // The input bar and menu, as the player uses them.
  void OnSendPressedFromInput(const std::string& msg);
  void InitializeMessageImagesButton(bool visible, bool isShowDisabled);
  ChatImageButton* imageButton() const;
  void SendMessageImage(const Network::FileVorl& image);
  void OnMoreButtonPressed();
  void OnClearStoryButtonPressed();
  void OnBlacklistAddButtonPressed();
  void OnBlacklistRemoveButtonPressed();
  void OnRetryButtonPressed();
  void OnDeleteButtonPressed();

  PersonalDialogConversation* conversation() const { return _conversation.get(); }
  PersonalDialogMessageList* messageList() const;
  MicRecordPanel* micRecordPanel() const;
  // The header's nudge button; null when the layout has none.
  ShakeButton* shakeButton() const;
  VoiceMessageHint* voiceMessageHint() const;
  VoiceMessagesDriver* voiceMessages() const;
  MessageStickersPanel* stickersPanel() const;
  // The sticker button: opens the picker, or closes it when it shows.
  void OnStickersButtonPressed();
  void OpenStickersPanel();
  void CloseStickersPanel();
  void OnEmojiPressed(const std::string& emoji);
  engine::InputField* inputField() const { return _inputField; }
  engine::Text* nameText() const { return _name; }
  bool menuShown() const;
  bool errorMenuShown() const;
  DialogBadgeView* dialogBadgeView() const { return _dialogBadgeView; }
  void InitializePushNotification(std::function<void()> onEnablePushPressed);
  void SetPushNotificationActive(bool isActive);
  PushDisabledView* pushDisabledView() const { return _pushDisabledView; }

 private:
  void OnBackButtonPressed();

  VORL_PART(engine::SceneObject, _verticalScroller);
  VORL_PART(engine::InputField, _inputField);
  VORL_PART(engine::Text, _name);
  VORL_PART(engine::Text, _status);
  VORL_PART(engine::SceneObject, _dialogStub);
  VORL_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_OPTIONAL_PART(DialogBadgeView, _dialogBadgeView);
  VORL_DECLARED_OPTIONAL_PART(PushDisabledView, _pushDisabledView);
  VORL_OPTIONAL_PART(engine::SceneObject, _dialogDropdown);
  VORL_OPTIONAL_PART(engine::SceneObject, _errorMenu);
  VORL_OPTIONAL_PART(engine::SceneObject, _blockUserBtnObj);
  VORL_OPTIONAL_PART(engine::SceneObject, _unblockUserBtnObj);
  VORL_OPTIONAL_PART(engine::SceneObject, _micRecordPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _shakeButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _voiceMessageHint);
  VORL_OPTIONAL_PART(engine::SceneObject, _recordPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _messageStickersPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _hintWithText);
  VORL_OPTIONAL_PART(engine::SceneObject, _translateMenu);
  VORL_DECLARED_OPTIONAL_PART(HeartAnimationComponent, _heartAnimationComponent);
  VORL_OPTIONAL_PART(engine::SceneObject, _hintIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _datingRoutesHint);
  VORL_OPTIONAL_BUTTON(_stickersButton, OnStickersButtonPressed());
  VORL_BUTTON(_backButton, OnBackButtonPressed());
  VORL_BUTTON(_sendButton, OnSendPressedFromInput(_inputField->text()));
  VORL_OPTIONAL_PART(engine::SceneObject, _imageButton);
  VORL_OPTIONAL_BUTTON(_moreButton, OnMoreButtonPressed());
  VORL_OPTIONAL_BUTTON(_clearStoryButton, OnClearStoryButtonPressed());
  VORL_OPTIONAL_BUTTON(_blockUserButton, OnBlacklistAddButtonPressed());
  VORL_OPTIONAL_BUTTON(_unblockUserButton, OnBlacklistRemoveButtonPressed());
  VORL_OPTIONAL_BUTTON(_retryButton, OnRetryButtonPressed());
  VORL_OPTIONAL_BUTTON(_deleteButton, OnDeleteButtonPressed());

  std::unique_ptr<PersonalDialogConversation> _conversation;
  bool _isInviteMessage = false;
};

}  // namespace Vorl
