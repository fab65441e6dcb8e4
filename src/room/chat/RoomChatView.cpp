/*
 * Runs the room's chat: the list of lines, the input, the menus on a line, the sticker panel and
 * the sliding between collapsed and expanded. Outgoing text leaves through onSendMessage; the
 * player's line then appears as a local echo, which ConfirmOwnMessage, MarkIncorrectMessage and
 * the server's own copy settle in whichever order they come. Incoming lines pass through
 * OnNewChatMessage, which gives them handlers, links their quotes and adds them to a list of
 * limited length. Most entry points call BindParts first, because the template's parts may become
 * available only after creation.
 */
#include "room/chat/RoomChatView.h"

#include "games/voice_rooms/AVoicePanel.h"

#include <algorithm>
#include <utility>

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "data/config/GameConfig.h"
#include "net/records/MessengerConfigRecords.h"
#include "dialogs/games/EntertainersEditRoomMessageDialog.h"
#include "room/screen/RoomSmallViews.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "room/extras/MessageStickersController.h"
#include "social/messages/MessageStickersPanel.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "engine/loop/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/Utf8.h"
#include "ui/widgets/AdvancedInputPanel.h"
#include "room/chat/ChatMessageParts.h"
#include "room/chat/ChatMessageReplyPanel.h"
#include "room/chat/CustomScrollPanel.h"
#include "ui/widgets/ChatParts.h"
#include "room/extras/RoomMusicPlayer.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/ChatScrollerOSA.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Chat {

VORL_PART_BINDING(AdvancedInputPanel);
VORL_PART_BINDING(ChatKeyboardMessageReplyPanel);
VORL_PART_BINDING(ChatMessagePartsPool);
VORL_PART_BINDING(CustomScrollPanel);
VORL_PART_BINDING(Room::CanvasSortingOverrider);
VORL_PART_BINDING(VoiceRooms::AVoicePanel);
VORL_PART_BINDING(Widgets::VerticalScrollerOsaAdapter);

using UI::Dialogs::SetShown;

namespace {
// Measures an edge of the element from its parent's top (the chat's top and the table's bottom
// move by offsets from there), keeping the element where it stands.
void MeasureEdgeFromParentTop(engine::RectTransform* rt, bool topEdge) {
  engine::RectTransform* parent = rt ? rt->parentRect() : nullptr;
  if (!parent) return;
  const engine::Vector2 anchor = topEdge ? rt->anchorMax() : rt->anchorMin();
  // The edge is already anchored to the parent's top, so its offset needs no conversion.
  if (anchor.y == 1.0f) return;
  // The rectangle must be read before the anchors change, since the same offsets would describe
  // another place afterwards.
  const engine::Rect r = rt->rectInParent();
  const engine::Vector2 p = parent->size();
  const engine::Vector2 lo = rt->anchorMin(), hi = rt->anchorMax();
  if (topEdge) rt->SetAnchorMax({hi.x, 1.0f});
  else rt->SetAnchorMin({lo.x, 1.0f});
  const engine::Vector2 a = rt->anchorMin(), b = rt->anchorMax();
  // An offset is the edge minus its anchor's position in the parent. In a parent 1000 high, a top
  // edge at 400 anchored to the top gets the offset 400 - 1000 = -600.
  rt->SetOffsetMin({r.xMin() - a.x * p.x, r.yMin() - a.y * p.y});
  rt->SetOffsetMax({r.xMax() - b.x * p.x, r.yMax() - b.y * p.y});
}

// UTF-16 units of a UTF-8 text: a character above U+FFFF counts twice, as the limit is meant.
size_t Utf16Length(const std::string& text) {
  size_t units = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Bytes of the form 10xxxxxx continue a character that was counted at its first byte. A first
    // byte of 0xF0 or more opens a four-byte character, so "a" followed by one such character is
    // five bytes but three units.
    if ((c & 0xC0) == 0x80) continue;
    units += c >= 0xF0 ? 2 : 1;
  }
  return units;
}

bool IsBlank(const std::string& text) {
  // Empty text counts as blank too, because all_of holds for an empty range. Only these four ASCII
  // characters are treated as space.
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// The kinds that stand for the player's own lines. Only these take part in the matching of echoes
// with the server's copies.
bool IsOwnKind(const std::string& kind) {
  return kind == ChatMessageDataType::ChatMeMessage || kind == ChatMessageDataType::ChatMeImageReplyMessage ||
         kind == ChatMessageDataType::ChatMeStickerReplyMessage || kind == ChatMessageDataType::ChatMeStickerMessage;
}

// Tests for the prefix that NextEchoId puts in front of its number, which tells a local line from
// one that carries a server id.
bool IsEchoId(const std::string& id) { return id.rfind(RoomChatView::kLocalEchoId, 0) == 0; }
}  // namespace

// Defined here because ChatScrollerOSA is a complete type in this file, as deleting it through its
// owning pointer requires.
RoomChatView::~RoomChatView() = default;

bool RoomChatView::IsSendable(const std::string& text, const std::string& senderPreMessage) {
  if (text.empty() || IsBlank(text)) return false;
  // The addressing that AddTargetPlayer puts into the input is not a message by itself: "Anna, "
  // left untouched is refused, "Anna, hi" passes.
  if (text == senderPreMessage) return false;
  if (Utf16Length(text) > static_cast<size_t>(kCharacterLimit)) return false;
  // Lines are counted as line breaks plus one, so "a\nb" is two lines and a trailing break adds
  // another.
  const auto lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  return lines <= static_cast<size_t>(kLineLimit);
}

// ---- Creation

void RoomChatView::OnCreated() {
  ChatPopupMenuSettingsFactory factory;
  auto self = weak<RoomChatView>();
  // Turns a method of the view into a menu callback that does nothing once the view is gone, since
  // the settings hold only a weak reference to it.
  auto bind = [self](void (RoomChatView::*method)(const ChatLine&)) {
    return [self, method](const ChatLine& line) {
      if (RoomChatView* view = self.get()) (view->*method)(line);
    };
  };
  _messageMenuSettings = factory.CreateRoomSettings(
      [self] {
        if (RoomChatView* view = self.get()) view->OnCancelButtonPressed();
      },
      [self](const ChatLine& line) {
        RoomChatView* view = self.get();
        if (!view) return;
        Statistic::Send("user_message_reply_panel_show", "click", "fromMessageDropdown");
        view->ReplyMessage(std::dynamic_pointer_cast<ChatReplyMessageDataBase>(line));
      },
      bind(&RoomChatView::OnTranslatePressed), bind(&RoomChatView::OnShowOriginalPressed), bind(&RoomChatView::OnDeletePressed),
      bind(&RoomChatView::OnComplainPressed), [self] {
        // Asked when the menu calls it and not copied now, because Initialize sets both flags
        // later and can change them for another room.
        RoomChatView* view = self.get();
        return view && (view->_isRoomEntertainer || view->_isSpeakersRoomOwner);
      });
  _errorMenuSettings = factory.CreateErrorSettings(
      [self] {
        if (RoomChatView* view = self.get()) view->OnCancelButtonPressed();
      },
      bind(&RoomChatView::OnRetry), bind(&RoomChatView::OnDeleteFailed));
  BindParts();
}

