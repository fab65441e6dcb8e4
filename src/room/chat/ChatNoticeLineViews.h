#pragma once
// The row views of the lines the chat makes itself: system, promotion and notice lines, gift lines
// and gift stacks, quiz and topic lines.
#include <memory>
#include <string>
#include <vector>

#include "games/room_games/ToDCompetitionChatMessageData.h"
#include "room/chat/ChatLineViews.h"

namespace Vorl::Config {
struct ToDCompetitionLeaderPair;
struct ToDCompetitionUserRankItem;
}  // namespace Vorl::Config
namespace Vorl::ToD {
class ToDCompetitionLeadersAvatarsView;
class ToDCompetitionPlaceView;
class ToDCompetitionRankView;
}  // namespace Vorl::ToD

namespace Vorl::Chat {

// A notice of our own: its text, and a press when the line has one.
class TechChatMessageView : public ChatLineViewParts {
 public:
  void SetupData(const LineData& data) override;
};

// The notices whose view adds only its own look to the same parts.
#define VORL_CHAT_NOTICE_VIEW(View) \
  class View : public TechChatMessageView {};
VORL_CHAT_NOTICE_VIEW(VipSystemChatMessageView)
VORL_CHAT_NOTICE_VIEW(LinkChatMessageView)
VORL_CHAT_NOTICE_VIEW(GoToSpeakersRoomChatMessageView)
VORL_CHAT_NOTICE_VIEW(SpeakersRoomAdminChatMessageView)
VORL_CHAT_NOTICE_VIEW(EntertainersChatMessageView)
VORL_CHAT_NOTICE_VIEW(RoomMusicPlayChatMessageView)
VORL_CHAT_NOTICE_VIEW(FruitRouletteWinChatMessageView)
VORL_CHAT_NOTICE_VIEW(RoomChangeBackgroundMessageView)
#undef VORL_CHAT_NOTICE_VIEW

// The free-coins line: its button plays a rewarded video of the chat's advert point, and takes
// presses once a video has loaded.
class AdsChatMessageView : public ChatLineViewParts {
 public:
  static constexpr const char* kAdPoint = "room_chat";
  void SetupData(const LineData& data) override;
  void OnRewardedLoaded();
  bool isButtonInteractable() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void WireAdvert();

 private:
  uint64_t _rewardedLoaded = 0;
};

// The rewarded line of the chat's advert point: its reward on the button.
class AdsRewardChatMessageView : public AdsChatMessageView {
 public:
  void SetupData(const LineData& data) override;
};

// The super VIP promotion: our own text (or the configured redesigned one, shown as it is) and
// the button to the VIP screen.
class SVipChatMessageView : public ChatLineViewParts {
 public:
  engine::Color _defTextColor = engine::Color::white();
  engine::Color _redesignTextColor{1.0f, 0.86f, 0.4f, 1};
  void SetupData(const LineData& data) override;
};

// The season pass promotion and its button to the pass.
class VorlPassChatMessageView : public ChatLineViewParts {
 public:
  void SetupData(const LineData& data) override;
};

// A truth-or-dare competition's news: its text and picture by message type, the button to its
// leaderboard or result, and once it has finished the two winners and the player's own result.
class ToDCompetitionChatMessageView : public ChatLineViewParts {
 public:
  void SetupData(const LineData& data) override;
  void SetupLeadersPair(const std::shared_ptr<Config::ToDCompetitionLeaderPair>& leaderPair);
  void HideLeaders();
  void SetupMyResult(const std::shared_ptr<Config::ToDCompetitionUserRankItem>& myResult);
  void HideMyResult();
  ToD::ToDCompetitionChatMessageData _messageInfoData;
  bool isButtonShown() const;
  bool areLeadersShown() const;
  bool isMyResultShown() const;

 protected:
  void OnCreated() override;

 private:
  void Parts();
  engine::Image* _backgroundImage = nullptr;
  engine::SceneObject* _buttonContainer = nullptr;
  engine::SceneObject* _myResultContainer = nullptr;
  ToD::ToDCompetitionLeadersAvatarsView* _leadersAvatarsView = nullptr;
  ToD::ToDCompetitionRankView* _rankView = nullptr;
  ToD::ToDCompetitionPlaceView* _placeView = nullptr;
};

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
