#pragma once
// What a shown conversation is, written once for the conversation screen and the in-room
// messenger: the model side they both answer to, the send with its local echo and failure
// marks, and the view side's body (the message list, the voice bubbles, the sticker and emoji
// picker, the picture button and the failed-message menu) over the parts each layout names.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "net/records/MessengerConfigRecords.h"
#include "engine/loop/Routine.h"
#include "net/records/InternalLinkType.h"
#include "ui/widgets/AdvancedInputPanel.h"
#include "ui/widgets/ChatPopupMenu.h"
#include "ui/widgets/TranslatorTutorial.h"
#include "social/messages/PersonalDialogMessageList.h"
#include "social/messages/VoiceMessagesDriver.h"

namespace Merovint::Utils {
class ProgressState;
}
namespace engine {
class Component;
class InputField;
class SceneObject;
}  // namespace engine

namespace Vorl::Widgets {
class VerticalScrollerOsaAdapter;
}
namespace Vorl::UI {
class IMessageStickers;
class IMessageTranslation;
class MobileKeyboardListener;
}

namespace Vorl {

class ChatImageButton;
class ClansService;
struct SocialCollaborators;
class INotificationCreator;
class MessageStickersPanel;
class MessagesController;
class MicRecordPanel;
struct PersonalDialogSettings;
class PlayerStats;
class ShortProfile;
class VoiceMessageHint;
struct ClanShortInfo;
namespace Network {
struct FileVorl;
namespace Events {
struct MessageData;
}
}  // namespace Network

class PersonalDialogConversation;

// The model of a shown conversation, as its view's body calls it.
class PersonalDialogConversationModel {
 public:
  virtual ~PersonalDialogConversationModel() = default;
  virtual const std::shared_ptr<ShortProfile>& partner() const = 0;
  virtual const SocialCollaborators* app() const = 0;
  virtual void LoadHistoryMessages() = 0;
  // Binds the nudge button again (which shows it as the nudge rules decide).
  virtual void InitializeShakeButton() {}
  // The view starts it on its own component; `isInvite`: the first send of a start message.
  virtual engine::Routine SendMessageInDialog(std::string msg, int32_t stickerId, std::shared_ptr<Network::FileVorl> image,
                                              bool isInvite) = 0;

  MessagesController* messagesController() const;
  // The partner may receive pictures even where they are not open to everyone.
  bool partnerCanUploadImage() const;
  // The voice services of the game; all null in the gallery.
  VoiceServices voiceServices() const;
  // The toast pipeline's entry; none in the gallery.
  INotificationCreator* notificationCreator() const;
  // Clears the history with the partner; a refusal or failure is told to the player as a toast
  // and leaves `state` failed.
  engine::Routine ClearHistory(std::shared_ptr<Merovint::Utils::ProgressState> state);
  // The sticker catalogue and the record's lifetime (none in the gallery).
  UI::IMessageStickers* stickerCatalogue() const;
  std::weak_ptr<char> gameLifetime() const;
  void OpenLinkDataUrl(const std::string& url);
  void OpenInternalLink(InternalLinkType linkType, std::any parameter);
  void ShowZoomImage(const std::string& url, uint64_t userId);
  void OnClanInviteAccepted(uint32_t inviteId, const ClanShortInfo* fromClanInfo, const ClanShortInfo& toClanInfo);
  void OnClanInviteRejected(uint32_t messageId, int32_t clanId);
  // The translator's switch for translating on its own; false without a translator.
  bool isAutoTranslationOn() const;
  // Exactly one of the two runs; without a translator the failure does.
  void SendMsgToTranslator(const std::string& msg, const std::string& lang, const std::string& place,
                           std::function<void(const std::string&)> onTranslated, std::function<void()> onFailed);
  // The badge of the partner's entry in the player's conversation list; empty without one.
  static std::string DialogBadgeText(const PlayerStats* playerStats, uint64_t userId);
  // Rights the server grants the partner while the conversation shows: each marks the partner's
  // card and answers whether the view must set up its button again (only for this partner).
  bool ActivateImageUploadFor(uint64_t userId);
  bool ActivateVoiceMessagingFor(uint64_t userId, float maxDuration);

