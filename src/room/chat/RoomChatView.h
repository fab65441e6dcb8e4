#pragma once
// The chat panel of a room screen: the list of lines, the input bar, the reply panel and the row
// of chat buttons. It never talks to the backend: the room logic hands it history, new lines,
// failures and gifts through the screen, and it turns the player's input into a
// `SendChatParameters` raised with `onSendMessage`, and presses on lines into events.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "social/messages/ChatImageButton.h"
#include "engine/ui/Geometry.h"
#include "ui/widgets/ChatMessageDataBase.h"
#include "ui/widgets/ChatPopupMenu.h"
#include "room/game/IRoomController.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/RoomChatMentions.h"

namespace engine {
struct PointerInput;
class Button;
class OpacityGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl::Room {
class CanvasSortingOverrider;
}
namespace Vorl::VoiceRooms {
class AVoicePanel;
}

namespace Vorl {
class MessageStickersController;
class MessageStickersPanel;
class RoomMusicWidget;
struct LeagueConfig;
class ShortProfileReadOnly;
struct QuizMessageData;
class ToDVoting;
namespace Config {
struct ChatAdminMessagesConfig;
struct RoomMusicVideoQueueInfo;
struct ShortToDContext;
struct ToDCompetitionLeaderPair;
struct ToDCompetitionUserRankItem;
}  // namespace Config
namespace Widgets {
class ChatScrollerOSA;
class VerticalScrollerOsaAdapter;
}  // namespace Widgets
}  // namespace Vorl

namespace Vorl::Chat {

class AdvancedInputPanel;
class ChatMessagePartsPool;
class ChatKeyboardMessageReplyPanel;
class CustomScrollPanel;
class ReplyTutorial;
class TranslatorTutorial;
enum class KeyboardState;

class RoomChatView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts, public ::Vorl::UI::IRoomChatMentions {
 public:
  // ---- Constants
  static constexpr int kLineLimit = 100;
  static constexpr int kCharacterLimit = 4000;
  static constexpr const char* kLocalEchoId = "localMeChatMessageId";
  // The oldest lines leave the list past this many, so a long visit keeps a bounded list.
  static constexpr size_t kMaxLines = 500;
  static constexpr float kPopupShift = 10.0f;

  // ---- Template settings
  float _scrollToLastMessageTime = 0.15f;
  float _expandingSpeedCoef = 10.0f;
  float _expandSwipeMaxTime = 0.6f;
  float _expandSwipeMinOffset = 20.0f;
  float _messagesViewExpandedTopPadding = 100.0f;

  // ---- Events (each raised only when a handler is set)
  Utils::Event<SendChatParameters> onSendMessage;
  Utils::Event<> onChatExpanded;
  Utils::Event<std::string> onMentioned;
  // A translation asked for a line: its text, language, place and the line, which the answer or
  // the failure is handed back with (`OnTranslated`, `OnTranslationFailed`).
  Utils::Event<std::string, std::string, std::string, std::shared_ptr<ChatMessageData>> onTranslate;
  Utils::Event<std::string, uint64_t, std::string> onDeleteMsgClicked;
  Utils::Event<std::string, uint64_t> onComplainMsgClicked;
  Utils::Event<std::shared_ptr<Profile>> onAvatarClicked;
  Utils::Event<engine::Rect> onLockedAreaClicked;
  Utils::Event<std::shared_ptr<GiftAnswerMessageData>> onGiftAnswerMsgClicked;
  Utils::Event<std::shared_ptr<ShortProfile>> onGiftProfileMsgClicked;
  Utils::Event<std::shared_ptr<ShortProfile>> onGiftAvatarClicked;
  Utils::Event<uint64_t> onSendNoviceGiftMsgClicked;
  Utils::Event<> onSpeakersRoomAdminMsgClicked;
  Utils::Event<> onGoToSpeakersRoomMsgClicked;
  Utils::Event<> onVipSystemMsgClicked;
  Utils::Event<> onSpeakersRoomJoinSlotMsgClicked;
  Utils::Event<> onFruitRouletteMsgClicked;
  Utils::Event<std::string, std::string> onTodCompetitionMsgClicked;
  // A truth-or-dare line's picture was tapped: its zoomed picture, text and the photo beside it.
  Utils::Event<std::string, std::string, std::shared_ptr<UserPhoto>> onToDZoomPictureClicked;
  Utils::Event<bool> onStackMessageClicked;
  // An image line was pressed: its full picture and its sender.
  Utils::Event<std::string, uint64_t> onImageOpened;

