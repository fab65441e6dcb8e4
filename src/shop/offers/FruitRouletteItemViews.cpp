/*
 * Fills the rows and panels of the roulette's dialogs from records handed to their Initialize
 * methods. Each view looks up its parts when it is created and Initialize covers the binding
 * again, so filling does not depend on OnCreated having run first. Parts are optional: one the
 * prefab lacks is skipped and the rest is still filled. The bet record view is the one that owns
 * other views, making a line per chosen fruit from a template and keeping the lines for the next
 * record. The jackpot panel and the top row take their art from the small tables defined here, and
 * the block at the end registers the views by name.
 */
#include "shop/offers/FruitRouletteItemViews.h"

#include <algorithm>
#include <cctype>

#include "app/shell/LocalizationData.h"
#include "core/mapping/RecordMapping.h"
#include "core/utils/common/Extensions.h"
#include "core/utils/text/ExtensionsDates.h"
#include "net/records/ShortProfile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/NameWithAdditionInfo.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(Widgets::PlayerAvatar);
VORL_PART_BINDING(Widgets::NameWithAdditionInfo);
VORL_PART_BINDING(Widgets::PlayerIcon);

namespace {

// The fallback is the English text handed to the lookup along with the key.
std::string RouletteText(const std::string& key, const std::string& fallback) {
  return Shell::LocalizationData::instance().GetString(key, fallback);
}

std::string RoulettePoints(int32_t points) { return Utils::Extensions::ToStringShort(points, 1); }

}  // namespace

// ---- Art data

std::string FruitRouletteJackpotData::GetLogo(Config::FruitRouletteJackpotType type, JackpotLogoSize size) const {
  for (const Entry& entry : entries)
    if (entry.type == type) return size == JackpotLogoSize::Big ? entry.bigLogoSprite : entry.logoSprite;
  return {};
}

const FruitRouletteJackpotData& FruitRouletteJackpotData::Default() {
  // Both jackpots list the same sprite for the small and the big logo, so with this table the size
  // passed to GetLogo makes no difference to the result. A type without an entry, such as Unknown,
  // gets an empty sprite name.
  static const FruitRouletteJackpotData data{{{"emoji:💰", "emoji:💰", Config::FruitRouletteJackpotType::Minor},
                                              {"emoji:👑", "emoji:👑", Config::FruitRouletteJackpotType::Grand}}};
  return data;
}

// Places outside 1 to 3 return no colour, and the top row takes that as the order to hide its
// badge: place 2 gives the silver tone, place 4 gives nullopt.
std::optional<engine::Color> FruitRouletteWinnerTopPlaceData::ColorOf(int32_t place) {
  switch (place) {
    case 1: return engine::Color::FromBytes(255, 201, 64);
    case 2: return engine::Color::FromBytes(192, 198, 214);
    case 3: return engine::Color::FromBytes(214, 140, 84);
    default: return std::nullopt;
  }
}

// ---- A fruit of a past bet

void SelectedFruitBetView::OnCreated() { Bind(); }

// Runs again on each Initialize, so everything in it has to stand repetition.
void SelectedFruitBetView::Bind() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (const auto sprite = engine::TemplateValue(root, "_lastRowSprite")) _lastRowSprite = *sprite;
  // The normal background is recorded once, before Initialize can swap it. Without the flag, a
  // later Bind on a line that currently shows the last-row sprite would record that sprite as the
  // normal one, and the line could never return to its own look.
  if (_background && !_rowSpriteRead) {
    _rowSprite = _background->sprite();
    _rowSpriteRead = true;
  }
}

