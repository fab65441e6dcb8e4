/*
 * Drives the parts of a mini-game result screen: two-colour texts, reward icons, the victory or
 * defeat caption with its reason, and a skeletal animation. Layout properties, read as text when a
 * component is created, take the place of the default colours and animation settings. Views check
 * their parts before use, so a layout may leave some out. The registration at the end ties each
 * component type to a name.
 */
#include "games/minigames/MiniGameResultWidgets.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::MiniGames {
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::Text);

// A property that is absent or does not parse leaves its colour as it was, and the other one is
// still read. The text is not recoloured here; that waits for Init or SetColor.
void TextWithColor::OnCreated() {
  Target();
  // A layout may give either colour as a property of the text's item.
  for (auto [property, colour] : {std::pair{"_defaultColor", &_defaultColor}, std::pair{"_mainColor", &_mainColor}})
    if (const auto text = engine::TemplateValue(sceneObject(), property))
      if (const auto parsed = engine::Color::ParseHtml(*text)) *colour = *parsed;
}

// Only a found text is cached, so a failed lookup is tried again on the next call. This also lets
// Init and SetColor work before OnCreated has run.
engine::Text* TextWithColor::Target() {
  if (!_text) _text = sceneObject()->FindComponent<engine::Text>();
  return _text;
}

void TextWithColor::Init(const std::string& text, bool isMainColor) {
  if (engine::Text* target = Target()) target->SetText(text);
  SetColor(isMainColor);
}

void TextWithColor::SetColor(bool isMainColor) {
  if (engine::Text* target = Target()) target->SetColor(GetColor(isMainColor));
}

// Runs at the start of both Init and SetIcon, so either may be called first. The children are
// searched only while the reward text is still unset.
void RewardIconWithTextView::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (!_rewardText) _rewardText = root->FindComponentInChildren<TextWithColor>(true);
}

void RewardIconWithTextView::Init(const std::string& sprite, const std::string& text, bool isMainColor) {
  BindParts();
  // An empty name keeps the picture the icon already has, whereas the text below is replaced even
  // by an empty one.
  if (!sprite.empty()) SetIcon(sprite);
  if (_rewardText) _rewardText->Init(text, isMainColor);
}

void RewardIconWithTextView::SetIcon(const std::string& sprite) {
  BindParts();
  if (_rewardIcon) _rewardIcon->SetSprite(sprite);
}

void MiniGamesResultTextInfoPanel::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void MiniGamesResultTextInfoPanel::OnCreated() { BindParts(); }

// The result is seen from the local player's side: winning a conceded game means the opponent
// left, losing it means the player did.
std::string MiniGamesResultTextInfoPanel::GetConcedeReasonText(bool isWin) {
  const auto& texts = LocalizationData::instance();
  return isWin ? texts.GetString("ostrel_carrom_result_opponent_left", "Opponent has left the game")
               : texts.GetString("ostrel_carrom_result_player_left", "You have left the game");
}

void MiniGamesResultTextInfoPanel::ShowInfo(bool isWin, bool isConceded) {
  BindParts();
  const auto& texts = LocalizationData::instance();
  // Both sides are switched on every call, so a panel shown again with the other result does not
  // keep the old caption visible.
  if (_winInfo) {
    _winInfo->SetActive(isWin);
    if (auto* caption = _winInfo->FindComponent<engine::Text>()) caption->SetText(texts.GetString("ostrel_victory", "Victory!"));
  }
  if (_loseInfo) {
    _loseInfo->SetActive(!isWin);
    if (auto* caption = _loseInfo->FindComponent<engine::Text>()) caption->SetText(texts.GetString("ostrel_defeat", "Defeat!"));
  }
  if (_reasonText) {
    // Without a concession the text is emptied as well as hidden, so a reason from an earlier game
    // does not linger.
    _reasonText->SetText(isConceded ? GetConcedeReasonText(isWin) : std::string());
    _reasonText->sceneObject()->SetActive(isConceded);
  }
}