  ~RoomChatView() override;

  // ---- Set-up
  void SetupDependencies(engine::RectTransform* gameFieldClipRect, std::function<void()> onGiftButtonPressed,
                         std::function<void()> onFruitRoulettePressed, std::function<void()> onPersonalDialogsPressed,
                         std::function<void()> onRelationsPressed, std::function<void()> onRoomMusicButtonPressed);
  // What the input bar's gift button opens; the room sets it while its chat shows.
  void SetGiftButtonHandler(std::function<void()> onGiftButtonPressed) { _onGiftButtonPressed = std::move(onGiftButtonPressed); }
  // The conversations button alone, for a table that sets up no other button.
  void SetupConversationsButton(bool shown, std::function<void()> onPressed);
  void Setup(bool isFruitRouletteEnabled, bool messagesButtonEnabled, bool isRelationsEnabled);
  void Initialize(const std::vector<std::shared_ptr<ChatMessageData>>& messages,
                  std::shared_ptr<Config::ChatAdminMessagesConfig> roomSpecificConfig, bool isRoomEntertainer,
                  bool isSpeakersRoomOwner, float messagesWidth, bool isVoiceRoom, bool isMusicRoom,
                  bool isAutoTranslationOn);
  // The history as the room logic delivers it.
  void Initialize(const std::vector<Vorl::ChatMessageData>& messages,
                  std::shared_ptr<Config::ChatAdminMessagesConfig> roomSpecificConfig, bool isRoomEntertainer,
                  bool isSpeakersRoomOwner, float messagesWidth, bool isVoiceRoom, bool isMusicRoom,
                  bool isAutoTranslationOn);
  void CheckEditAdminMessageButton(bool isEntertainer);
  void SetActiveLockedArea(bool active);
  // The locked area over the input: a press tells where it is (the owner explains the lock there).
  void OnLockedAreaPressed();
  void UpdateRelationsCounter(int count);
  void UpdateRelationButtonState(bool isDisabled);
  static constexpr float kLockedRelationsAlpha = 0.5f;
  void UpdateMessengerCounter(int count);
  // The room music widget: shown only in a music room, where its button runs the room-music action.
  void SetMusicWidgetVisible(bool visible);
  void SetRoomMusicButtonHandler(std::function<void()> onRoomMusicButtonPressed);
  // The room screen tells the chat its room's kind at each entry, before the history comes.
  void SetIsMusicRoom(bool isMusicRoom);
  // Likewise whether it is a voice room, whose voice panel shows while the keyboard is closed.
  void SetIsVoiceRoom(bool isVoiceRoom);
  void StartRoomMusicPlayer(const std::string& url);
  void StopRoomMusicPlayer();
  RoomMusicWidget* roomMusicWidget() const;

  // ---- Lines in
  void OnNewChatMessage(const std::shared_ptr<ChatMessageData>& message);
  void OnNewChatMessage(const Vorl::ChatMessageData& message);
  void MarkIncorrectMessage(const std::shared_ptr<ChatMessageData>& message, bool isImage);
  void MarkIncorrectMessage(const Vorl::ChatMessageData& message, bool isImage);
  // The server accepted the own line whose echo has this local id: the echo takes the server's
  // copy of it (which may come before or after the answer) in place of a second line.
  void ConfirmOwnMessage(const std::string& echoId);
  // How long an accepted line waits for the server's copy before a like line counts as new.
  static constexpr double kEchoCopyWaitSeconds = 10;
  // The owner refused the line being sent (a message ban): the input keeps what was typed.
  void KeepUnsentInput() { _keepUnsentInput = true; }
  void RefreshChat();
  void DeleteMessage(uint64_t userId, const std::string& text);