void RoomChatView::BindParts() {
  // Many methods call this, so after the first success it must return at once; otherwise each call
  // would attach the buttons' handlers again.
  if (_partsBound) return;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  // The parts' own components are added after this one; a part found without them is taken
  // again at the next use.
  if (!_messagesScroll) return;
  // Set only after the message list was found and before any handler is attached. An earlier call
  // leaves it false, and the next caller repeats the search.
  _partsBound = true;
  _chatScroller = std::make_unique<Widgets::ChatScrollerOSA>(_messagesScroll);
  _messagesRect = engine::RectTransform::Of(_messagesScroll->sceneObject());
  _chatRect = engine::RectTransform::Of(sceneObject());
  BindOptionalButton(parts, "_stickerButton", [this] { OnMessageStickersPressed(); });
  BindOptionalButton(parts, "_editAdminMessageButton", [this] { OnEditAdminMessagePressed(); });
  BindOptionalButton(parts, "_expandBtn", [this] { OnExpandButtonPressed(); });
  BindOptionalButton(parts, "_customExpandBtn", [this] { OnExpandButtonPressed(); });
  BindOptionalButton(parts, "_collapseBtn", [this] { OnCollapseButtonPressed(); });
  BindOptionalButton(parts, "_giftButton", [this] {
    if (_onGiftButtonPressed) _onGiftButtonPressed();
  });
  BindOptionalButton(parts, "_fruitRouletteButton", [this] {
    if (_onFruitRoulettePressed) _onFruitRoulettePressed();
  });
  BindOptionalButton(parts, "_messagesButton", [this] {
    if (_onPersonalDialogsPressed) _onPersonalDialogsPressed();
  });
  BindOptionalButton(parts, "_relationsButton", [this] {
    if (_onRelationsPressed) _onRelationsPressed();
  });
  if (engine::DragHandle* handle = _expandDragHandle) {
    handle->onBeginDrag.AddListener([this](const engine::PointerInput& e) { OnExpandBeginDrag(e); });
    handle->onDrag.AddListener([this](const engine::PointerInput& e) { OnExpandDrag(e); });
    handle->onEndDrag.AddListener([this](const engine::PointerInput& e) { OnExpandEndDrag(e); });
  }
  BindOptionalButton(parts, "_lockedArea", [this] { OnLockedAreaPressed(); });
  // These are the objects OnKeyboardHeightChanged hides while the input is open; names the
  // template lacks are left out.
  for (const char* name : {"_chatBarButtons", "_expandDragHandle"})
    if (engine::SceneObject* o = parts.FindObject(name)) _hideOnKeyboardOpen.push_back(o);
  // Gives the input its callbacks and hides the three optional buttons until the owner calls Setup
  // with the real values. Setup calls BindParts itself, which returns immediately because the flag
  // above is already set.
  if (_inputPanel) Setup(false, false, false);
}

void RoomChatView::Start() {
  BindParts();
  // Must come before the offset is read, so that the collapsed value is a distance from the
  // parent's top. A chat whose top stands at 400 in a parent of 1000 gets -600, and 0 then means
  // fully expanded.
  MeasureEdgeFromParentTop(_chatRect, true);
  if (_chatRect) _collapsedOffsetMaxValue = _topOffset = _chatRect->offsetMax().y;
  if (_messagesRect) _messagesViewCollapsedTopPadding = _messagesRect->offsetMax().y;
  ApplyLayer();
}

void RoomChatView::OnDestroying() {
  StopAllRoutines();
  // These two routines run on CoroutinesHost and not on this component, so StopAllRoutines does
  // not reach them and each is stopped by its handle.
  if (!_lockRoutine.empty()) Merovint::Utils::CoroutinesHost::StopCoroutine(_lockRoutine);
  if (!_tutorialCheck.empty()) Merovint::Utils::CoroutinesHost::StopCoroutine(_tutorialCheck);
}

// ---- Set-up

void RoomChatView::SetupDependencies(engine::RectTransform* gameFieldClipRect, std::function<void()> onGiftButtonPressed,
                                     std::function<void()> onFruitRoulettePressed, std::function<void()> onPersonalDialogsPressed,
                                     std::function<void()> onRelationsPressed, std::function<void()> onRoomMusicButtonPressed) {
  BindParts();
  _gameFieldClipRect = gameFieldClipRect;
  // With the table's bottom also measured from its parent's top, UpdateExpandGeometry can write
  // one number to both the table and the chat.
  MeasureEdgeFromParentTop(_gameFieldClipRect, false);
  _onGiftButtonPressed = std::move(onGiftButtonPressed);
  _onFruitRoulettePressed = std::move(onFruitRoulettePressed);
  _onPersonalDialogsPressed = std::move(onPersonalDialogsPressed);
  _onRelationsPressed = std::move(onRelationsPressed);
  _onRoomMusicButtonPressed = std::move(onRoomMusicButtonPressed);
  if (_customScrollPanel && _chatScroller) {
    auto self = weak<RoomChatView>();
    // The panel decides when the chat returns to its end, but the scrolling itself stays with the
    // view, which also checks for an open menu.
    _customScrollPanel->SetupDependencies(_chatScroller.get(), [self] {
      if (RoomChatView* view = self.get()) view->CheckScrollingToNewMessage();
    });
  }
}

void RoomChatView::SetupConversationsButton(bool shown, std::function<void()> onPressed) {
  BindParts();
  // Replaces the handler given to SetupDependencies. The button's own listener reads this field at
  // each press, so it needs no new binding.
  _onPersonalDialogsPressed = std::move(onPressed);
  SetShown(_messagesButton, shown);
}

void RoomChatView::Setup(bool isFruitRouletteEnabled, bool messagesButtonEnabled, bool isRelationsEnabled) {
  BindParts();
  SetShown(_fruitRouletteButton, isFruitRouletteEnabled);
  SetShown(_messagesButton, messagesButtonEnabled);
  SetShown(_relationsButton, isRelationsEnabled);
  // The buttons are set even when the template has no input; only the callbacks below need one.
  if (!_inputPanel) return;
  auto self = weak<RoomChatView>();
  // The input reports everything through these callbacks: text to send, the sticker panel opening
  // and closing, the picture button and the keyboard's state. Each one holds the view weakly and
  // does nothing after it is gone.
  _inputPanel->Initialize(
      [self](const std::string& text) {
        if (RoomChatView* view = self.get()) view->OnSendPressed(text);
      },
      [self] {
        if (RoomChatView* view = self.get()) view->OnMessageStickersPressedFromInput();
      },
      [self] {
        if (RoomChatView* view = self.get()) view->HideStickersPanel();
      },
      [self](bool visible) {
        if (RoomChatView* view = self.get()) view->InitializeMessageImagesButton(visible);
      },
      [self](KeyboardState state, float y) {
        if (RoomChatView* view = self.get()) view->OnKeyboardHeightChanged(state, y);
      },
      [self](float size) {
        RoomChatView* view = self.get();
        if (view && view->_replyPanel) view->_replyPanel->OnKeyboardSizeChanged({0, size});
      });
}

void RoomChatView::Initialize(const std::vector<Vorl::ChatMessageData>& messages,
                              std::shared_ptr<Config::ChatAdminMessagesConfig> roomSpecificConfig, bool isRoomEntertainer,
                              bool isSpeakersRoomOwner, float messagesWidth, bool isVoiceRoom, bool isMusicRoom,
                              bool isAutoTranslationOn) {
  // Wire messages that ReadChatLine cannot turn into a line are dropped here, then the overload
  // for ready lines does the rest.
  std::vector<std::shared_ptr<ChatMessageData>> lines;
  lines.reserve(messages.size());
  for (const auto& wire : messages)
    if (auto line = ReadChatLine(wire)) lines.push_back(std::move(line));
  Initialize(lines, std::move(roomSpecificConfig), isRoomEntertainer, isSpeakersRoomOwner, messagesWidth, isVoiceRoom, isMusicRoom,
             isAutoTranslationOn);
}

