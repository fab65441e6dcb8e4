/*
 * Draws the parts that carrom match screens are built from: scores, player cards, turn timers,
 * emoji, the stake, hints, queued messages, the result card and the microphone buttons. Outer
 * panels pick the player's or the opponent's side and forward to the widgets inside them. Widgets
 * look up their template parts on first use, and an optional part that is absent is skipped.
 * Running animations are mostly kept in a member, so that a new one can stop the old one first,
 * and their callbacks hold weak handles because the widget may be gone by the time they run. At
 * start-up the widget classes are registered by name.
 */
#include "games/minigames/CarromMatchPanels.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "core/utils/log/Logg.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/minigames/CarromBetsScrollItemView.h"
#include "games/minigames/MiniGameDailyTaskService.h"
#include "games/minigames/MiniGameModels.h"
#include "ui/framework/SoundPlayer.h"
#include "net/records/ShortProfile.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/widgets/player/PlayerNames.h"
#include "ui/widgets/effects/FlyingItemsAnimator.h"
#include "ui/widgets/timers/Counters.h"

namespace Vorl::MiniGames {

VORL_PART_BINDING(Widgets::PlayerAvatar);
VORL_PART_BINDING(Widgets::Counter);
VORL_PART_BINDING(MiniGames::RemoteImageWithColoredBg);
VORL_PART_BINDING(MiniGames::PlayerMicButton);
VORL_PART_BINDING(MiniGames::AnimatedSliderComponent);

namespace {
constexpr const char* kScoreLog = "AnimatedScoreComponent";

// Both forms take null and hand null back, so an optional part can be passed straight in and its
// rect tested once, where it is used.
engine::RectTransform* RectOf(engine::Component* component) {
  return component ? engine::RectTransform::Of(component->sceneObject()) : nullptr;
}
engine::RectTransform* RectOf(engine::SceneObject* object) { return object ? engine::RectTransform::Of(object) : nullptr; }

// A template's list of small numbers ("0,1"): those from 0 to `max`, in order; others are skipped.
std::vector<int> TemplateNumbers(const engine::SceneObject* object, const char* property, int max) {
  std::vector<int> numbers;
  const auto text = engine::TemplateValue(object, property);
  if (!text) return numbers;
  std::stringstream list(*text);
  std::string item;
  while (std::getline(list, item, ',')) {
    char* end = nullptr;
    const long value = std::strtol(item.c_str(), &end, 10);
    // The end pointer tells a real 0 from text with no digits, for which strtol also returns 0.
    // With a max of 3 the list "0, 1,7,x" gives 0 and 1: the space is skipped by strtol, 7 is over
    // the limit and x has no digits. A result with no numbers makes the callers keep the list they
    // already have.
    if (end != item.c_str() && value >= 0 && value <= max) numbers.push_back(static_cast<int>(value));
  }
  return numbers;
}

// Changes only the height and keeps x as the template laid it out; a null rect is ignored, as in
// SetScale below.
void SetY(engine::RectTransform* rect, float y) {
  if (!rect) return;
  const auto at = rect->anchoredPosition();
  rect->SetAnchoredPosition({at.x, y});
}
void SetScale(engine::RectTransform* rect, float scale) {
  if (rect) rect->SetLocalScale({scale, scale, 1});
}
}  // namespace

// ---- Data

CarromPlayerData CarromPlayerData::FromProfile(const ShortProfile& profile, int32_t playerIndex, int64_t tokens) {
  CarromPlayerData data;
  data.photo = profile.photo;
  data.nameWithIcons = profile.GetNameWithIconsData(IconSize::Small, 0);
  data.tokens = tokens;
  data.playerIndex = playerIndex;
  return data;
}

// Looks up the parts once. Without a scene object the flag stays clear, so a later call tries
// again; with one, the flag goes up before the binding. Methods that touch parts call this first,
// because a panel may be filled before anything else has bound it.
void CarromWidget::EnsureParts() {
  if (_bound || !sceneObject()) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// ---- Score

void ScoreView::SetScore(int32_t score) {
  EnsureParts();
  if (_scoreText) _scoreText->SetText(std::to_string(score));
}

void ScoreView::SetHighlightActive(bool isActive) {
  EnsureParts();
  if (_highlight) _highlight->SetActive(isActive);
}

void ScoreView::SetActive(bool isActive) { sceneObject()->SetActive(isActive); }

// The const readers here and below do not bind parts, so before the first setter has run they
// report an empty text or false.
std::string ScoreView::shownScore() const { return _scoreText ? _scoreText->text() : std::string(); }
bool ScoreView::highlightActive() const { return _highlight && _highlight->isActive(); }

// The first entry for the index wins. An index with no entry leaves the icon as it is and is
// logged.
void PlayerChipView::Initialize(int32_t playerIndex) {
  EnsureParts();
  for (const auto& chips : _playerChipsList) {
    if (chips.playerIndex != playerIndex) continue;
    if (_defaultChipIcon) _defaultChipIcon->SetSprite(chips.defaultChip);
    return;
  }
  Logg::LogError("[" + std::string(kScoreLog) + "] Unable to set chips color by player index: " + std::to_string(playerIndex));
}

std::string PlayerChipView::shownChip() const { return _defaultChipIcon ? _defaultChipIcon->sprite() : std::string(); }

// Names for the log lines only; a value outside the enum gives "Unknown".
const char* AnimatedScoreComponent::StateName(ScoreAnimationState state) {
  switch (state) {
    case ScoreAnimationState::DefaultChipOnly: return "DefaultChipOnly";
    case ScoreAnimationState::RedChipAtBottom: return "RedChipAtBottom";
    case ScoreAnimationState::RedChipAtTop: return "RedChipAtTop";
    case ScoreAnimationState::RedChipCovered: return "RedChipCovered";
  }
  return "Unknown";
}

void AnimatedScoreComponent::Initialize(int32_t maxChipsCount, int32_t playerIndex) {
  // Puts the component back to a new game's start: only the default row shows, both rows stand at
  // height 0 and the icons are at full scale. The old animation is ended before the reset, as it
  // would otherwise go on moving the same rows afterwards. This is also the one way out of
  // RedChipCovered.
  EnsureParts();
  KillAnimation();
  _maxChipCount = maxChipsCount;
  _topCanvasGroup = _topScoreContainer ? _topScoreContainer->FindComponent<engine::OpacityGroup>() : nullptr;
  // A missing opacity group is not fatal: the transitions test for it and leave out the fade.
  if (!_topCanvasGroup) Logg::LogWarning("AnimatedScoreComponent Unable to get canvas group component!");
  if (_playerChipView) _playerChipView->Initialize(playerIndex);
  if (_defaultChipScore) {
    _defaultChipScore->SetScore(INIT_SCORE);
    _defaultChipScore->SetHighlightActive(true);
    SetY(RectOf(_defaultChipScore.get()), 0);
  }
  if (_topScoreContainer) _topScoreContainer->SetActive(false);
  if (_redChipScore) {
    _redChipScore->SetScore(0);
    _redChipScore->SetHighlightActive(false);
    SetY(RectOf(_redChipScore.get()), 0);
  }
  SetScale(RectOf(_defaultChipIcon.get()), _chipMaxScale);
  SetScale(RectOf(_redChipIcon.get()), _chipMaxScale);
  _currentDefaultChipScore = INIT_SCORE;
  _currentState = ScoreAnimationState::DefaultChipOnly;
}

// The next state is worked out before ApplyNewState stores the new score. That order matters,
// because GetNextState compares the incoming score with the stored one to see whether another
// piece has gone in.
void AnimatedScoreComponent::UpdateScore(int32_t score, int32_t redChipsScore, bool isQueenCovered, bool isAnimated) {
  ApplyNewState(GetNextState(score, redChipsScore, isQueenCovered), score, redChipsScore, isAnimated);
}

// Chooses the state from the current one, the pieces left and the red count. With 9 pieces: score
// 8 and red 0 leave 1, so DefaultChipOnly goes to RedChipAtBottom; red 1 then gives RedChipAtTop;
// score 9 with red still 1 is above the stored 8 and gives RedChipCovered. It changes nothing
// itself, apart from writing a log line.
AnimatedScoreComponent::ScoreAnimationState AnimatedScoreComponent::GetNextState(int32_t score, int32_t redChipsScore,
                                                                                  bool isQueenCovered) const {
  using S = ScoreAnimationState;
  // Widened before the subtraction, so that extreme counts cannot overflow 32 bits.
  const int64_t left = static_cast<int64_t>(_maxChipCount) - score;
  const int32_t red = redChipsScore;
  switch (_currentState) {
    case S::DefaultChipOnly:
      // The covered flag is read in this state only: once the queen is covered, a player whose red
      // row is not showing does not get it any more.
      if (isQueenCovered) return S::DefaultChipOnly;
      if (left == 1 && red == 0) return S::RedChipAtBottom;
      // The red piece went in early. With 9 pieces and a score of 4, 5 are left and the red row
      // appears on top; with only 1 left the state stays as it is.
      if (left != 1 && red == 1 && left > 1) return S::RedChipAtTop;
      return S::DefaultChipOnly;
    case S::RedChipAtBottom:
      if (red == 0 && left > 1) return S::DefaultChipOnly;
      if (red == 1) return S::RedChipAtTop;
      Logg::LogWarning("[" + std::string(kScoreLog) + "] Unable to determine new state(c: " + std::to_string(score) +
                       ", q: " + std::to_string(red) + ")," + " current state returned: " + StateName(_currentState));
      return _currentState;
    case S::RedChipAtTop:
      // The red count has dropped back to 0, so the row leaves the top: to the bottom when one
      // piece is left, or away altogether when there are more.
      if (red == 0 && left == 1) return S::RedChipAtBottom;
      if (red == 0 && left > 1) return S::DefaultChipOnly;
      // Covering means that the score rose above the stored one while the red piece is still held.
      // An update that repeats the same score stays in RedChipAtTop.
      if (score > _currentDefaultChipScore && red == 1) return S::RedChipCovered;
      return S::RedChipAtTop;
    case S::RedChipCovered:
      // A final state: later scores change the number but not the layout, until Initialize runs
      // again.
      return S::RedChipCovered;
  }
  return _currentState;
}

void AnimatedScoreComponent::ApplyNewState(ScoreAnimationState newState, int32_t score, int32_t redChipsScore, bool isAnimated) {
  using S = ScoreAnimationState;
  // Works in two steps. The number is brought up to date even when the state stays the same, and
  // only a change of state moves the rows. Each of the seven changes GetNextState can return has
  // its branch below; another pair would be logged and the new state still stored, with no row
  // moved.
  EnsureParts();
  if (score != _currentDefaultChipScore) {
    if (_defaultChipScore) _defaultChipScore->SetScore(score);
    _currentDefaultChipScore = score;
    // A changed score takes the highlight off the red row here, before a transition below decides
    // which row is lit in the end.
    if (_redChipScore) _redChipScore->SetHighlightActive(false);
  }
  if (newState == _currentState) return;
  const S from = _currentState;
  if (from == S::RedChipAtTop && newState == S::DefaultChipOnly) {
    HideRedChip(false, redChipsScore, isAnimated);
  } else if (from == S::RedChipAtBottom && newState == S::DefaultChipOnly) {
    HideRedChip(true, redChipsScore, isAnimated);
  } else if ((from == S::DefaultChipOnly || from == S::RedChipAtTop) && newState == S::RedChipAtBottom) {
    ShowRedChipAtBottom(redChipsScore, isAnimated);
  } else if (from == S::RedChipAtBottom && newState == S::RedChipAtTop) {
    MoveRedChipToTop(redChipsScore, isAnimated);
  } else if (from == S::DefaultChipOnly && newState == S::RedChipAtTop) {
    ShowRedChipAtTop(redChipsScore, isAnimated);
    // ShowRedChipAtTop leaves the highlights alone, so they are set here: the red row is on view
    // while the default one stays lit.
    if (_redChipScore) _redChipScore->SetHighlightActive(false);
    if (_defaultChipScore) _defaultChipScore->SetHighlightActive(true);
  } else if (from == S::RedChipAtTop && newState == S::RedChipCovered) {
    // Nothing moves when the queen gets covered; the red row stays on top and only the highlight
    // is settled.
    if (_redChipScore) _redChipScore->SetHighlightActive(false);
    if (_defaultChipScore) _defaultChipScore->SetHighlightActive(true);
  } else {
    Logg::LogError("[" + std::string(kScoreLog) + "] Unable to apply state transition: " + StateName(from) + " -> " +
                   StateName(newState));
  }
  _currentDefaultChipScore = score;
  _currentState = newState;
}

// Ends a running transition at its final layout instead of halfway, so that the next one starts
// from known heights and scales.
void AnimatedScoreComponent::KillAnimation() { _sequence.Kill(true); }

// Takes the red row away and lights the default one. `fromBottom` tells which layout is being
// left: at the bottom the default icon had been shrunk to the smallest scale and must grow back,
// while with the red row on top it is at full size already.
void AnimatedScoreComponent::HideRedChip(bool fromBottom, int32_t redChipsScore, bool isAnimated) {
  KillAnimation();
  if (_redChipScore) {
    _redChipScore->SetScore(redChipsScore);
    _redChipScore->SetHighlightActive(false);
  }
  auto* defaultRect = RectOf(_defaultChipScore.get());
  auto* defaultIcon = RectOf(_defaultChipIcon.get());
  // Sets the end state for the animated and the immediate path alike. The rects are plain
  // pointers, so the weak handle is tested first: if the component is gone, they are not touched.
  auto finish = [weak = weak<AnimatedScoreComponent>(), defaultRect, defaultIcon, fromBottom] {
    auto* self = weak.get();
    if (!self) return;
    SetY(defaultRect, 0);
    if (fromBottom) SetScale(defaultIcon, self->_chipMaxScale);
    if (self->_topScoreContainer) self->_topScoreContainer->SetActive(false);
    if (self->_defaultChipScore) self->_defaultChipScore->SetHighlightActive(true);
  };
  if (!isAnimated) return finish();
  engine::Sequence sequence;
  if (_topCanvasGroup) sequence.Join(engine::Tweens::Fade(_topCanvasGroup, 0, _animationsDuration));
  // The row travels to half the distance while the red one fades; finish then sets it to 0 in the
  // same step that switches the top container off.
  if (defaultRect) sequence.Join(engine::Tweens::MoveY(defaultRect, _transitionDistance / 2, _animationsDuration));
  if (fromBottom && defaultIcon) sequence.Join(engine::Tweens::Scale(defaultIcon, _chipMaxScale, _animationsDuration));
  sequence.SetLink(this).OnComplete(finish);
  _sequence = sequence;
}

void AnimatedScoreComponent::ShowRedChipAtBottom(int32_t redChipsScore, bool isAnimated) {
  // Lays the rows out for the case where only the red piece is left to take: the red row goes down
  // by the transition distance and its icon grows, while the default row goes up by the same
  // distance and its icon shrinks. It is entered both from DefaultChipOnly and from RedChipAtTop,
  // so the start layout differs.
  KillAnimation();
  if (_defaultChipScore) _defaultChipScore->SetHighlightActive(false);
  if (_topScoreContainer) _topScoreContainer->SetActive(true);
  auto* redRect = RectOf(_redChipScore.get());
  auto* defaultRect = RectOf(_defaultChipScore.get());
  auto* redIcon = RectOf(_redChipIcon.get());
  auto* defaultIcon = RectOf(_defaultChipIcon.get());
  // The red number and its highlight come last, when the rows have arrived; until then the row
  // shows its old number.
  auto finish = [weak = weak<AnimatedScoreComponent>(), redChipsScore] {
    auto* self = weak.get();
    if (!self || !self->_redChipScore) return;
    self->_redChipScore->SetScore(redChipsScore);
    self->_redChipScore->SetHighlightActive(true);
  };
  if (!isAnimated) {
    if (_topCanvasGroup) _topCanvasGroup->SetAlpha(1);
    SetY(redRect, -_transitionDistance);
    SetY(defaultRect, _transitionDistance);
    SetScale(redIcon, _chipMaxScale);
    SetScale(defaultIcon, _chipMinScale);
    return finish();
  }
  engine::Sequence sequence;
  // Coming from RedChipAtTop the row is already visible and must not fade in again; after an
  // animated hide its alpha is 0 and it does.
  if (_topCanvasGroup && _topCanvasGroup->alpha() <= 0) sequence.Join(engine::Tweens::Fade(_topCanvasGroup, 1, _animationsDuration / 2));
  // Starts the red icon from the small size whichever state came before, so that the growth below
  // is always seen.
  SetScale(redIcon, _chipMinScale);
  if (redRect) sequence.Join(engine::Tweens::MoveY(redRect, -_transitionDistance, _animationsDuration));
  if (redIcon) sequence.Join(engine::Tweens::Scale(redIcon, _chipMaxScale, _animationsDuration));
  if (defaultRect) sequence.Join(engine::Tweens::MoveY(defaultRect, _transitionDistance, _animationsDuration));
  if (defaultIcon) sequence.Join(engine::Tweens::Scale(defaultIcon, _chipMinScale, _animationsDuration));
  sequence.SetLink(this).OnComplete(finish);
  _sequence = sequence;
}

// The red piece was pocketed while its row was the main one. Both rows go back to height 0 and the
// icons swap sizes again. The number changes at the start here, unlike in ShowRedChipAtBottom, and
// the default row is lit only at the end. The container is not switched on, because the bottom
// state has already done that.
void AnimatedScoreComponent::MoveRedChipToTop(int32_t redChipsScore, bool isAnimated) {
  KillAnimation();
  if (_redChipScore) {
    _redChipScore->SetScore(redChipsScore);
    _redChipScore->SetHighlightActive(false);
  }
  auto* redRect = RectOf(_redChipScore.get());
  auto* defaultRect = RectOf(_defaultChipScore.get());
  auto* redIcon = RectOf(_redChipIcon.get());
  auto* defaultIcon = RectOf(_defaultChipIcon.get());
  auto finish = [weak = weak<AnimatedScoreComponent>()] {
    auto* self = weak.get();
    if (self && self->_defaultChipScore) self->_defaultChipScore->SetHighlightActive(true);
  };
  if (!isAnimated) {
    SetY(redRect, 0);
    SetY(defaultRect, 0);
    SetScale(redIcon, _chipMinScale);
    SetScale(defaultIcon, _chipMaxScale);
    return finish();
  }
  engine::Sequence sequence;
  if (redRect) sequence.Join(engine::Tweens::MoveY(redRect, 0, _animationsDuration));
  if (defaultRect) sequence.Join(engine::Tweens::MoveY(defaultRect, 0, _animationsDuration));
  if (redIcon) sequence.Join(engine::Tweens::Scale(redIcon, _chipMinScale, _animationsDuration));
  if (defaultIcon) sequence.Join(engine::Tweens::Scale(defaultIcon, _chipMaxScale, _animationsDuration));
  sequence.SetLink(this).OnComplete(finish);
  _sequence = sequence;
}

void AnimatedScoreComponent::ShowRedChipAtTop(int32_t redChipsScore, bool isAnimated) {
  KillAnimation();
  if (_topScoreContainer) _topScoreContainer->SetActive(true);
  auto* redRect = RectOf(_redChipScore.get());
  auto* redIcon = RectOf(_redChipIcon.get());
  // Without an opacity group there is no fade to run, so an animated call takes the immediate path
  // too. Both paths end with the row at height 0, fully visible, with the small icon.
  if (isAnimated && _topCanvasGroup) {
    SetScale(redIcon, _chipMinScale);
    _topCanvasGroup->SetAlpha(0);
    engine::Sequence sequence;
    sequence.Join(engine::Tweens::Fade(_topCanvasGroup, 1, _animationsDuration));
    if (redRect) sequence.Join(engine::Tweens::MoveY(redRect, 0, _animationsDuration));
    sequence.SetLink(this);
    _sequence = sequence;
  } else {
    if (_topCanvasGroup) _topCanvasGroup->SetAlpha(1);
    SetY(redRect, 0);
    SetScale(redIcon, _chipMinScale);
  }
  if (_redChipScore) _redChipScore->SetScore(redChipsScore);
}

// Stops the animation where it is instead of driving it to its end, as the rows are going away
// with the component.
void AnimatedScoreComponent::OnDestroying() { _sequence.Kill(false); }

// ---- Player card

void CarromPlayerPanel::SetInfo(const std::shared_ptr<UserPhoto>& photo, const NameWithIconsData& nameData, int64_t tokensAmount) {
  // Fills the card for a player and leaves nothing of an earlier one: no photo resets the avatar
  // and an empty name clears the text. The tokens are written at once, with no counting.
  EnsureParts();
  if (auto* name = _nameWithIcons ? _nameWithIcons->FindComponent<Widgets::NameWithIcons>() : nullptr) {
    // A player's name is their own text: it shows as typed.
    if (nameData.name.empty()) name->SetName("");
    else name->SetNameWithIcons(&nameData, false);
  }
  if (_playerAvatar) {
    if (photo) _playerAvatar->LoadAvatar(photo, false);
    else _playerAvatar->Reset();
  }
  UpdateTokensAmount(tokensAmount, tokensAmount, false);
}

namespace {
// The count a running counter shows at fraction k of its way: worked out in long double and held
// between its two ends, so the counter never overflows however far apart they are.
int64_t CountBetween(int64_t from, int64_t to, float k) {
  // From 100 to 40 at k 0.5 the value is 70. A counter may run downwards, so the lower and upper
  // bounds are taken by min and max and not from the order of the arguments.
  const long double value = static_cast<long double>(from) + (static_cast<long double>(to) - static_cast<long double>(from)) * k;
  const long double lo = static_cast<long double>(std::min(from, to)), hi = static_cast<long double>(std::max(from, to));
  // At or past a bound the integer itself is returned, not a rounded conversion, so the ends are
  // exact even where floating point cannot hold them.
  if (value <= lo) return std::min(from, to);
  if (value >= hi) return std::max(from, to);
  return static_cast<int64_t>(std::llroundl(value));
}
}  // namespace

// Shows the amount, either at once or by counting from `fromValue`. The old counter is stopped
// before anything is written, as its next step would put its own number over the new one. Without
// a text part there is nothing to run.
void CarromTokensPanel::UpdateTokensAmount(int64_t toValue, int64_t fromValue, bool isAnimate) {
  EnsureParts();
  if (!_tokensAmount) return;
  _counter.Kill(false);
  if (!isAnimate) return SetTextFinalState(toValue);
  // Puts the start value up now, so that the previous amount is not seen until the counter's first
  // step.
  SetTextFinalState(fromValue);
  auto weak = this->weak<CarromTokensPanel>();
  _counter = engine::Tweens::Value(0, 1, _animationDuration, [weak, fromValue, toValue](float k) {
               auto* self = weak.get();
               if (!self) return;
               // The tween runs over a fraction and not over the amount itself, since a float
               // cannot hold large token counts exactly; at the end the target is written as it
               // is.
               self->SetTextFinalState(k >= 1 ? toValue : CountBetween(fromValue, toValue, k));
             })
                 .SetLink(this)
                 .OnComplete([weak, toValue] {
                   if (auto* self = weak.get()) self->SetTextFinalState(toValue);
                 });
}

void CarromTokensPanel::SetTextFinalState(int64_t tokensAmount) {
  EnsureParts();
  if (_tokensAmount) _tokensAmount->SetText(std::to_string(tokensAmount));
}

std::string CarromTokensPanel::shownTokens() const { return _tokensAmount ? _tokensAmount->text() : std::string(); }

std::string CarromPlayerPanel::shownName() const {
  auto* object = _nameWithIcons ? _nameWithIcons->FindChild("_nameText") : nullptr;
  auto* text = object ? object->FindComponent<engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

void CarromTokensPanel::OnDestroying() { _counter.Kill(false); }

// ---- Turn timer

void CarromTurnTimer::Show() {
  EnsureParts();
  // The timer is shown and hidden through opacity, so its object stays active and UpdateTime goes
  // on working while it is hidden.
  _shown = true;
  if (_canvasGroup) _canvasGroup->SetAlpha(1);
}

void CarromTurnTimer::Hide() {
  EnsureParts();
  _shown = false;
  if (_canvasGroup) _canvasGroup->SetAlpha(0);
}

void CarromTurnTimer::UpdateTime(float remainingTime) {
  EnsureParts();
  // With a turn time of 20 and 4.2 seconds left the ring is filled to 0.21 and the text says 5. A
  // turn time of 0 or below gives an empty ring instead of a division by zero.
  _fill = turnTime > 0 ? std::clamp(remainingTime / turnTime, 0.0f, 1.0f) : 0.0f;
  if (_timer) _timer->SetFillAmount(_fill);
  // Rounding up keeps the text from reaching 0 while some time is left. Time below zero counts as
  // 0, and so does a value that is not finite, since converting one to int is undefined.
  if (_secondsText)
    _secondsText->SetText(std::to_string(static_cast<int>(std::ceil(std::max(0.0f, std::isfinite(remainingTime) ? remainingTime : 0.0f)))));
}

// ---- Emoji

const std::vector<EmojiData>& CarromEmojis() {
  // The one list of known emoji, by id and sprite. The picker leaves out ids that are not in it
  // and PlayEmoji refuses them, so a new emoji has to be added here for either to work. The list
  // is static and constant, so the pointers FindCarromEmoji returns stay valid.
  static const std::vector<EmojiData> kEmojis{{"emoji:😀", "smileA"}, {"emoji:😂", "smileB"}, {"emoji:😍", "smileC"},
                                              {"emoji:😎", "smileD"}, {"emoji:😮", "smileE"}, {"emoji:😭", "smileF"},
                                              {"emoji:😡", "smileG"}, {"emoji:👍", "smileH"}};
  return kEmojis;
}

const EmojiData* FindCarromEmoji(const std::string& emojiId) {
  for (const auto& emoji : CarromEmojis())
    if (emoji.emojiId == emojiId) return &emoji;
  return nullptr;
}

// Shows an emoji in the bubble: it pops up from a fifth of its size, stays for kShowSeconds and
// shrinks away. A known id returns true even if the template has no bubble; in that case it is
// still noted as playing.
bool CarromEmojiAnimator::PlayEmoji(const std::string& emojiId) {
  EnsureParts();
  const EmojiData* emoji = FindCarromEmoji(emojiId);
  if (!emoji) {
    // Only what the picker offers is drawn; anything else a peer relays is dropped.
    Logg::LogWarning("[CarromEmojiAnimator] Unknown emoji skipped");
    return false;
  }
  // A second emoji replaces the first. The running sequence is stopped before the sprite changes,
  // as its closing step hides the bubble and would cut the new one short.
  _sequence.Kill(false);
  _playing = emojiId;
  if (_emojiImage) _emojiImage->SetSprite(emoji->sprite);
  engine::SceneObject* bubble = _emojiBubble ? _emojiBubble.get() : nullptr;
  if (!bubble) return true;
  bubble->SetActive(true);
  auto* rect = RectOf(bubble);
  SetScale(rect, 0.2f);
  auto weak = this->weak<CarromEmojiAnimator>();
  engine::Sequence sequence;
  if (rect) sequence.Append(engine::Tweens::Scale(rect, 1.0f, 0.25f).SetEase(engine::Ease::OutBack));
  sequence.AppendInterval(kShowSeconds);
  if (rect) sequence.Append(engine::Tweens::Scale(rect, 0.0f, 0.2f));
  // The bubble is a plain pointer, so it is used only after the weak handle shows that the
  // component is still there.
  sequence.SetLink(this).OnComplete([weak, bubble] {
    auto* self = weak.get();
    if (!self) return;
    bubble->SetActive(false);
    self->_playing.clear();
  });
  _sequence = sequence;
  return true;
}

void CarromEmojiAnimator::OnDestroying() { _sequence.Kill(false); }

// ---- Progress panel

void CarromPlayerProgressPanel::Initialize(const CarromPlayerData& playerData, const Carrom::RulesSettings& settings,
                                           bool isNeedShowTimer) {
  // Hands each widget its share: the card gets the photo and the name with 0 tokens, while the
  // score gets the number of coloured pieces, from which it works out how many are left, and the
  // player index that selects the chip picture.
  EnsureParts();
  if (_playerPanel) _playerPanel->SetInfo(playerData.photo, playerData.nameWithIcons, 0);
  if (_turnTimer) {
    if (isNeedShowTimer) _turnTimer->Show();
    else _turnTimer->Hide();
  }
  if (_playerScore) _playerScore->Initialize(settings.coloredPiecesCount, playerData.playerIndex);
}

void CarromPlayerProgressPanel::UpdateScore(int32_t score, int32_t redChipsScore, bool isQueenCovered, bool isAnimatedUpdate) {
  EnsureParts();
  if (_playerScore) _playerScore->UpdateScore(score, redChipsScore, isQueenCovered, isAnimatedUpdate);
}

void CarromPlayerProgressPanel::StartTurnTimer(float time) {
  EnsureParts();
  if (!_turnTimer) return;
  _turnTimer->Show();
  // The full time must be stored before UpdateTime, which divides by it; the ring then starts
  // full.
  _turnTimer->turnTime = time;
  _turnTimer->UpdateTime(time);
}

void CarromPlayerProgressPanel::StopTurnTimer() {
  EnsureParts();
  if (_turnTimer) _turnTimer->Hide();
}

void CarromPlayerProgressPanel::UpdateRemainingTurnTime(float remainingTime) {
  EnsureParts();
  if (_turnTimer) _turnTimer->UpdateTime(remainingTime);
}

bool CarromPlayerProgressPanel::ShowEmoji(const std::string& emojiId) {
  EnsureParts();
  // False when there is no animator or the emoji is not a known one.
  return _emojiAnimator && _emojiAnimator->PlayEmoji(emojiId);
}

void CarromPlayerTrophies::SetData(const std::string& text) {
  EnsureParts();
  if (_trophiesText) _trophiesText->SetText(text);
}

void CarromPlayerTrophies::SetActive(bool isActive) { sceneObject()->SetActive(isActive); }

void BetPrizePanel::Init(int64_t value) {
  EnsureParts();
  if (_amountText) _amountText->SetText(std::to_string(value));
  // A game without a stake, or a value below zero, hides the whole panel instead of showing the
  // number.
  sceneObject()->SetActive(value > 0);
}

std::string BetPrizePanel::shownAmount() const { return _amountText ? _amountText->text() : std::string(); }

// ---- The stake

void BetPrizeInfoPanel::InitBetPrizeInfo(int64_t prizeAmount, int64_t playerTokens, int64_t opponentTokens) {
  EnsureParts();
  if (_prizeAmountText) _prizeAmountText->SetText(std::to_string(prizeAmount));
  if (_playerTokensText) _playerTokensText->SetText(std::to_string(playerTokens));
  if (_opponentTokensText) _opponentTokensText->SetText(std::to_string(opponentTokens));
}

// Finds an object that the template names in a property. The search climbs from the parent and
// asks each ancestor in turn, so the nearest match wins and the target may sit in another branch
// of the screen. An absent or empty property, or no match on the way up, gives null.
engine::SceneObject* SingleFlyingTokensComponent::FindNear(const char* property) const {
  const auto name = engine::TemplateValue(sceneObject(), property);
  if (!name || name->empty()) return nullptr;
  for (engine::SceneObject* at = sceneObject()->parent(); at; at = at->parent())
    if (engine::SceneObject* found = at->FindChild(*name)) return found;
  return nullptr;
}

engine::Image* SingleFlyingTokensComponent::TakeToken(engine::SceneObject* container) {
  // The pool holds weak handles, because the token pictures can be destroyed along with the
  // container they sit in; handles that have died are dropped on the way. A reused token stays
  // under the container it was made in.
  while (!_pool.empty()) {
    engine::Image* token = _pool.back().get();
    _pool.pop_back();
    if (!token) continue;
    token->sceneObject()->SetActive(true);
    return token;
  }
  engine::SceneObject* object = engine::SceneObject::Create("_flyingToken");
  auto* rect = object->MakeComponent<engine::RectTransform>();
  rect->SetParent(container, false);
  rect->SetSizeDelta({36, 36});
  rect->SetLocalScale({1, 1, 1});
  auto* token = object->MakeComponent<engine::Image>();
  token->SetSprite(_tokenSprite);
  // A flying token must not catch a touch meant for the controls beneath it.
  token->SetRaycastTarget(false);
  return token;
}

// Stores the callbacks and starts the flight. Each token is given both, so they are not tied to
// one call per flight. If the flight cannot start, neither runs, so a caller should not make its
// next step depend on them.
void SingleFlyingTokensComponent::AnimateFromSource(std::function<void()> onCompleted, std::function<void(float)> onItemsMoving) {
  _onAnimationCompleted = std::move(onCompleted);
  _onItemsMoving = std::move(onItemsMoving);
  StartTokensToBankFlyAnimation();
}

// Sends the tokens from this object to the template's target. Called directly, it keeps the
// callbacks that the last AnimateFromSource left.
void SingleFlyingTokensComponent::StartTokensToBankFlyAnimation() {
  auto* animator = Widgets::FlyingItemsAnimator::instance();
  engine::SceneObject* target = FindNear("target");
  engine::SceneObject* container = FindNear("container");
  auto* from = engine::RectTransform::Of(sceneObject());
  auto* to = target ? engine::RectTransform::Of(target) : nullptr;
  // Nothing to fly with or to: the counters tell the stake alone.
  if (!animator || !from || !to || !container) return;
  // The animator is shared and may still hold these callbacks after this component is gone, so
  // they carry weak handles to the component and to the token.
  auto self = weak<SingleFlyingTokensComponent>();
  for (uint32_t i = 0; i < _flyingItemsAmount; ++i) {
    engine::Image* token = TakeToken(container);
    auto weakToken = token->weak<engine::Image>();
    ++_flightsStarted;
    animator->Animate(
        _animationConfigName, token, from, to,
        [weakToken](float alpha) {
          if (engine::Image* t = weakToken.get()) t->SetAlpha(alpha);
        },
        [self](engine::Graphic* graphic) {
          auto* image = dynamic_cast<engine::Image*>(graphic);
          if (!image) return;
          image->sceneObject()->SetActive(false);
          // A landed token waits in the pool for the next flight. When its component is gone
          // nobody would take it out again, so it is destroyed.
          if (auto* component = self.get()) component->_pool.push_back(image->weak<engine::Image>());
          else engine::SceneObject::Destroy(image->sceneObject());
        },
        [self](float progress) {
          if (auto* component = self.get(); component && component->_onItemsMoving) component->_onItemsMoving(progress);
        },
        [self] {
          if (auto* component = self.get(); component && component->_onAnimationCompleted) component->_onAnimationCompleted();
        });
  }
}

void SingleFlyingTokensComponent::OnDestroying() {
  // Tokens still in the air find no callback to run once the component is being destroyed.
  _onAnimationCompleted = nullptr;
  _onItemsMoving = nullptr;
}

BetPrizeInfoPanel* BetInfoPanel::Prize() {
  EnsureParts();
  // The counters may sit on the panel's own object.
  return _betPrizeInfoPanel ? _betPrizeInfoPanel.get() : sceneObject()->FindComponent<BetPrizeInfoPanel>();
}

// Both stake animations share this one sequence, so each calls Stop before it begins.
void BetInfoPanel::Stop() { _sequence.Kill(false); }

void BetInfoPanel::Init(const BetModel& betModel, int64_t playerTokens, int64_t opponentTokens) {
  InitLogo(betModel.betUrlBig, betModel.bgShineColor);
  InitBetPrizeInfo(betModel, playerTokens, opponentTokens);
}

void BetInfoPanel::InitLogo(const std::string& imgPath, const std::string& bgColor) {
  EnsureParts();
  if (_betLogo) _betLogo->Init(imgPath, bgColor);
}

void BetInfoPanel::InitBetPrizeInfo(const BetModel& currentBet, int64_t playerTokens, int64_t opponentTokens) {
  if (BetPrizeInfoPanel* prize = Prize()) {
    prize->InitBetPrizeInfo(currentBet.prizeValue, playerTokens, opponentTokens);
    prize->sceneObject()->SetActive(true);
  }
}

// Plays the stakes going into the pot. With a stake of 100 and a prize of 180, the counters start
// at 0 for the prize and 100 for each player; halfway they show 90 and 50, at the end 180 and 0.
// The order is fade in, count, pause, then `onFinish`. `sounds` is kept as a plain pointer until
// the sequence starts and must live until then.
void BetInfoPanel::AnimateBetOnStart(const BetModel& bet, UI::ISoundPlayer* sounds, std::function<void()> onFinish) {
  Stop();
  BetPrizeInfoPanel* prize = Prize();
  const int64_t pot = bet.prizeValue, stake = bet.chargeValue;
  if (prize) prize->InitBetPrizeInfo(0, stake, stake);
  if (_prizeCanvasGroup) _prizeCanvasGroup->SetAlpha(0);
  // The flights get no callbacks, because the sequence below keeps the time; the counters run the
  // same way if no token can fly.
  for (SingleFlyingTokensComponent* tokens : {_playerFlyingTokens.get(), _opponentFlyingTokens.get()})
    if (tokens) tokens->AnimateFromSource(nullptr, nullptr);
  auto weak = this->weak<BetInfoPanel>();
  engine::Sequence sequence;
  sequence.OnStart([sounds] { UI::PlaySoundOn(sounds, UI::GameSound::carromFlyingCoins); });
  if (_prizeCanvasGroup) sequence.Append(engine::Tweens::Fade(_prizeCanvasGroup, 1, _fadeDuration));
  else sequence.AppendInterval(_fadeDuration);
  sequence.Append(engine::Tweens::Value(0, 1, _countersChangeDuration, [weak, pot, stake](float k) {
    auto* self = weak.get();
    BetPrizeInfoPanel* counters = self ? self->Prize() : nullptr;
    if (!counters) return;
    const auto part = [k](int64_t value) { return static_cast<int64_t>(std::llround(static_cast<double>(value) * k)); };
    // The rounded part is taken off the stake, so both players' counters step down together and
    // reach exactly 0 when the part equals the stake.
    counters->InitBetPrizeInfo(part(pot), stake - part(stake), stake - part(stake));
  }));
  sequence.AppendInterval(_pauseDuration);
  sequence.SetLink(this).OnComplete([onFinish = std::move(onFinish)] {
    if (onFinish) onFinish();
  });
  _sequence = sequence;
}

// Plays the pot going to one side: the winner's tokens fly and the winner's counter rises by what
// the pot loses. The two always add up to the pot, as in 180 splitting into 90 and 90 halfway.
void BetInfoPanel::AnimateBetOnFinish(const BetModel& bet, bool isWin, UI::ISoundPlayer* sounds,
                                      std::function<void()> onAnimationFinished) {
  Stop();
  BetPrizeInfoPanel* prize = Prize();
  const int64_t pot = bet.prizeValue;
  if (prize) prize->InitBetPrizeInfo(pot, 0, 0);
  if (SingleFlyingTokensComponent* tokens = isWin ? _playerFlyingTokens.get() : _opponentFlyingTokens.get())
    tokens->StartTokensToBankFlyAnimation();
  auto weak = this->weak<BetInfoPanel>();
  // The end runs once, in the frame the pot shows empty.
  auto finish = std::make_shared<std::function<void()>>(std::move(onAnimationFinished));
  // The callback sits in a shared slot, because this function is copied into both the counter and
  // the sequence's completion and the copies must agree that it has run. It is taken out of the
  // slot before the call, so a callback that leads back here finds the slot empty.
  auto end = [finish] {
    if (auto run = std::exchange(*finish, nullptr)) run();
  };
  engine::Sequence sequence;
  sequence.OnStart([sounds] { UI::PlaySoundOn(sounds, UI::GameSound::carromFlyingCoins); });
  sequence.Append(engine::Tweens::Value(0, 1, _countersChangeDuration, [weak, pot, isWin, end](float k) {
    auto* self = weak.get();
    BetPrizeInfoPanel* counters = self ? self->Prize() : nullptr;
    if (!counters) return;
    const auto moved = static_cast<int64_t>(std::llround(static_cast<double>(pot) * k));
    counters->InitBetPrizeInfo(pot - moved, isWin ? moved : 0, isWin ? 0 : moved);
    // Rounding can empty the pot a little before the tween ends: 180 times 0.998 rounds to 180.
    // The end comes in that step. A pot of 0 ends on the first step.
    if (k >= 1 || moved >= pot) end();
  }));
  sequence.SetLink(this).OnComplete(end);
  _sequence = sequence;
}

// ---- Hints

void CarromPlayersInfoHintView::ReadPlaces() {
  // Reads the template's list once, on the first Show. If there is no usable list, the places
  // already set in the component remain.
  if (_placesRead) return;
  _placesRead = true;
  // The places a hint answers for come from its template: "0,1" is the player's score and queen.
  const auto places = TemplateNumbers(sceneObject(), "placeTypes", 3);
  if (places.empty()) return;
  _placeTypes.clear();
  for (int place : places) _placeTypes.push_back(static_cast<PlaceType>(place));
}

void CarromPlayersInfoHintView::EndNow() {
  _sequence.Kill(false);
  if (_canvasGroup) _canvasGroup->SetAlpha(0);
  if (_hintText) _hintText->SetText("");
}

void CarromPlayersInfoHintView::Show(const std::string& text, float duration, PlaceType type) {
  ReadPlaces();
  // Every hint on the panel is offered each text, and this test picks the one it is for. It comes
  // before EndNow, so a text for another place does not disturb the hint that is on view here.
  if (std::find(_placeTypes.begin(), _placeTypes.end(), type) == _placeTypes.end()) return;
  EnsureParts();
  // Ends the hint before this one; its closing step clears the text and would wipe the new one.
  EndNow();
  if (_hintText) _hintText->SetText(text);
  auto weak = this->weak<CarromPlayersInfoHintView>();
  engine::Sequence sequence;
  if (_canvasGroup) sequence.Append(engine::Tweens::Fade(_canvasGroup, _showHintEndVal, _hintTweenDuration));
  // A negative duration counts as 0: the hint then fades in and straight out again.
  sequence.AppendInterval(std::max(0.0f, duration));
  if (_canvasGroup) sequence.Append(engine::Tweens::Fade(_canvasGroup, _hideHintEndVal, _hintTweenDuration));
  sequence.SetLink(this).OnComplete([weak] {
    if (auto* self = weak.get()) {
      // Full transparency is set outright here, whatever value the closing fade was told to reach.
      if (self->_canvasGroup) self->_canvasGroup->SetAlpha(0);
      if (self->_hintText) self->_hintText->SetText("");
    }
  });
  _sequence = sequence;
}

std::string CarromPlayersInfoHintView::shownText() const { return _hintText ? _hintText->text() : std::string(); }
float CarromPlayersInfoHintView::alpha() const { return _canvasGroup ? _canvasGroup->alpha() : 0.0f; }
void CarromPlayersInfoHintView::OnDestroying() { _sequence.Kill(false); }

// ---- Players' panel

void CarromPlayersInfoPanel::Initialize(const CarromPlayersData& players, bool isNeedShowTimer, int64_t betValue) {
  EnsureParts();
  // The hints are collected anew on each call, so ShowHint reaches none of them before the first
  // Initialize. The timer flag applies to the player's side only; the opponent's timer is always
  // shown.
  _playerHints.clear();
  sceneObject()->FindComponentsInChildren<CarromPlayersInfoHintView>(_playerHints, true);
  if (_player) _player->Initialize(players.player, players.parameters, isNeedShowTimer);
  if (_opponent) _opponent->Initialize(players.opponent, players.parameters, true);
  if (_betsPrizePanel) _betsPrizePanel->Init(betValue);
}

void CarromPlayersInfoPanel::ShowHint(const std::string& text, CarromPlayersInfoHintView::PlaceType place, float delay) {
  // Here `delay` is the time the hint stays up: it is passed on as Show's duration.
  for (auto* hint : _playerHints) hint->Show(text, delay, place);
}

void CarromPlayersInfoPanel::SetActive(bool isActive) { sceneObject()->SetActive(isActive); }

void CarromPlayersInfoPanel::ShowEmoji(const std::string& emojiId, bool isPlayer) {
  EnsureParts();
  if (auto* panel = isPlayer ? _player.get() : _opponent.get()) panel->ShowEmoji(emojiId);
}

// Starts one side's timer and leaves the other as it was, so a change of turn needs StopTurnTimers
// first if only one timer is to be seen.
void CarromPlayersInfoPanel::StartTurn(float time, bool isPlayerTurn) {
  EnsureParts();
  if (auto* panel = isPlayerTurn ? _player.get() : _opponent.get()) panel->StartTurnTimer(time);
}

void CarromPlayersInfoPanel::StopTurnTimers() {
  EnsureParts();
  if (_player) _player->StopTurnTimer();
  if (_opponent) _opponent->StopTurnTimer();
}

void CarromPlayersInfoPanel::UpdatePlayerTurnTime(float timeLeft, bool isPlayerTurn) {
  EnsureParts();
  if (auto* panel = isPlayerTurn ? _player.get() : _opponent.get()) panel->UpdateRemainingTurnTime(timeLeft);
}

void CarromPlayersInfoPanel::UpdateScore(int32_t defaultScore, int32_t redChipsScore, bool isPlayer, bool isQueenCovered) {
  EnsureParts();
  // The player's own score animates; the opponent's is set.
  if (auto* panel = isPlayer ? _player.get() : _opponent.get()) panel->UpdateScore(defaultScore, redChipsScore, isQueenCovered, isPlayer);
}

// ---- Emoji picker

void CarromEmojiItemButton::InitializeEmoji(const std::string& sprite, const std::string& emojiId,
                                            std::function<void(const std::string&)> onPressed) {
  EnsureParts();
  _emojiId = emojiId;
  _onPressed = std::move(onPressed);
  if (_emojiImage) _emojiImage->SetSprite(sprite);
  // The button may be a named part or sit on the item's own object.
  engine::Button* button = _button ? _button.get() : sceneObject()->FindComponent<engine::Button>();
  // A repeated call must not add a second listener, or one press would send the emoji twice. The
  // listener calls Press, which reads the stored id and callback, so a new emoji takes effect
  // without listening again.
  if (button && button != _listened) {
    _listened = button;
    button->onClick.AddListener([weak = weak<CarromEmojiItemButton>()] {
      if (auto* self = weak.get()) self->Press();
    });
  }
}

void CarromEmojiItemButton::Press() {
  if (_onPressed) _onPressed(_emojiId);
}

void CarromEmojiChatPanel::Initialize(std::function<void(const std::string&)> onEmojiPressed) {
  EnsureParts();
  engine::SceneObject* itemTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_emojiTemplate");
  // The old items go before the template is tested, so without a template the picker ends up empty
  // instead of keeping buttons with outdated callbacks.
  for (auto* item : _items) engine::SceneObject::Destroy(item->sceneObject());
  _items.clear();
  if (!itemTemplate) return;
  for (const auto& data : _data) {
    // Leaves out an emoji that the animator would refuse to play.
    if (!FindCarromEmoji(data.emojiId)) continue;
    engine::SceneObject* object = engine::Instantiate(itemTemplate, sceneObject());
    object->SetName("_emoji_" + data.emojiId);
    object->SetActive(true);
    // The template need not carry the item component; a copy without one gets it here.
    auto* item = object->FindComponent<CarromEmojiItemButton>();
    if (!item) item = object->MakeComponent<CarromEmojiItemButton>();
    item->InitializeEmoji(data.sprite, data.emojiId, onEmojiPressed);
    _items.push_back(item);
  }
}

void CarromChatHintPopup::Initialize(std::function<void(const std::string&)> onEmojiPressed) {
  EnsureParts();
  auto weak = this->weak<CarromChatHintPopup>();
  // A choice sends it and closes the bubble.
  auto pressed = [weak, onEmojiPressed = std::move(onEmojiPressed)](const std::string& emojiId) {
    // The bubble closes before the callback runs, so a callback that opens it again is not undone.
    // The emoji is sent even if the popup itself has gone.
    if (auto* self = weak.get()) self->Hide();
    if (onEmojiPressed) onEmojiPressed(emojiId);
  };
  if (_emojiChatPanel) _emojiChatPanel->Initialize(pressed);
  // A newly set up popup starts closed.
  Hide();
}

void CarromChatHintPopup::Show(engine::Rect showPoint) {
  EnsureParts();
  // The template lays the bubble out above the chat button, which is what `showPoint` is.
  (void)showPoint;
  sceneObject()->SetActive(true);
  if (_hint) _hint->SetActive(true);
}

void CarromChatHintPopup::Hide() {
  EnsureParts();
  if (_hint) _hint->SetActive(false);
  sceneObject()->SetActive(false);
}

// Show and Hide switch both the popup's object and its hint, so both have to be active for it to
// count as shown.
bool CarromChatHintPopup::isShown() const { return sceneObject()->isActive() && (!_hint || _hint->isActive()); }

// ---- Big messages

void QueuedMessagesPanel::AddMessage(CarromMessage message) {
  // Messages are shown one after another by a single routine. While it runs, a new message only
  // joins the queue. The flag is raised before the routine starts, so that a message added during
  // the run cannot start a second one.
  EnsureParts();
  _queue.push_back(std::move(message));
  if (_running) return;
  _running = true;
  _routine = StartRoutine(ShowQueue());
}

engine::Routine QueuedMessagesPanel::ShowQueue() {
  while (!_queue.empty()) {
    // The message is moved out of the queue before the first wait, since the queue may grow or be
    // cleared while this one is on view.
    CarromMessage message = std::move(_queue.front());
    _queue.pop_front();
    if (_fadeBg) {
      // The dimmer is a look only: the board under it keeps its finger.
      _fadeBg->SetRaycastTarget(false);
      _fadeBg->SetAlpha(0);
      _fadeBg->sceneObject()->SetActive(true);
    }
    if (_scalingObject) _scalingObject->SetActive(true);
    if (_mainText) _mainText->SetText(message.title);
    if (_additionalText) {
      _additionalText->SetText(message.text);
      _additionalText->sceneObject()->SetActive(!message.text.empty());
    }
    if (_back) {
      const std::string& sprite = message.isAltBack ? _altBackSprite : _defaultBackSprite;
      // One template string serves for two kinds of background: if it parses as a colour it tints
      // the image, otherwise it is taken as a sprite name.
      if (auto color = engine::Color::ParseHtml(sprite)) _back->SetColor(*color);
      else _back->SetSprite(sprite);
    }
    if (_playerChipView) {
      _playerChipView->sceneObject()->SetActive(message.isShowImage);
      if (message.isShowImage) _playerChipView->Initialize(message.playerIndex);
    }
    auto* box = RectOf(_scalingObject.get());
    SetScale(box, 0);
    engine::Sequence show;
    if (_fadeBg) show.Join(engine::Tweens::Fade(_fadeBg.get(), _fadeBgMaxAlpha, _animationDuration));
    if (box) show.Join(engine::Tweens::Scale(box, 1.0f, _animationDuration).SetEase(engine::Ease::OutBack));
    show.SetLink(this);
    // The condition refers to a local sequence; both live in the routine's frame, which lasts
    // across the wait.
    const auto showing = [&show] { return show.IsActive(); };
    co_await engine::WaitWhile(showing);
    // A duration of 0 or less means the panel's own default delay.
    co_await engine::WaitSeconds(message.showDuration > 0 ? message.showDuration : _showDelay);
    engine::Sequence hide;
    if (box) hide.Join(engine::Tweens::Scale(box, 0.0f, _animationDuration));
    if (_fadeBg) hide.Join(engine::Tweens::Fade(_fadeBg.get(), 0, _animationDuration));
    hide.SetLink(this);
    const auto hiding = [&hide] { return hide.IsActive(); };
    co_await engine::WaitWhile(hiding);
    if (_fadeBg) _fadeBg->sceneObject()->SetActive(false);
    if (_scalingObject) _scalingObject->SetActive(false);
    // A message the completion adds is shown by this same run.
    if (message.onShowCompleted) message.onShowCompleted();
  }
  // Lowered only when the queue has run dry. Until then AddMessage relies on this loop to pick up
  // what it adds, including from a completion callback.
  _running = false;
}

void QueuedMessagesPanel::Clear() {
  // Drops everything at once. The completion callbacks of the shown message and of the waiting
  // ones do not run, so nothing may depend on them after a Clear.
  EnsureParts();
  if (_running) StopRoutine(_routine);
  _routine = {};
  _running = false;
  _queue.clear();
  // The show and hide sequences are locals of the stopped routine; they are reached through this
  // panel, to which they were linked.
  engine::Tweens::Kill(this, false);
  if (_fadeBg) _fadeBg->sceneObject()->SetActive(false);
  if (_scalingObject) _scalingObject->SetActive(false);
}

std::string QueuedMessagesPanel::shownTitle() const {
  // The text part keeps its last title after the box has closed, so the title counts only while
  // the box is active.
  return _mainText && _scalingObject && _scalingObject->isActive() ? _mainText->text() : std::string();
}

void QueuedMessagesPanel::OnDestroying() {
  _queue.clear();
  _running = false;
}

// ---- Result card

void CarromPlayerResultPanel::Initialize(const std::shared_ptr<UserPhoto>& photo, const NameWithIconsData& nameData, bool isWin) {
  // The winner's card stands at full opacity and the loser's at half, each with its own set of
  // decorations.
  EnsureParts();
  if (_victoryAttributes) _victoryAttributes->SetActive(isWin);
  if (_loseAttributes) _loseAttributes->SetActive(!isWin);
  if (_canvasGroup) _canvasGroup->SetAlpha(isWin ? 1.0f : 0.5f);
  if (_playerPanel) _playerPanel->SetInfo(photo, nameData, 0);
}

// ---- Room tile

void CarromRoomButton::Initialize(const MiniGameDailyTaskService* dailyTaskStgService, std::function<void()> onPressed,
                                  std::function<void()> onTasksPressed) {
  EnsureParts();
  // The service is kept as a plain pointer and must outlive its use here. The count is read only
  // when UpdateCount runs, so the owner calls that again after tasks change; without a service it
  // is 0.
  _dailyTaskService = dailyTaskStgService;
  _onPressed = std::move(onPressed);
  _onTasksPressed = std::move(onTasksPressed);
  UpdateCount();
}

void CarromRoomButton::UpdateCount() {
  EnsureParts();
  _shownCount = _dailyTaskService ? _dailyTaskService->dailyTasksCompleteCount() : 0;
  if (_counter) _counter->SetCount(_shownCount);
}

void CarromRoomButton::OnPressed() {
  if (_onPressed) _onPressed();
}

void CarromRoomButton::OnTasksPressed() {
  if (_onTasksPressed) _onTasksPressed();
}

// ---- Slider

void AnimatedSliderComponent::Initialize(float initialValue) {
  EnsureParts();
  if (!_slider) return;
  _slider->SetRange(_sliderMinValue, _sliderMaxValue);
  // Set without notifying, so that listeners take it for no move of the player's; the animation
  // below does the same.
  _slider->SetValueWithoutNotify(initialValue);
}

// Moves the slider to the value and then back to 0 in a quarter of the time: with a duration of
// 0.4 seconds, 0.4 there and 0.1 back.
void AnimatedSliderComponent::AnimatedSetValue(float value) {
  EnsureParts();
  if (!_slider) return;
  // A running animation stops where it is and the next starts from there.
  _sequence.Kill(false);
  engine::Slider* slider = _slider;
  auto get = [slider] { return slider->value(); };
  auto set = [slider](float v) { slider->SetValueWithoutNotify(v); };
  engine::Sequence sequence;
  sequence.Append(engine::Tweens::To(get, set, value, _animationDuraiton));
  sequence.Append(engine::Tweens::To(get, set, 0, _animationDuraiton / 4));
  sequence.SetLink(this).OnComplete([slider] { slider->SetValueWithoutNotify(0); });
  _sequence = sequence;
}

float AnimatedSliderComponent::value() const { return _slider ? _slider->value() : 0.0f; }

void AnimatedSliderComponent::OnDestroying() { _sequence.Kill(false); }

// ---- State parts

void MicMultiStateComponent::ApplyState(MicButtonStates state) {
  // The template's list must be in place before the base class handles the state, because
  // ApplyData looks the state up in it.
  ReadStates();
  AResultStateComponent::ApplyState(state);
}

// The states come from the template the first time the part is told one.
void MicMultiStateComponent::ReadStates() {
  if (_statesRead) return;
  _statesRead = true;
  const auto states = TemplateNumbers(sceneObject(), "activeStates", 3);
  if (states.empty()) return;
  _componentsActiveStates.clear();
  for (int state : states) _componentsActiveStates.push_back(static_cast<MicButtonStates>(state));
}

void MicMultiStateComponent::ApplyData(MicButtonStates state) {
  // The part is visible only in the states on its list, so an empty list hides it in every state.
  SetActive(std::find(_componentsActiveStates.begin(), _componentsActiveStates.end(), state) != _componentsActiveStates.end());
}

// ---- Microphone buttons

const char* MicButtonStateName(MicButtonState state) {
  switch (state) {
    case MicButtonState::Default: return "Default";
    case MicButtonState::On: return "On";
    case MicButtonState::Off: return "Off";
    case MicButtonState::Disabled: return "Disabled";
  }
  return "Disabled";
}

namespace {
// A template's "state:value" list ("1:#ffffff,2:_offImage"): the states 0 to 3 with their values,
// in order; other entries are skipped.
std::vector<std::pair<MicButtonState, std::string>> MicStateEntries(const engine::SceneObject* object, const char* property) {
  std::vector<std::pair<MicButtonState, std::string>> entries;
  const auto text = engine::TemplateValue(object, property);
  if (!text) return entries;
  std::stringstream list(*text);
  std::string item;
  while (std::getline(list, item, ',')) {
    const auto colon = item.find(':');
    // An entry needs exactly one digit from 0 to 3 before the first colon. "1:#ffffff" gives state
    // 1 with "#ffffff"; "12:a", ":a" and an entry with a space in front are skipped. The value is
    // everything after that first colon.
    if (colon == std::string::npos || colon == 0) continue;
    const std::string key = item.substr(0, colon);
    if (key.size() != 1 || key[0] < '0' || key[0] > '3') continue;
    entries.emplace_back(static_cast<MicButtonState>(key[0] - '0'), item.substr(colon + 1));
  }
  return entries;
}

// The state parts under a button (not on the button itself).
std::vector<MicMultiStateComponent*> MicStatePartsUnder(engine::SceneObject* object) {
  std::vector<MicMultiStateComponent*> parts;
  object->FindComponentsInChildren<MicMultiStateComponent>(parts, true);
  // A part on the button's own object is left out, since switching that object off would take the
  // whole button with it.
  std::erase_if(parts, [object](MicMultiStateComponent* part) { return part->sceneObject() == object; });
  return parts;
}

void ApplyMicStateParts(const std::vector<MicMultiStateComponent*>& parts, MicButtonState state) {
  for (auto* part : parts) part->ApplyState(state);
}

// A microphone button's own press reaches its `OnButtonPressed`, listened to once.
template <class MicButton>
void ListenToMicButtonPress(MicButton* self, engine::Button*& listened) {
  engine::Button* button = self->sceneObject()->template FindComponent<engine::Button>();
  // The caller keeps the button it has already listened to in `listened`, so setting up again does
  // not make one press count twice.
  if (!button || button == listened) return;
  listened = button;
  button->onClick.AddListener([weak = self->template weak<MicButton>()] {
    if (auto* pressed = weak.get()) pressed->OnButtonPressed();
  });
}
}  // namespace

void ColorStateComponent::ReadColors() {
  if (_colorsRead) return;
  _colorsRead = true;
  for (const auto& [state, text] : MicStateEntries(sceneObject(), "stateColors"))
    if (auto color = engine::Color::ParseHtml(text)) _micIconStateColors.push_back({state, *color});
}

void ColorStateComponent::ApplyStateColor(MicButtonState state) {
  EnsureParts();
  ReadColors();
  // A state without a colour makes the icon fully transparent. If a state is listed twice, the
  // first entry is used.
  engine::Color color = engine::Color::clear();
  for (const auto& entry : _micIconStateColors)
    if (entry.state == state) {
      color = entry.color;
      break;
    }
  if (_micIcon) _micIcon->SetColor(color);
}

engine::Color ColorStateComponent::iconColor() const { return _micIcon ? _micIcon->color() : engine::Color::clear(); }

void MicButtonGraphicStateComponent::ReadStates() {
  if (_statesRead) return;
  _statesRead = true;
  for (const auto& [state, name] : MicStateEntries(sceneObject(), "graphicStates"))
    if (auto* image = sceneObject()->FindChild(name, true)) _buttonGraphicStates.push_back({state, image});
}

void MicButtonGraphicStateComponent::SetOnClicked(std::function<void(MicButtonState)> onButtonClicked) {
  _onButtonClicked = std::move(onButtonClicked);
  ListenToMicButtonPress(this, _button);
}

void MicButtonGraphicStateComponent::ApplyStateGraphic(MicButtonState state) {
  ReadStates();
  _targetGraphic = nullptr;
  for (const auto& entry : _buttonGraphicStates)
    if (entry.state == state) {
      _targetGraphic = entry.targetImage;
      break;
    }
  // Compared by picture and not by state: when two states share one picture, its second entry
  // would otherwise switch it off again. With no picture for the state, all of them go off. The
  // state is stored either way, since the next press depends on it.
  for (const auto& entry : _buttonGraphicStates) entry.targetImage->SetActive(entry.targetImage == _targetGraphic);
  _currentState = state;
}

void MicButtonGraphicStateComponent::OnButtonPressed() {
  // A press asks for a state and does not set it: On asks for Off, and the three others ask for
  // On. The button changes only when its owner calls SwitchState.
  if (_onButtonClicked) _onButtonClicked(_currentState == MicButtonState::On ? MicButtonState::Off : MicButtonState::On);
}

void PlayerMainMicButton::FindComponents() {
  // The search is made once, so parts added under the button later are not picked up.
  if (_found) return;
  _found = true;
  _stateComponents = MicStatePartsUnder(sceneObject());
  _buttonGraphicStateComponent = sceneObject()->FindComponentInChildren<MicButtonGraphicStateComponent>(true);
}

void PlayerMainMicButton::Initialize(MicButtonState state, std::function<void(MicButtonState)> onButtonPressed) {
  FindComponents();
  // The press goes through the graphic component. Without it the callback is not kept, and `state`
  // reports Disabled.
  if (_buttonGraphicStateComponent) _buttonGraphicStateComponent->SetOnClicked(std::move(onButtonPressed));
  SwitchState(state);
}

void PlayerMainMicButton::SwitchState(MicButtonState state) {
  FindComponents();
  ApplyMicStateParts(_stateComponents, state);
  if (_buttonGraphicStateComponent) _buttonGraphicStateComponent->ApplyStateGraphic(state);
}

MicButtonState PlayerMainMicButton::state() const {
  return _buttonGraphicStateComponent ? _buttonGraphicStateComponent->currentState() : MicButtonState::Disabled;
}

void PlayerMicButton::FindComponents() {
  if (_found) return;
  _found = true;
  _stateComponents = MicStatePartsUnder(sceneObject());
  _colorStateComponent = sceneObject()->FindComponentInChildren<ColorStateComponent>(true);
}

void PlayerMicButton::Initialize(std::function<void(MicButtonState)> onButtonPressed) {
  FindComponents();
  _onButtonPressed = std::move(onButtonPressed);
  ListenToMicButtonPress(this, _listened);
}

void PlayerMicButton::SwitchState(MicButtonState state) {
  FindComponents();
  ApplyMicStateParts(_stateComponents, state);
  if (_colorStateComponent) _colorStateComponent->ApplyStateColor(state);
  // Unlike the main button, this one keeps its state itself, and OnButtonPressed reads it to
  // choose what to ask for.
  _currentState = state;
}

void PlayerMicButton::OnButtonPressed() {
  if (_onButtonPressed) _onButtonPressed(_currentState == MicButtonState::On ? MicButtonState::Off : MicButtonState::On);
}

engine::Image* PulseImageComponent::Target() {
  EnsureParts();
  return _targetImage ? _targetImage.get() : sceneObject()->FindComponent<engine::Image>();
}

void PulseImageComponent::SetActive(bool isActive) {
  engine::Image* image = Target();
  auto* rect = image ? RectOf(image) : nullptr;
  // Stopped, the picture stands as it was: full opacity, full size.
  _pulseSequence.Kill(true);
  if (image) image->SetAlpha(1);
  SetScale(rect, 1);
  if (!isActive || !image) return;
  engine::Sequence sequence;
  // Each fade is joined by a scaling step, half of the duration out and half back, so one round
  // ends at full opacity and full size and the endless loop repeats without a jump.
  sequence.Append(engine::Tweens::Fade(image, _fadeValue, _fadeDuration / 2));
  if (rect) sequence.Join(engine::Tweens::Scale(rect, _scaleValue, _scaleDuration / 2));
  sequence.Append(engine::Tweens::Fade(image, 1, _fadeDuration / 2));
  if (rect) sequence.Join(engine::Tweens::Scale(rect, 1.0f, _scaleDuration / 2));
  sequence.SetLoops(-1).SetLink(this);
  _pulseSequence = sequence;
}

}  // namespace Vorl::MiniGames

namespace {
// The constant exists only for its initializer, which registers the classes during static
// initialization. The names are plain strings, so renaming a class does not change the name it is
// registered under. A new widget class needs its own line here to be registered as well.
[[maybe_unused]] const bool kCarromMatchPanelsRegistered = [] {
  using namespace Vorl::MiniGames;
  engine::ComponentRegistry::Register<ScoreView>("ScoreView");
  engine::ComponentRegistry::Register<PlayerChipView>("PlayerChipView");
  engine::ComponentRegistry::Register<AnimatedScoreComponent>("AnimatedScoreComponent");
  engine::ComponentRegistry::Register<CarromPlayerPanel>("CarromPlayerPanel");
  engine::ComponentRegistry::Register<CarromTokensPanel>("CarromTokensPanel");
  engine::ComponentRegistry::Register<CarromTurnTimer>("CarromTurnTimer");
  engine::ComponentRegistry::Register<CarromEmojiAnimator>("CarromEmojiAnimator");
  engine::ComponentRegistry::Register<CarromPlayerProgressPanel>("CarromPlayerProgressPanel");
  engine::ComponentRegistry::Register<CarromPlayerTrophies>("CarromPlayerTrophies");
  engine::ComponentRegistry::Register<BetPrizePanel>("BetPrizePanel");
  engine::ComponentRegistry::Register<BetPrizeInfoPanel>("BetPrizeInfoPanel");
  engine::ComponentRegistry::Register<BetInfoPanel>("BetInfoPanel");
  engine::ComponentRegistry::Register<SingleFlyingTokensComponent>("SingleFlyingTokensComponent");
  engine::ComponentRegistry::Register<CarromPlayersInfoHintView>("CarromPlayersInfoHintView");
  engine::ComponentRegistry::Register<CarromPlayersInfoPanel>("CarromPlayersInfoPanel");
  engine::ComponentRegistry::Register<CarromEmojiItemButton>("CarromEmojiItemButton");
  engine::ComponentRegistry::Register<CarromEmojiChatPanel>("CarromEmojiChatPanel");
  engine::ComponentRegistry::Register<CarromChatHintPopup>("CarromChatHintPopup");
  engine::ComponentRegistry::Register<QueuedMessagesPanel>("QueuedMessagesPanel");
  engine::ComponentRegistry::Register<CarromPlayerResultPanel>("CarromPlayerResultPanel");
  engine::ComponentRegistry::Register<CarromRoomButton>("CarromRoomButton");
  engine::ComponentRegistry::Register<AnimatedSliderComponent>("AnimatedSliderComponent");
  engine::ComponentRegistry::Register<MicMultiStateComponent>("MicMultiStateComponent");
  engine::ComponentRegistry::Register<ColorStateComponent>("ColorStateComponent");
  engine::ComponentRegistry::Register<MicButtonGraphicStateComponent>("MicButtonGraphicStateComponent");
  engine::ComponentRegistry::Register<PlayerMainMicButton>("PlayerMainMicButton");
  engine::ComponentRegistry::Register<PlayerMicButton>("PlayerMicButton");
  engine::ComponentRegistry::Register<PulseImageComponent>("PulseImageComponent");
  return true;
}();
}  // namespace
