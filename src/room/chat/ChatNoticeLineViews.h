#pragma once
// The row views of the lines the chat makes itself: system, promotion and notice lines, gift lines
// and gift stacks, quiz and topic lines.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Tween.h"
#include "games/room_games/ToDCompetitionChatMessageData.h"
#include "room/chat/ChatLineViews.h"
#include "ui/widgets/ChatMessageDataBase.h"
#include "ui/widgets/effects/VipIconData.h"
#include "ui/framework/DeclaredParts.h"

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

 protected:
  // The notice's text, and its press on `button` (hidden without one).
  void ShowNotice(engine::Text* text, const std::string& value, engine::Button* button, std::function<void()> press);
};

// A notice whose button runs the line's press: the VIP system's, the speakers room's and its
// admin's.
template <class Record>
class NoticeWithButtonView : public TechChatMessageView, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void SetupData(const LineData& data) override;

 protected:
  void OnCreated() override;
  VORL_OPTIONAL_PART(engine::Button, _button);
};
class VipSystemChatMessageView : public NoticeWithButtonView<VipSystemPromoChatMessageData> {};
class GoToSpeakersRoomChatMessageView : public NoticeWithButtonView<GoToSpeakersRoomChatMessageData> {};
class SpeakersRoomAdminChatMessageView : public NoticeWithButtonView<SpeakersRoomChatMessageData> {};

// The song the room's music plays now.
class RoomMusicPlayChatMessageView : public TechChatMessageView, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void SetupData(const LineData& data) override;

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::Text, _messageText);
};

// A room entertainer's label, beside a bottle that turns half a turn a second without end.
class EntertainersChatMessageView : public TechChatMessageView, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void SetupData(const LineData& data) override;
  bool isBottleTurning() const { return _bottleTurn.IsActive(); }

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::RectTransform, _iconBottleRectTransform);
  engine::Tween _bottleTurn;
};

// A configured link: its text and what getting it gives; a press runs the link's action.
class LinkChatMessageView : public TechChatMessageView, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void SetupData(const LineData& data) override;
  void OnMessagePressed();
  std::string rewardText() const;

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::Text, _messageText);
  VORL_OPTIONAL_PART(engine::Text, _rewardText);
  VORL_OPTIONAL_PART(engine::Button, _button);
  std::function<void()> _openEvent;
};

// A player's big win at the fruit roulette: the winner's name with medals and the amount.
class FruitRouletteWinChatMessageView : public TechChatMessageView, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void SetupData(const LineData& data) override;

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::Button, _button);
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithAdditionInfo, _nameWithAdditionInfo);
};

// A player set a new background for the room: their photo and the title naming them.
class RoomChangeBackgroundMessageView : public TechChatMessageView, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void SetupData(const LineData& data) override;

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _playerAvatar);
  VORL_OPTIONAL_PART(engine::Text, _titleText);
};

// A gift sent to the room by a player whose card is not known: the gift's text and picture.
class UserGiftedChatMessageView : public ChatLineViewParts, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void SetupData(const LineData& data) override;

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _icGift);
};

// A line of the speakers room with one button that acts on it, and the button's text.
class SpeakersRoomActionLineView : public ChatLineViewParts {
 protected:
  void OnCreated() override;
  void BindButton();
  // The localised text of the button followed by " >>".
  void ShowButtonText(const char* key, const char* fallback);
  VORL_OPTIONAL_PART(engine::Button, _button);
  VORL_OPTIONAL_PART(engine::Text, _buttonText);
};

// The speakers room's gift to the player: its text, the gift and the answer button, which only
// the receiver sees.
class GiftAnswerMessageView : public SpeakersRoomActionLineView {
 public:
  void SetupData(const LineData& data) override;
  bool isAnswerShown() const;

 private:
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _icGift);
};

// The speakers room's invitation to send a newcomer a free gift: the newcomer's photo and name,
// and the button that sends it.
class SendNoviceGiftMessageView : public SpeakersRoomActionLineView {
 public:
  void SetupData(const LineData& data) override;
};

// The speakers room's invitation to take a free seat on the stage.
class SpeakersRoomJoinSlotMessageView : public SpeakersRoomActionLineView {
 public:
  void SetupData(const LineData& data) override;

 private:
  std::function<void()> _onPressed;
  bool _wired = false;
};

// The free-coins line: its button plays a rewarded video of the chat's advert point, and takes
// presses once a video has loaded.
class AdsChatMessageView : public ChatLineViewParts {
 public:
  static constexpr const char* kAdPoint = "room_chat";
  void SetupData(const LineData& data) override;
  void OnRewardedLoaded();
  bool isButtonInteractable() const;

 protected:
  void OnShown() override;
  void OnHidden() override;
  void WireAdvert();

 private:
  uint64_t _rewardedLoaded = 0;
};

// The rewarded line of the chat's advert point: its reward on the button.
class AdsRewardChatMessageView : public AdsChatMessageView {
 public:
  void SetupData(const LineData& data) override;
};