void RoomChatView::Initialize(const std::vector<std::shared_ptr<ChatMessageData>>& messages,
                              std::shared_ptr<Config::ChatAdminMessagesConfig> roomSpecificConfig, bool isRoomEntertainer,
                              bool isSpeakersRoomOwner, float messagesWidth, bool isVoiceRoom, bool isMusicRoom,
                              bool isAutoTranslationOn) {
  BindParts();
  // Echoes and held copies belong to the previous history. If they stayed, a copy arriving now
  // could be merged into a line that is no longer shown.
  _deletableLocalMessages.clear();
  _pendingEchoes.clear();
  _heldCopies.clear();
  _isAutoTranslationOn = isAutoTranslationOn;
  std::vector<std::shared_ptr<ChatMessageDataBase>> history;
  // Only the newest lines of a long history are kept, as the list keeps at most kMaxLines.
  const size_t skip = messages.size() > kMaxLines ? messages.size() - kMaxLines : 0;
  // A history 20 lines over kMaxLines starts at index 20. The length is compared before
  // subtracting, because an unsigned difference would wrap round for a short history.
  for (size_t i = skip; i < messages.size(); ++i)
    if (messages[i]) history.push_back(messages[i]);
  // A second pass over the finished history, so that LinkReply can look among all the kept lines.
  // The static cast holds because only ChatMessageData entries were put in.
  for (const auto& base : history) {
    auto line = std::static_pointer_cast<ChatMessageData>(base);
    PrepareLine(line);
    LinkReply(line, history);
  }
  if (_chatScroller) {
    // A width of zero means no preference and leaves the scroller's setting as it is.
    if (messagesWidth != 0) _chatScroller->SetElementsPreferredWidth(messagesWidth);
    _chatScroller->SetData(history);
    _chatScroller->ScrollToBottom(0);
  }
  _roomSpecificConfig = std::move(roomSpecificConfig);
  _isRoomEntertainer = isRoomEntertainer;
  _isSpeakersRoomOwner = isSpeakersRoomOwner;
  _isVoiceRoom = isVoiceRoom;
  _isMusicRoom = isMusicRoom;
  SetShown(_stickerButton, GameConfig::hasInstance() && GameConfig::instance()->messageStickersEnabled());
  InitializeMessageImagesButton(true);
  CheckEditAdminMessageButton(isRoomEntertainer);
  SetActiveLockedArea(false);
  if (_roomSpecificConfig && _customScrollPanel) _customScrollPanel->Init(_roomSpecificConfig->customAutoScroll, isMusicRoom);
  // Reads _isMusicRoom, so it has to follow the assignments above; ApplyLayer then picks the
  // expand button by the same flag.
  ApplyRoomMusicWidget();
  ApplyLayer();
  _currentVipSubAdminMsgTxtShowIndex = 0;
}

void RoomChatView::CheckEditAdminMessageButton(bool isEntertainer) { SetShown(_editAdminMessageButton, isEntertainer); }

void RoomChatView::SetupCanvasOverrider(bool overrideSorting) {
  BindParts();
  if (_canvasOverrider) _canvasOverrider->Setup(overrideSorting);
}

void RoomChatView::OnEditAdminMessagePressed() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowDialogImmediately<FeatureDialogs::EntertainersEditRoomMessageDialog>(
        FeatureDialogs::EntertainersEditRoomMessageDialogParameters{});
}
void RoomChatView::SetActiveLockedArea(bool active) { SetShown(_lockedArea, active); }

void RoomChatView::OnLockedAreaPressed() {
  auto* rt = _lockedArea ? engine::RectTransform::Of(_lockedArea) : nullptr;
  // Listeners receive the area's rectangle in its parent, or an empty one when the area has no
  // rectangle of its own.
  onLockedAreaClicked.Invoke(rt ? rt->rectInParent() : engine::Rect{});
}

engine::RectTransform* RoomChatView::relationsButtonRect() const {
  return _relationsButton ? engine::RectTransform::Of(_relationsButton) : nullptr;
}

engine::RectTransform* RoomChatView::chatRoomButtonRect() const {
  return _chatRoomButtonRect ? engine::RectTransform::Of(_chatRoomButtonRect) : nullptr;
}

engine::RectTransform* RoomChatView::advancedInputContainerRect() const {
  // The container is preferred; a template without one answers with the rectangle of the input
  // itself.
  if (_advancedInputContainer) return engine::RectTransform::Of(_advancedInputContainer);
  return _inputPanel ? engine::RectTransform::Of(_inputPanel->sceneObject()) : nullptr;
}

void RoomChatView::SetIsVoiceRoom(bool isVoiceRoom) {
  BindParts();
  _isVoiceRoom = isVoiceRoom;
  // Only the hiding happens here. OnKeyboardHeightChanged shows the panel again, reading the flag
  // stored above.
  if (!isVoiceRoom && _voicePanel) _voicePanel->SetActive(false);
}

void RoomChatView::UpdateRelationsCounter(int count) {
  if (_relationsCounterText) {
    _relationsCounterText->SetText(std::to_string(count));
    // Zero or less hides the counter, so the player never sees a "0".
    SetShown(_relationsCounterText, count > 0);
  }
}

void RoomChatView::UpdateRelationButtonState(bool isDisabled) {
  // A locked button is greyed but still answers: its press says how many vorls are still needed.
  if (!_relationsButton) return;
  // The opacity group is added on first use and found again afterwards, so repeated calls change
  // one group and do not stack new ones.
  auto* look = _relationsButton->FindComponent<engine::OpacityGroup>();
  if (!look) look = _relationsButton->MakeComponent<engine::OpacityGroup>();
  look->SetAlpha(isDisabled ? kLockedRelationsAlpha : 1.0f);
}

void RoomChatView::UpdateMessengerCounter(int count) {
  if (_messagesCounterText) {
    _messagesCounterText->SetText(std::to_string(count));
    SetShown(_messagesCounterText, count > 0);
  }
}

RoomMusicWidget* RoomChatView::roomMusicWidget() const {
  // Looked up at each call and not kept, so callers must be ready for null in a template without
  // the widget.
  return engine::TemplateParts(sceneObject()).Find<RoomMusicWidget>("_roomMusicWidget");
}

void RoomChatView::SetMusicWidgetVisible(bool visible) {
  if (RoomMusicWidget* widget = roomMusicWidget()) widget->SetVisible(visible);
}

void RoomChatView::SetRoomMusicButtonHandler(std::function<void()> onRoomMusicButtonPressed) {
  _onRoomMusicButtonPressed = std::move(onRoomMusicButtonPressed);
  ApplyRoomMusicWidget();
}

void RoomChatView::SetIsMusicRoom(bool isMusicRoom) {
  BindParts();
  _isMusicRoom = isMusicRoom;
  ApplyRoomMusicWidget();
  ApplyLayer();
}

void RoomChatView::ApplyRoomMusicWidget() {
  RoomMusicWidget* widget = roomMusicWidget();
  if (!widget) return;
  // Outside a music room the widget is disposed of before its object is switched off. Inside one
  // it is switched on, initialized again and shown only while the chat is collapsed.
  if (!_isMusicRoom) {
    widget->Dispose();
    widget->sceneObject()->SetActive(false);
    return;
  }
  widget->sceneObject()->SetActive(true);
  auto self = weak<RoomChatView>();
  widget->Initialize([self] {
    RoomChatView* view = self.get();
    // The handler is read at the press, so one replaced by SetupDependencies takes effect without
    // another Initialize.
    if (view && view->_onRoomMusicButtonPressed) view->_onRoomMusicButtonPressed();
  });
  widget->SetVisible(!_expanded);
}

void RoomChatView::StartRoomMusicPlayer(const std::string& url) {
  if (RoomMusicWidget* widget = roomMusicWidget()) widget->StartPlayer(url);
}

void RoomChatView::StopRoomMusicPlayer() {
  if (RoomMusicWidget* widget = roomMusicWidget()) widget->StopPlayer();
}

// ---- Lines

uint64_t RoomChatView::OwnUserId() const { return SignedInUserId(); }

std::vector<std::shared_ptr<ChatMessageDataBase>> RoomChatView::lines() const {
  // Returns a fresh list in the order of the rows, so a caller may change the scroller's data
  // while walking through it. Rows of other types are left out.
  std::vector<std::shared_ptr<ChatMessageDataBase>> out;
  if (!_chatScroller) return out;
  for (const auto& d : _chatScroller->data())
    if (auto line = std::dynamic_pointer_cast<ChatMessageDataBase>(d)) out.push_back(line);
  return out;
}

void RoomChatView::PrepareLine(const std::shared_ptr<ChatMessageData>& line) {
  // Gives a line its handlers, all holding the view weakly. It has to run before the line is
  // shown, and again when a line turns into a failed one, because the error handler is attached
  // only while isError is set.
  line->isAutoTranslationOn = _isAutoTranslationOn;
  auto self = weak<RoomChatView>();
  line->onMsgPressed = [self](engine::Rect rect, const std::shared_ptr<ChatMessageDataBase>& l) {
    if (RoomChatView* view = self.get()) view->OnMessagePressed(rect, l);
  };
  line->onAvatarPressed = [self](const std::shared_ptr<Profile>& profile) {
    if (RoomChatView* view = self.get()) view->onAvatarClicked.Invoke(profile);
  };
  line->onImagePressed = [self](const std::string& url, uint64_t userId) {
    if (RoomChatView* view = self.get()) view->onImageOpened.Invoke(url, userId);
  };
  line->onReply = [self](const std::shared_ptr<ChatReplyMessageDataBase>& l) {
    RoomChatView* view = self.get();
    if (!view) return;
    Statistic::Send("user_message_reply_panel_show", "swipe", "fromMessage");
    view->ReplyMessage(l);
  };
  line->onReplyPressed = nullptr;
  if (line->isError) line->onErrorPressed = [self](engine::Rect rect, const std::shared_ptr<ChatMessageDataBase>& l) {
    if (RoomChatView* view = self.get()) view->OnErrorPressed(rect, l);
  };
}

