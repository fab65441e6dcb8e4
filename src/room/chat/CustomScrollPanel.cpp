/*
 * Switches the chat between following its end and holding still while older lines are read.
 * SetupDependencies subscribes to the scroller's events: a drag turns following off, and reaching
 * the bottom, pressing a button or running out the cooldown leads back to ScrollToEnd. While
 * following is off, OnNewChatMessage collects line ids in two lists, and RefreshCounters derives
 * the counters and the mention button from those lists. SetupDependencies must run before lines
 * can be scrolled, and Init empties the lists for a new room.
 */
#include "room/chat/CustomScrollPanel.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "net/records/MessengerConfigRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/ChatMessageDataBase.h"
#include "ui/widgets/ChatParts.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/ChatScrollerOSA.h"

namespace Vorl::Chat {

using UI::Dialogs::SetShown;

CustomScrollPanel::~CustomScrollPanel() { Clear(); }

void CustomScrollPanel::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  BindOptionalButton(parts, "_scrollToSavedMsgBtn", [this] { ScrollToSavedMessage(); });
  BindOptionalButton(parts, "_scrollToMentionBtn", [this] { ScrollToMention(); });
  SetShown(_scrollToSavedMsgBtn, false);
  RefreshCounters();
}

void CustomScrollPanel::SetupDependencies(Widgets::ChatScrollerOSA* chatScroller, std::function<void()> tryScrollToEnd) {
  // The old registrations must go while _chatScroller still points at the scroller that issued
  // them.
  Clear();
  _chatScroller = chatScroller;
  _tryScrollToEnd = std::move(tryScrollToEnd);
  if (!_chatScroller) return;
  auto self = weak<CustomScrollPanel>();
  _tokens.push_back((_chatScroller->onStartDrag().Add([self] {
    if (CustomScrollPanel* p = self.get()) p->OnDragStarted();
  })));
  _tokens.push_back((_chatScroller->onEndDrag().Add([self] {
    if (CustomScrollPanel* p = self.get()) p->OnDragEnded();
  })));
  _tokens.push_back((_chatScroller->onElementUpdateVh().Add([self](const Widgets::ChatScrollerOSA::Data& d) {
    CustomScrollPanel* p = self.get();
    auto line = std::dynamic_pointer_cast<ChatMessageData>(d);
    // Rows redrawn outside a drag do not count as read, so only the player's own scrolling lowers
    // the counters.
    if (p && line && p->_isDragging) p->TryChangeCounters(line->id);
  })));
  _tokens.push_back((_chatScroller->onBottomReached().Add([self] {
    if (CustomScrollPanel* p = self.get(); p && !p->_isScrollingEnable) p->ScrollToEnd();
  })));
}

void CustomScrollPanel::Clear() {
  // Tokens are matched to events by position, so this order must stay the same as the order of the
  // Add calls in SetupDependencies.
  if (_chatScroller && _tokens.size() == 4) {
    _chatScroller->onStartDrag().RemoveRegistration(_tokens[0]);
    _chatScroller->onEndDrag().RemoveRegistration(_tokens[1]);
    _chatScroller->onElementUpdateVh().RemoveRegistration(_tokens[2]);
    _chatScroller->onBottomReached().RemoveRegistration(_tokens[3]);
  }
  _tokens.clear();
}

void CustomScrollPanel::Init(std::shared_ptr<Config::ChatCustomAutoScrollConfig> customAutoScroll, bool isHorizontal) {
  _customAutoScroll = std::move(customAutoScroll);
  // A music room's widget takes the chat's corner: the buttons go side by side there.
  if (engine::SceneObject* holder = isHorizontal ? _horizontalRt : _verticalRt) {
    for (engine::SceneObject* button : {_scrollToMentionBtn.get(), _scrollToSavedMsgBtn.get()})
      if (button && button->parent() != holder) button->SetParent(holder);
  }
  _newMessagesIds.clear();
  _mentionIds.clear();
  RefreshCounters();
}

void CustomScrollPanel::OnDragStarted() {
  _isDragging = true;
  _isScrollingEnable = false;
  SetShown(_scrollToSavedMsgBtn, true);
  // The newest line at this moment is the place where reading stopped; ScrollToSavedMessage
  // returns to it later.
  _lastMessageId = _chatScroller ? _chatScroller->GetLastMessageId() : std::string();
}

void CustomScrollPanel::OnDragEnded() {
  _isDragging = false;
  // A drag that ends at the bottom resumes following at once. One that ends higher up leaves
  // following off and starts the idle countdown.
  if (_chatScroller && _chatScroller->IsBottomReached()) {
    _isScrollingEnable = true;
    SetShown(_scrollToSavedMsgBtn, false);
    _lastMessageId.clear();
    return;
  }
  RestartCooldown();
}

