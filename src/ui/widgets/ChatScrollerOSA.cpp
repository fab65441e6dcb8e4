/*
 * Gives chat code message-level operations on a scroll adapter: finding, replacing, deleting and
 * scrolling to lines by object, id, sender or type. The adapter owns the only list, which may also
 * hold items that are not chat lines, so lookups cast each item and skip what does not fit. Edits
 * go back through the adapter, either for one index or as a whole new list. Two helpers for the
 * same screens follow: a base that passes unhandled drag and scroll events up the hierarchy, and a
 * hint that fades in, waits and fades out.
 */
#include "ui/widgets/ChatScrollerOSA.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl::Widgets {
namespace {

using Vorl::Chat::ChatMessageData;
using Vorl::Chat::ChatMessageDataBase;

// Gives null for an item that is not a chat line, so callers test the result before they use it.
std::shared_ptr<ChatMessageDataBase> AsLine(const ChatScrollerOSA::Data& d) {
  return std::dynamic_pointer_cast<ChatMessageDataBase>(d);
}

// Items that are not text messages, and messages without a user, belong to nobody and give false.
bool FromUser(const ChatScrollerOSA::Data& d, uint64_t userId) {
  auto text = std::dynamic_pointer_cast<ChatMessageData>(d);
  return text && text->user && text->user->userId == userId;
}

}  // namespace

ChatScrollerOSA::ChatScrollerOSA(VerticalScrollerOsaAdapter* scroller) : _scroller(scroller) {
  if (_scroller) _rt = _scroller->sceneObject()->FindComponent<engine::RectTransform>();
}

const std::vector<ChatScrollerOSA::Data>& ChatScrollerOSA::data() const { return _scroller->data(); }
int ChatScrollerOSA::messagesCount() const { return _scroller->count(); }
float ChatScrollerOSA::normalizedPosition() const { return static_cast<float>(_scroller->normalizedPosition()); }
// The normalised position is scaled by the whole content height: 0.25 in a content of 2000 gives
// 500.
float ChatScrollerOSA::scrollPosition() const { return normalizedPosition() * _scroller->contentHeight(); }

// Gives the first match, or -1 when no line has that id; the callers test for at >= 0 before they
// touch the adapter.
int ChatScrollerOSA::IndexOfId(const std::string& id) const {
  const auto& items = data();
  for (size_t i = 0; i < items.size(); ++i)
    if (auto line = AsLine(items[i]); line && line->id == id) return static_cast<int>(i);
  return -1;
}

void ChatScrollerOSA::UpdateElement(const Line& element) {
  const auto& items = data();
  // Compares pointers, not contents: only the very object that is in the list is found. For a new
  // object with the same id there is UpdateElementById.
  auto it = std::find(items.begin(), items.end(), Data(element));
  if (element && it != items.end()) _scroller->SetDataInWidget(static_cast<int>(it - items.begin()), element);
}

void ChatScrollerOSA::UpdateElementById(const Line& newMessage) {
  if (!newMessage) return;
  const int at = IndexOfId(newMessage->id);
  if (at >= 0) _scroller->SetDataInWidget(at, newMessage);
}

// Keeps the stored object and has the adapter update its widget, for a line that was changed in
// place.
void ChatScrollerOSA::RefreshElementById(const std::string& messageId) {
  const int at = IndexOfId(messageId);
  if (at >= 0) _scroller->UpdateDataInWidget(at);
}

void ChatScrollerOSA::DeleteMessage(const Line& message) {
  // data() refers to the adapter's own list, so the change is made on a copy and handed back
  // through SetData.
  std::vector<Data> copy = data();
  auto it = std::find(copy.begin(), copy.end(), Data(message));
  if (it != copy.end()) copy.erase(it);
  _scroller->SetData(copy);
}

void ChatScrollerOSA::DeleteMessage(uint64_t userId, const std::string& text) {
  std::vector<Data> copy = data();
  auto it = std::find_if(copy.begin(), copy.end(), [&](const Data& d) {
    auto line = std::dynamic_pointer_cast<ChatMessageData>(d);
    // FromUser has already shown that the item is a ChatMessageData, so line is not null when its
    // text is read. Only the first message with exactly this text is deleted.
    return FromUser(d, userId) && line->text == text;
  });
  if (it == copy.end()) return;
  copy.erase(it);
  _scroller->SetData(copy);
}

void ChatScrollerOSA::DeleteMessageById(const std::string& messageId) {
  const int at = IndexOfId(messageId);
  if (at >= 0) _scroller->RemoveElement(at);
}

void ChatScrollerOSA::DeleteFirstMatchedMessageByType(const std::string& type) {
  const auto& items = data();
  for (size_t i = 0; i < items.size(); ++i)
    if (AsLine(items[i]) && items[i]->type() == type) {
      // Returning right after the removal matters: items refers to the adapter's list, which has
      // just changed under the loop.
      _scroller->RemoveElement(static_cast<int>(i));
      return;
    }
}