void RoomChatView::LinkReply(const std::shared_ptr<ChatReplyMessageDataBase>& line,
                             const std::vector<std::shared_ptr<ChatMessageDataBase>>& among) {
  // Any earlier link is dropped first, so a line whose quoted line is not among the given ones
  // ends up with no quote and not with an old one.
  line->repliedMessageData = nullptr;
  if (line->replyId.empty()) return;
  for (const auto& other : among) {
    // A line never quotes itself, so no line holds itself alive.
    if (!other || other == line || other->id != line->replyId) continue;
    line->repliedMessageData = std::dynamic_pointer_cast<ChatReplyMessageDataBase>(other);
    return;
  }
}

// The counter grows before use and Initialize does not reset it, so no two echoes of one view
// share an id.
std::string RoomChatView::NextEchoId() { return std::string(kLocalEchoId) + ":" + std::to_string(++_echoCounter); }

bool RoomChatView::CanBeCopyOf(const ChatMessageData& echo, const ChatMessageData& copy) {
  // Identical text is a match, and so is the echo's text without the white space at its ends: an
  // echo "  hi " can be matched by "hi". White space inside the text must be equal.
  if (copy.text == echo.text) return true;
  const std::string& text = echo.text;
  const auto first = text.find_first_not_of(" \t\r\n");
  // An echo made only of white space has nothing left after trimming, so apart from identical text
  // only an empty copy matches it.
  if (first == std::string::npos) return copy.text.empty();
  const auto last = text.find_last_not_of(" \t\r\n");
  // For "  hi " the first kept position is 2 and the last is 3, which gives a length of 2.
  return copy.text == text.substr(first, last - first + 1);
}

void RoomChatView::ForgetStaleEchoes() {
  // Removes echoes whose line no longer exists and accepted ones whose copy has not come within
  // kEchoCopyWaitSeconds. An echo still waiting for its answer does not age, however long the
  // answer takes.
  const double now = engine::Time::realtimeSinceStartup();
  std::erase_if(_pendingEchoes, [now](const PendingEcho& e) {
    return e.line.expired() || (e.answered && now - e.answeredAt > kEchoCopyWaitSeconds);
  });
}

bool RoomChatView::TakeOwnCopy(const std::shared_ptr<ChatMessageData>& copy) {
  // Pictures have no echo: their placeholder goes when any picture arrives.
  if (copy->hasImage()) return false;
  ForgetStaleEchoes();
  // The server's copies come in the order the lines were sent: the first accepted echo the copy
  // can be takes it. A copy no echo can be is a line of the player's sent elsewhere (another
  // device): it shows as it is.
  bool mayBeUnanswered = false;
  for (auto it = _pendingEchoes.begin(); it != _pendingEchoes.end(); ++it) {
    auto echo = it->line.lock();
    // Entries that cannot match are passed over and stay in the queue for later copies.
    if (!echo || !CanBeCopyOf(*echo, *copy)) continue;
    if (!it->answered) {
      // The search goes on after an unanswered match, since an accepted echo further down may
      // still take the copy at once.
      mayBeUnanswered = true;
      continue;
    }
    // The locked pointer keeps the line alive, so the entry can be erased before the line is
    // changed.
    _pendingEchoes.erase(it);
    ClaimCopy(echo, copy);
    return true;
  }
  // It may be the copy of a line whose answer is still on its way: it waits for that answer.
  if (!mayBeUnanswered) return false;
  // Example: the copy "ok" arrives while the echo "ok" is unanswered. It waits here, and
  // ConfirmOwnMessage later merges it into that echo, so the player sees one line and not two.
  _heldCopies.push_back(copy);
  return true;
}

void RoomChatView::ClaimCopy(const std::shared_ptr<ChatMessageData>& echo, const std::shared_ptr<ChatMessageData>& copy) {
  if (!echo || !copy) return;
  // The line as the server keeps it (it may have trimmed or changed the text).
  echo->id = copy->id;
  echo->text = copy->text;
  // A copy without a language leaves the one the echo already has.
  if (!copy->lang.empty()) echo->lang = copy->lang;
  Refresh(echo);
}

void RoomChatView::ForgetEcho(const std::shared_ptr<ChatMessageData>& echo) {
  // Must come before the release: a held copy stays held as long as a matching unanswered echo is
  // in the queue.
  std::erase_if(_pendingEchoes, [&](const PendingEcho& e) { return e.line.expired() || e.line.lock() == echo; });
  ReleaseHeldCopies();
}

void RoomChatView::ReleaseHeldCopies() {
  if (_heldCopies.empty()) return;
  // A held copy that no echo still waiting for its answer can be came from elsewhere: it goes on
  // as a line of its own (or to an accepted echo it can be).
  std::vector<std::shared_ptr<ChatMessageData>> released;
  // Released copies are gathered first and delivered after the erasing, because OnNewChatMessage
  // can add to _heldCopies, which must not change while it is being walked.
  std::erase_if(_heldCopies, [&](const std::shared_ptr<ChatMessageData>& copy) {
    const bool waits = std::any_of(_pendingEchoes.begin(), _pendingEchoes.end(), [&](const PendingEcho& e) {
      auto echo = e.line.lock();
      return echo && !e.answered && CanBeCopyOf(*echo, *copy);
    });
    if (!waits) released.push_back(copy);
    return !waits;
  });
  // A released copy cannot be held again straight away, since no unanswered echo matches it any
  // more: it joins an accepted echo or becomes a new line. That also keeps the two methods from
  // calling each other without end.
  for (const auto& copy : released) OnNewChatMessage(copy);
}

void RoomChatView::ConfirmOwnMessage(const std::string& echoId) {
  if (echoId.empty()) return;
  ForgetStaleEchoes();
  // Only an unanswered echo with this exact id is accepted, so a repeated answer or one for a
  // vanished line changes nothing.
  auto it = std::find_if(_pendingEchoes.begin(), _pendingEchoes.end(), [&](const PendingEcho& e) {
    auto line = e.line.lock();
    return line && !e.answered && line->id == echoId;
  });
  if (it == _pendingEchoes.end()) return;
  auto echo = it->line.lock();
  // The copy may have come before the answer: the first held one this line can be is its copy.
  auto held = std::find_if(_heldCopies.begin(), _heldCopies.end(),
                           [&](const std::shared_ptr<ChatMessageData>& copy) { return CanBeCopyOf(*echo, *copy); });
  if (held != _heldCopies.end()) {
    // Copied out before the erasing, which would leave the iterator pointing at nothing.
    auto copy = *held;
    _heldCopies.erase(held);
    _pendingEchoes.erase(it);
    ClaimCopy(echo, copy);
  } else {
    it->answered = true;
    // From this moment the echo has kEchoCopyWaitSeconds for its copy to come; ForgetStaleEchoes
    // drops it afterwards.
    it->answeredAt = engine::Time::realtimeSinceStartup();
  }
  // With this echo answered, other held copies may have nothing left to wait for.
  ReleaseHeldCopies();
}

void RoomChatView::OnNewChatMessage(const Vorl::ChatMessageData& message) {
  if (auto line = ReadChatLine(message)) OnNewChatMessage(line);
}