void SelectedFruitBetView::Initialize(const std::string& fruitTitle, const std::string& betValue, bool winning, bool last) {
  Bind();
  if (_fruitTitleText) _fruitTitleText->SetText(fruitTitle);
  if (_betValueText) _betValueText->SetText(betValue);
  if (_statusText) {
    _statusText->SetText(winning ? RouletteText("ostrel_right", "Right") : RouletteText("ostrel_wrong", "Wrong"));
    _statusText->SetColor(winning ? _winColor : _loseColor);
  }
  // A line bound again (its record's row reused for another record) may have been the last one.
  if (_background && !_lastRowSprite.empty()) {
    // The normal sprite is put back only where the last-row one is showing, so a line that never
    // was the last keeps its background untouched.
    if (last) _background->SetSprite(_lastRowSprite);
    else if (_background->sprite() == _lastRowSprite) _background->SetSprite(_rowSprite);
  }
  // The separator divides a line from the next one, so the last line has none.
  if (_separator) _separator->SetActive(!last);
}

// ---- A past bet

void FruitRouletteBetRecordView::OnCreated() { Bind(); }

void FruitRouletteBetRecordView::Bind() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // The template is fetched once and kept, as each further line is instantiated from it.
  if (!_fruitTemplate) _fruitTemplate = engine::TemplateParts(root).GetTemplate("_fruitTemplate");
}

// An empty getFruitTitle is allowed: the fruit titles then stay blank while the bets, the round
// and the date are still filled.
void FruitRouletteBetRecordView::Initialize(const FruitTitle& getFruitTitle, const Config::FruitRouletteLastBetInfo& betInfo) {
  Bind();
  if (_winningFruitText) _winningFruitText->SetText(getFruitTitle ? getFruitTitle(betInfo.winningFruitId) : std::string());
  if (_roundText)
    _roundText->SetText(RouletteText("ostrel_fruit_roulette_bet_history_round", "Round:") + " " + std::to_string(betInfo.round));
  if (_dateText) {
    // The bet's date is read as Unix seconds and converted to the device's local time before the
    // day and the hour are formatted.
    const Utils::DateTime local = Utils::DateTime::FromUnixSeconds(static_cast<int64_t>(betInfo.betDate)).ToLocalTime();
    _dateText->SetText(Utils::Extensions::GetDayMonthYear(local) + " " + Utils::Extensions::GetMinutesHours(local));
  }
  // The lines of the record shown before are bound again: a row the history reuses for another
  // record makes only the lines it lacks and hides those it has over.
  _fruits.clear();
  // The texts above are already set here; without a container or a template the record is shown
  // without fruit lines, and fruits() is empty.
  if (!_fruitsContainer || !_fruitTemplate) return;
  size_t made = 0;
  for (size_t i = 0; i < betInfo.selectedFruits.size(); ++i) {
    // Lines are held weakly, so one destroyed in the meantime yields null and is passed over in
    // favour of the next.
    SelectedFruitBetView* row = nullptr;
    while (!row && made < _lines.size()) row = _lines[made++].get();
    if (!row) {
      engine::SceneObject* object = engine::Instantiate(_fruitTemplate, _fruitsContainer);
      row = object ? object->FindComponent<SelectedFruitBetView>() : nullptr;
      if (!row) continue;
      _lines.push_back(row->weak<SelectedFruitBetView>());
      // Moves past the line just added; otherwise the next fruit would take the same line again,
      // or the last loop would hide it.
      made = _lines.size();
    }
    const Config::FruitRouletteBet& chosen = betInfo.selectedFruits[i];
    // A reused line may have been hidden as a spare by a shorter record.
    row->sceneObject()->SetActive(true);
    row->Initialize(getFruitTitle ? getFruitTitle(chosen.fruitId) : std::string(), Utils::Extensions::ToStringShort(chosen.betValue, 1),
                    chosen.fruitId == betInfo.winningFruitId, i + 1 == betInfo.selectedFruits.size());
    _fruits.push_back(row);
  }
  // Whatever was not consumed above belongs to an earlier, longer record.
  for (; made < _lines.size(); ++made)
    if (SelectedFruitBetView* spare = _lines[made].get()) spare->sceneObject()->SetActive(false);
}

// ---- The winners top

void FruitRouletteTopWinnerView::OnCreated() { Bind(); }