  // ---- Gift, quiz, topic, chance, promotion and notice lines
  void OnUserGifted(const std::vector<std::shared_ptr<ChatGiftMessageData>>& gifts, const std::shared_ptr<ShortProfile>& sender);
  void OnUserGifted(const std::vector<Vorl::ChatGiftMessageData>& gifts, const std::shared_ptr<ShortProfile>& sender);
  void OnSpeakersRoomUserGifted(const std::vector<std::shared_ptr<GiftAnswerMessageData>>& gifts);
  void OnQuizReceived(const std::shared_ptr<QuizMessageData>& quiz);
  void OnQuizReceived(const Vorl::QuizMessageData& quiz);
  void OnTopicReceived(const std::shared_ptr<TopicMessageData>& topic);
  void OnTopicReceived(const Vorl::TopicMessageData& topic);
  void OnUserChanceIncreased(const ShortProfileReadOnly* player);
  void ShowAdsChatMessage();
  void ShowSVipChatMessage();
  void ShowVipSystemChatMessage();
  void ShowVorlPassChatMessage();
  void ShowEntertainersChatMessage(const std::string& roomLabel);
  void ShowSpeakersRoomAdminMessage(const std::string& roomLabel, bool isOwner);
  void ShowGoToSpeakersRoomChatMessage();
  void ShowLinkChatMessage();
  void ShowFruitRouletteChatMessage(const std::shared_ptr<ShortProfile>& profile, uint64_t amount);
  void ShowRoomBackgroundChangeChatMessage(const std::shared_ptr<ShortProfile>& profile);
  void ShowRoomMusicPlayChatMessage(const Config::RoomMusicVideoQueueInfo* videoInfo);
  void ShowRoomMusicChatMessage(const std::string& text, const std::string& statVal);
  void ShowSpeakersRoomJoinSlotMessage();
  void ShowSendNoviceGiftMessage(const std::shared_ptr<ShortProfile>& user);
  // The winners and the player's result come with a finished competition only.
  void ShowTodCompetitionChatMessage(const std::string& messageType, const std::string& competitionId,
                                     std::shared_ptr<Config::ToDCompetitionLeaderPair> leaderPair = nullptr,
                                     std::shared_ptr<Config::ToDCompetitionUserRankItem> myResult = nullptr);
  // A truth-or-dare task line; a positive lock time keeps it at the bottom that long.
  void ShowToDMessage(std::shared_ptr<Config::ShortToDContext> context, float lockTime, std::shared_ptr<ToDVoting> voting,
                      bool canVoteOther);
  void LockLastMessage(float seconds);
  void UnlockLastMessage();
  void ClearCoroutines();

  // ---- Translations
  void SetTranslateText(const std::string& text);
  void SetAutoTranslatedText(const std::string& lineId, const std::string& text);
  // The answer to a translation the line asked for, and its failure: the line that asked shows
  // the translation, or goes back to its original.
  void OnTranslated(const std::shared_ptr<ChatMessageData>& line, const std::string& text);
  void OnTranslationFailed(const std::shared_ptr<ChatMessageData>& line);
  void OnCancelButtonPressed();