void RoomChatView::OnNewChatMessage(const std::shared_ptr<ChatMessageData>& message) {
  BindParts();
  if (!message || !_chatScroller) return;
  // Sorts the player's own lines by id. No id means a line just sent, which gets a local one; a
  // local id puts text into the echo queue; a server id means a copy, which TakeOwnCopy may
  // absorb. Pictures and failed lines are shown without waiting for a copy.
  if (IsOwnKind(message->type())) {
    if (message->id.empty()) message->id = NextEchoId();
    if (IsEchoId(message->id)) {
      if (!message->hasImage() && !message->isError) _pendingEchoes.push_back({message, false});
    } else if (TakeOwnCopy(message)) {
      return;
    }
  }
  PrepareLine(message);
  // Linked before it is added, so the row has its quote when it is first drawn.
  LinkReply(message, lines());
  // Clears the placeholder rows that SendMessageImage added.
  if (message->hasImage()) _chatScroller->DeleteAllMessagesOfType(ChatMessageDataType::ChatImageTechMessage);
  if (_roomSpecificConfig && _roomSpecificConfig->stack && _roomSpecificConfig->stack->enabled) ++_stackResetCount;
  AddLine(message);
  if (message->IsAddressedTo(OwnUserId())) onMentioned.Invoke(message->id);
  // Comes last, when the line is already in the list; the panel counts it only while following is
  // off.
  if (_customScrollPanel) _customScrollPanel->OnNewChatMessage(*message);
}

void RoomChatView::AddLine(const std::shared_ptr<ChatMessageDataBase>& line, bool scroll) {
  if (!_chatScroller || !line) return;
  _chatScroller->AddMessageAtBottom(line);
  // Trimming comes before scrolling, so the scroll aims at the end of the list in its final
  // length.
  TrimOldLines();
  if (scroll) CheckScrollingToNewMessage();
}

void RoomChatView::TrimOldLines() {
  if (!_messagesScroll || _messagesScroll->count() <= static_cast<int>(kMaxLines)) return;
  // The oldest lines leave from the top; a line whose menu is open stays until the menu closes,
  // and the lines after it leave in its place.
  int at = 0;
  while (_messagesScroll->count() > static_cast<int>(kMaxLines) && at < _messagesScroll->count()) {
    auto line = std::dynamic_pointer_cast<ChatMessageDataBase>(_messagesScroll->GetItem(at));
    // Example: two lines too many and the oldest held by its menu. The index moves to 1, and two
    // removals at 1 follow, as the next row slides into the freed place each time.
    if (line && IsHeldByMenu(line)) {
      ++at;
      continue;
    }
    _messagesScroll->RemoveElement(at);
  }
}

bool RoomChatView::IsHeldByMenu(const std::shared_ptr<ChatMessageDataBase>& line) const {
  if (!ChatPopupMenu::isShown()) return false;
  // Compares the objects themselves and not their ids. Both pointers are cleared when the menu
  // closes, which lets the lines go.
  return line == _currentErrorData || line == _currentTranslatorData;
}

void RoomChatView::CheckScrollingToNewMessage() {
  // Two separate switches can forbid the scroll: this one is off while a menu is open over a row,
  // and the panel's is off while the player reads older lines.
  if (!_scrollingEnable || !_chatScroller || !sceneObject()->isActiveInTree()) return;
  if (_customScrollPanel && !_customScrollPanel->isScrollingEnable()) return;
  _chatScroller->ScrollToBottom(_scrollToLastMessageTime);
}

void RoomChatView::Refresh(const std::shared_ptr<ChatMessageDataBase>& line) {
  if (_chatScroller && line) _chatScroller->UpdateElement(line);
}

void RoomChatView::MarkIncorrectMessage(const Vorl::ChatMessageData& message, bool isImage) {
  auto line = ReadChatLine(message);
  // A failed picture needs no readable message, since the other overload ignores the message in
  // that case.
  if (line || isImage) MarkIncorrectMessage(line, isImage);
}

void RoomChatView::MarkIncorrectMessage(const std::shared_ptr<ChatMessageData>& message, bool isImage) {
  BindParts();
  if (!_chatScroller) return;
  if (isImage) {
    // The placeholders are replaced by a single row marked as failed, which has no text of its own
    // to find again.
    _chatScroller->DeleteAllMessagesOfType(ChatMessageDataType::ChatImageTechMessage);
    auto failed = std::make_shared<ChatImageTechMessageData>();
    failed->isError = true;
    AddLine(failed);
    return;
  }
  if (!message) return;
  // The echo is found by its own id; a report for a line no longer in the list changes nothing.
  std::shared_ptr<ChatMessageData> echo;
  for (const auto& base : lines())
    if (auto m = std::dynamic_pointer_cast<ChatMessageData>(base); m && (m == message || (!message->id.empty() && m->id == message->id))) {
      echo = m;
      break;
    }
  if (!echo) return;
  echo->isError = true;
  // Run again now that isError is set, because only then does the line get the handler that opens
  // the error menu.
  PrepareLine(echo);
  Refresh(echo);
  // A failed line will receive no copy. Leaving it in the queue would hold back a copy with the
  // same text that was sent from another device.
  ForgetEcho(echo);
}

void RoomChatView::RefreshChat() {
  PlayerStats* stats = PlayerStats::Current();
  if (!stats || !_chatScroller) return;
  BlackList& blackList = stats->blackList();
  // The black list raises this flag when lines have to go; it is lowered below, so the list is
  // swept once per change and not at each refresh.
  if (!blackList.isNeedLocalChatClear) return;
  for (uint64_t userId : blackList.usersIds) _chatScroller->DeleteAllMessageFromUser(userId);
  blackList.SetLocalChatClear(false);
}

void RoomChatView::DeleteMessage(uint64_t userId, const std::string& text) {
  if (_chatScroller) _chatScroller->DeleteMessage(userId, text);
}

// ---- Sending

SendChatParameters RoomChatView::ParametersFor(const std::string& message,
                                               const std::shared_ptr<ChatReplyMessageDataBase>& answered) const {
  // Collects what every way of sending shares: the text, the answered line's type, id and author,
  // and the addressed players. Callers add a sticker or a picture to the result.
  SendChatParameters p;
  p.message = message;
  if (answered) {
    p.messageType = answered->type();
    p.replyId = answered->id;
    p.repliedUserId = answered->senderId();
  }
  for (const auto& r : _receiversList)
    if (r) p.receivers.push_back(r->userId);
  return p;
}

void RoomChatView::ResetAfterSend() {
  // Has to run after the parameters were built, as it drops the receivers and the answered line
  // they are read from. It leaves the typed text alone.
  _receiversList.clear();
  _senderPreMessage.clear();
  HideReplyPanel();
}

std::string RoomChatView::UnsendableReason(const std::string& text, const std::string& senderPreMessage) {
  // An empty result means there is nothing to tell: either nothing was typed or the text can be
  // sent. Only text over one of the limits gets a reason.
  if (text.empty() || IsBlank(text) || text == senderPreMessage) return {};
  if (IsSendable(text, senderPreMessage)) return {};
  std::string reason = LocalizationData::instance().GetString(
      "ostrel_chat_message_too_long", "The message is too long: at most {characters} characters and {lines} lines");
  for (const auto& [key, value] : {std::pair<std::string, int>{"{characters}", kCharacterLimit}, {"{lines}", kLineLimit}})
    if (const size_t at = reason.find(key); at != std::string::npos) reason.replace(at, key.size(), std::to_string(value));
  return reason;
}

void RoomChatView::OnSendPressed(const std::string& text) {
  // A line that cannot go out stays in the input, with its addressing and its answered line, so
  // the player can shorten it; one too long says why.
  if (!IsSendable(text, _senderPreMessage)) {
    const std::string reason = UnsendableReason(text, _senderPreMessage);
    if (!reason.empty() && UI::Openers::hasInstance()) UI::Openers::instance()->ShowToastDialog(reason);
    return;
  }
  // The flag is lowered before the event and read right after it. If it was raised while the
  // listeners ran, the input, the addressing and the answered line all stay as they are.
  _keepUnsentInput = false;
  onSendMessage.Invoke(ParametersFor(text, _currentReplyData));
  if (std::exchange(_keepUnsentInput, false)) return;
  ResetAfterSend();
  ClearTextInput();
}

void RoomChatView::SendMessageSticker(int stickerId) {
  SendChatParameters p = ParametersFor("sticker", _currentReplyData);
  p.stickerId = stickerId;
  onSendMessage.Invoke(p);
  // Unlike OnSendPressed, this does not clear the input, so half-typed text survives sending a
  // sticker.
  ResetAfterSend();
}

