#pragma once
// The spy table's widgets: a seat per player (its view with the number badge, the role plate and
// the online mark; under it the answer, the voters' badges, the vote button and at a game's end
// the like and add-friend buttons), the central zone (ready, cancel and invite, or the player's
// word) and the information panel above the table. They keep no game of their own: the screen's
// view calls them with the game state's values, and their taps go back through its handlers.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UiLayout.h"
#include "net/records/SpyGameRecords.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl {
class SpyGameUser;
}

namespace Vorl::RoomGames {

// The seat number badge's background: a tie participant's, a winner's at the end of a game.
enum class SpyNumberStatusIconType { defaultIcon = 0, battleIcon = 1, winIcon = 2 };

// The icon tables: the first entry whose key matches gives the picture (no entry gives none). The
// layout draws its badges and marks as text, so a picture is a mark and the colour it is drawn in.
struct SpyNumberStatusIconDataInfo {
  SpyNumberStatusIconType type = SpyNumberStatusIconType::defaultIcon;
  std::string spriteRef;
  uint32_t color = 0xf6e58d;
};
struct SpyNumberStatusIconData {
  std::vector<SpyNumberStatusIconDataInfo> entries;
  const SpyNumberStatusIconDataInfo* Find(SpyNumberStatusIconType type) const;
};
struct SpyPlayerRoleIconDataInfo {
  Config::SpyUserGameStatus status = Config::SpyUserGameStatus::Standard;
  std::string iconSpriteRef;
};
struct SpyPlayerRoleIconData {
  std::vector<SpyPlayerRoleIconDataInfo> entries;
  const SpyPlayerRoleIconDataInfo* Find(Config::SpyUserGameStatus status) const;
};
struct SpyPlayerRoleBackgroundDataInfo {
  Config::SpyPlayerRole role = Config::SpyPlayerRole::None;
  uint32_t backgroundSpriteRef = 0x6c5ce7;
  std::string roleLocalizedKey;
  std::string roleDefaultText;
};
struct SpyUserOnlineStatusDataInfo {
  Config::SpyUserOnlineStatus status = Config::SpyUserOnlineStatus::None;
  std::string iconSpriteRef;
};

// The number badge: the seat's number from one, on the background of its icon type; the own
// badge reads from its own table.
class SpyPlayerSlotNumber {
 public:
  void Bind(engine::Text* text);
  // A negative number hides the badge.
  void SetSlotNumber(int slotNumber);
  void SetupStatusBackground(SpyNumberStatusIconType iconType);
  void Initialize(int slotNumber, bool isMe, SpyNumberStatusIconType iconType);
  std::string shown() const;
  SpyNumberStatusIconType iconType() const { return _iconType; }
  bool isMe = false;
  SpyNumberStatusIconData regularTable;
  SpyNumberStatusIconData ownTable;

 private:
  void Draw();
  engine::Text* _numberText = nullptr;
  int _slotNumber = -1;
  SpyNumberStatusIconType _iconType = SpyNumberStatusIconType::defaultIcon;
};

// The role plate: hidden without a role; the role's name and background, and the mark of the
// player's game status from the spies' or the freemen's table.
class SpyPlayerSlotRoleView {
 public:
  void Bind(engine::Text* roleText, engine::Text* roleIcon);
  void Initialize(Config::SpyPlayerRole role, Config::SpyUserGameStatus status);
  void Hide();
  std::string roleShown() const;
  std::string iconShown() const;
  std::vector<SpyPlayerRoleBackgroundDataInfo> roleBackgrounds;
  SpyPlayerRoleIconData spyIcons;
  SpyPlayerRoleIconData freemanIcons;