// Reads back what the panel displays, trying the win side first. An active side without a text
// component is passed over, and the result is empty when neither side qualifies.
std::string MiniGamesResultTextInfoPanel::shownText() const {
  for (engine::SceneObject* info : {_winInfo.get(), _loseInfo.get()})
    if (info && info->isActive())
      if (auto* caption = info->FindComponent<engine::Text>()) return caption->text();
  return {};
}

void SimpleSkeletalAnimation::OnCreated() {
  if (auto name = engine::TemplateValue(sceneObject(), "_animationName")) _animationName = *name;
  if (auto loops = engine::TemplateValue(sceneObject(), "_animationLoopsAmount")) {
    char* end = nullptr;
    const long value = std::strtol(loops->c_str(), &end, 10);
    // An unmoved end pointer means no number was read, which keeps the default and tells "abc"
    // apart from "0". The clamp comes before the narrowing to int: "5000" becomes 1000, and "3x"
    // counts as 3.
    if (end != loops->c_str()) _animationLoopsAmount = static_cast<int>(std::clamp<long>(value, -1, 1000));
  }
  // Only the exact text "true" turns this on; any other value turns it off, and an absent property
  // keeps the default.
  if (auto play = engine::TemplateValue(sceneObject(), "_playWhenEnabled")) _playWhenEnabled = *play == "true";
  _skeletonGraphic = sceneObject()->FindComponent<engine::SkeletonAnimation>();
  if (_skeletonGraphic && _skeletonGraphic->hasSkeletonData()) _skeletonGraphic->Initialize();
}

void SimpleSkeletalAnimation::OnShown() {
  if (_playWhenEnabled && !_starting) PlayAnimation();
}

void SimpleSkeletalAnimation::PlayAnimation() {
  // A graphic never shown has not read its template yet: it is shown first, and hidden again
  // when it has no such animation.
  engine::SceneObject* object = sceneObject();
  // Remembered so that a failed lookup can put a hidden object back as it was.
  const bool wasShown = object->isActive();
  if (!wasShown) {
    // Activating the object can trigger OnShown, which would call PlayAnimation again from inside
    // this call and start the animation twice. The flag blocks that and must be cleared right
    // after.
    _starting = true;
    object->SetActive(true);
    _starting = false;
  }
  // Looked up again in case OnCreated has not run or found no skeleton.
  if (!_skeletonGraphic) _skeletonGraphic = object->FindComponent<engine::SkeletonAnimation>();
  if (!_skeletonGraphic || !_skeletonGraphic->FindAnimation(_animationName)) {
    if (!wasShown) object->SetActive(false);
    Logg::LogWarning("[SimpleSkeletalAnimation] Unable to find animation with given name: " + _animationName);
    return;
  }
  // Zero stands for endless play, as one looping entry. A count of 3 queues three single plays on
  // track 0, and -1 queues none.
  if (_animationLoopsAmount == 0) {
    _skeletonGraphic->SetAnimation(0, _animationName, true);
  } else {
    for (int i = 0; i < _animationLoopsAmount; ++i) _skeletonGraphic->AddAnimation(0, _animationName, false, 0);
  }
  _skeletonGraphic->sceneObject()->SetActive(true);
}

}  // namespace Vorl::MiniGames

namespace {
// The variable exists only so that its initialiser runs during static initialisation. The order
// between source files is not fixed there, so Register must not rely on another file's static
// object being built already. Renaming a string here breaks lookups by the old name.
[[maybe_unused]] const bool kMiniGameResultWidgetsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::MiniGames::TextWithColor>("TextWithColor");
  engine::ComponentRegistry::Register<Vorl::MiniGames::MiniGamesResultTextInfoPanel>("MiniGamesResultTextInfoPanel");
  engine::ComponentRegistry::Register<Vorl::MiniGames::RewardIconWithTextView>("RewardIconWithTextView");
  engine::ComponentRegistry::Register<Vorl::MiniGames::SimpleSkeletalAnimation>("SimpleSkeletalAnimation");
  return true;
}();
}  // namespace