void RoomChatView::InitializeMessageImagesButton(bool visible) {
  if (!_imageButton) return;
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  auto record = config ? config->chatImageConfig() : nullptr;
  // All conditions must hold: the caller wants the button, pictures are enabled, and the config
  // record exists and allows the button in rooms.
  const bool shown = visible && config && config->chatImageEnabled() && record && record->isRoomButtonEnabled;
  SetShown(_imageButton, shown);
  auto* button = _imageButton->FindComponent<ChatImageButton>();
  if (!shown || !button) return;
  // The source is handed over before Init, and both are repeated each time the button is shown.
  button->SetServicesSource(_imageButtonSource);
  auto self = weak<RoomChatView>();
  button->Init(
      [self](const Network::FileVorl& file) {
        if (RoomChatView* view = self.get()) view->SendMessageImage(std::make_shared<Network::FileVorl>(file));
      },
      false, true, nullptr);
}

void RoomChatView::SendMessageImage(std::shared_ptr<Network::FileVorl> file) {
  // The placeholder is added before the event, so it is already in the list if a listener answers
  // at once. The arriving picture or a failure report removes it.
  AddLine(std::make_shared<ChatImageTechMessageData>());
  SendChatParameters p = ParametersFor("sticker", _currentReplyData);
  p.image = std::move(file);
  onSendMessage.Invoke(p);
  ResetAfterSend();
}

const std::vector<uint64_t> RoomChatView::receiverIds() const {
  std::vector<uint64_t> out;
  for (const auto& r : _receiversList)
    if (r) out.push_back(r->userId);
  return out;
}

// ---- Menus

const ChatPopupMenuSettings* RoomChatView::shownMenu() const {
  return ChatPopupMenu::isShown() ? ChatPopupMenu::GetMenuInstance()->shownSettings() : nullptr;
}

void RoomChatView::ShowMenu(const std::shared_ptr<ChatMessageDataBase>& line, const ChatPopupMenuSettings& settings, engine::Rect rect) {
  // A line in the lower half of the list gets the menu above it, any other below it.
  float middle = rect.y;
  if (_messagesRect) {
    const auto c = _messagesRect->worldCorners();
    // Corners 0 and 1 are the lower and upper left ones, so this is the height of the list's
    // middle.
    middle = (c[0].y + c[1].y) / 2;
  }
  _lowSide = rect.y + rect.height / 2 < middle;
  ChatPopupMenu::Show(line, settings, _chatRect, [rect, line, settings, lowSide = _lowSide](float rowHeight) {
    const float menuHeight = settings.ShownHeight(line, rowHeight);
    // Heights grow upwards. In a list from 0 to 800, a row at 100 with height 40 has its centre at
    // 120, below 400, so the menu starts at 140 plus kPopupShift. A row at 600 gets it at 600
    // minus the menu's height and the shift.
    const float y = lowSide ? rect.y + rect.height + kPopupShift : rect.y - menuHeight - kPopupShift;
    return engine::Vector2{rect.x + 20, y};
  });
  // New lines would otherwise move the row away from under its menu. OnCancelButtonPressed
  // switches scrolling on again.
  _scrollingEnable = false;
}

void RoomChatView::OnMessagePressed(engine::Rect rect, const std::shared_ptr<ChatMessageDataBase>& line) {
  auto text = std::dynamic_pointer_cast<ChatMessageData>(line);
  // Stickers have no text to translate or copy, so a press on one opens nothing.
  if (text && text->stickerId > 0) return;
  // A press can go straight from one line to another without the menu being cancelled, so the
  // earlier line loses its highlight here.
  if (_currentTranslatorData && _currentTranslatorData != line)
    if (auto previous = std::dynamic_pointer_cast<ChatMessageData>(_currentTranslatorData); previous && previous->isSelected) {
      previous->isSelected = false;
      Refresh(previous);
    }
  _currentTranslatorData = line;
  if (text) text->isSelected = true;
  ShowMenu(text ? line : nullptr, _messageMenuSettings, rect);
  if (text && !_isChatTutorial)
    Statistic::Send("translator_open", text->lang, "room", GameConfig::hasInstance() ? GameConfig::instance()->translatorLang : "");
}

void RoomChatView::OnErrorPressed(engine::Rect rect, const std::shared_ptr<ChatMessageDataBase>& line) {
  _currentErrorData = line;
  ShowMenu(line, _errorMenuSettings, rect);
}

void RoomChatView::OnRetry(const std::shared_ptr<ChatMessageDataBase>& line) {
  Statistic::Send("chat_popup_menu_button_click", ChatPopupMenuButtonStatTypes::RETRY, "room");
  if (!line || !_chatScroller) return;
  // The failed row leaves first, and the message is then sent from the line's own stored fields.
  // What the player is typing or answering at the moment is not touched.
  _chatScroller->DeleteMessage(line);
  _currentErrorData = nullptr;
  auto failed = std::dynamic_pointer_cast<ChatMessageData>(line);
  if (!failed) return;
  SendChatParameters p;
  p.message = failed->text;
  p.messageType = failed->repliedMessageData ? failed->repliedMessageData->type() : std::string();
  p.replyId = failed->replyId;
  p.repliedUserId = failed->repliedMessageData ? failed->repliedMessageData->senderId() : 0;
  p.stickerId = failed->stickerId;
  p.receivers = failed->receivers;
  onSendMessage.Invoke(p);
}

void RoomChatView::OnDeleteFailed(const std::shared_ptr<ChatMessageDataBase>& line) {
  if (line && _chatScroller) _chatScroller->DeleteMessage(line);
  _currentErrorData = nullptr;
}

void RoomChatView::OnTranslatePressed(const std::shared_ptr<ChatMessageDataBase>& line) {
  Statistic::Send("chat_popup_menu_button_click", ChatPopupMenuButtonStatTypes::TRANSLATE, "room");
  HideTranslatorTutorial();
  auto text = std::dynamic_pointer_cast<ChatMessageData>(line);
  if (!text) return;
  _currentTranslatorData = text;
  // A line showing its original text with a translation already stored only switches back to it;
  // anything else asks for a translation.
  if (text->translationStatus != MessageTranslationStatus::Original || text->translatedText.empty()) {
    if (text->isAutoTranslationOn) {
      text->translationStatus = MessageTranslationStatus::InProgress;
      Refresh(text);
    }
    // The line travels with the request, so OnTranslated can reach it even after the player has
    // opened the menu of another one.
    onTranslate.Invoke(text->text, text->lang, "room", text);
  } else {
    text->translationStatus = MessageTranslationStatus::Translated;
    Refresh(text);
  }
}

void RoomChatView::OnShowOriginalPressed(const std::shared_ptr<ChatMessageDataBase>& line) {
  Statistic::Send("chat_popup_menu_button_click", ChatPopupMenuButtonStatTypes::SHOW_ORIGINAL, "room");
  HideTranslatorTutorial();
  if (auto text = std::dynamic_pointer_cast<ChatMessageData>(line)) {
    // The stored translation is kept, which lets the next press on translate show it without a new
    // request.
    text->translationStatus = MessageTranslationStatus::Original;
    Refresh(text);
  }
}

void RoomChatView::OnDeletePressed(const std::shared_ptr<ChatMessageDataBase>& line) {
  // The server decides whether the player may remove it; the line leaves when it says so.
  if (auto text = std::dynamic_pointer_cast<ChatMessageData>(line)) onDeleteMsgClicked.Invoke(text->text, text->senderId(), "room");
}

void RoomChatView::OnComplainPressed(const std::shared_ptr<ChatMessageDataBase>& line) {
  auto text = std::dynamic_pointer_cast<ChatMessageData>(line);
  if (!text) return;
  onComplainMsgClicked.Invoke(text->text, text->senderId());
  // The reported line disappears for the player at once, whereas a deletion waits for the server.
  if (_chatScroller) _chatScroller->DeleteMessage(line);
}

void RoomChatView::OnCancelButtonPressed() {
  _scrollingEnable = true;
  if (auto text = std::dynamic_pointer_cast<ChatMessageData>(_currentTranslatorData)) {
    text->isSelected = false;
    Refresh(text);
  }
  // The menu is closed: no line is held for it any more.
  _currentTranslatorData = nullptr;
  _currentErrorData = nullptr;
  HideTranslatorTutorial();
  // Lines kept only because their menu was open can leave now; this has to follow the clearing of
  // both pointers.
  TrimOldLines();
}

