#pragma once
// The row views of the lines the chat makes itself: system, promotion and notice lines, gift lines
// and gift stacks, quiz and topic lines.
#include <memory>
#include <string>
#include <vector>

#include "room/chat/ChatLineViews.h"

namespace Vorl::Chat {

// A notice of our own: its text, and a press when the line has one.
class TechChatMessageView : public ChatLineViewParts {
 public:
  void SetupData(const LineData& data) override;
};

// The notices whose view adds only its own look to the same parts.
#define VORL_CHAT_NOTICE_VIEW(View) \
  class View : public TechChatMessageView {};
VORL_CHAT_NOTICE_VIEW(AdsChatMessageView)
VORL_CHAT_NOTICE_VIEW(SVipChatMessageView)
VORL_CHAT_NOTICE_VIEW(VorlPassChatMessageView)
VORL_CHAT_NOTICE_VIEW(VipSystemChatMessageView)
VORL_CHAT_NOTICE_VIEW(LinkChatMessageView)
VORL_CHAT_NOTICE_VIEW(GoToSpeakersRoomChatMessageView)
VORL_CHAT_NOTICE_VIEW(SpeakersRoomAdminChatMessageView)
VORL_CHAT_NOTICE_VIEW(EntertainersChatMessageView)
VORL_CHAT_NOTICE_VIEW(RoomMusicPlayChatMessageView)
VORL_CHAT_NOTICE_VIEW(FruitRouletteWinChatMessageView)
VORL_CHAT_NOTICE_VIEW(RoomChangeBackgroundMessageView)
VORL_CHAT_NOTICE_VIEW(ToDCompetitionChatMessageView)
#undef VORL_CHAT_NOTICE_VIEW

class GiftProfileMessageView : public ChatLineViewParts {
 public:
  void SetupData(const LineData& data) override;

 protected:
  void OnCreated() override;

 private:
  engine::Text* _giftCountText = nullptr;
};

class GiftStackProfileMessageView : public ChatLineViewParts {
 public:
  void SetupData(const LineData& data) override;
  void StackExpand();
  void StackCollapse();

 protected:
  void OnCreated() override;

 private:
  engine::Text* _giftCountText = nullptr;
  engine::Text* _expandText = nullptr;
  engine::SceneObject* _expandPanel = nullptr;
  engine::SceneObject* _stackElements = nullptr;
  std::shared_ptr<GiftStackProfileMessageData> _data;
};

class QuizMessageView : public ChatLineViewParts {
 public:
  void SetupData(const LineData& data) override;

 protected:
  void OnCreated() override;

 private:
  engine::SceneObject* _questionPanel = nullptr;
  engine::SceneObject* _answerPanel = nullptr;
  engine::Text* _questionTitleText = nullptr;
  engine::Text* _answerText = nullptr;
  engine::Text* _winLoseText = nullptr;
};

class TopicMessageView : public ChatLineViewParts {
 public:
  void SetupData(const LineData& data) override;
};

}  // namespace Vorl::Chat