void FruitRouletteTopWinnerView::Bind() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void FruitRouletteTopWinnerView::Initialize(const Config::FruitRouletteTopWinner& winner, int32_t place) {
  Bind();
  if (_placeText) _placeText->SetText(std::to_string(place));
  if (_placeBadge) {
    const auto color = FruitRouletteWinnerTopPlaceData::ColorOf(place);
    // Set both ways, so a row reused for a lower place loses the badge it showed before.
    _placeBadge->sceneObject()->SetActive(color.has_value());
    if (color) _placeBadge->SetColor(*color);
  }
  if (_pointsText) _pointsText->SetText(RoulettePoints(winner.points));
  // Without a profile the avatar is reset, so a reused row does not keep the previous player's
  // photo.
  if (_avatar) {
    if (winner.profile) _avatar->LoadAvatar(winner.profile->photo, false);
    else _avatar->Reset();
  }
  if (_name && winner.profile)
    _name->SetNameWithAdditionInfo(winner.profile->GetNameWithIconsAndClanEmblemData(IconSize::Small, 0), &winner.profile->achievementMedals);
}

bool FruitRouletteTopWinnerView::badgeShown() const { return _placeBadge && _placeBadge->sceneObject()->isActive(); }

// ---- A winner of a round

void BetWinnerView::OnCreated() { Bind(); }

void BetWinnerView::Bind() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void BetWinnerView::Initialize(const Config::FruitRouletteTopWinner& winner) {
  Bind();
  if (_nameText) _nameText->SetText(winner.profile ? winner.profile->firstName : std::string());
  if (_pointsText) _pointsText->SetText(RoulettePoints(winner.points));
  if (_playerIcon && winner.profile) _playerIcon->Initialize(winner.profile->readOnly());
}

// ---- Rules

void FruitFaqInfoItem::OnCreated() { Bind(); }

void FruitFaqInfoItem::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void FruitFaqInfoItem::Initialize(const std::string& text, int32_t index) {
  Bind();
  if (_text) _text->SetText(text);
  if (_indexText) _indexText->SetText(std::to_string(index));
}

// ---- Jackpot logo

void FruitRouletteJackpotAnimatedPanel::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void FruitRouletteJackpotAnimatedPanel::Initialize(Config::FruitRouletteJackpotType type, JackpotLogoSize logoSize) {
  // A type without a name gives a null pointer, which must not reach std::string; the skin is then
  // empty.
  const char* name = Records::EnumName(type);
  std::string skin = name ? name : "";
  // The type's name is lowercased to form the skin name, so Grand selects "grand". The unsigned
  // char parameter matters because std::tolower is undefined for negative values.
  std::transform(skin.begin(), skin.end(), skin.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  _skin = skin;
  if (auto* animation = sceneObject()->FindComponentInChildren<engine::SkeletonAnimation>(true)) animation->SetSkin(_skin);
  // Binds late when Initialize comes before OnCreated, or when no logo was found then.
  if (!_logo) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_logo) _logo->SetSprite(FruitRouletteJackpotData::Default().GetLogo(type, logoSize));
}

}  // namespace Vorl

namespace {
// Runs during static initialization, so the views are registered under these names before main
// code asks for them; the constant exists just to trigger the calls.
[[maybe_unused]] const bool kFruitRouletteItemViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::SelectedFruitBetView>("SelectedFruitBetView");
  engine::ComponentRegistry::Register<Vorl::FruitRouletteBetRecordView>("FruitRouletteBetRecordView");
  engine::ComponentRegistry::Register<Vorl::FruitRouletteTopWinnerView>("FruitRouletteTopWinnerView");
  engine::ComponentRegistry::Register<Vorl::BetWinnerView>("BetWinnerView");
  engine::ComponentRegistry::Register<Vorl::FruitFaqInfoItem>("FruitFaqInfoItem");
  engine::ComponentRegistry::Register<Vorl::FruitRouletteJackpotAnimatedPanel>("FruitRouletteJackpotAnimatedPanel");
  return true;
}();
}  // namespace