// The super VIP promotion: our own text (or the configured redesigned one, shown as it is), the
// VIP pictures and the button to the VIP screen.
class SVipChatMessageView : public ChatLineViewParts, public virtual ::Vorl::UI::DeclaredParts {
 public:
  engine::Color _defTextColor = engine::Color::white();
  engine::Color _redesignTextColor{1.0f, 0.86f, 0.4f, 1};
  VipIconData _vipIconData;
  VipIconData _vipBgIconData{"emoji:✨", "emoji:✨", "emoji:🌟"};
  void SetupData(const LineData& data) override;

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::Button, _sVipButton);
  VORL_OPTIONAL_PART(engine::Image, _vipIcon);
  VORL_OPTIONAL_PART(engine::Image, _vipBg);
};

// The season pass promotion and its button to the pass.
class VorlPassChatMessageView : public ChatLineViewParts {
 public:
  void SetupData(const LineData& data) override;
};

// A truth-or-dare competition's news: its text and picture by message type, the button to its
// leaderboard or result, and once it has finished the two winners and the player's own result.
class ToDCompetitionChatMessageView : public ChatLineViewParts, public virtual ::Vorl::UI::DeclaredParts {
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
  VORL_OPTIONAL_PART(engine::Image, _backgroundImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _buttonContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _myResultContainer);
  VORL_DECLARED_OPTIONAL_PART(ToD::ToDCompetitionLeadersAvatarsView, _leadersAvatarsView);
  VORL_DECLARED_OPTIONAL_PART(ToD::ToDCompetitionRankView, _rankView);
  VORL_DECLARED_OPTIONAL_PART(ToD::ToDCompetitionPlaceView, _placeView);
};

// A gift of a seated player: the sender's photo and name, the gift and its count; the receiver
// can press the line, and a swipe answers it.
class GiftProfileMessageView : public ChatLineViewParts, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void SetupData(const LineData& data) override;
  void OnReply();
  const std::shared_ptr<GiftProfileMessageData>& data() const { return _data; }

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::Text, _giftCountText);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _icGift);
  VORL_DECLARED_OPTIONAL_PART(MessageReplyScroller, _messageReplyScroller);
  std::shared_ptr<GiftProfileMessageData> _data;
};

// Gifts between other players gathered on one card: the last gift with its count and sender,
// and, opened, one gift card for each gift of the stack.
class GiftStackProfileMessageView : public ChatLineViewParts {
 public:
  void SetupData(const LineData& data) override;
  void StackExpand();
  void StackCollapse();
  // The gift cards of the opened stack, in the stack's order.
  const std::vector<GiftProfileMessageView*>& elements() const { return _elements; }

 protected:
  void OnCreated() override;

 private:
  void BindStackParts();
  void ShowStack(bool expanded);
  void ClearElements();
  VORL_OPTIONAL_PART(engine::Text, _giftCountText);
  VORL_OPTIONAL_PART(engine::Text, _receiverText);
  VORL_OPTIONAL_PART(engine::Text, _expandText);
  VORL_OPTIONAL_PART(engine::SceneObject, _expandPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _stackCover);
  VORL_OPTIONAL_PART(engine::SceneObject, _stackElements);
  VORL_OPTIONAL_PART(engine::SceneObject, _stackMessagePlaceholder);
  engine::SceneObject* _elementTemplate = nullptr;
  VORL_OPTIONAL_PART(engine::Button, _expandButton);
  VORL_OPTIONAL_PART(engine::Button, _collapseButton);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _icGift);
  std::shared_ptr<GiftStackProfileMessageData> _data;
  std::shared_ptr<GiftStackProfileMessageData> _shownStack;
  std::vector<GiftProfileMessageView*> _elements;
};

// The quiz's question (its title, emoji, comment and prize) or its answer (with the winner).
class QuizMessageView : public ChatLineViewParts, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void SetupData(const LineData& data) override;

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _questionPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _answerPanel);
  VORL_OPTIONAL_PART(engine::Text, _questionTitleText);
  VORL_OPTIONAL_PART(engine::Text, _questionEmojiText);
  VORL_OPTIONAL_PART(engine::Text, _questionCommentText);
  VORL_OPTIONAL_PART(engine::Text, _questionRewardCountText);
  VORL_OPTIONAL_PART(engine::SceneObject, _questionRewardPanel);
  VORL_OPTIONAL_PART(engine::Text, _answerText);
  VORL_OPTIONAL_PART(engine::Text, _answerRewardCountText);
  VORL_OPTIONAL_PART(engine::SceneObject, _answerRewardPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _answerWinnerPanel);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _winnerAvatar);
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithAdditionInfo, _winnerName);
  VORL_OPTIONAL_PART(engine::Text, _winLoseText);
};

// The room's topic, said by its character.
class TopicMessageView : public ChatLineViewParts, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void SetupData(const LineData& data) override;
  // The address of the character's picture the line asked for.
  const std::string& characterImageUrl() const { return _characterImageUrl; }

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::Text, _messageText);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _characterImage);
  std::string _characterImageUrl;
};

}  // namespace Vorl::Chat