// ---- Translations

void RoomChatView::ApplyTranslation(const std::shared_ptr<ChatMessageData>& line, const std::string& text) {
  // The shared end of all three ways a translation arrives. A null line is ignored, which covers
  // an answer that comes after the menu was closed and a cast that failed.
  if (!line) return;
  line->translationStatus = MessageTranslationStatus::Translated;
  line->translatedText = text;
  Refresh(line);
  if (_chatScroller) _chatScroller->ScrollToElement(line);
}

void RoomChatView::SetTranslateText(const std::string& text) {
  ApplyTranslation(std::dynamic_pointer_cast<ChatMessageData>(_currentTranslatorData), text);
}

void RoomChatView::OnTranslated(const std::shared_ptr<ChatMessageData>& line, const std::string& text) {
  ApplyTranslation(line, text);
}

void RoomChatView::OnTranslationFailed(const std::shared_ptr<ChatMessageData>& line) {
  // Only a line still waiting goes back to its original; one that has been translated meanwhile
  // keeps its translation.
  if (line && line->translationStatus == MessageTranslationStatus::InProgress) {
    line->translationStatus = MessageTranslationStatus::Original;
    Refresh(line);
  }
}

void RoomChatView::SetAutoTranslatedText(const std::string& lineId, const std::string& text) {
  // An empty id could match a line that has none, so it is refused.
  if (lineId.empty()) return;
  for (const auto& base : lines())
    if (base->id == lineId) {
      ApplyTranslation(std::dynamic_pointer_cast<ChatMessageData>(base), text);
      return;
    }
}

// ---- Input

void RoomChatView::AddTargetPlayerText(const ShortProfileReadOnly* player) {
  if (!player) return;
  // Only the id and the first name are copied, which is all that addressing a line uses.
  auto receiver = std::make_shared<ShortProfile>();
  receiver->userId = player->userId();
  receiver->firstName = player->firstName();
  AddTargetPlayer(receiver);
}

void RoomChatView::AddTargetPlayer(const std::shared_ptr<ShortProfile>& player) {
  if (!player || player->userId == 0) return;
  PlayerStats* stats = PlayerStats::Current();
  if (stats && stats->blackList().IsPlayerInBlackList(player->userId)) return;
  // The new player replaces any receivers chosen before. The prefix is remembered so that
  // IsSendable can tell untouched addressing from a real message.
  _receiversList = {player};
  _senderPreMessage.clear();
  for (const auto& r : _receiversList) _senderPreMessage += r->firstName + ", ";
  if (!_inputPanel) return;
  _inputPanel->SetText(_senderPreMessage);
  _inputPanel->ShowKeyboard();
  // The caret counts characters and not bytes: "Zoë, " takes six bytes, but the caret goes to 5.
  _inputPanel->SetCaretPosition(static_cast<int>(Utils::Utf8::Length(_senderPreMessage)));
}

void RoomChatView::SetInputText(const std::string& text) {
  if (_inputPanel) _inputPanel->SetText(text);
}

void RoomChatView::ClearTextInput() { SetInputText(""); }

void RoomChatView::ShowKeyboard() {
  if (_inputPanel) _inputPanel->ShowKeyboard();
}

void RoomChatView::TryInvokeSendMessageWithInputText() {
  if (_inputPanel) _inputPanel->InvokeSendMessageWithInputText();
}

void RoomChatView::OnToDMessageButtonPressed() {
  if (!_inputPanel) return;
  // With the keyboard open the button sends the typed text; otherwise it only opens the keyboard.
  if (_inputPanel->keyboardState() == KeyboardState::VISIBLE) _inputPanel->InvokeSendMessageWithInputText();
  else _inputPanel->ShowKeyboard();
}

void RoomChatView::HideReplyPanel() {
  if (_replyPanel) _replyPanel->Hide();
  _currentReplyData = nullptr;
}

void RoomChatView::ReplyMessage(const std::shared_ptr<ChatReplyMessageDataBase>& line) {
  if (!line) return;
  if (_replyPanel) _replyPanel->ShowReply(line);
  ShowKeyboard();
  HideReplyTutorial();
  if (line->user) _receiversList.push_back(line->user);
  // Stays set until HideReplyPanel, which also runs after each send, so every message sent before
  // that goes out as an answer to this line.
  _currentReplyData = line;
}

void RoomChatView::RememberCaretPosition() {
  BindParts();
  if (_inputPanel) _aifCaretPosition = _inputPanel->caretPosition();
}

void RoomChatView::OnEmojiPressed(const std::string& emoji) {
  BindParts();
  if (!_inputPanel || emoji.empty()) return;
  const std::string text = _inputPanel->text();
  // The position was remembered earlier and the text may have become shorter since, so it is
  // brought back into range.
  const int at = std::clamp(_aifCaretPosition, 0, static_cast<int>(Utils::Utf8::Length(text)));
  const std::string before = Utils::Utf8::Prefix(text, static_cast<size_t>(at));
  // The caret is in characters while substr needs bytes, hence the size of the prefix. In "héy"
  // with the caret at 2 the prefix is three bytes long, the emoji lands before "y", and the caret
  // moves on by the emoji's own length.
  _inputPanel->SetText(before + emoji + text.substr(before.size()));
  _aifCaretPosition = at + static_cast<int>(Utils::Utf8::Length(emoji));
  _inputPanel->SetCaretPosition(_aifCaretPosition);
}

// ---- The sticker panel

MessageStickersPanel* RoomChatView::stickersPanel() const {
  return _messageStickersPanel ? _messageStickersPanel->FindComponent<MessageStickersPanel>() : nullptr;
}

bool RoomChatView::emojiEnabled() {
  auto config = GameConfig::ModuleConfig<Config::MessageStickersConfig>();
  return config && config->emoji && config->emoji->enabled;
}

void RoomChatView::OnMessageStickersPressedFromInput() {
  Statistic::Send("chat_sticker_panel_tapped");
  // The position is taken before the panel opens, because opening it hides the keyboard; emoji are
  // then inserted at this place.
  RememberCaretPosition();
  OpenStickersPanel(true);
}

void RoomChatView::OnMessageStickersPressed() {
  Statistic::Send("chat_sticker_panel_tapped");
  OpenStickersPanel(false);
}

void RoomChatView::OpenStickersPanel(bool afterKeyboard) {
  BindParts();
  MessageStickersPanel* panel = stickersPanel();
  const StickersCatalogue source = _stickersSource ? _stickersSource() : StickersCatalogue{};
  // The panel works with a catalogue owned elsewhere, so it opens only while the token shows that
  // the owner still exists.
  if (!panel || !source.catalogue || source.alive.expired()) return;
  panel->SetupDependencies(source.catalogue, source.leagues, source.alive);
  auto self = weak<RoomChatView>();
  panel->Initialize(
      [self](int32_t stickerId) {
        if (RoomChatView* view = self.get()) view->SendMessageSticker(stickerId);
      },
      [self] {
        if (RoomChatView* view = self.get()) view->HideStickersPanel();
      },
      emojiEnabled(),
      [self](const std::string& emoji) {
        if (RoomChatView* view = self.get()) view->OnEmojiPressed(emoji);
      });
  // Coming from the input, the keyboard is closed first and the panel follows with a delay; from
  // the chat's own button it appears directly.
  if (afterKeyboard) {
    if (_inputPanel) _inputPanel->HideKeyboard();
    panel->DelayedShow();
  } else {
    panel->Show();
  }
  SetMusicWidgetVisible(false);
  _stickersPanelShownFrame = engine::Time::frameCount();
  const auto* rect = engine::RectTransform::Of(panel->sceneObject());
  // The input is lifted by the panel's height, as it would be by a keyboard; HideStickersPanel
  // lowers it to 0 again.
  if (_inputPanel) _inputPanel->UpdateInputPosition(rect ? rect->height() : 0.0f, true);
}