  // ---- Input and layout
  void AddTargetPlayerText(const ShortProfileReadOnly* player);
  void AddTargetPlayer(const std::shared_ptr<ShortProfile>& player);
  void SetInputText(const std::string& text);
  void ClearTextInput();
  void ShowKeyboard();
  void TryInvokeSendMessageWithInputText();
  void OnToDMessageButtonPressed();
  void HideReplyPanel();
  void ReplyMessage(const std::shared_ptr<ChatReplyMessageDataBase>& line);
  void TryCollapse();
  void ScrollToMessageId(const std::string& lineId) override;
  Utils::Event<std::string>& mentioned() override { return onMentioned; }
  std::weak_ptr<void> chatLife() const override { return lifeToken(); }
  // Once the chat is opened wide: the translator tutorial on a line in another language, else
  // the reply tutorial on another player's line, each once for good.
  void CheckRoomTutorial(engine::SceneObject* placeholder);
  TranslatorTutorial* translatorTutorial() const { return _translatorTutorial.get(); }
  ReplyTutorial* replyTutorial() const { return _replyTutorial.get(); }
  // Sends what the input panel gives; public for the panel's send action.
  void OnSendPressed(const std::string& text);
  void SendMessageSticker(int stickerId);
  void SendMessageImage(std::shared_ptr<Network::FileVorl> file);
  void OnExpandButtonPressed();
  void OnCollapseButtonPressed();
  // The handle at the chat's top: dragged up the chat grows over the table; a quick flick up, or
  // a release above the middle, opens it wide.
  void OnExpandBeginDrag(const engine::PointerInput& eventData);
  void OnExpandDrag(const engine::PointerInput& eventData);
  void OnExpandEndDrag(const engine::PointerInput& eventData);
  // The chat's top edge, from its collapsed place (negative) up to the screen's top (0).
  float topOffset() const { return _topOffset; }
  // The sticker panel's emoji: typed in where the caret stood when the panel opened.
  void OnEmojiPressed(const std::string& emoji);
  // The chat's canvases over the others (or back), through the template's overrider when it has one.
  void SetupCanvasOverrider(bool overrideSorting);
  // An entertainer's button: the room's label in its editor.
  void OnEditAdminMessagePressed();
  // Where the sticker panel's catalogue comes from, asked at each opening (the room's chat hookup
  // answers with its game's).
  struct StickersCatalogue {
    MessageStickersController* catalogue = nullptr;
    const std::vector<LeagueConfig>* leagues = nullptr;
    std::weak_ptr<char> alive;
  };
  void SetStickersSource(std::function<StickersCatalogue()> source) { _stickersSource = std::move(source); }
  // Where the picture button's state comes from, asked when the button shows (the hookup answers
  // with its game's chat-image and moderation services).
  void SetImageButtonSource(std::function<ChatImageButton::Services()> source) { _imageButtonSource = std::move(source); }
  // The picture button shows while `visible` where the room chat takes pictures; a pick is sent.
  void InitializeMessageImagesButton(bool visible);
  // The sticker panel opens at once from the chat's sticker button, and after the keyboard has
  // gone from the input bar's, with the caret remembered for its emoji.
  void OnMessageStickersPressed();
  void OnMessageStickersPressedFromInput();
  // Closes the panel (also when the keyboard opens): the bar goes back down, the caret returns.
  void HideStickersPanel();
  MessageStickersPanel* stickersPanel() const;
  // The panel offers emoji only when the sticker configuration switches them on.
  static bool emojiEnabled();
  // The caret is remembered as the panel opens from the input bar.
  void RememberCaretPosition();

