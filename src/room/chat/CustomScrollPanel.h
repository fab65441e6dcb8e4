#pragma once
// Whether the room chat follows new lines to the bottom. While the player reads older lines
// (after a drag), auto-scroll is off, arriving lines are counted as new and as mentions, and two
// buttons bring the player back; after an idle time the chat returns to the end by itself.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}

namespace Vorl::Config {
struct ChatCustomAutoScrollConfig;
}
namespace Vorl::Widgets {
class ChatScrollerOSA;
}

namespace Vorl::Chat {

class ChatMessageData;

class CustomScrollPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr float kDefaultCooldown = 30.0f;

  ~CustomScrollPanel() override;
  void SetupDependencies(Widgets::ChatScrollerOSA* chatScroller, std::function<void()> tryScrollToEnd);
  void Clear();
  void Init(std::shared_ptr<Config::ChatCustomAutoScrollConfig> customAutoScroll, bool isHorizontal);
  void OnNewChatMessage(const ChatMessageData& line);
  void TryChangeCounters(const std::string& id);
  bool isScrollingEnable() const { return _isScrollingEnable; }
  void StopScrollingCooldown();
  void ScrollToSavedMessage();
  void ScrollToMention();
  void OnDragStarted();
  void OnDragEnded();
  void ScrollToEnd();
  const std::vector<std::string>& newMessagesIds() const { return _newMessagesIds; }
  const std::vector<std::string>& mentionIds() const { return _mentionIds; }
  const std::string& lastMessageId() const { return _lastMessageId; }
  // Where the two buttons sit: side by side in a music room, one above the other elsewhere.
  engine::SceneObject* buttonsHolder() const { return _scrollToSavedMsgBtn ? _scrollToSavedMsgBtn->parent() : nullptr; }
  engine::SceneObject* horizontalRt() const { return _horizontalRt; }
  engine::SceneObject* verticalRt() const { return _verticalRt; }

 protected:
  void OnCreated() override;

 private:
  engine::Routine Cooldown(float seconds);
  void RestartCooldown();
  void RefreshCounters();

  VORL_OPTIONAL_PART(engine::SceneObject, _verticalRt);
  VORL_OPTIONAL_PART(engine::SceneObject, _horizontalRt);
  VORL_OPTIONAL_PART(engine::SceneObject, _scrollToSavedMsgBtn);
  VORL_OPTIONAL_PART(engine::SceneObject, _scrollToMentionBtn);
  VORL_OPTIONAL_PART(engine::SceneObject, _messagesCounter);
  VORL_OPTIONAL_PART(engine::Text, _messagesCounterText);
  VORL_OPTIONAL_PART(engine::SceneObject, _mentionCounter);
  VORL_OPTIONAL_PART(engine::Text, _mentionCounterText);
  bool _isScrollingEnable = true;
  bool _isDragging = false;
  std::vector<std::string> _newMessagesIds;
  std::vector<std::string> _mentionIds;
  std::string _lastMessageId;
  engine::RoutineHandle _scrollingCustomCooldownCoroutine;
  Widgets::ChatScrollerOSA* _chatScroller = nullptr;
  std::function<void()> _tryScrollToEnd;
  std::shared_ptr<Config::ChatCustomAutoScrollConfig> _customAutoScroll;
  std::vector<uint64_t> _tokens;
};

}  // namespace Vorl::Chat