void RoomChatView::CheckPressOutsideStickersPanel() {
  // Asked every frame: the press first, as it is the cheapest to ask and rarely there.
  if (!engine::Input::GetPointerDown()) return;
  MessageStickersPanel* panel = _messageStickersPanel ? stickersPanel() : nullptr;
  if (!panel || !panel->isShowed()) return;
  // The press that opened the panel is not one outside it.
  if (engine::Time::frameCount() <= _stickersPanelShownFrame) return;
  auto* rt = engine::RectTransform::Of(panel->sceneObject());
  if (!rt || !rt->sceneObject()->isActiveInTree()) return;
  const auto c = rt->worldCorners();
  const engine::Vector2 p = engine::Input::pointerPosition();
  // Corner 0 is the lower left and corner 2 the upper right, and a press exactly on the border
  // counts as inside.
  const bool inside = p.x >= c[0].x && p.x <= c[2].x && p.y >= c[0].y && p.y <= c[2].y;
  if (!inside) HideStickersPanel();
}

void RoomChatView::HideStickersPanel() {
  MessageStickersPanel* panel = stickersPanel();
  // Without this check, a call while the panel is closed would push the input down and move the
  // caret under an open keyboard.
  if (!panel || !panel->isShowed()) return;
  panel->Hide();
  if (_inputPanel) {
    _inputPanel->UpdateInputPosition(0, false);
    _inputPanel->SetCaretPosition(_aifCaretPosition);
  }
  SetMusicWidgetVisible(_isMusicRoom && !_expanded);
}

void RoomChatView::ScrollToMessageId(const std::string& lineId) {
  if (_chatScroller && !lineId.empty()) _chatScroller->ScrollToElementId(lineId);
}

void RoomChatView::OnKeyboardHeightChanged(KeyboardState state, float) {
  // The input is open while the keyboard shows or the sticker panel stands in its place.
  const bool open = state == KeyboardState::VISIBLE || (_inputPanel && _inputPanel->isShowedStickers());
  if (_voicePanel) _voicePanel->SetActive(!open && _isVoiceRoom);
  // The chat's bar and the drag handle give way to the input and return when both the keyboard and
  // the stickers are gone.
  for (engine::SceneObject* o : _hideOnKeyboardOpen) o->SetActive(!open);
  if (RoomMusicWidget* widget = _isMusicRoom ? roomMusicWidget() : nullptr) {
    if (open && widget->isVisible()) {
      widget->SetVisible(false);
      _isRoomWidgetWasVisibleWhileOpen = true;
    } else if (_isRoomWidgetWasVisibleWhileOpen) {
      widget->SetVisible(true);
      if (!open) _isRoomWidgetWasVisibleWhileOpen = false;
    }
  }
  if (_replyPanel && _inputPanel) {
    auto* rt = _inputPanel->input() ? engine::RectTransform::Of(_inputPanel->input()->sceneObject()) : nullptr;
    _replyPanel->SetAnchorsBasedOnKeyboard(open, !_inputPanel->text().empty(), rt ? rt->size() : engine::Vector2{});
  }
}

// ---- Expand and collapse

void RoomChatView::Update() {
  CheckPressOutsideStickersPanel();
  const float target = _expanded ? 0.0f : _collapsedOffsetMaxValue;
  // Nothing moves while a finger holds the handle or once the edge is within 0.01 of its target,
  // so the geometry is not rewritten in every frame.
  if (_expandDragging || std::abs(_topOffset - target) <= 0.01f) return;
  // Each frame covers a share of the remaining way. From -600 towards 0 with a share of 0.16 the
  // edge goes to -504, then to about -423. The share is capped at 1, so a long frame lands on the
  // target and not beyond it.
  const float t = std::clamp(engine::Time::deltaTime() * _expandingSpeedCoef, 0.0f, 1.0f);
  _topOffset = std::clamp(_topOffset + t * (target - _topOffset), std::min(_collapsedOffsetMaxValue, 0.0f),
                          std::max(_collapsedOffsetMaxValue, 0.0f));
  UpdateExpandGeometry();
}

void RoomChatView::UpdateExpandGeometry() {
  if (_chatRect) _chatRect->SetOffsetMax({_chatRect->offsetMax().x, _topOffset});
  // The table's rectangle ends where the chat begins.
  if (_gameFieldClipRect) _gameFieldClipRect->SetOffsetMin({_gameFieldClipRect->offsetMin().x, _topOffset});
  // The extra 1 keeps the divisor above zero when the collapsed offset is 0. Collapsed at -600,
  // the span is 601: an offset of -300 gives an alpha of about 0.5, and the head panel starts to
  // react to presses only above about -59.
  const float span = 1.0f - _collapsedOffsetMaxValue;
  const float alpha = span != 0 ? std::clamp((_topOffset - _collapsedOffsetMaxValue) / span, 0.0f, 1.0f) : 0.0f;
  if (_headPanel) {
    _headPanel->SetAlpha(alpha);
    _headPanel->SetInteractable(alpha > 0.9f);
    _headPanel->SetBlocksRaycasts(alpha > 0.9f);
  }
}

void RoomChatView::ApplyLayer() {
  // Sets the look of the state at once, while Update moves the edge there over the following
  // frames. Every change of _expanded or _isMusicRoom therefore needs a call of this.
  if (_background) _background->SetAlpha(_expanded ? 1.0f : 0.0f);
  SetShown(_expandBtn, !_expanded && !_isMusicRoom);
  SetShown(_customExpandBtn, !_expanded && _isMusicRoom);
  SetShown(_collapseBtn, _expanded);
  if (_isMusicRoom) SetMusicWidgetVisible(!_expanded);
}

float RoomChatView::PointerHeightInParent(const engine::PointerInput& eventData) const {
  engine::RectTransform* parent = _chatRect ? _chatRect->parentRect() : nullptr;
  if (!parent) return eventData.position.y;
  // Measured from the parent's lower edge, so the value does not depend on where the parent stands
  // on the screen.
  return eventData.position.y - parent->worldCorners()[0].y;
}

void RoomChatView::OnExpandBeginDrag(const engine::PointerInput& eventData) {
  _expandDragging = true;
  _expandDragBeginTime = engine::Time::time();
  _expandDragBeginPos = PointerHeightInParent(eventData);
  if (_isMusicRoom) SetMusicWidgetVisible(false);
}

void RoomChatView::OnExpandDrag(const engine::PointerInput& eventData) {
  engine::RectTransform* parent = _chatRect ? _chatRect->parentRect() : nullptr;
  if (!parent) return;
  // The edge follows the finger between its collapsed place and the top: in a parent 1000 high a
  // pointer at 700 gives -300.
  _topOffset = std::clamp(PointerHeightInParent(eventData) - parent->height(), _collapsedOffsetMaxValue, 0.0f);
  UpdateExpandGeometry();
}

void RoomChatView::OnExpandEndDrag(const engine::PointerInput& eventData) {
  _expandDragging = false;
  // A swipe must be both short in time and upwards, as only a positive distance passes the second
  // test.
  const bool swipe = engine::Time::time() - _expandDragBeginTime < _expandSwipeMaxTime &&
                     PointerHeightInParent(eventData) - _expandDragBeginPos > _expandSwipeMinOffset;
  // Collapsed at -600, a release at -250 expands and one at -400 falls back, unless it was a quick
  // swipe. Update then moves the edge the rest of the way.
  _expanded = _topOffset > _collapsedOffsetMaxValue / 2 || swipe;
  ApplyLayer();
  if (_expanded) onChatExpanded.Invoke();
}

void RoomChatView::OnExpandButtonPressed() {
  onChatExpanded.Invoke();
  _expanded = true;
  ApplyLayer();
}

void RoomChatView::OnCollapseButtonPressed() {
  Statistic::Send("room_hide_chat_click");
  _expanded = false;
  ApplyLayer();
}

void RoomChatView::TryCollapse() {
  // For callers that only want the chat out of the way: nothing happens when it is already
  // collapsed, and no click is recorded.
  if (!_expanded) return;
  _expanded = false;
  ApplyLayer();
}

// Registers the component by name when the program starts; the constant itself is not read.
[[maybe_unused]] const bool kRoomChatViewRegistered = [] {
  engine::ComponentRegistry::Register<RoomChatView>("RoomChatView");
  return true;
}();

}  // namespace Vorl::Chat