 private:
  engine::Text* _roleText = nullptr;
  engine::Text* _roleIcon = nullptr;
};

// The small mark of a player's readiness or absence before the roles are dealt; at a game's end
// the big mark of a player who left.
class SpyUserOnlineStatusView {
 public:
  void Bind(engine::Text* smallIcon, engine::Text* bigIcon);
  void Initialize(Config::SpyUserOnlineStatus status, Config::SpyPlayerRole role, bool isEndGame);
  void Hide();
  std::string smallShown() const;
  std::string bigShown() const;
  std::vector<SpyUserOnlineStatusDataInfo> statusIcons;

 private:
  engine::Text* _smallIcon = nullptr;
  engine::Text* _bigIcon = nullptr;
};

// The seat's own view: the player (the name stands for the picture), the number badge and the
// role plate.
class SpyPlayerSlotView {
 public:
  void Bind(const engine::TemplateParts& parts, const std::string& prefix);
  // Keeps the player and the number, shows the player, then the slot's info with no role yet.
  void Initialize(const SpyGameUser* player, int slotNumber, uint64_t ownUserId);
  void InitializeSlotInfo(Config::SpyPlayerRole role, Config::SpyUserGameStatus status, SpyNumberStatusIconType iconType);
  void Reset();
  int slotNumber = -1;
  Config::SpyPlayerRole role = Config::SpyPlayerRole::None;
  Config::SpyUserGameStatus status = Config::SpyUserGameStatus::Standard;
  SpyPlayerSlotNumber& number() { return _number; }
  const SpyPlayerSlotNumber& number() const { return _number; }
  const SpyPlayerSlotRoleView& roleView() const { return _roleView; }
  std::string nameShown() const;

 private:
  void ShowProfile();
  engine::Text* _playerIcon = nullptr;
  SpyPlayerSlotNumber _number;
  SpyPlayerSlotRoleView _roleView;
  // The player shown: none for an empty seat.
  uint64_t _userId = 0;
  bool _isMe = false;
  std::string _name;
};

// The answer under a seat, or the dots of a player still writing. The dots move with the table's
// animation steps, which the screen's view runs while it shows.
class SpyAnswerTextView {
 public:
  void Bind(engine::Text* answerText, engine::Text* answering);
  void SetupText(const std::string& text);
  void SetupAnswering();
  void Clear();
  void Hide();
  // One step of the writing dots; nothing while they are hidden.
  void Animate(int step);
  bool answering() const;
  std::string textShown() const;

 private:
  engine::Text* _answerText = nullptr;
  engine::Text* _answering = nullptr;
};

class SpyLikeCounter {
 public:
  void Bind(engine::Text* text) { _text = text; }
  void SetCounter(int count);
  void SetShown(bool shown);
  std::string shown() const;

 private:
  engine::Text* _text = nullptr;
};

// The end of a game's buttons under a seat: another player's like and add-friend (the friend
// panel once followed); the own seat shows only the likes it got.
class SpyAnswerButtonsView {
 public:
  void Bind(const engine::TemplateParts& parts, const std::string& prefix);
  void Initialize(std::function<void()> onLikeButtonClicked, std::function<void()> onAddFriendButtonClicked, bool isMe);
  void Setup(bool isMe, bool isFriend);
  void SetupFriend(bool isFriend);
  void UpdateLikeCounter(int count);
  // A like given: the button takes no more presses and the liked mark shows.
  void MarkLiked();
  void Hide();
  engine::Button* likeButton() const { return _likeButton; }
  engine::Button* addFriendButton() const { return _addFriendButton; }
  bool likeButtonShown() const;
  bool likedShown() const;
  bool addFriendShown() const;
  bool inFriendShown() const;
  std::string likeCountShown() const;
  bool isMe = false;

