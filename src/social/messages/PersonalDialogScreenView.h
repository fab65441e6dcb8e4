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
namespace Vorl::Relations {
class UserRelationScrollItemView;
}
namespace Vorl::Chat {
class AdvancedInputPanel;
}

namespace Vorl {

class DailyTask;
class HeartAnimationComponent;
class MastersMiniDialogDailyTaskPanel;
class MessageStickersPanel;
class ShakeButton;
class ChatImageButton;
class MicRecordPanel;
class PersonalDialogScreen;
class PushDisabledView;
struct PersonalDialogSettings;
class ShortProfile;
class VoiceMessageHint;
class VoiceMessagesDriver;

class PersonalDialogScreenView : public UI::SpinnerLoadingScreen<PersonalDialogScreen> {
 public:
  static std::any GallerySample();
  // The ids of the disabled picture button's hint buttons.
  static constexpr int BUTTON_RELATIONS = 0;
  static constexpr int BUTTON_VIP = 1;
  static constexpr int BUTTON_LEAGUES = 2;

  PersonalDialogScreenView();
  ~PersonalDialogScreenView() override;
  void OnInitialized() override;
  void OnHide() override;

  void InitProfile(const ShortProfile& profile, bool isWard, bool isBlocked, int relationServiceType);
  // `isAdvancedProgress`: a partner who may not receive pictures yet gets the disabled picture
  // button that names what would open them.
  void Initialize(const PersonalDialogSettings* dialogSettings, bool isShowQuestHint, const std::string& startMessage,
                  bool isAdvancedProgress);
  // Types `message` into the input with the keyboard up; its first send is the relation invitation.
  void InitStartMessage(const std::string& message);
  // The relation heart of the header: set from the partner's progress, moved by a change, shown
  // for a new relation; only where the relations have their advanced progress (service type 1).
  void InitRelationsComponents(const ShortProfile& profile, int serviceType);
  // The same from a refreshed profile, which also brings the conversation's background.
  void InitRelations(int serviceType, const ShortProfile& profile);
  void InitDialogSettings(const PersonalDialogSettings* settings);
  void UpdateDialogBgById(int32_t bgId);
  void ChangeDialogBg(int32_t bgId) { UpdateDialogBgById(bgId); }
  // The voice record panel for the current partner; hidden when not `visible`.
  void InitVoiceMessageButton(bool visible);
  // The picture and voice buttons together, as the input bar asks for them.
  void InitializeExtraButtons(bool visible, bool isImgButtonDisabled);
  // The disabled picture button's hints: 0 the relations, 1 the partner's VIP level, 2 the top league.
  void OnDisabledButtonPressed(int buttonId);
  // The padawan's quest over the messages, while the player is a master; the marker shows once
  // the padawan has finished every quest.
  void InitializeMastersPanel();
  void CheckAllEndedQuestsPadawans();
  void OnQuestAdded(const std::shared_ptr<DailyTask>& task, bool isFirstUniqueQuest);
  MastersMiniDialogDailyTaskPanel* mastersPanel() const { return _mastersPanel; }
  bool mastersPanelStubShown() const;
  void OnRemoveFromPadawanButtonPressed();
  void UpdateRelationProgress(const Network::Events::RelationProgressChanged& change, int serviceType);
  void AddRelation(int serviceType);
  HeartAnimationComponent* heart() const { return _heartAnimationComponent; }
  // The relation row under the header; null when the layout has none.
  Relations::UserRelationScrollItemView* relationRow() const { return _relationProgressView; }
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
  void SetSettingsDropdownActive(bool isActive);
  void OnShowKeyboardPressed();
  void OnHideButtonPressed();
  // The one-time translator tutorial over a partner's text in sight.
  void CheckTutorial();
  void SubscribeOnScrollerEvents();
  void UnsubscribeFromScrollerEvents();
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
  engine::InputField* inputField() const;
  Chat::AdvancedInputPanel* advancedInputPanel() const { return _advancedInputPanel; }
  engine::Text* nameText() const { return _name; }
  bool menuShown() const;
  bool errorMenuShown() const;
  DialogBadgeView* dialogBadgeView() const { return _dialogBadgeView; }
  void InitializePushNotification(std::function<void()> onEnablePushPressed);
  void SetPushNotificationActive(bool isActive);
  PushDisabledView* pushDisabledView() const { return _pushDisabledView; }

 private:
  void OnBackButtonPressed();
  void OnSelectCurrentTask(const std::shared_ptr<DailyTask>& task);
  void OnAcceptTask(const std::shared_ptr<DailyTask>& task);
  // The model's partner (whose card the rights pushes change); null without a model or partner.
  std::shared_ptr<ShortProfile> partner() const;

  VORL_PART(engine::SceneObject, _verticalScroller);
  VORL_DECLARED_OPTIONAL_PART(Chat::AdvancedInputPanel, _advancedInputPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _panelOfPanels);
  VORL_OPTIONAL_PART(engine::SceneObject, _hideButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _moreButtonImage);
  VORL_PART(engine::Text, _name);
  VORL_PART(engine::Text, _status);
  VORL_PART(engine::SceneObject, _dialogStub);
  VORL_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_OPTIONAL_PART(DialogBadgeView, _dialogBadgeView);
  VORL_DECLARED_OPTIONAL_PART(PushDisabledView, _pushDisabledView);
  VORL_OPTIONAL_PART(engine::SceneObject, _dialogDropdownAnimator);
  VORL_OPTIONAL_PART(engine::SceneObject, _blockUserBtnObj);
  VORL_OPTIONAL_PART(engine::SceneObject, _unblockUserBtnObj);
  VORL_OPTIONAL_PART(engine::SceneObject, _micRecordPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _shakeButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _voiceMsgHint);
  VORL_OPTIONAL_PART(engine::SceneObject, _recordPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _messageStickersPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _hintWithText);
  VORL_OPTIONAL_PART(engine::SceneObject, _stickerButtonAnimator);
  VORL_OPTIONAL_PART(engine::SceneObject, _messageStickerNewIcon);
  VORL_DECLARED_OPTIONAL_PART(HeartAnimationComponent, _heartAnimationComponent);
  VORL_DECLARED_OPTIONAL_PART(Relations::UserRelationScrollItemView, _relationProgressView);
  VORL_OPTIONAL_PART(engine::SceneObject, _hintIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _datingRoutesHint);
  VORL_OPTIONAL_PART(engine::SceneObject, _background);
  VORL_DECLARED_OPTIONAL_PART(MastersMiniDialogDailyTaskPanel, _mastersPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _mastersPanelStub);
  VORL_OPTIONAL_BUTTON(_removeFromPadawanButton, OnRemoveFromPadawanButtonPressed());
  VORL_OPTIONAL_BUTTON(_stickersButton, OnStickersButtonPressed());
  VORL_BUTTON(_backButton, OnBackButtonPressed());
  VORL_OPTIONAL_PART(engine::SceneObject, _imageButton);
  VORL_OPTIONAL_BUTTON(_moreButton, OnMoreButtonPressed());
  VORL_OPTIONAL_BUTTON(_clearStoryButton, OnClearStoryButtonPressed());
  VORL_OPTIONAL_BUTTON(_blockUserButton, OnBlacklistAddButtonPressed());
  VORL_OPTIONAL_BUTTON(_unblockUserButton, OnBlacklistRemoveButtonPressed());

  std::unique_ptr<PersonalDialogConversation> _conversation;
  bool _isInviteMessage = false;
};

}  // namespace Vorl