void ChatScrollerOSA::DeleteAllMessageFromUser(uint64_t userId) {
  if (data().empty()) return;
  std::vector<Data> copy = data();
  copy.erase(std::remove_if(copy.begin(), copy.end(), [&](const Data& d) { return FromUser(d, userId); }), copy.end());
  _scroller->SetData(copy);
}

// Looks at the type of every item, chat line or not, while DeleteFirstMatchedMessageByType passes
// over items that are not chat lines.
void ChatScrollerOSA::DeleteAllMessagesOfType(const std::string& type) {
  std::vector<Data> copy = data();
  copy.erase(std::remove_if(copy.begin(), copy.end(), [&](const Data& d) { return d && d->type() == type; }), copy.end());
  _scroller->SetData(copy);
}

ChatScrollerOSA::Line ChatScrollerOSA::GetMessage(int index) const { return AsLine(_scroller->GetItem(index)); }

// Searches from the end and passes over lines without an id and items of other kinds. For the ids
// "a", "b" and an empty one it gives "b"; without any id it gives an empty string.
std::string ChatScrollerOSA::GetLastMessageId() const {
  const auto& items = data();
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (auto line = AsLine(*it); line && !line->id.empty()) return line->id;
  return {};
}

ChatMessageWidgetBase* ChatScrollerOSA::GetVisibleWidget(int visibleIndex) const {
  const auto widgets = _scroller->visibleWidgets();
  const int n = static_cast<int>(widgets.size());
  // A negative index counts from the end. With 5 widgets, -1 becomes 4 and -5 becomes 0, while -6
  // becomes -1 and gives null. A widget that is not a chat message gives null too.
  const int at = visibleIndex < 0 ? n + visibleIndex : visibleIndex;
  if (at < 0 || at >= n) return nullptr;
  return dynamic_cast<ChatMessageWidgetBase*>(widgets[static_cast<size_t>(at)]);
}

void ChatScrollerOSA::ScrollToElement(const Line& element) {
  if (!element) return;
  const auto& items = data();
  auto it = std::find(items.begin(), items.end(), Data(element));
  if (it != items.end()) _scroller->ScrollToItem(static_cast<int>(it - items.begin()), 0, 0);
}

void ChatScrollerOSA::ScrollToElementId(const std::string& id) {
  // An empty id would match the first line that has no id yet and scroll to the wrong place.
  if (id.empty()) {
    Vorl::Logg::LogWarning("ScrollToElementId: id is empty!");
    return;
  }
  const int at = IndexOfId(id);
  if (at >= 0) _scroller->ScrollToItem(at, 1, 1);
}

void ChatScrollerOSA::ScrollToBottom(float duration) {
  // An empty list would give the index -1, so nothing is scrolled then.
  if (messagesCount() > 0) _scroller->SmoothScrollToItem(messagesCount() - 1, duration, 0, 1);
}

// ---- TransparentDragBase

namespace {

// Delivers to every handler of the nearest ancestor that has one.
template <class Handler>
void PassUp(engine::SceneObject* from, void (Handler::*method)(engine::PointerInput&), engine::PointerInput& e) {
  // Starts at the parent, so the sender is not among the receivers and cannot call itself again.
  // The handlers are collected before the first call, since a call may change the object's
  // components. Ancestors above the first one with a handler get nothing.
  for (engine::SceneObject* at = from ? from->parent() : nullptr; at; at = at->parent()) {
    std::vector<Handler*> handlers;
    for (engine::Component* c : at->components())
      if (auto* h = dynamic_cast<Handler*>(c)) handlers.push_back(h);
    if (handlers.empty()) continue;
    for (Handler* h : handlers) (h->*method)(e);
    return;
  }
}

}  // namespace

// An Impl that returns true keeps the event; false passes it up. Each of the five events is
// decided on its own, so a subclass that wants a whole drag must return true for its start, its
// moves and its end.
void TransparentDragBase::OnInitializePotentialDrag(engine::PointerInput& e) {
  if (!OnInitializePotentialDragImpl(e))
    PassUp(sceneObject(), &engine::IDragPrepareReceiver::OnInitializePotentialDrag, e);
}
void TransparentDragBase::OnBeginDrag(engine::PointerInput& e) {
  if (!OnBeginDragImpl(e)) PassUp(sceneObject(), &engine::IDragStartReceiver::OnBeginDrag, e);
}
void TransparentDragBase::OnEndDrag(engine::PointerInput& e) {
  if (!OnEndDragImpl(e)) PassUp(sceneObject(), &engine::IDragEndReceiver::OnEndDrag, e);
}
void TransparentDragBase::OnDrag(engine::PointerInput& e) {
  if (!OnDragImpl(e)) PassUp(sceneObject(), &engine::IDragReceiver::OnDrag, e);
}
void TransparentDragBase::OnScroll(engine::PointerInput& e) {
  if (!OnScrollImpl(e)) PassUp(sceneObject(), &engine::IScrollHandler::OnScroll, e);
}