 private:
  void OnLikePressed();
  void OnAddFriendPressed();
  engine::Button* _likeButton = nullptr;
  engine::Text* _liked = nullptr;
  SpyLikeCounter _likeCounter;
  SpyLikeCounter _ownLikeCounter;
  engine::Button* _addFriendButton = nullptr;
  engine::Text* _inFriend = nullptr;
  std::function<void()> _onLike;
  std::function<void()> _onAddFriend;
};

// The badges of the players who voted for a seat's player: made from the hidden badge under the
// content row, spare ones pooled and taken again first. At most a table's seats of badges show,
// the rest counted.
class SpyVotesView {
 public:
  static constexpr size_t kMaxBadges = 12;
  void Bind(const engine::TemplateParts& parts, const std::string& prefix);
  void Initialize(const std::vector<Config::SpySlotInfo>& voters, uint64_t ownUserId);
  void SetActiveItems(bool active);
  void Clear();
  void CreateItem(const Config::SpySlotInfo& voter, uint64_t ownUserId);
  bool isInitialized = false;
  // The badges shown, as read: the own one in brackets, "+N" for the voters not drawn.
  std::string shown() const;
  size_t badgesMade() const { return _made; }
  const std::vector<engine::SceneObject*>& items() const { return _items; }

 private:
  void PoolAll();
  engine::SceneObject* _content = nullptr;
  engine::SceneObject* _template = nullptr;
  engine::Text* _more = nullptr;
  std::vector<engine::SceneObject*> _pool;
  std::vector<engine::SceneObject*> _items;
  std::vector<bool> _itemIsMe;
  size_t _made = 0;
};

// Under a seat: the answer, the voters' badges, the vote button and the end of a game's buttons.
class SpyPlayerSlotAnswerView {
 public:
  void Bind(const engine::TemplateParts& parts, const std::string& prefix);
  void Initialize(bool isMe, std::function<void()> onLikeButtonClicked, std::function<void()> onAddFriendButtonClicked,
                  std::function<void()> onVoteButtonClicked);
  void SetupText(const std::string& text);
  void SetupEndGame(bool isFriend);
  void Clear();
  void HideAll();
  void SetupVotes(const std::vector<Config::SpySlotInfo>& voters, uint64_t ownUserId);
  void SetupActiveVotes(bool active);
  void VoteButtonSetActive(bool active);
  void SetupLiked(int likedCount);
  SpyAnswerTextView& answerText() { return _answerText; }
  const SpyAnswerTextView& answerText() const { return _answerText; }
  SpyAnswerButtonsView& buttons() { return _buttons; }
  const SpyAnswerButtonsView& buttons() const { return _buttons; }
  const SpyVotesView& votes() const { return _votes; }
  engine::Button* voteButton() const { return _voteButton; }
  bool isMe = false;

 private:
  SpyAnswerTextView _answerText;
  SpyAnswerButtonsView _buttons;
  SpyVotesView _votes;
  engine::Button* _voteButton = nullptr;
  std::function<void()> _onVote;
};

// One seat: its view, the answer under it and the online mark; the taps name the seat.
class SpyPlayerSlot {
 public:
  // The seat's parts are the layout's "_seat{index}…" objects.
  void Bind(const engine::TemplateParts& parts, int index);
  // A player entering the seat (none resets it).
  void Initialize(const SpyGameUser* user, uint64_t ownUserId);
  void Reset();
  void SetupSlotInfo(const Config::SpySlotInfo& slotInfo);
  void SetupSlotInfo(Config::SpyPlayerRole role, Config::SpyUserGameStatus status, Config::SpyUserOnlineStatus onlineStatus,
                     SpyNumberStatusIconType iconType, bool isEndGame);
  void SetupAnswer(const std::string& answer);
  // The player still writes: the dots.
  void SetupAnswerRound();
  void DisableAnswer();
  // The badges of the players who voted for this seat's player, shown when `isCanSeeVote`.
  void SetupVotes(const std::vector<Config::SpySlotInfo>& voters, bool isCanSeeVote);
  void SetupActiveVotes(bool active);
  void VoteButtonSetActive(bool active);
  void SetupLiked(int likedCount);
  // The end of a game: the slot's info with the end flag, then the like and add-friend buttons
  // (the friend panel for a player followed).
  void SetupEndGame(Config::SpyPlayerRole role, Config::SpyUserGameStatus status, Config::SpyUserOnlineStatus onlineStatus,
                    SpyNumberStatusIconType iconType, bool isFriend);
  // A like given or a follow sent by this player: the seat's buttons show it.
  void MarkLiked();
  void MarkInFriend();
  // One step of the writing dots.
  void Animate(int step);
  bool isMe() const { return _userId != 0 && _userId == _ownUserId; }
  // −1 without a player.
  int slotPosition() const { return _userId ? _seatView.slotNumber : -1; }
  uint64_t userId() const { return _userId; }
  std::function<void(SpyPlayerSlot&)> onPressed;
  std::function<void(SpyPlayerSlot&)> onLikePressed;
  std::function<void(SpyPlayerSlot&)> onAddFriendPressed;
  std::function<void(SpyPlayerSlot&)> onVotedPressed;