  // ---- Read-only state
  bool expanded() const { return _expanded; }
  // The voice room's sound and microphone switches; shown only in a voice room, while the
  // keyboard is closed.
  VoiceRooms::AVoicePanel* voicePanelView() const { return _voicePanel; }
  bool isVoiceRoom() const { return _isVoiceRoom; }
  engine::SceneObject* lockedArea() const { return _lockedArea; }
  // Where hints of the room point at: the relations button, the chat-room button and the input bar.
  engine::RectTransform* relationsButtonRect() const;
  engine::RectTransform* chatRoomButtonRect() const;
  engine::RectTransform* advancedInputContainerRect() const;
  Widgets::ChatScrollerOSA* chatScroller() const { return _chatScroller.get(); }
  AdvancedInputPanel* inputPanel() const { return _inputPanel; }
  ChatKeyboardMessageReplyPanel* replyPanel() const { return _replyPanel; }
  CustomScrollPanel* customScrollPanel() const { return _customScrollPanel; }
  // The pieces the lines built at run time take and give back.
  ChatMessagePartsPool* messagePartsPool() const { return _messagePartsPool; }
  const std::vector<uint64_t> receiverIds() const;
  const std::shared_ptr<ChatReplyMessageDataBase>& currentReplyData() const { return _currentReplyData; }
  const std::shared_ptr<Config::ChatAdminMessagesConfig>& roomSpecificConfig() const { return _roomSpecificConfig; }
  bool isScrollingEnable() const { return _scrollingEnable; }
  // The lines in the list, from the top.
  std::vector<std::shared_ptr<ChatMessageDataBase>> lines() const;
  // The popup menu shown for a line, for its error or for its actions; none when closed.
  const ChatPopupMenuSettings* shownMenu() const;
  void CheckScrollingToNewMessage();
  // The validation of a typed line: not blank, not only the addressing prefix, within the limits.
  static bool IsSendable(const std::string& text, const std::string& senderPreMessage);
  // Why a typed line cannot go out, for the player; empty when it can, or when there is nothing
  // to send (blank, or only the addressing prefix).
  static std::string UnsendableReason(const std::string& text, const std::string& senderPreMessage);

 protected:
  void OnCreated() override;
  void Start() override;
  void Update() override;
  void OnDestroying() override;

 private:
  void OpenStickersPanel(bool afterKeyboard);
  // A new press outside the open sticker panel closes it.
  void CheckPressOutsideStickersPanel();
  friend class RoomChatLines;
  void BindParts();
  void PrepareLine(const std::shared_ptr<ChatMessageData>& line);
  void LinkReply(const std::shared_ptr<ChatReplyMessageDataBase>& line,
                 const std::vector<std::shared_ptr<ChatMessageDataBase>>& among);
  void AddLine(const std::shared_ptr<ChatMessageDataBase>& line, bool scroll = true);
  void TrimOldLines();
  // The server's copy of an own line: taken by the echo it belongs to; true when taken or held.
  bool TakeOwnCopy(const std::shared_ptr<ChatMessageData>& copy);
  void ClaimCopy(const std::shared_ptr<ChatMessageData>& echo, const std::shared_ptr<ChatMessageData>& copy);
  // Copies held for echoes whose answers have not come, shown once no echo waits any more.
  void ReleaseHeldCopies();
  void ForgetEcho(const std::shared_ptr<ChatMessageData>& echo);
  // The line whose menu is open, kept while the list is trimmed.
  bool IsHeldByMenu(const std::shared_ptr<ChatMessageDataBase>& line) const;
  void OnMessagePressed(engine::Rect rect, const std::shared_ptr<ChatMessageDataBase>& line);
  void OnErrorPressed(engine::Rect rect, const std::shared_ptr<ChatMessageDataBase>& line);
  void ShowMenu(const std::shared_ptr<ChatMessageDataBase>& line, const ChatPopupMenuSettings& settings, engine::Rect rect);
  void OnRetry(const std::shared_ptr<ChatMessageDataBase>& line);
  void OnDeleteFailed(const std::shared_ptr<ChatMessageDataBase>& line);
  void OnTranslatePressed(const std::shared_ptr<ChatMessageDataBase>& line);
  void OnShowOriginalPressed(const std::shared_ptr<ChatMessageDataBase>& line);
  void OnDeletePressed(const std::shared_ptr<ChatMessageDataBase>& line);
  void OnComplainPressed(const std::shared_ptr<ChatMessageDataBase>& line);
  void ApplyTranslation(const std::shared_ptr<ChatMessageData>& line, const std::string& text);
  void Refresh(const std::shared_ptr<ChatMessageDataBase>& line);
  void OnKeyboardHeightChanged(KeyboardState state, float positionY);
  void ApplyLayer();
  void ApplyRoomMusicWidget();
  void UpdateExpandGeometry();
  // The pointer's height in the chat's parent, counted from the parent's bottom.
  float PointerHeightInParent(const engine::PointerInput& eventData) const;
  bool NoticesOn() const;
  uint64_t OwnUserId() const;
  SendChatParameters ParametersFor(const std::string& message, const std::shared_ptr<ChatReplyMessageDataBase>& answered) const;
  void ResetAfterSend();
  std::string NextEchoId();