  // What a shown conversation follows: the messages controller's pushes, pages and background
  // changes, and the rights the server grants the partner (the buttons to set up again).
  struct FollowedEvents {
    std::function<void(const std::shared_ptr<Network::Events::MessageData>&)> onMessageReceived;
    std::function<void(const std::vector<Message>&, bool atStart)> onMessagesLoaded;
    std::function<void(int32_t bgId)> onBackgroundChanged;
    std::function<void()> refreshImageButton;
    std::function<void()> refreshVoiceButton;
  };
  // Each handler runs only while `life` lives; the undo of every subscription goes into `unsubscribe`.
  void FollowConversation(MessagesController* messages, PlayerStats* player, std::weak_ptr<char> life, FollowedEvents events,
              std::vector<std::function<void()>>& unsubscribe);

 protected:
  // The services the menu and the translation menu call; the game's unless a model holds its own.
  virtual ClansService* clansService() const;
  virtual UI::IMessageTranslation* translationService() const;

  // One send: a text or sticker shows at once as an echo; a picture shows the server's message
  // when it is accepted; a refused send marks its echo (or the picture notice) as failed and
  // tells the player why. `body` is asked again after the answer: the view may be gone by then.
  engine::Routine SendWithEcho(MessagesController* messages, std::shared_ptr<ShortProfile> partner, std::string msg,
                                      int32_t stickerId, std::shared_ptr<Network::FileVorl> image,
                                      Config::MessengerSource source, std::weak_ptr<char> life,
                                      std::function<PersonalDialogConversation*()> body,
                                      std::function<bool(uint64_t partnerId)> stillShows,
                                       std::function<void(bool delivered)> onAnswered = {});
};

// The layout parts the body works on; any may be missing.
struct PersonalDialogConversationParts {
  Widgets::VerticalScrollerOsaAdapter* scroller = nullptr;
  // The input bar; `inputField` is its field.
  Chat::AdvancedInputPanel* advancedInputPanel = nullptr;
  engine::InputField* inputField = nullptr;
  // The row of extra panels, out of the way while the keyboard is up.
  engine::SceneObject* panelOfPanels = nullptr;
  // A tap on it closes the sticker panel while the player types.
  engine::SceneObject* hideButton = nullptr;
  UI::MobileKeyboardListener* mobileKeyboardListener = nullptr;
  // The nudge button, hidden while the keyboard is up.
  engine::SceneObject* shakeButton = nullptr;
  // The header menu (an animator with the flag "visible") and the more button's colour changer.
  engine::SceneObject* dialogDropdownAnimator = nullptr;
  engine::SceneObject* moreButtonImage = nullptr;
  engine::SceneObject* dialogStub = nullptr;
  engine::SceneObject* imageButton = nullptr;
  engine::SceneObject* micRecordPanel = nullptr;
  engine::SceneObject* recordPanel = nullptr;
  engine::SceneObject* voiceMessageHint = nullptr;
  engine::SceneObject* stickersPanel = nullptr;
  // The sticker button, with its animation (`_stickerButtonAnimator`, trigger "Shine") and its
  // new-stickers mark (`_messageStickerNewIcon`).
  engine::SceneObject* stickersButton = nullptr;
  engine::SceneObject* stickerButtonAnimator = nullptr;
  engine::SceneObject* messageStickerNewIcon = nullptr;
  // A text popup for the send-photo hint.
  engine::SceneObject* hintWithText = nullptr;
  // The conversation's own background picture (a remote image over the panel's look).
  engine::SceneObject* background = nullptr;
};

class PersonalDialogConversation {
 public:
  // The gap between a message and its menu, and how far the list moves up for the tutorial.
  static constexpr float DROPDOWN_SHIFT = 10.0f;
  static constexpr float TUTORIAL_DELTA = 160.0f;

  using ModelGetter = std::function<PersonalDialogConversationModel*()>;
  // `host` runs the sends; `places`: where the voice statistics say they come from.
  PersonalDialogConversation(engine::Component* host, PersonalDialogConversationParts parts, ModelGetter model,
                             VoicePlaces places);
  ~PersonalDialogConversation();
  PersonalDialogConversation(const PersonalDialogConversation&) = delete;
  PersonalDialogConversation& operator=(const PersonalDialogConversation&) = delete;