  engine::Button* voteButton() const { return _answerView.voteButton(); }
  engine::Button* seatButton() const { return _seatButton; }
  engine::Button* likeButton() const { return _answerView.buttons().likeButton(); }
  engine::Button* addFriendButton() const { return _answerView.buttons().addFriendButton(); }
  bool likeButtonShown() const { return _answerView.buttons().likeButtonShown(); }
  bool likedShown() const { return _answerView.buttons().likedShown(); }
  bool addFriendShown() const { return _answerView.buttons().addFriendShown(); }
  bool inFriendShown() const { return _answerView.buttons().inFriendShown(); }
  std::string likeCountShown() const { return _answerView.buttons().likeCountShown(); }
  std::string nameShown() const { return _seatView.nameShown(); }
  std::string numberShown() const { return _seatView.number().shown(); }
  std::string votesShown() const;
  SpyNumberStatusIconType iconShown() const { return _seatView.number().iconType(); }
  // The answer, or "…" while the player writes.
  std::string answerShown() const;
  // The role plate: none until the role is dealt to the player shown.
  std::string roleShown() const { return _seatView.roleView().roleShown(); }
  std::string roleIconShown() const { return _seatView.roleView().iconShown(); }
  std::string onlineStatusShown() const;
  bool voteButtonShown() const;
  const SpyVotesView& votesView() const { return _answerView.votes(); }

 private:
  SpyPlayerSlotView _seatView;
  SpyPlayerSlotAnswerView _answerView;
  SpyUserOnlineStatusView _statusView;
  engine::Button* _seatButton = nullptr;
  engine::SceneObject* _answerRoot = nullptr;
  uint64_t _userId = 0;
  uint64_t _ownUserId = 0;
};

class SpyCentralZoneButtons : public virtual UI::DeclaredParts {
 public:
  void Initialize(std::function<void()> invite, std::function<void()> ready, std::function<void()> cancel);
  void Setup(bool shown, bool isReady);
  engine::Button* readyButton() const { return _readyButton; }
  engine::Button* cancelButton() const { return _cancelButton; }
  engine::Button* inviteButton() const { return _inviteButton; }
  bool readyShown() const;
  bool cancelShown() const;

 private:
  friend class SpyCentralZone;
  VORL_PART(engine::SceneObject, _buttonsPanel);
  VORL_BUTTON(_readyButton, if (_ready) _ready());
  VORL_BUTTON(_cancelButton, if (_cancel) _cancel());
  VORL_BUTTON(_inviteButton, if (_invite) _invite());
  std::function<void()> _invite;
  std::function<void()> _ready;
  std::function<void()> _cancel;
};

class SpyCentralSingleInfoPanel : public virtual UI::DeclaredParts {
 public:
  // The status shows only when given; the info always takes its value.
  void SetInfo(const std::string& status, const std::string& info);
  void SetShown(bool shown);

