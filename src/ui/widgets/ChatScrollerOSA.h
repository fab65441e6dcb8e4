/*
 * Puts a chat vocabulary over a list adapter: messages go in as shared pointers, are converted to
 * the adapter's element type and passed on, and searches read the adapter's data back. The front
 * holds no message list of its own, only a pointer to the scroller. The two drag components are
 * opposites, one ending drag events and the other offering them to hooks before they travel on.
 * The hint bubble stands apart from both and keeps its own sequence and a pair of callbacks for
 * its buttons and its closing.
 */
#pragma once
// The chat-shaped front of a vertical scroller, with the base widget of chat lines, the drag
// forwarder and stopper that sit beside it, and the timed hint bubble of a seat.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Input.h"
#include "engine/ui/Tween.h"
#include "ui/widgets/ChatMessageDataBase.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class OpacityGroup;
class RectTransform;
}  // namespace engine

namespace Vorl::Widgets {

// Every chat line widget derives from it.
class ChatMessageWidgetBase : public AScrollElementWidget {};

// Owned by the chat view that made it, over that view's scroller.
class ChatScrollerOSA {
 public:
  using Data = VerticalScrollerOsaAdapter::Data;
  using Line = std::shared_ptr<Vorl::Chat::ChatMessageDataBase>;

  // The pointer is stored as it is and the inline forwarders use it without a check, so it must
  // not be null and the scroller must outlive this object. Nothing here deletes it.
  explicit ChatScrollerOSA(VerticalScrollerOsaAdapter* scroller);

  const std::vector<Data>& data() const;
  engine::RectTransform* rt() const { return _rt; }
  int messagesCount() const;
  float normalizedPosition() const;
  float scrollPosition() const;

  // The scroller's own events.
  Vorl::Utils::Event<>& onTopReached() const { return _scroller->onTopReached; }
  // Const covers only this front. The event handed out belongs to the scroller, so a listener
  // added through it stays registered there after this object is gone and must be removed by
  // whoever added it.
  Vorl::Utils::Event<>& onBottomReached() const { return _scroller->onBottomReached; }
  // Carries the adapter's element type, not a Line. A listener that needs a particular kind of
  // message has to cast, as FindMessage does.
  Vorl::Utils::Event<Data>& onElementClicked() const { return _scroller->onElementClicked; }
  Vorl::Utils::Event<Data>& onElementUpdateVh() const { return _scroller->onElementUpdateVh; }
  Vorl::Utils::Event<float>& onScrollingNormalized() const { return _scroller->onScrollingNormalized; }
  Vorl::Utils::Event<>& onLastPageReached() const { return _scroller->onLastPageReached; }
  Vorl::Utils::Event<>& onStartDrag() const { return _scroller->onStartDrag; }
  Vorl::Utils::Event<>& onEndDrag() const { return _scroller->onEndDrag; }

  template <class T>
  void SetData(const std::vector<std::shared_ptr<T>>& messages) { _scroller->SetData(Elements(messages)); }
  template <class T>
  void AddMessagesAtTop(const std::vector<std::shared_ptr<T>>& messages) { _scroller->AddDataToTop(Elements(messages)); }
  template <class T>
  void AddMessagesAtBottom(const std::vector<std::shared_ptr<T>>& messages) { _scroller->AddDataToBottom(Elements(messages)); }
  // Passes a single Data where AddMessagesAtBottom passes a vector, so no temporary list is built
  // for one line.
  void AddMessageAtBottom(const Line& message) { _scroller->AddDataToBottom(Data(message)); }
  void SetLastBottomMessageLocked(bool isLocked) { _scroller->SetBottomElementLocked(isLocked); }
  void Clear() { _scroller->Clear(); }

  void UpdateElement(const Line& element);
  void UpdateElementById(const Line& newMessage);
  void RefreshElementById(const std::string& messageId);

  void DeleteMessage(const Line& message);
  void DeleteMessage(uint64_t userId, const std::string& text);
  void DeleteMessageById(const std::string& messageId);
  void DeleteFirstMatchedMessageByType(const std::string& type);
  void DeleteAllMessageFromUser(uint64_t userId);
  void DeleteAllMessagesOfType(const std::string& type);

  Line GetMessage(int index) const;
  std::string GetLastMessageId() const;
  // Returns the first entry, counted from index 0, that really is a T and passes the predicate. An
  // empty predicate accepts any T, so a call without arguments gives the first line of that type.
  // The result shares ownership, so the message stays valid for the caller even if it leaves the
  // list later.
  template <class T>
  std::shared_ptr<T> FindMessage(const std::function<bool(const T&)>& predicate = {}) const {
    // The predicate runs in the middle of this loop over a reference to the list, so it should
    // only inspect lines and not add or delete them.
    for (const Data& d : data())
      if (auto t = std::dynamic_pointer_cast<T>(d); t && (!predicate || predicate(*t))) return t;
    return nullptr;
  }
  // Searches only the widgets the scroller reports as visible, so a line that FindMessage finds
  // can still give null here. The result is a plain pointer and gives the caller no ownership.
  template <class T>
  T* FindWidget(const std::function<bool(const T&)>& predicate = {}) const {
    for (AScrollElementWidget* w : _scroller->visibleWidgets())
      if (auto* t = dynamic_cast<T*>(w); t && (!predicate || predicate(*t))) return t;
    return nullptr;
  }
  // The same test as FindWidget, taken from the other end. With visible widgets A, B and C, where
  // A and C are of type T, FindWidget gives A and this gives C.
  template <class T>
  T* FindLastWidget(const std::function<bool(const T&)>& predicate = {}) const {
    // The local copy makes rbegin and rend belong to one container, which two separate calls to
    // visibleWidgets() would not guarantee.
    const auto widgets = _scroller->visibleWidgets();
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it)
      if (auto* t = dynamic_cast<T*>(*it); t && (!predicate || predicate(*t))) return t;
    return nullptr;
  }
  // A negative position counts from the end (-1 is the lowest line in sight).
  ChatMessageWidgetBase* GetVisibleWidget(int visibleIndex) const;