  // A partner is shown: the list starts over for it and the voice bubbles follow its records.
  void StartConversation(const std::shared_ptr<ShortProfile>& partner, bool isWard);
  // Nothing records, plays or shows a menu on.
  void Stop();
  // The record panel's cancel, as when the user slides it away.
  void CancelRecording();

  void SetDialogsStubActive(bool isActive);
  // The conversation's cache, with the greetings; the stub shows when nothing is.
  void InitCachedMessages(const std::vector<Message>& messages);
  PersonalDialogMessageList::Element AddNewMessages(const std::vector<Message>& messages, bool isCheckPrepend);
  void AddUploadedMessages(const std::vector<Message>& messages);
  void MarkIncorrectMessage(const PersonalDialogMessageList::Element& element, bool isImage);

  void StartSend(std::string msg, int32_t stickerId, std::shared_ptr<Network::FileVorl> image, bool isInvite);
  // Empty text is ignored; a text of spaces is sent. The input clears and the sticker panel closes.
  void OnSendPressedFromInput(const std::string& msg, bool isInvite);

  // The input bar reports here: `onSend` gets the typed text, `initializeExtraButtons` whether
  // the picture and voice buttons may show (only while nobody types and the picker is closed),
  // `onKeyboardMoved` every move of the keyboard (the in-room panel resizes by it).
  void InitializeInputPanel(std::function<void(const std::string&)> onSend, std::function<void(bool)> initializeExtraButtons,
                            std::function<void(float)> onKeyboardMoved = nullptr);
  void OnMessageStickersPressedFromInput();
  void OnShowKeyboardPressed();
  void OnHideButtonPressed();
  void OnBeginEdit(Chat::BeginEditReason reason);
  void OnKeyboardHeightChanged(Chat::KeyboardState state, float positionY);
  // The keyboard is up or the input is being edited.
  bool isInputActive() const { return _isInputActive; }
  // While the player types, any scroll jumps back to the newest message.
  void OnScrollingNormalized(float value);
  void OnScrollerTopReached();
  void SubscribeOnScrollerEvents();
  void UnsubscribeFromScrollerEvents();

  // The header menu; choosing an entry leaves it open.
  void SetSettingsDropdownActive(bool isActive);
  bool settingsDropdownActive() const;
  void OnMoreButtonPressed() { SetSettingsDropdownActive(!settingsDropdownActive()); }
  void SendMessageImage(const Network::FileVorl& image);
  // Shows the picture button when pictures may go to this partner and binds it to the sender;
  // `isShowDisabled`: a partner who cannot receive them yet gets the disabled form.
  void InitializeMessageImagesButton(bool visible, bool isShowDisabled);
  // The disabled picture button's hint buttons report here (0 relations, 1 VIP, 2 leagues).
  void SetOnDisabledImageButtonPressed(std::function<void(int)> handler) { _onDisabledImageButtonPressed = std::move(handler); }
  // Once per partner: a popup at the picture button tells the player a photo may be sent.
  void TryShowSendPhotoHint();
  bool sendPhotoHintShown() const;

  // The conversation's background: the partner's chosen one, or the panel's own look without one.
  void InitDialogSettings(const PersonalDialogSettings* settings);
  void UpdateDialogBgById(int32_t bgId);
  // The address of the background asked for last; empty for the panel's own look.
  const std::string& backgroundUrl() const { return _backgroundUrl; }

  void OnStickersButtonPressed();
  // The sticker button: shown while message stickers are on, shining one opening in ten, with the
  // new-stickers mark while unlocked stickers wait to be looked at.
  void InitializeMessageStickers();
  bool newStickersMarkShown() const;
  void ShowStickers(bool fromInput);
  void HideStickers();
  void OnEmojiPressed(const std::string& emoji);
  bool stickersShown() const;

  // The translation menu of a partner's text.
  void OnForeignMsgPressed(const std::shared_ptr<PersonalDialogYourMessageData>& element);
  void OnTranslateButtonPressed();
  void OnShowOriginalTextButtonPressed();
  void OnCancelButtonPressed();
  // Once per device: over a partner's text in another language, the translation menu opens by
  // itself with a dimming that points at it.
  void CheckTutorial();
  // The same once the rows just put into the list are laid out and in sight.
  void CheckTutorialLater();
  bool isChatTutorial() const { return _isChatTutorial; }
  // A translation arrived for the text whose menu opened last.
  void SetTranslateText(const std::string& text);
  // The translator's answers for `element`: they count only while its menu is the last opened.
  void OnTranslateReceived(const std::shared_ptr<PersonalDialogYourMessageData>& element, const std::string& text);
  void OnTranslationError(const std::shared_ptr<PersonalDialogYourMessageData>& element);
  bool translateMenuShown() const;
  const std::shared_ptr<PersonalDialogYourMessageData>& currentTranslatorData() const { return _currentTranslatorData; }