  // Tutorials.
  engine::Routine RoomTutorialCheck(engine::Weak<engine::SceneObject> placeholder);
  bool TryShowTranslatorTutorial(engine::SceneObject* placeholder);
  bool TryShowReplyTutorial(engine::SceneObject* placeholder);
  void HideTranslatorTutorial();
  void HideReplyTutorial();

  // Gift stacks.
  void ProcessStackGiftedMessages(std::vector<std::shared_ptr<GiftProfileMessageData>> stacked);
  std::shared_ptr<GiftProfileMessageData> MakeGiftLine(const std::shared_ptr<ChatGiftMessageData>& gift,
                                                       const std::shared_ptr<ShortProfile>& sender);
  void OnStackExpandPressed(const std::string& id, bool expand);
  engine::Routine StackLifetime(std::string id, float seconds);
  engine::Routine StackAdditionOpen(float seconds);
  void ResetStacks();
  void AddNotice(const std::shared_ptr<ChatMessageDataBase>& line, const std::string& statValue);
  // A notice's press: its statistic, then the view's event.
  std::function<void()> NoticePress(const std::string& statValue, const std::string& stage, Utils::Event<> RoomChatView::*event);

  VORL_DECLARED_OPTIONAL_PART(Widgets::VerticalScrollerOsaAdapter, _messagesScroll);
  std::unique_ptr<Widgets::ChatScrollerOSA> _chatScroller;
  VORL_DECLARED_OPTIONAL_PART(AdvancedInputPanel, _inputPanel);
  VORL_DECLARED_OPTIONAL_PART(ChatKeyboardMessageReplyPanel, _replyPanel);
  VORL_DECLARED_OPTIONAL_PART(CustomScrollPanel, _customScrollPanel);
  VORL_DECLARED_OPTIONAL_PART(ChatMessagePartsPool, _messagePartsPool);
  VORL_OPTIONAL_PART(engine::OpacityGroup, _headPanel);
  engine::RectTransform* _chatRect = nullptr;
  engine::RectTransform* _messagesRect = nullptr;
  engine::RectTransform* _gameFieldClipRect = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _expandBtn);
  VORL_OPTIONAL_PART(engine::SceneObject, _customExpandBtn);
  VORL_OPTIONAL_PART(engine::SceneObject, _collapseBtn);
  VORL_OPTIONAL_PART(engine::DragHandle, _expandDragHandle);
  VORL_OPTIONAL_PART(engine::SceneObject, _stickerButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _messageStickersPanel);
  VORL_DECLARED_OPTIONAL_PART(Room::CanvasSortingOverrider, _canvasOverrider);
  std::function<StickersCatalogue()> _stickersSource;
  std::function<ChatImageButton::Services()> _imageButtonSource;
  VORL_OPTIONAL_PART(engine::SceneObject, _imageButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _editAdminMessageButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _lockedArea);
  VORL_OPTIONAL_PART(engine::SceneObject, _chatRoomButtonRect);
  // Shown only while the input is closed.
  std::vector<engine::SceneObject*> _hideOnKeyboardOpen;
  VORL_OPTIONAL_PART(engine::SceneObject, _advancedInputContainer);
  int64_t _stickersPanelShownFrame = 0;
  VORL_DECLARED_OPTIONAL_PART(VoiceRooms::AVoicePanel, _voicePanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _fruitRouletteButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _messagesButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _relationsButton);
  VORL_OPTIONAL_PART(engine::Text, _messagesCounterText);
  VORL_OPTIONAL_PART(engine::Text, _relationsCounterText);
  engine::Image* _background = nullptr;
  bool _partsBound = false;