  void ScrollToElement(const Line& element);
  void ScrollToElementId(const std::string& id);
  void ScrollToBottom(float duration);
  void SetNormalizedPosition(float normalizedPos) { _scroller->SetNormalizedPosition(normalizedPos); }
  bool IsBottomReached() const { return _scroller->IsBottomReached(); }
  void ScheduleForceRebuildLayout() { _scroller->ScheduleForceRebuildLayout(); }
  void SetElementsPreferredWidth(float messagesWidth) { _scroller->SetElementsPreferredWidth(messagesWidth); }

 private:
  // The range constructor converts each pointer to Data, keeping the order and sharing the message
  // objects instead of copying them. An empty input gives an empty vector, and a T whose pointer
  // does not convert to Data fails to compile.
  template <class T>
  static std::vector<Data> Elements(const std::vector<std::shared_ptr<T>>& messages) {
    return std::vector<Data>(messages.begin(), messages.end());
  }
  int IndexOfId(const std::string& id) const;

  VerticalScrollerOsaAdapter* _scroller;
  engine::RectTransform* _rt = nullptr;
};

// Takes every part of a drag so nothing behind or above it sees one; tells when a drag begins.
class DragBlocker : public engine::Component,
                    public engine::IDragPrepareReceiver,
                    public engine::IDragStartReceiver,
                    public engine::IDragReceiver,
                    public engine::IDragEndReceiver,
                    public engine::IScrollHandler {
 public:
  Vorl::Utils::Event<> onDragStart;
  // The empty bodies do the blocking: the event arrives here and nothing passes it on.
  void OnInitializePotentialDrag(engine::PointerInput&) override {}
  void OnBeginDrag(engine::PointerInput&) override { onDragStart.Invoke(); }
  void OnDrag(engine::PointerInput&) override {}
  void OnEndDrag(engine::PointerInput&) override {}
  void OnScroll(engine::PointerInput&) override {}
};

// Hands the parts of a drag it does not take itself to the nearest ancestor that handles them.
class TransparentDragBase : public engine::Component,
                            public engine::IDragPrepareReceiver,
                            public engine::IDragStartReceiver,
                            public engine::IDragReceiver,
                            public engine::IDragEndReceiver,
                            public engine::IScrollHandler {
 public:
  // Each of these handlers has a hook of the same name ending in Impl. Override the hook and not
  // the handler, or the handing on to an ancestor is lost.
  void OnInitializePotentialDrag(engine::PointerInput& e) override;
  void OnBeginDrag(engine::PointerInput& e) override;
  void OnEndDrag(engine::PointerInput& e) override;
  void OnDrag(engine::PointerInput& e) override;
  void OnScroll(engine::PointerInput& e) override;

 protected:
  // True when the subclass handled the event itself.
  virtual bool OnInitializePotentialDragImpl(engine::PointerInput&) { return false; }
  // False means the event was not taken, so with the defaults everything is passed on. Decide the
  // begin, drag and end hooks together, or one gesture is split between two receivers.
  virtual bool OnBeginDragImpl(engine::PointerInput&) { return false; }
  virtual bool OnEndDragImpl(engine::PointerInput&) { return false; }
  virtual bool OnDragImpl(engine::PointerInput&) { return false; }
  virtual bool OnScrollImpl(engine::PointerInput&) { return false; }
};

// The hint bubble at a seat: fades in, waits, fades out; either button closes it at once.
class RoomMessageHint : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr const char* LAYER = "Top";
  engine::OpacityGroup* _canvasGroup = nullptr;
  float _animateDuration = 0.5f;

  ~RoomMessageHint() override;
  void Show(int hideDelay, std::function<void()> onButtonPressed, std::function<void()> onClosed);
  void OnButtonPressed();
  void OnCloseButtonPressed();
  void SetLayer();
  // Switches the scene object and does nothing else itself: it neither calls the stored callbacks
  // nor touches the sequence.
  void SetActive(bool isActive) { sceneObject()->SetActive(isActive); }

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void Hide(bool force);
  void EnsureCanvasGroup();

  // Both buttons are optional, so either pointer can be null when the template lacks it.
  VORL_OPTIONAL_PART(engine::Button, _button);
  VORL_OPTIONAL_PART(engine::Button, _closeButton);
  std::function<void()> _onButtonPressed;
  std::function<void()> _onClosed;
  engine::Sequence _sequence;
  int _hideDelay = 0;
};

}  // namespace Vorl::Widgets