// ---- RoomMessageHint

RoomMessageHint::~RoomMessageHint() = default;

// Called from OnCreated and from Show, whichever comes first, so the group is there before its
// alpha is set and is added only once.
void RoomMessageHint::EnsureCanvasGroup() {
  if (!_canvasGroup) _canvasGroup = sceneObject()->FindComponent<engine::OpacityGroup>();
  if (!_canvasGroup) _canvasGroup = sceneObject()->MakeComponent<engine::OpacityGroup>();
}

void RoomMessageHint::OnCreated() {
  EnsureCanvasGroup();
  // The callbacks hold a weak reference, so a press or a tween that ends after the hint is gone
  // does nothing.
  auto self = weak<RoomMessageHint>();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (engine::Button* button = _button) button->onClick.AddListener([self] {
      if (auto* h = self.get()) h->OnButtonPressed();
    });
  if (engine::Button* close = _closeButton) close->onClick.AddListener([self] {
      if (auto* h = self.get()) h->OnCloseButtonPressed();
    });
}

void RoomMessageHint::Show(int hideDelay, std::function<void()> onButtonPressed, std::function<void()> onClosed) {
  _hideDelay = hideDelay;
  _onButtonPressed = std::move(onButtonPressed);
  _onClosed = std::move(onClosed);
  // A hint that was never shown has not woken yet.
  EnsureCanvasGroup();
  // A wait left from an earlier show would otherwise hide the new hint too early.
  _sequence.Kill();
  _canvasGroup->SetAlpha(0);
  // The buttons stay off until the fade has ended, so a half-visible hint cannot be pressed.
  _canvasGroup->SetInteractable(false);
  SetLayer();
  sceneObject()->SetActive(true);
  _sequence = engine::Sequence();
  auto self = weak<RoomMessageHint>();
  // The fade is its own tween: a later show or hide cancels the pending wait, not a running fade.
  engine::Tweens::Fade(_canvasGroup, 1, _animateDuration).SetLink(this).OnComplete([self] {
    auto* h = self.get();
    if (!h) return;
    h->_canvasGroup->SetAlpha(1);
    h->_canvasGroup->SetInteractable(true);
    // The wait starts only after the fade in. With a fade of 0.5 and a delay of 3, the fade out
    // begins 3.5 after the show.
    h->Hide(false);
  });
}

// Both kinds of hide take the same path; force only makes the wait 0. The new sequence replaces a
// pending one, and the object is switched off only after the fade out has ended.
void RoomMessageHint::Hide(bool force) {
  _sequence.Kill();
  auto self = weak<RoomMessageHint>();
  engine::Sequence sequence;
  sequence.AppendInterval(force ? 0.0f : static_cast<float>(_hideDelay));
  sequence.AppendCallback([self] {
    auto* h = self.get();
    if (!h) return;
    engine::Tweens::Fade(h->_canvasGroup, 0, h->_animateDuration).SetLink(h).OnComplete([self] {
      auto* hint = self.get();
      if (!hint) return;
      hint->_canvasGroup->SetAlpha(0);
      hint->sceneObject()->SetActive(false);
    });
  });
  sequence.SetLink(this);
  _sequence = sequence;
}

void RoomMessageHint::OnButtonPressed() {
  if (_onButtonPressed) _onButtonPressed();
  Hide(true);
}

// The closed action runs only for this button. A hint that times out, or whose main button is
// pressed, does not call it.
void RoomMessageHint::OnCloseButtonPressed() {
  if (_onClosed) _onClosed();
  Hide(true);
}

void RoomMessageHint::SetLayer() {
  if (auto* rt = sceneObject()->FindComponent<engine::RectTransform>()) {
    rt->SetLayer(engine::Ui::NameToLayer("TopUI"));
    rt->SetDrawOrder(10);
  }
}

// Stops a pending wait, so its callback does not start a fade on a hint that is going away.
void RoomMessageHint::OnDestroying() { _sequence.Kill(); }

}  // namespace Vorl::Widgets

namespace {
// Only these two are registered by name; ChatScrollerOSA is built in code around an existing
// adapter.
[[maybe_unused]] const bool kChatScrollerOSARegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::DragBlocker>("DragBlocker");
  engine::ComponentRegistry::Register<Vorl::Widgets::RoomMessageHint>("RoomMessageHint");
  return true;
}();
}  // namespace