  std::function<void()> _onGiftButtonPressed;
  std::function<void()> _onFruitRoulettePressed;
  std::function<void()> _onPersonalDialogsPressed;
  std::function<void()> _onRelationsPressed;
  std::function<void()> _onRoomMusicButtonPressed;

  std::vector<std::shared_ptr<ShortProfile>> _receiversList;
  std::string _senderPreMessage;
  std::shared_ptr<ChatReplyMessageDataBase> _currentReplyData;
  std::shared_ptr<ChatMessageDataBase> _currentErrorData;
  std::shared_ptr<ChatMessageDataBase> _currentTranslatorData;
  std::shared_ptr<Config::ChatAdminMessagesConfig> _roomSpecificConfig;
  ChatPopupMenuSettings _messageMenuSettings;
  ChatPopupMenuSettings _errorMenuSettings;
  bool _isRoomEntertainer = false;
  bool _isSpeakersRoomOwner = false;
  bool _isVoiceRoom = false;
  bool _isMusicRoom = false;
  // The music widget was visible when the keyboard came up.
  bool _isRoomWidgetWasVisibleWhileOpen = false;
  bool _isAutoTranslationOn = false;
  bool _expanded = false;
  bool _scrollingEnable = true;
  bool _isChatTutorial = false;
  bool _lowSide = false;
  uint64_t _echoCounter = 0;
  // Own lines sent and not yet matched with the server's copy, oldest first; `answered` once the
  // request that sent it succeeded.
  struct PendingEcho {
    std::weak_ptr<ChatMessageData> line;
    bool answered = false;
    // When the answer came (real seconds): a copy that never follows is not waited for long.
    double answeredAt = 0;
  };
  // Whether `copy` may be the server's copy of `echo`: its text, or its text trimmed.
  static bool CanBeCopyOf(const ChatMessageData& echo, const ChatMessageData& copy);
  void ForgetStaleEchoes();
  std::vector<PendingEcho> _pendingEchoes;
  std::vector<std::shared_ptr<ChatMessageData>> _heldCopies;
  bool _keepUnsentInput = false;
  // In characters from the start of the input text.
  int _aifCaretPosition = 0;

  // Expand geometry, taken when the component starts.
  float _collapsedOffsetMaxValue = 0;
  float _topOffset = 0;
  float _messagesViewCollapsedTopPadding = 0;
  bool _expandDragging = false;
  double _expandDragBeginTime = 0;
  float _expandDragBeginPos = 0;

  // Gift stacks.
  struct StackLifetimeData {
    std::string id;
    engine::RoutineHandle routine;
  };
  std::vector<StackLifetimeData> _stackLifetimes;
  engine::RoutineHandle _stackAdditionOpen;
  bool _isStackAdditionOpen = false;
  std::vector<std::shared_ptr<GiftProfileMessageData>> _currentStack;
  std::string _currentStackId;
  int _stackMessageIdx = 0;
  int _stackResetCount = 0;
  std::map<uint64_t, std::shared_ptr<ChatMessageDataBase>> _deletableLocalMessages;
  size_t _currentVipSubAdminMsgTxtShowIndex = 0;
  engine::RoutineHandle _lockRoutine;
  uint64_t _unlockOnExpand = 0;
  engine::RoutineHandle _tutorialCheck;
  engine::Weak<TranslatorTutorial> _translatorTutorial;
  engine::Weak<ReplyTutorial> _replyTutorial;
};

}  // namespace Vorl::Chat