void CustomScrollPanel::RestartCooldown() {
  StopScrollingCooldown();
  // A missing config or a cooldown of zero or less falls back to kDefaultCooldown: a configured 12
  // waits 12 seconds, a configured 0 waits 30.
  const float cooldown = _customAutoScroll && _customAutoScroll->cooldown > 0 ? _customAutoScroll->cooldown : kDefaultCooldown;
  _scrollingCustomCooldownCoroutine = StartRoutine(Cooldown(cooldown));
}

void CustomScrollPanel::StopScrollingCooldown() {
  if (!_scrollingCustomCooldownCoroutine.empty()) StopRoutine(_scrollingCustomCooldownCoroutine);
  _scrollingCustomCooldownCoroutine = {};
}

engine::Routine CustomScrollPanel::Cooldown(float seconds) {
  co_await engine::WaitSeconds{seconds};
  Statistic::Send("room_chat_scroll", "end_of_chat", "", "auto");
  // The handle is emptied first because ScrollToEnd calls StopScrollingCooldown, which would
  // otherwise stop the very routine that is running here.
  _scrollingCustomCooldownCoroutine = {};
  ScrollToEnd();
}

void CustomScrollPanel::OnNewChatMessage(const ChatMessageData& line) {
  if (_isScrollingEnable) return;
  _newMessagesIds.push_back(line.id);
  // A line addressed to the player enters both lists: three new lines with one mention show 3 and
  // 1.
  if (line.IsAddressedTo(SignedInUserId())) _mentionIds.push_back(line.id);
  RefreshCounters();
}

void CustomScrollPanel::TryChangeCounters(const std::string& id) {
  auto it = std::find(_newMessagesIds.begin(), _newMessagesIds.end(), id);
  bool removed = false;
  if (it != _newMessagesIds.end()) {
    _newMessagesIds.erase(it);
    removed = true;
  } else if (auto m = std::find(_mentionIds.begin(), _mentionIds.end(), id); m != _mentionIds.end()) {
    _mentionIds.erase(m);
    removed = true;
  }
  if (removed) RefreshCounters();
}

void CustomScrollPanel::ScrollToEnd() {
  // Following must be on before the callback at the end runs, since the chat's callback asks
  // isScrollingEnable and would refuse to scroll.
  _isScrollingEnable = true;
  _lastMessageId.clear();
  _newMessagesIds.clear();
  _mentionIds.clear();
  RefreshCounters();
  SetShown(_scrollToSavedMsgBtn, false);
  StopScrollingCooldown();
  if (_tryScrollToEnd) _tryScrollToEnd();
}

void CustomScrollPanel::ScrollToSavedMessage() {
  const std::string last = _chatScroller ? _chatScroller->GetLastMessageId() : std::string();
  // The first press goes to the line saved at the start of the drag and forgets it, so a second
  // press goes to the end. If nothing arrived since the drag began, the saved line is still the
  // last one and the first press already goes to the end.
  if (!_lastMessageId.empty() && _lastMessageId != last) {
    const std::string saved = _lastMessageId;
    Statistic::Send("room_chat_scroll", "end_of_chat", saved, "manual");
    if (_chatScroller) _chatScroller->ScrollToElementId(saved);
    TryChangeCounters(saved);
    _lastMessageId.clear();
    RestartCooldown();
    return;
  }
  Statistic::Send("room_chat_scroll", "end_of_chat", "", "manual");
  ScrollToEnd();
}

void CustomScrollPanel::ScrollToMention() {
  if (_mentionIds.empty()) {
    SetShown(_scrollToMentionBtn, false);
    return;
  }
  const std::string id = _mentionIds.front();
  Statistic::Send("room_chat_scroll", "mention", id, "manual");
  if (_chatScroller) {
    _chatScroller->ScrollToElementId(id);
    std::vector<std::string> above;
    bool found = false;
    for (const auto& d : _chatScroller->data()) {
      auto line = std::dynamic_pointer_cast<ChatMessageDataBase>(d);
      if (!line) continue;
      above.push_back(line->id);
      if (line->id == id) {
        found = true;
        break;
      }
    }
    // Everything down to the mention counts as read. With new lines a, b, c, d and a mention in c,
    // the new list keeps only d and the mention list becomes empty.
    if (found)
      for (const auto& gone : above) {
        std::erase(_newMessagesIds, gone);
        std::erase(_mentionIds, gone);
      }
  }
  RefreshCounters();
}

void CustomScrollPanel::RefreshCounters() {
  SetShown(_messagesCounter, !_newMessagesIds.empty());
  if (_messagesCounterText) _messagesCounterText->SetText(std::to_string(_newMessagesIds.size()));
  SetShown(_mentionCounter, !_mentionIds.empty());
  SetShown(_scrollToMentionBtn, !_mentionIds.empty());
  if (_mentionCounterText) _mentionCounterText->SetText(std::to_string(_mentionIds.size()));
}

// The variable exists only so that its initializer registers the component by name during static
// initialization.
[[maybe_unused]] const bool kCustomScrollPanelRegistered = [] {
  engine::ComponentRegistry::Register<CustomScrollPanel>("CustomScrollPanel");
  return true;
}();

}  // namespace Vorl::Chat