  void OnErrorPressed(const std::shared_ptr<PersonalDialogMyMessageData>& element);
  // The two long-press menus: a partner's text (translate, translation under way, show the
  // original, cancel) and a failed message (repeat, delete).
  const Chat::ChatPopupMenuSettings& messagePopupSettings() const { return _messagePopupSettings; }
  const Chat::ChatPopupMenuSettings& errorPopupSettings() const { return _errorPopupSettings; }
  // The menu was placed above its message (the message sat in the lower half of the list).
  bool lowSide() const { return _lowSide; }
  void OnRetryButtonPressed();
  void OnDeleteButtonPressed();
  bool errorMenuShown() const;

  PersonalDialogMessageList* messageList() const { return _list.get(); }
  engine::InputField* inputField() const { return _parts.inputField; }
  VoiceMessagesDriver* voiceMessages() const { return _voice.get(); }
  MicRecordPanel* micRecordPanel() const;
  VoiceMessageHint* voiceMessageHint() const;
  MessageStickersPanel* stickersPanel() const;
  ChatImageButton* imageButton() const;

  // Inserts `emoji` at the character `caret` of UTF-8 `text`; the caret moves past it.
  static std::string InsertAtCaret(const std::string& text, int& caret, const std::string& emoji);

 private:
  engine::SceneObject* NewStickersMark() const;
  void UpdateNewStickersMark();
  // A wedding line opens its link with what its decoration asks (the wedding screen with the
  // partner, or the partner's profile and its party gifts).
  void OnWeddingMessagePressed(const std::shared_ptr<PersonalDialogLinkMessageData>& element);
  void OnLinkMessagePressed(const std::shared_ptr<PersonalDialogLinkMessageData>& element);
  engine::Routine ShowSendPhotoHintLater();
  // Opens `settings` at the row of `element`: above it when the row sits in the list's lower half.
  void ShowPopupMenu(const PersonalDialogMessageList::Element& element, const Chat::ChatPopupMenuSettings& settings);
  void HidePopupMenu(const Chat::ChatPopupMenuSettings& settings);
  bool PopupMenuShown(const Chat::ChatPopupMenuSettings& settings) const;
  void HideTutorial();
  engine::Routine CheckTutorialAfterLayout();
  engine::RoutineHandle _tutorialCheck;
  engine::Weak<Chat::TranslatorTutorial> _tutorial;
  bool _isChatTutorial = false;
  Chat::ChatPopupMenuSettings _messagePopupSettings;
  Chat::ChatPopupMenuSettings _errorPopupSettings;
  const Chat::ChatPopupMenuSettings* _shownPopup = nullptr;
  bool _lowSide = false;
  engine::RoutineHandle _photoHint;
  std::function<void(int)> _onDisabledImageButtonPressed;
  std::string _backgroundUrl;

  engine::Component* _host;
  std::weak_ptr<void> _hostAlive;
  PersonalDialogConversationParts _parts;
  ModelGetter _model;
  std::unique_ptr<PersonalDialogMessageList> _list;
  // Where statistics of this conversation's taps say they came from.
  std::string _statisticPlace;
  std::unique_ptr<VoiceMessagesDriver> _voice;
  std::shared_ptr<PersonalDialogMyMessageData> _currentErrorData;
  std::shared_ptr<PersonalDialogYourMessageData> _currentTranslatorData;
  // Where the caret stood when the picker opened: emoji go in there.
  int _emojiCaret = 0;
  std::mt19937 _random{std::random_device{}()};
  uint64_t _topToken = 0;
  uint64_t _scrollToken = 0;
  std::weak_ptr<void> _scrollerAlive;
  bool _isInputActive = false;
  std::function<void(float)> _onKeyboardMoved;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
