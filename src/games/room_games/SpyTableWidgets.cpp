/*
 * Draws the spy table's widgets: the seats, the central zone and the information panel above the
 * table. Binding comes first: it looks up the parts by name and hooks up the seat buttons, and
 * later calls show, hide or rewrite those parts. A seat passes its calls on to the views for name,
 * badge, role, online mark, answer, votes and buttons, while presses travel the other way through
 * stored callbacks. What is visible is kept in the scene objects themselves, and the getters that
 * report it read it back from there. The setters often hide the previous stage's parts first, so
 * the order of calls matters.
 */
#include "games/room_games/SpyTableWidgets.h"

#include <algorithm>
#include <utility>

#include "core/utils/text/LocalizationData.h"
#include "dialogs/games/SpyGameDialogs.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/room_games/PartyLoopContainers.h"

namespace Vorl::RoomGames {

namespace {
std::string SpyWidgetText(const std::string& key, const std::string& fallback) {
  return LocalizationData::instance().GetString(key, fallback);
}

// A text the table redraws with each event: written only when it changes (each write lays the
// text out again).
void SpyWidgetSetText(engine::Text* text, const std::string& value) {
  if (text && text->text() != value) text->SetText(value);
}

// An empty value hides the text's object as well as blanking it. The getters below rely on this: a
// hidden text reads as an empty string.
void SpyWidgetShow(engine::Text* text, const std::string& value) {
  if (!text) return;
  SpyWidgetSetText(text, value);
  text->sceneObject()->SetActive(!value.empty());
}

void SpyWidgetSetActive(engine::Button* button, bool active) {
  if (button) button->sceneObject()->SetActive(active);
}

bool SpyWidgetActive(const engine::Text* text) { return text && text->sceneObject()->isActive(); }
bool SpyWidgetActive(const engine::Button* button) { return button && button->sceneObject()->isActive(); }

// Splits 0xRRGGBB into its bytes: 0xd63031 becomes red 214, green 48, blue 49.
engine::Color SpyWidgetColor(uint32_t rgb) {
  return engine::Color::FromBytes(static_cast<int>((rgb >> 16) & 0xff), static_cast<int>((rgb >> 8) & 0xff), static_cast<int>(rgb & 0xff));
}

// The layout's tables: the badges of tie participants and winners, the own badge drawn apart.
SpyNumberStatusIconData SpyRegularNumberTable() {
  return {{{SpyNumberStatusIconType::defaultIcon, "", 0xf6e58d},
           {SpyNumberStatusIconType::battleIcon, "⚔", 0xf6e58d},
           {SpyNumberStatusIconType::winIcon, "🏆", 0xf6e58d}}};
}
SpyNumberStatusIconData SpyOwnNumberTable() {
  return {{{SpyNumberStatusIconType::defaultIcon, "", 0xffffff},
           {SpyNumberStatusIconType::battleIcon, "⚔", 0xffffff},
           {SpyNumberStatusIconType::winIcon, "🏆", 0xffffff}}};
}
std::vector<SpyPlayerRoleBackgroundDataInfo> SpyRoleBackgrounds() {
  // The second value is an rgb color for the plate behind the role, despite its field's name; the
  // last two are the localization key and the fallback text.
  return {{Config::SpyPlayerRole::Freeman, 0x6c5ce7, "ostrel_spy_game_role_freeman", "Peaceful"},
          {Config::SpyPlayerRole::Spy, 0xd63031, "ostrel_spy_game_role_spy", "Spy"}};
}
// Standard has no entry here, so a player still in the game gets no icon beside the role.
SpyPlayerRoleIconData SpySpyIcons() { return {{{Config::SpyUserGameStatus::Killed, "✖"}, {Config::SpyUserGameStatus::Surrender, "🏳"}}}; }
SpyPlayerRoleIconData SpyFreemanIcons() { return {{{Config::SpyUserGameStatus::Killed, "✖"}, {Config::SpyUserGameStatus::Surrender, "🏳"}}}; }
std::vector<SpyUserOnlineStatusDataInfo> SpyOnlineStatusIcons() {
  return {{Config::SpyUserOnlineStatus::Ready, "✔"},
          {Config::SpyUserOnlineStatus::Afk, "💤"},
          {Config::SpyUserOnlineStatus::Left, "🚪"},
          {Config::SpyUserOnlineStatus::Voting, "🗳"}};
}
}  // namespace

// ---- The icon tables

const SpyNumberStatusIconDataInfo* SpyNumberStatusIconData::Find(SpyNumberStatusIconType type) const {
  // Returns a pointer into the table itself, so it holds only while the entries stay unchanged.
  // The first match wins, and a type without an entry gives null, which the caller must handle.
  for (const auto& entry : entries)
    if (entry.type == type) return &entry;
  return nullptr;
}

const SpyPlayerRoleIconDataInfo* SpyPlayerRoleIconData::Find(Config::SpyUserGameStatus status) const {
  for (const auto& entry : entries)
    if (entry.status == status) return &entry;
  return nullptr;
}

// ---- The number badge

void SpyPlayerSlotNumber::Bind(engine::Text* text) {
  // Binding draws nothing by itself; the text keeps the template's content until one of the
  // setters below runs.
  _numberText = text;
  regularTable = SpyRegularNumberTable();
  ownTable = SpyOwnNumberTable();
}

void SpyPlayerSlotNumber::SetSlotNumber(int slotNumber) {
  _slotNumber = slotNumber;
  Draw();
}

void SpyPlayerSlotNumber::SetupStatusBackground(SpyNumberStatusIconType iconType) {
  _iconType = iconType;
  Draw();
}

// Takes the three values together so that the badge is drawn once. The single setters change one
// value and redraw with the other two as they were.
void SpyPlayerSlotNumber::Initialize(int slotNumber, bool me, SpyNumberStatusIconType iconType) {
  isMe = me;
  _slotNumber = slotNumber;
  _iconType = iconType;
  Draw();
}

void SpyPlayerSlotNumber::Draw() {
  if (!_numberText) return;
  // A negative slot means nobody sits here, and the badge is hidden instead of showing a zero or
  // negative number.
  if (_slotNumber < 0) {
    SpyWidgetShow(_numberText, "");
    return;
  }
  const SpyNumberStatusIconDataInfo* entry = (isMe ? ownTable : regularTable).Find(_iconType);
  // Slots count from 0 and badges from 1: slot 4 reads "5" with the default type and "🏆5" with
  // winIcon. The slot is widened before the addition so that the largest int does not overflow.
  SpyWidgetShow(_numberText, (entry ? entry->spriteRef : std::string()) + std::to_string(static_cast<int64_t>(_slotNumber) + 1));
  // A type missing from the table still shows its number, in the color the text had before.
  if (entry) _numberText->SetColor(SpyWidgetColor(entry->color));
}

std::string SpyPlayerSlotNumber::shown() const { return SpyWidgetActive(_numberText) ? _numberText->text() : std::string(); }

// ---- The role plate

void SpyPlayerSlotRoleView::Bind(engine::Text* roleText, engine::Text* roleIcon) {
  _roleText = roleText;
  _roleIcon = roleIcon;
  roleBackgrounds = SpyRoleBackgrounds();
  spyIcons = SpySpyIcons();
  freemanIcons = SpyFreemanIcons();
}

// Looks up the role's name and color first, then the icon for the status. A spy who was killed
// gets the spy text with "✖", while one in Standard status gets the text alone.
void SpyPlayerSlotRoleView::Initialize(Config::SpyPlayerRole role, Config::SpyUserGameStatus status) {
  if (role == Config::SpyPlayerRole::None) return Hide();
  const SpyPlayerRoleBackgroundDataInfo* background = nullptr;
  for (const auto& entry : roleBackgrounds)
    if (entry.role == role) {
      background = &entry;
      break;
    }
  SpyWidgetShow(_roleText, background ? SpyWidgetText(background->roleLocalizedKey, background->roleDefaultText) : std::string());
  // The plate is a child of the role text, so it disappears together with it. A template without
  // that child, or without a graphic on it, just keeps the text uncolored.
  if (background && _roleText)
    if (engine::SceneObject* plate = _roleText->sceneObject()->FindChild("_background"))
      if (auto* graphic = plate->FindComponent<engine::Graphic>()) graphic->SetColor(SpyWidgetColor(background->backgroundSpriteRef));
  // Any role but Spy takes the freeman table; None has already returned above.
  const SpyPlayerRoleIconDataInfo* icon = (role == Config::SpyPlayerRole::Spy ? spyIcons : freemanIcons).Find(status);
  SpyWidgetShow(_roleIcon, icon ? icon->iconSpriteRef : std::string());
}

void SpyPlayerSlotRoleView::Hide() {
  SpyWidgetShow(_roleText, "");
  SpyWidgetShow(_roleIcon, "");
}

std::string SpyPlayerSlotRoleView::roleShown() const { return SpyWidgetActive(_roleText) ? _roleText->text() : std::string(); }
std::string SpyPlayerSlotRoleView::iconShown() const { return SpyWidgetActive(_roleIcon) ? _roleIcon->text() : std::string(); }

// ---- The online mark

void SpyUserOnlineStatusView::Bind(engine::Text* smallIcon, engine::Text* bigIcon) {
  _smallIcon = smallIcon;
  _bigIcon = bigIcon;
  statusIcons = SpyOnlineStatusIcons();
}

void SpyUserOnlineStatusView::Initialize(Config::SpyUserOnlineStatus status, Config::SpyPlayerRole role, bool isEndGame) {
  // Hiding first means that each early return below leaves the seat without a mark, and that the
  // small and the big icon cannot show together.
  Hide();
  // Once the roles are dealt only the end of a game shows a mark, and only for a player who left.
  if ((role != Config::SpyPlayerRole::None && !isEndGame) || status == Config::SpyUserOnlineStatus::None) return;
  const SpyUserOnlineStatusDataInfo* icon = nullptr;
  for (const auto& entry : statusIcons)
    if (entry.status == status) {
      icon = &entry;
      break;
    }
  if (!icon) return;
  if (isEndGame) {
    if (status == Config::SpyUserOnlineStatus::Left) SpyWidgetShow(_bigIcon, icon->iconSpriteRef);
    return;
  }
  // Reached only before the roles are dealt, for instance when a waiting player is Ready.
  SpyWidgetShow(_smallIcon, icon->iconSpriteRef);
}

void SpyUserOnlineStatusView::Hide() {
  SpyWidgetShow(_smallIcon, "");
  SpyWidgetShow(_bigIcon, "");
}

std::string SpyUserOnlineStatusView::smallShown() const { return SpyWidgetActive(_smallIcon) ? _smallIcon->text() : std::string(); }
std::string SpyUserOnlineStatusView::bigShown() const { return SpyWidgetActive(_bigIcon) ? _bigIcon->text() : std::string(); }

// ---- The seat's view

void SpyPlayerSlotView::Bind(const engine::TemplateParts& parts, const std::string& prefix) {
  // The prefix names the seat, so one view class serves all seats of the same template.
  _playerIcon = parts.Find<engine::Text>(prefix + "Name");
  _number.Bind(parts.Find<engine::Text>(prefix + "Number"));
  _roleView.Bind(parts.Find<engine::Text>(prefix + "Role"), parts.Find<engine::Text>(prefix + "RoleIcon"));
}

// Seats a player, or none for null: user id 0 then stands for the empty seat in every later call.
// A player without a first name is called by seat, so seat 4 becomes "#5", and the own name gets
// the "(you)" text appended.
void SpyPlayerSlotView::Initialize(const SpyGameUser* player, int seat, uint64_t ownUserId) {
  slotNumber = seat;
  _userId = player ? player->userId : 0;
  _isMe = player && player->IsMe(ownUserId);
  // A name is the player's own: shown plain, as typed.
  _name = player && player->user && !player->user->firstName.empty() ? player->user->firstName
                                                                     : "#" + std::to_string(static_cast<int64_t>(seat) + 1);
  if (_isMe) _name += " " + SpyWidgetText("ostrel_you", "(you)");
  ShowProfile();
  // ShowProfile has just drawn the role and status kept from before. This call sets both back, so
  // a new player does not inherit the plate of the one who sat here earlier.
  InitializeSlotInfo(Config::SpyPlayerRole::None, Config::SpyUserGameStatus::Standard, SpyNumberStatusIconType::defaultIcon);
}

void SpyPlayerSlotView::ShowProfile() {
  if (!_userId) {
    SpyWidgetShow(_playerIcon, "");
    _roleView.Hide();
    return;
  }
  SpyWidgetShow(_playerIcon, _name);
  _roleView.Initialize(role, status);
}

void SpyPlayerSlotView::InitializeSlotInfo(Config::SpyPlayerRole newRole, Config::SpyUserGameStatus newStatus, SpyNumberStatusIconType iconType) {
  role = newRole;
  status = newStatus;
  // Passing -1 for an empty seat makes the badge hide itself, so slotNumber may keep its value.
  _number.Initialize(_userId ? slotNumber : -1, _isMe, iconType);
  if (_userId) _roleView.Initialize(role, status);
  else _roleView.Hide();
}

void SpyPlayerSlotView::Reset() {
  _userId = 0;
  _isMe = false;
  _name.clear();
  slotNumber = -1;
  role = Config::SpyPlayerRole::None;
  status = Config::SpyUserGameStatus::Standard;
  SpyWidgetShow(_playerIcon, "");
  _number.Initialize(-1, false, SpyNumberStatusIconType::defaultIcon);
  _roleView.Hide();
}

// No visibility check is needed, because hiding the name also writes it empty.
std::string SpyPlayerSlotView::nameShown() const { return _playerIcon ? _playerIcon->text() : std::string(); }

// ---- The answer

void SpyAnswerTextView::Bind(engine::Text* answerText, engine::Text* answering) {
  _answerText = answerText;
  _answering = answering;
}

void SpyAnswerTextView::SetupText(const std::string& text) {
  // Empty text means the player is still writing, so the dots appear instead. A caller that wants
  // a blank seat must use Clear or Hide.
  if (text.empty()) return SetupAnswering();
  // The player's answer as typed, shown plain.
  SpyWidgetShow(_answerText, text);
  if (_answering) _answering->sceneObject()->SetActive(false);
}

void SpyAnswerTextView::SetupAnswering() {
  SpyWidgetShow(_answerText, "");
  if (!_answering) return;
  // Writing starts again at one dot, whatever step the animation had reached.
  SpyWidgetSetText(_answering, "•");
  _answering->sceneObject()->SetActive(true);
}

void SpyAnswerTextView::Clear() {
  SpyWidgetShow(_answerText, "");
  if (_answering) _answering->sceneObject()->SetActive(false);
}

void SpyAnswerTextView::Hide() { Clear(); }

// Picks the dots by the step's remainder of 3: step 4 gives "• •", and a negative step counts as
// 0. Since nothing happens while the dots are hidden, it may be called for seats that are not
// writing.
void SpyAnswerTextView::Animate(int step) {
  if (!answering()) return;
  static const char* const kDots[] = {"•", "• •", "• • •"};
  SpyWidgetSetText(_answering, kDots[static_cast<size_t>(std::max(0, step)) % 3]);
}

bool SpyAnswerTextView::answering() const { return SpyWidgetActive(_answering); }
std::string SpyAnswerTextView::textShown() const { return SpyWidgetActive(_answerText) ? _answerText->text() : std::string(); }

// ---- The end of a game's buttons

void SpyLikeCounter::SetCounter(int count) {
  // Only writes the number; SetShown decides separately whether it is visible, so a count can be
  // prepared before it appears.
  SpyWidgetSetText(_text, "+" + std::to_string(count));
}

void SpyLikeCounter::SetShown(bool shown) {
  if (_text) _text->sceneObject()->SetActive(shown);
}

std::string SpyLikeCounter::shown() const { return SpyWidgetActive(_text) ? _text->text() : std::string(); }

void SpyAnswerButtonsView::Bind(const engine::TemplateParts& parts, const std::string& prefix) {
  _likeButton = parts.Find<engine::Button>(prefix + "LikeButton");
  _liked = parts.Find<engine::Text>(prefix + "Liked");
  _likeCounter.Bind(parts.Find<engine::Text>(prefix + "LikeCount"));
  _ownLikeCounter.Bind(parts.Find<engine::Text>(prefix + "OwnLikeCount"));
  _addFriendButton = parts.Find<engine::Button>(prefix + "AddFriendButton");
  _inFriend = parts.Find<engine::Text>(prefix + "InFriend");
  // Both listeners hold `this`, so the view must stay at the same address after Bind for as long
  // as its buttons can be pressed.
  if (_likeButton) _likeButton->onClick.AddListener([this] { OnLikePressed(); });
  if (_addFriendButton) _addFriendButton->onClick.AddListener([this] { OnAddFriendPressed(); });
  Hide();
}

// Stores what a press does, without touching what is visible; Setup shows the buttons later.
void SpyAnswerButtonsView::Initialize(std::function<void()> onLikeButtonClicked, std::function<void()> onAddFriendButtonClicked, bool me) {
  _onLike = std::move(onLikeButtonClicked);
  _onAddFriend = std::move(onAddFriendButtonClicked);
  isMe = me;
}

void SpyAnswerButtonsView::Setup(bool me, bool isFriend) {
  isMe = me;
  // The seat may still carry marks from an earlier drawing, so everything but the like button is
  // hidden first; the branches below set that one themselves. A count or liked mark must therefore
  // be applied after Setup.
  SpyWidgetShow(_liked, "");
  _likeCounter.SetShown(false);
  _ownLikeCounter.SetShown(false);
  SpyWidgetSetActive(_addFriendButton, false);
  SpyWidgetShow(_inFriend, "");
  if (isMe) {
    // No like for oneself and no following oneself: the likes the others gave, "+0" until a count.
    SpyWidgetSetActive(_likeButton, false);
    _ownLikeCounter.SetCounter(0);
    _ownLikeCounter.SetShown(true);
    return;
  }
  if (_likeButton) {
    // Needed because an earlier like leaves the button disabled, and showing it alone would not
    // make it tappable.
    _likeButton->SetInteractable(true);
    _likeButton->sceneObject()->SetActive(true);
  }
  SetupFriend(isFriend);
}

// The button and the friend mark exclude each other: exactly one of the two is asked for. It does
// not look at isMe, so callers must keep it away from the own seat.
void SpyAnswerButtonsView::SetupFriend(bool isFriend) {
  SpyWidgetSetActive(_addFriendButton, !isFriend);
  SpyWidgetShow(_inFriend, isFriend ? SpyWidgetText("ostrel_spy_game_in_friends", "✔ Friend") : std::string());
}

void SpyAnswerButtonsView::UpdateLikeCounter(int count) {
  // The own seat has a counter of its own, so the caller passes just the count. A negative count
  // is drawn as "+0".
  SpyLikeCounter& counter = isMe ? _ownLikeCounter : _likeCounter;
  counter.SetCounter(std::max(0, count));
  counter.SetShown(true);
}

// Brings back the look of a like given earlier, after Setup has wiped it, without running the like
// action again.
void SpyAnswerButtonsView::MarkLiked() {
  if (isMe) return;
  if (_likeButton) {
    _likeButton->SetInteractable(false);
    _likeButton->sceneObject()->SetActive(false);
  }
  SpyWidgetShow(_liked, "💗");
}

// A like shows at once and the button takes no more presses: the action runs in between, since its
// request helper takes the press only from a tappable button. A follow shows the friend panel at
// once. The screen shows its own marks again when it refuses or the server does.
void SpyAnswerButtonsView::OnLikePressed() {
  // The interactable check stops a repeated press once a like has gone through.
  if (isMe || !_likeButton || !_likeButton->interactable()) return;
  _likeButton->sceneObject()->SetActive(false);
  SpyWidgetShow(_liked, "💗");
  if (_onLike) _onLike();
  // The action may have redrawn the seat through Setup when the like was refused. The liked mark
  // is then gone and the button must stay tappable, so the mark is asked for again here.
  if (likedShown()) _likeButton->SetInteractable(false);
}

void SpyAnswerButtonsView::OnAddFriendPressed() {
  if (isMe || !SpyWidgetActive(_addFriendButton)) return;
  // The friend mark comes before the callback: a second press then finds the button hidden, and a
  // redraw made by the callback after a refusal has the last word.
  SetupFriend(true);
  if (_onAddFriend) _onAddFriend();
}

void SpyAnswerButtonsView::Hide() {
  SpyWidgetSetActive(_likeButton, false);
  SpyWidgetSetActive(_addFriendButton, false);
  SpyWidgetShow(_liked, "");
  SpyWidgetShow(_inFriend, "");
  _likeCounter.SetShown(false);
  _ownLikeCounter.SetShown(false);
}

bool SpyAnswerButtonsView::likeButtonShown() const { return SpyWidgetActive(_likeButton); }
bool SpyAnswerButtonsView::likedShown() const { return SpyWidgetActive(_liked); }
bool SpyAnswerButtonsView::addFriendShown() const { return SpyWidgetActive(_addFriendButton); }
bool SpyAnswerButtonsView::inFriendShown() const { return SpyWidgetActive(_inFriend); }
// The own counter is asked first; an empty string from it means it is hidden, and the other one
// answers.
std::string SpyAnswerButtonsView::likeCountShown() const {
  const std::string own = _ownLikeCounter.shown();
  return own.empty() ? _likeCounter.shown() : own;
}

// ---- The voters' badges

void SpyVotesView::Bind(const engine::TemplateParts& parts, const std::string& prefix) {
  _content = parts.FindObject(prefix + "Votes");
  _template = parts.FindObject(prefix + "VoteBadge");
  _more = parts.Find<engine::Text>(prefix + "VotesMore");
  // The template serves only as the source of copies and stays hidden; CreateItem turns on the
  // copies it makes.
  if (_template) _template->SetActive(false);
  Clear();
}

void SpyVotesView::PoolAll() {
  // Back to the pool, still shown: the caller hides what it does not take again (a badge hidden
  // and shown again in one redraw would be laid out twice).
  for (engine::SceneObject* item : _items) _pool.push_back(item);
  _items.clear();
  _itemIsMe.clear();
  SpyWidgetShow(_more, "");
}

void SpyVotesView::CreateItem(const Config::SpySlotInfo& voter, uint64_t ownUserId) {
  // A badge of a negative seat hides itself: none is made for it.
  if (voter.slotId < 0 || !_content || !_template) return;
  engine::SceneObject* badge = nullptr;
  if (!_pool.empty()) {
    // Reusing pooled badges spares a new copy at each redraw; one is made only when the pool runs
    // dry.
    badge = _pool.front();
    _pool.erase(_pool.begin());
  } else {
    badge = engine::Instantiate(_template, _content);
    if (!badge) return;
    ++_made;
    // The count of the voters not drawn stays last.
    if (_more) _more->sceneObject()->MoveToFront();
  }
  // An own id of 0 means it is not known, so no badge is marked as own, not even for a voter whose
  // id is 0 too.
  const bool me = ownUserId != 0 && voter.userId == ownUserId;
  struct BadgeParts : virtual UI::DeclaredParts {
    VORL_OPTIONAL_PART(engine::Text, _number);
  } badgeParts;
  badgeParts.BindDeclaredParts(engine::TemplateParts(badge));
  // This helper is temporary: it draws the number into the badge's text once, and that text is
  // what shown() reads later.
  SpyPlayerSlotNumber number;
  number.Bind(badgeParts._number);
  number.Initialize(voter.slotId, me, SpyNumberStatusIconType::defaultIcon);
  badge->SetActive(true);
  _items.push_back(badge);
  _itemIsMe.push_back(me);
}

// Fills the row but does not make it visible; SetActiveItems does that. Voters with a negative
// slot are neither drawn nor counted, and those beyond kMaxBadges are summed up, so three too many
// give "+3".
void SpyVotesView::Initialize(const std::vector<Config::SpySlotInfo>& voters, uint64_t ownUserId) {
  PoolAll();
  size_t skipped = 0;
  for (const Config::SpySlotInfo& voter : voters) {
    if (voter.slotId < 0) continue;
    if (_items.size() == kMaxBadges) {
      ++skipped;
      continue;
    }
    CreateItem(voter, ownUserId);
  }
  if (skipped) SpyWidgetShow(_more, "+" + std::to_string(skipped));
  isInitialized = true;
  // Spares are hidden last, when it is known which badges were not taken again.
  for (engine::SceneObject* spare : _pool) spare->SetActive(false);
}

// Before a fill, or after Clear, asking for true still shows nothing. Hiding keeps the badges, so
// the same row can be shown again without another fill.
void SpyVotesView::SetActiveItems(bool active) {
  // The row's ballot mark stands only beside badges.
  if (_content) _content->SetActive(isInitialized && active && !_items.empty());
}

void SpyVotesView::Clear() {
  // The hidden row hides its badges; the next fill hides the ones it does not take.
  PoolAll();
  // From here the row stays hidden until Initialize fills it again, even if it is switched on in
  // between.
  isInitialized = false;
  if (_content) _content->SetActive(false);
}

// Writes the visible row as one string, with the own badge in brackets: badges 2 and 5, the second
// one own, with one voter left over, give "🗳 2 (5) +1". _itemIsMe runs parallel to _items, so both
// must grow and empty together.
std::string SpyVotesView::shown() const {
  if (!_content || !_content->isActive() || _items.empty()) return std::string();
  std::string badges;
  for (size_t i = 0; i < _items.size(); ++i) {
    engine::SceneObject* label = _items[i]->FindChild("_number");
    auto* text = label ? label->FindComponent<engine::Text>() : nullptr;
    const std::string number = text ? text->text() : std::string();
    badges += (i ? " " : "") + (_itemIsMe[i] ? "(" + number + ")" : number);
  }
  if (SpyWidgetActive(_more)) badges += " " + _more->text();
  return "🗳 " + badges;
}

// ---- Under a seat

void SpyPlayerSlotAnswerView::Bind(const engine::TemplateParts& parts, const std::string& prefix) {
  _answerText.Bind(parts.Find<engine::Text>(prefix + "Answer"), parts.Find<engine::Text>(prefix + "Answering"));
  _buttons.Bind(parts, prefix);
  _votes.Bind(parts, prefix);
  _voteButton = parts.Find<engine::Button>(prefix + "VoteButton");
  if (_voteButton)
    _voteButton->onClick.AddListener([this] {
      // A press on a hidden button is ignored, so a vote is passed on only while it is being
      // offered.
      if (!SpyWidgetActive(_voteButton)) return;
      if (_onVote) _onVote();
    });
  HideAll();
}

void SpyPlayerSlotAnswerView::Initialize(bool me, std::function<void()> onLikeButtonClicked, std::function<void()> onAddFriendButtonClicked,
                                         std::function<void()> onVoteButtonClicked) {
  isMe = me;
  _buttons.Initialize(std::move(onLikeButtonClicked), std::move(onAddFriendButtonClicked), me);
  _onVote = std::move(onVoteButtonClicked);
}

// Brings the area under the seat to nothing. The votes are dropped here, not just hidden, so they
// must be filled again before they can show.
void SpyPlayerSlotAnswerView::HideAll() {
  _answerText.Hide();
  _votes.Clear();
  VoteButtonSetActive(false);
  _buttons.Hide();
}

// HideAll runs first, so votes, the vote button and the end buttons have to be set after the
// answer or they are lost.
void SpyPlayerSlotAnswerView::SetupText(const std::string& text) {
  HideAll();
  _answerText.SetupText(text);
}

// Relies on isMe being current, since it decides between the own like count and the buttons for
// liking and following.
void SpyPlayerSlotAnswerView::SetupEndGame(bool isFriend) {
  HideAll();
  _buttons.Setup(isMe, isFriend);
}

// Milder than HideAll: the voters are kept and SetupActiveVotes(true) can bring them back, and the
// buttons are not touched.
void SpyPlayerSlotAnswerView::Clear() {
  _answerText.Clear();
  _votes.SetActiveItems(false);
}

// Replaces the voters without changing whether the row is visible.
void SpyPlayerSlotAnswerView::SetupVotes(const std::vector<Config::SpySlotInfo>& voters, uint64_t ownUserId) {
  _votes.Initialize(voters, ownUserId);
}
void SpyPlayerSlotAnswerView::SetupActiveVotes(bool active) { _votes.SetActiveItems(active); }
void SpyPlayerSlotAnswerView::VoteButtonSetActive(bool active) {
  // A vote the server took leaves its button off; a later voting (the tie's short round) offers a
  // fresh one.
  if (active && _voteButton) _voteButton->SetInteractable(true);
  SpyWidgetSetActive(_voteButton, active);
}
void SpyPlayerSlotAnswerView::SetupLiked(int likedCount) { _buttons.UpdateLikeCounter(likedCount); }

// ---- A seat

void SpyPlayerSlot::Bind(const engine::TemplateParts& parts, int index) {
  // Seat 3 has the prefix "_seat3", and its parts are then "_seat3Name", "_seat3VoteButton" and so
  // on. The template must use the same names.
  const std::string prefix = "_seat" + std::to_string(index);
  _seatView.Bind(parts, prefix);
  _answerView.Bind(parts, prefix);
  _statusView.Bind(parts.Find<engine::Text>(prefix + "Status"), parts.Find<engine::Text>(prefix + "StatusBig"));
  // The handlers name this seat, whoever sits there: set once, as a tap may show the seat again.
  _answerView.Initialize(
      false,
      [this] {
        if (onLikePressed) onLikePressed(*this);
      },
      [this] {
        if (onAddFriendPressed) onAddFriendPressed(*this);
      },
      [this] {
        // The button goes off before the screen hears of the vote, so a second tap sends nothing.
        // If the screen offers it again within the callback, that stays in force.
        VoteButtonSetActive(false);
        if (onVotedPressed) onVotedPressed(*this);
      });
  _seatButton = parts.Find<engine::Button>(prefix + "Button");
  if (_seatButton)
    _seatButton->onClick.AddListener([this] {
      if (onPressed) onPressed(*this);
    });
  Reset();
}

// Seats the player with a bare view: no answer, votes, marks or role. Whatever the stage shows
// must be set after this call. Null empties the seat.
void SpyPlayerSlot::Initialize(const SpyGameUser* user, uint64_t ownUserId) {
  if (!user) return Reset();
  _userId = user->userId;
  _ownUserId = ownUserId;
  _seatView.Initialize(user, user->slotId, ownUserId);
  _answerView.HideAll();
  _statusView.Hide();
  // isMe is set directly in both views, because going through their Initialize would replace the
  // press handlers given in Bind.
  _answerView.isMe = isMe();
  _answerView.buttons().isMe = isMe();
}

void SpyPlayerSlot::Reset() {
  _userId = 0;
  _seatView.Reset();
  _answerView.HideAll();
  _statusView.Hide();
}

void SpyPlayerSlot::SetupSlotInfo(const Config::SpySlotInfo& slotInfo) {
  // The form used during a game: a plain badge, and the online mark drawn by the rules that hold
  // before the end.
  SetupSlotInfo(slotInfo.role, slotInfo.gameStatus, slotInfo.onlineStatus, SpyNumberStatusIconType::defaultIcon, false);
}

void SpyPlayerSlot::SetupSlotInfo(Config::SpyPlayerRole role, Config::SpyUserGameStatus status, Config::SpyUserOnlineStatus onlineStatus,
                                  SpyNumberStatusIconType iconType, bool isEndGame) {
  // An empty seat takes no role or mark, so information for a player who has gone does not draw
  // anything.
  if (!_userId) return;
  _statusView.Initialize(onlineStatus, role, isEndGame);
  _seatView.InitializeSlotInfo(role, status, iconType);
}

void SpyPlayerSlot::SetupAnswer(const std::string& answer) { _answerView.SetupText(answer); }
// The empty answer is what turns on the writing dots.
void SpyPlayerSlot::SetupAnswerRound() { SetupAnswer(std::string()); }
void SpyPlayerSlot::DisableAnswer() { _answerView.HideAll(); }

void SpyPlayerSlot::SetupVotes(const std::vector<Config::SpySlotInfo>& voters, bool isCanSeeVote) {
  _answerView.SetupVotes(voters, _ownUserId);
  // The order matters: switching on a row that has not been filled shows nothing.
  _answerView.SetupActiveVotes(isCanSeeVote);
}

void SpyPlayerSlot::SetupActiveVotes(bool active) { _answerView.SetupActiveVotes(active); }
void SpyPlayerSlot::VoteButtonSetActive(bool active) { _answerView.VoteButtonSetActive(active); }
void SpyPlayerSlot::SetupLiked(int likedCount) { _answerView.SetupLiked(likedCount); }

// Passes true for the end of the game, which lets a player who left get the big mark. The answer
// and votes are cleared on the way, so like counts and liked marks belong after this call.
void SpyPlayerSlot::SetupEndGame(Config::SpyPlayerRole role, Config::SpyUserGameStatus status, Config::SpyUserOnlineStatus onlineStatus,
                                 SpyNumberStatusIconType iconType, bool isFriend) {
  SetupSlotInfo(role, status, onlineStatus, iconType, true);
  _answerView.SetupEndGame(isFriend);
}

void SpyPlayerSlot::MarkLiked() { _answerView.buttons().MarkLiked(); }
void SpyPlayerSlot::MarkInFriend() {
  // The check is needed here because SetupFriend would also mark the own seat; MarkLiked makes the
  // same check itself.
  if (!isMe()) _answerView.buttons().SetupFriend(true);
}
void SpyPlayerSlot::Animate(int step) { _answerView.answerText().Animate(step); }

std::string SpyPlayerSlot::votesShown() const { return _answerView.votes().shown(); }

std::string SpyPlayerSlot::answerShown() const {
  // One fixed sign stands for the dots, so the result does not change with the animation's step.
  if (_answerView.answerText().answering()) return "…";
  return _answerView.answerText().textShown();
}

std::string SpyPlayerSlot::onlineStatusShown() const {
  // The two icons do not show at the same time, so the order of asking only decides which one is
  // tried first.
  const std::string big = _statusView.bigShown();
  return big.empty() ? _statusView.smallShown() : big;
}

bool SpyPlayerSlot::voteButtonShown() const { return SpyWidgetActive(_answerView.voteButton()); }

// ---- The central zone

void SpyCentralZoneButtons::Initialize(std::function<void()> invite, std::function<void()> ready, std::function<void()> cancel) {
  _invite = std::move(invite);
  _ready = std::move(ready);
  _cancel = std::move(cancel);
}

// Ready and cancel exclude each other, while the invitation accompanies either: shown and ready
// gives invite and cancel. With shown false the readiness has no effect.
void SpyCentralZoneButtons::Setup(bool shown, bool isReady) {
  _buttonsPanel->SetActive(shown);
  _inviteButton->sceneObject()->SetActive(shown);
  _readyButton->sceneObject()->SetActive(shown && !isReady);
  _cancelButton->sceneObject()->SetActive(shown && isReady);
}

bool SpyCentralZoneButtons::readyShown() const { return _readyButton->sceneObject()->isActive(); }
bool SpyCentralZoneButtons::cancelShown() const { return _cancelButton->sceneObject()->isActive(); }

void SpyCentralSingleInfoPanel::SetInfo(const std::string& status, const std::string& info) {
  // An empty status hides its line, whereas an empty info only blanks the text and leaves its
  // object as it is.
  SpyWidgetShow(_singleStatusText, status);
  SpyWidgetSetText(_singleInfoText, info);
}

void SpyCentralSingleInfoPanel::SetShown(bool shown) { _singleInfoPanel->SetActive(shown); }

void SpyCentralZone::Bind(const engine::TemplateParts& parts) {
  // The zone, its buttons and its info panel each declare parts of their own, so all three must be
  // bound from the same template before any call below.
  BindDeclaredParts(parts);
  _buttons.BindDeclaredParts(parts);
  _singleInfo.BindDeclaredParts(parts);
}

void SpyCentralZone::Initialize() {
  // The handlers look up the zone's callbacks at the moment of the press, so those may be set or
  // replaced after Initialize.
  _buttons.Initialize([this] { if (onInviteFriendPressed) onInviteFriendPressed(); },
                      [this] { if (onReadyPressed) onReadyPressed(); },
                      [this] { if (onCancelPressed) onCancelPressed(); });
}

// The buttons and the info panel share the zone: this call and the two below each turn one off as
// they turn the other on.
void SpyCentralZone::SetupButtons(bool isReady) {
  Show();
  _singleInfo.SetShown(false);
  _buttons.Setup(true, isReady);
}

void SpyCentralZone::SetupWordInfo(const std::string& word) {
  Show();
  _buttons.Setup(false, false);
  _singleInfo.SetShown(true);
  _singleInfo.SetInfo(SpyWidgetText("ostrel_spy_game_your_word_title", "Your word"), word);
}

void SpyCentralZone::SetupShortStartRound() {
  Show();
  _buttons.Setup(false, false);
  _singleInfo.SetShown(true);
  // The second line is blanked on purpose; otherwise the word from SetupWordInfo would remain
  // under the new title.
  _singleInfo.SetInfo(SpyWidgetText("ostrel_spy_game_battle_center_title", "Selected players re-describe the words"), "");
}

void SpyCentralZone::Show() { _centralZone->SetActive(true); }
void SpyCentralZone::Hide() { _centralZone->SetActive(false); }
// Hide switches off the zone but not the buttons in it, so a button counts as shown only if both
// are on.
bool SpyCentralZone::readyShown() const { return _centralZone->isActive() && _buttons.readyShown(); }
bool SpyCentralZone::cancelShown() const { return _centralZone->isActive() && _buttons.cancelShown(); }

// ---- The information panel above the table

void SpyCentralSingleStagePanel::SetInfo(const std::string& status, const std::string& info) {
  SpyWidgetShow(_stageStatusText, status);
  SpyWidgetSetText(_stageInfoText, info);
  // The info line stays active even when it is blank; only the status line hides with an empty
  // text.
  _stageInfoText->sceneObject()->SetActive(true);
}

void SpyCentralSingleStagePanel::SetShown(bool shown) { _infoSinglePanel->SetActive(shown); }

std::string SpyCentralSingleStagePanel::textsShown() const {
  std::string shown;
  // Asks for visibility through the parents too: hiding the panel leaves its texts switched on,
  // and they would otherwise still be reported.
  for (engine::Text* text : {_stageStatusText.get(), _stageInfoText.get()})
    if (text->sceneObject()->isActiveInTree() && !text->text().empty()) shown += (shown.empty() ? "" : "\n") + text->text();
  return shown;
}

void SpyCentralDoubleInfoPanel::SetInfo(const std::string& leftStatus, const std::string& leftInfo, const std::string& rightStatus,
                                        const std::string& rightInfo) {
  // The icon starts off with each new set of texts, so a caller that wants it must switch it on
  // after this call.
  SetIconActive(false);
  SpyWidgetShow(_leftStatusText, leftStatus);
  SpyWidgetShow(_leftInfoText, leftInfo);
  SpyWidgetShow(_rightStatusText, rightStatus);
  SpyWidgetShow(_rightInfoText, rightInfo);
  _leftColumn->SetPreferredHeight(leftStatus.empty() ? kLeftColumnHeight : -1);
}

void SpyCentralDoubleInfoPanel::SetIconActive(bool active) { _infoIcon->SetActive(active); }
void SpyCentralDoubleInfoPanel::SetShown(bool shown) { _doubleInfoPanel->SetActive(shown); }
bool SpyCentralDoubleInfoPanel::shown() const { return _doubleInfoPanel->isActive(); }

std::string SpyCentralDoubleInfoPanel::textsShown() const {
  std::string shown;
  for (engine::Text* text : {_leftStatusText.get(), _leftInfoText.get(), _rightStatusText.get(), _rightInfoText.get()})
    if (text->sceneObject()->isActiveInTree() && !text->text().empty()) shown += (shown.empty() ? "" : "\n") + text->text();
  return shown;
}

void SpyCentralInfoPanel::Bind(const engine::TemplateParts& parts) {
  _single.BindDeclaredParts(parts);
  _double.BindDeclaredParts(parts);
}

// Common path of the round stages. With switchPanels false the texts are written but the visible
// panel stays the same, so the pair appears only if an earlier call has already brought it up.
void SpyCentralInfoPanel::SetDouble(const std::string& leftStatus, const std::string& leftInfo, const std::string& rightStatus,
                                    const std::string& rightInfo, bool icon, bool switchPanels) {
  if (switchPanels) {
    _single.SetShown(false);
    _double.SetShown(true);
  }
  _double.SetInfo(leftStatus, leftInfo, rightStatus, rightInfo);
  // Has to follow SetInfo, which turns the icon off.
  _double.SetIconActive(icon);
}

void SpyCentralInfoPanel::SetupWaiting(bool isReady) {
  _single.SetShown(true);
  _double.SetShown(false);
  // A player who is ready sees one line, as the empty status hides the other; one who is not sees
  // the two halves of "Push the button" and "Ready".
  if (isReady) _single.SetInfo("", SpyWidgetText("ostrel_spy_game_waiting_users_title", "Wait, we're recruiting players"));
  else _single.SetInfo(SpyWidgetText("ostrel_push_the_button_title", "Push the button"), SpyWidgetText("ostrel_ready_title", "Ready"));
}

namespace {
std::string SpyWidgetYourWord() { return SpyWidgetText("ostrel_spy_game_your_word_title", "Your word"); }
std::string SpyWidgetAlive(int count) { return FeatureDialogs::SpiesToFindText(count); }
}  // namespace

void SpyCentralInfoPanel::SetupStartGame(int roundNumber, int spyAliveCount) {
  std::string round = SpyWidgetText("ostrel_amount_round_title", "{amount} round");
  // The 8 is the length of "{amount}". Round 2 turns the fallback into "2 round", and a
  // translation without the placeholder is shown unchanged.
  if (auto at = round.find("{amount}"); at != std::string::npos) round.replace(at, 8, std::to_string(roundNumber));
  SetDouble("", round, SpyWidgetAlive(spyAliveCount), "", true);
}

void SpyCentralInfoPanel::SetupShortStartRound(int spyAliveCount) {
  SetDouble(SpyWidgetText("ostrel_spy_game_battle_title", "Draw"), SpyWidgetText("ostrel_spy_game_battle_round_title", "Extra\nround"),
            SpyWidgetAlive(spyAliveCount), "", true);
}

void SpyCentralInfoPanel::SetupAnswerRound(const std::string& word) {
  // The left side says what is going on and the right side shows the word; with an empty word the
  // title stands alone.
  SetDouble("", SpyWidgetText("ostrel_spy_game_description_of_the_word_title", "Description of the word"), SpyWidgetYourWord(), word, false);
}

void SpyCentralInfoPanel::SetupVotingRound(const std::string& word) {
  SetDouble("", SpyWidgetText("ostrel_spy_game_voting_in_progress_titile", "Voting in progress"), SpyWidgetYourWord(), word, false);
}

void SpyCentralInfoPanel::SetupVoteResultRound(const std::string& word) {
  SetDouble("", SpyWidgetText("ostrel_spy_game_voting_end_titile", "Voting results"), SpyWidgetYourWord(), word, false);
}

void SpyCentralInfoPanel::SetupShortAnswerRound(const std::string& word) {
  SetDouble("", SpyWidgetText("ostrel_spy_game_battle_description", "Participants in a draw describe the words"), SpyWidgetYourWord(), word,
            false);
}

void SpyCentralInfoPanel::OnMeShortVotingRound(const std::string& word) {
  // Unlike the other stages, this one and OnShortVotingRound do not switch panels. This one shows
  // the word without the icon, the other the number of spies to find with it.
  SetDouble("", SpyWidgetText("ostrel_spy_game_battle_vote_title", "Players vote"), SpyWidgetYourWord(), word, false, false);
}

void SpyCentralInfoPanel::OnShortVotingRound(int spyAliveCount) {
  SetDouble("", SpyWidgetText("ostrel_spy_game_battle_voting_titile", "Vote for the tie participant"), SpyWidgetAlive(spyAliveCount), "", true,
            false);
}

void SpyCentralInfoPanel::SetupGameEnd(const std::string& freemanWord, const std::string& spyWord) {
  // Here both titles are filled, so each word stands under the side it belongs to.
  SetDouble(SpyWidgetText("ostrel_spy_game_freeman_word_title", "The word of the peaceful"), freemanWord,
            SpyWidgetText("ostrel_spy_game_spy_word_title", "Spy word"), spyWord, false);
}

std::string SpyCentralInfoPanel::textsShown() const {
  const std::string single = _single.textsShown();
  const std::string pair = _double.textsShown();
  // A line break is added only when both panels have text; with one of them empty the other's text
  // is returned as it is.
  return single.empty() ? pair : pair.empty() ? single : single + "\n" + pair;
}

}  // namespace Vorl::RoomGames