 private:
  VORL_PART(engine::SceneObject, _singleInfoPanel);
  VORL_PART(engine::Text, _singleStatusText);
  VORL_PART(engine::Text, _singleInfoText);
};

// Ready and cancel, or the player's word.
class SpyCentralZone : public virtual UI::DeclaredParts {
 public:
  void Bind(const engine::TemplateParts& parts);
  // Hands the zone's three events to the buttons panel.
  void Initialize();
  void SetupButtons(bool isReady);
  void SetupWordInfo(const std::string& word);
  void SetupShortStartRound();
  void Show();
  void Hide();
  bool readyShown() const;
  bool cancelShown() const;
  engine::Button* readyButton() const { return _buttons.readyButton(); }
  engine::Button* cancelButton() const { return _buttons.cancelButton(); }
  engine::Button* inviteButton() const { return _buttons.inviteButton(); }
  std::function<void()> onInviteFriendPressed;
  std::function<void()> onReadyPressed;
  std::function<void()> onCancelPressed;

 private:
  VORL_PART(engine::SceneObject, _centralZone);
  SpyCentralZoneButtons _buttons;
  SpyCentralSingleInfoPanel _singleInfo;
};

// The single column above the table (while players ready).
class SpyCentralSingleStagePanel : public virtual UI::DeclaredParts {
 public:
  void SetInfo(const std::string& status, const std::string& info);
  void SetShown(bool shown);
  std::string textsShown() const;

 private:
  VORL_PART(engine::SceneObject, _infoSinglePanel);
  VORL_PART(engine::Text, _stageStatusText);
  VORL_PART(engine::Text, _stageInfoText);
};

class SpyCentralDoubleInfoPanel : public virtual UI::DeclaredParts {
 public:
  // Each text shows, with its value, only when given; the icon hides. The left column is
  // `kLeftColumnHeight` high without a status and left to its texts (−1) with one.
  void SetInfo(const std::string& leftStatus, const std::string& leftInfo, const std::string& rightStatus, const std::string& rightInfo);
  void SetIconActive(bool active);
  void SetShown(bool shown);
  bool shown() const;
  std::string textsShown() const;
  static constexpr float kLeftColumnHeight = 44;
  float leftColumnPreferredHeight() const { return _leftColumn->preferredHeight(); }

 private:
  VORL_PART(engine::SceneObject, _doubleInfoPanel);
  VORL_PART(engine::Text, _leftStatusText);
  VORL_PART(engine::Text, _leftInfoText);
  VORL_PART(engine::Text, _rightStatusText);
  VORL_PART(engine::Text, _rightInfoText);
  VORL_PART(engine::SceneObject, _infoIcon);
  VORL_PART(engine::LayoutElement, _leftColumn);
};

// The texts above the table: one column while players ready, two columns (the stage's words on
// the left, the player's word or the spies to find on the right) once a game runs.
class SpyCentralInfoPanel {
 public:
  void Bind(const engine::TemplateParts& parts);
  void SetupWaiting(bool isReady);
  void SetupStartGame(int roundNumber, int spyAliveCount);
  void SetupShortStartRound(int spyAliveCount);
  void SetupAnswerRound(const std::string& word);
  void SetupVotingRound(const std::string& word);
  void SetupVoteResultRound(const std::string& word);
  void SetupShortAnswerRound(const std::string& word);
  void OnMeShortVotingRound(const std::string& word);
  void OnShortVotingRound(int spyAliveCount);
  void SetupGameEnd(const std::string& freemanWord, const std::string& spyWord);
  // The texts shown, in reading order, one a line.
  std::string textsShown() const;
  bool doubleShown() const { return _double.shown(); }
  const SpyCentralDoubleInfoPanel& doublePanel() const { return _double; }

 private:
  void SetDouble(const std::string& leftStatus, const std::string& leftInfo, const std::string& rightStatus, const std::string& rightInfo,
                 bool icon, bool switchPanels = true);
  SpyCentralSingleStagePanel _single;
  SpyCentralDoubleInfoPanel _double;
};

}  // namespace Vorl::RoomGames
